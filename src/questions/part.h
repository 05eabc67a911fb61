#pragma once

#include "maths/exact.h"
#include "maths/expression.h"
#include "maths/fraction.h"
#include "maths/geometry.h"
#include "sheet/input.h"

#include <array>
#include <optional>

namespace mp {

// What stands in a part's inputs, in reading order.
class Entry
{
public:
    Entry(std::vector<std::string> values) : values(std::move(values)) {}

    const std::string& text(std::size_t input = 0) const { return values.at(input); }
    // The leading number, and the same when it must be whole; not-a-number when there is none.
    double number(std::size_t input = 0) const;
    double integer(std::size_t input = 0) const;
    bool is(std::size_t input, double value) const;

    std::vector<std::string> values;
};

using EntryTest = std::function<bool(const Entry&)>;

class Part;

// Works a part's answer out afresh from the student's entries in earlier inputs, by calling one of the setters of
// Part on it, such as equals. Gives false when those entries give no answer.
using FollowRule = std::function<bool(Part& part, const Entry& earlier)>;

// Whether a part that follows earlier entries is also right for the true answer; and whether a cross then shows the
// answer that follows from those entries, or the true one.
enum class Follows { AlsoTheTrueAnswer, OnlyTheStudentsOwn, AlsoTheTrueAnswerShowingIt };

// A form that a check insists on, such as a number of decimal places or the simplest form: the words that the screen
// must show for it, and a sentence that says them, for a part that no text of its question yet asks in those words.
struct Demand {
    std::string words;
    std::string sentence;
};

// The forms of a typed fraction in two boxes, numerator then denominator (see AcceptedForms).
struct FractionForms {
    std::vector<std::string> numerator;
    std::vector<std::string> denominator;
};

// A form of typed algebra as maths() sets it: italic letters, raised powers and spaced signs.
Node typesetForm(const std::string& form);

// Whether a band takes its own ends.
enum class Ends { Open, Closed };

// The roots -q/p of the brackets (px + q) typed from that input on, p then q, in order; nothing when a number is
// not one or a p is 0.
std::optional<std::vector<Exact>> bracketRoots(const Entry& entry, std::size_t first, std::size_t brackets);

// Blank rules.
bool allEmpty(const Entry& entry);
bool anyEmpty(const Entry& entry);
bool firstEmpty(const Entry& entry);
bool neverBlank(const Entry& entry);
// Blank when any of the part's own inputs, or any of those of an earlier part that it follows, is empty.
EntryTest anyEmptyWith(std::vector<std::shared_ptr<Input>> earlier);

// One markable unit of a question, worth one mark. It is only data: QuestionClip marks it and lays it out.
class Part
{
public:
    Part(Node prompt, Node entry);

    // Each of these sets the check, the model entry and the shown answer together.
    Part& equals(double value);
    // Typed to that many decimals. Neither a rougher nor a more exact value is right. Unless the value has no more
    // decimals than that, the places are demanded.
    Part& equalsRounded(double value, int decimals);
    // The same for a value held exactly, whose exact half rounds away from zero; the entry is read exactly too.
    Part& equalsRounded(Exact value, int decimals);
    // A decimal of exactly that value, read exactly: 75.3 for 3 × 25.1. It is shown as its shortest decimal.
    Part& equalsExactly(Exact value);
    // One value for each box.
    Part& equalsEach(std::vector<double> values);
    // The same, worth a mark for each box: a cross still earns one for each box that holds its value.
    Part& equalsEachForAMarkEach(std::vector<double> values);
    // One value for each box, each a decimal of exactly that value, read exactly.
    Part& equalsEachExactly(std::vector<Exact> values);
    // For fractionBoxes and mixedNumberBoxes. Only the simplest form is right, and it is demanded.
    Part& equalsSimplest(Fraction value);
    Part& equalsSimplest(MixedNumber value);
    // Any fraction of that value is right. It is shown as given.
    Part& equalsAnyFraction(Fraction value);
    // The inputs' values character for character: a sign of a cycle, or "1,3" for several options.
    Part& matches(std::vector<std::string> values);
    // Typed algebra of one of these forms, up to spelling (see AcceptedForms). The first form is the model entry, and
    // is shown typeset: italic letters, raised powers and spaced signs. Say with demands() which form is asked for.
    Part& equalsExpression(std::vector<std::string> forms, ExpressionReading reading = {});
    // The same for forms in groups, each of which frees only the orders that its own forms show: with the groups
    // 4(y-3), 4(-3+y) and 4y-12, the bracket's terms may stand in either order, but -12+4y is still wrong.
    Part& equalsExpressionGroups(std::vector<std::vector<std::string>> groups, ExpressionReading reading = {});
    // A fraction of typed algebra in two boxes: right when both boxes hold forms of one of the alternatives, so the
    // numerator of one cannot stand over the denominator of another. The first forms are the model, set as a fraction.
    Part& equalsFractionOfExpressions(std::vector<FractionForms> alternatives, ExpressionReading reading = {});
    // The numbers p, q, r and s of (px + q)(rx + s), one in each box and whole: right for any brackets that multiply
    // out to ax² + bx + c, so the two in the other order, or with every sign changed, are right too. A cross shows the
    // model's numbers.
    Part& multipliesOutTo(std::array<int, 3> quadratic, std::array<int, 4> model);
    // Typed algebra in each box, one of that box's own forms, as for a term in one box and its power raised beside it.
    // The first form of each box is the model. The shown answer is the models in a list; set a better one with shows().
    Part& equalsExpressions(std::vector<std::vector<std::string>> formsOfEachBox, ExpressionReading reading = {});
    // Typed algebra, one expression in each box in any order: each box holds one of the sets of forms, and each set is
    // used once, as for two tangents. A box is judged alone, so the forms of one set are never mixed with another's.
    // A cross shows the first form of each set.
    Part& equalsExpressionsInAnyOrder(const std::vector<std::vector<std::string>>& forms,
                                      ExpressionReading reading = {});
    // The coefficients of a family of curves, one in each box: right when the typed ones draw the same curve as those
    // given, at every x of the samples, whatever their spelling (a cos(bx + c) + d is the same with c + 360, with -a
    // and c + 180, or with -b and -c). Shown as given. The samples must tell apart the curves that are not the same.
    using CurveFamily = std::function<double(const std::vector<double>& coefficients, double x)>;
    Part& equalsSameCurve(CurveFamily curve, std::vector<double> coefficients, std::vector<double> samples);
    // Any one of the texts. A cross shows the first.
    Part& matchesAnyOf(std::vector<std::string> values);
    // The option of a Choice; a cross picks it out among the options.
    Part& isOption(int number);

    // No further than the tolerance from the value, either side, the ends included. It is shown as given.
    Part& equalsWithin(double value, double tolerance);
    // Between low and high, with or without the ends. The model, which must lie inside, is what a cross shows.
    Part& equalsInBand(double low, double high, Ends ends, double model);
    // The value or its negative, as for a difference taken either way round. It is shown as given.
    Part& equalsEitherSign(double value);
    // Any one of the values. A cross shows the first.
    Part& equalsAnyOf(std::vector<double> values);
    // The values, one in each box, in any order; each must be used once. They are shown in the order given.
    Part& equalsInAnyOrder(std::vector<double> values);
    // The same for values that are rounded before they are compared: an entry is right when it rounds to the same
    // decimals as its value, so 0.666 and 0.67 are right for two thirds. Both are read exactly, and an exact half
    // goes away from zero. The places are demanded, and shown.
    Part& equalsRoundedInAnyOrder(std::vector<Exact> values, int decimals);
    // Brackets (px + q) typed as p then q, one bracket after another, right when they give the same roots -q/p in
    // any order: so a bracket multiplied through by any number other than 0 is right, as it is in an equation = 0.
    // They are shown as given, (3x - 2)(2x + 1).
    Part& equalsBracketsWithRoots(std::vector<std::pair<int, int>> brackets);
    // A ratio with one term in each box, right when it is a multiple of the terms given, all of them whole or
    // decimal. Shown as given: "4 : 6". The question says whether the simplest form is wanted; see equalsEach.
    Part& equalsRatio(std::vector<int> terms);
    // A point in two boxes, x then y, judged as a whole and shown as (x, y).
    Part& equalsCoordinates(Point point);
    // Points in pairs of boxes, x then y of each, the points in any order; each must be used once and stays whole,
    // so an x of one point with the y of another is wrong. They are shown in the order given.
    Part& equalsPointsInAnyOrder(std::vector<Point> points);
    // A column vector in two boxes, top then bottom, judged as a whole and shown in tall brackets.
    Part& equalsColumnVector(int top, int bottom);
    // A column vector parallel to that one, other than itself and the zero vector, its decimals read exactly:
    // (1.5, 3) for (2, 4). The model and the shown answer are the vector doubled.
    Part& equalsParallelVector(int top, int bottom);
    // A key of a stem-and-leaf diagram in three boxes, stem, leaf and the value they stand for: any stem and any
    // one-digit leaf that make that value, other than 0. It is shown as 3|4 means 34.
    Part& isStemAndLeafKey();
    // A probability typed in one box, whose filter admits / and the point: a fraction of that value such as 6/16, or,
    // where the question takes it, the exact decimal. It is shown as the fraction given.
    Part& equalsProbability(Fraction value, bool decimalToo);

    // Follow-through: the part is right for the answer that follows from the student's own entries in those earlier
    // inputs, and a cross shows that answer. Where the entries give none, the true answer stands, unless only the
    // student's own may be right.
    Part& followsThrough(std::vector<std::shared_ptr<Input>> earlier, FollowRule rule,
                         Follows follows = Follows::AlsoTheTrueAnswer);
    Part& followsThrough(const Part& earlier, FollowRule rule, Follows follows = Follows::AlsoTheTrueAnswer);
    // Called by marking: sets the check, the revealed model and the shown answer for the earlier entries as they stand.
    void followEarlierEntries();

    // These adjust what one of the above has set. A check of one's own demands nothing, unless it says so.
    Part& accepts(EntryTest check);
    // The screen must say this, for a unit, an order or a form; the sentence, when given, says it if nothing else does.
    Part& demands(std::string words, std::string sentence = {});
    // The places of a rounding check, or the nearest whole number for none.
    Part& demandsPlaces(int decimals);
    Part& shows(Node answer);
    // A shown answer that is not a thing to type, such as a range or a sentence; or, with no node, none at all.
    Part& showsWords(Node answer = {});
    // Leaves the right option of a Choice unmarked after a cross.
    Part& keepsOptionHidden();
    // An entry that the check must refuse. Needed only where the model with one input changed by 1 can still be right.
    Part& refuses(std::vector<std::string> entry);
    // Another entry that the check takes, which the boxes must be wide enough to show, such as -270 for -90.
    Part& alsoTakes(std::vector<std::string> entry);

    Part& blankWhen(EntryTest rule);
    // Also blank while any of these earlier inputs is empty, unless the entry is right as the check now stands: for
    // a part that follows an earlier one's entries.
    Part& blankWhileEmpty(std::vector<std::shared_ptr<Input>> earlier);
    Part& page(int number);

    Part& figure(Node drawing);
    // A box that stands in a figure that several parts share, such as a region of a Venn diagram or a branch of a
    // tree. The figure is shown by the section; the part holds the box, which is marked before its own inputs.
    Part& boxIn(const Control& placed);
    Part& hint(Node words);
    // The entry stands on the right of the prompt, not under it.
    Part& onOneLine();
    // For lettered parts beside a figure: the mark ends the first line, clear of any options under it.
    Part& markedAtTop();

    // The inputs that are marked: those placed in a shared figure, then those of the figure, the prompt and the entry.
    std::vector<std::shared_ptr<Input>> inputs() const;
    Entry entered() const;
    // What a cross tells the student, flattened: the shown answer, or else the options that it picks out.
    std::string correction() const;
    void enter(const std::vector<std::string>& values) const;
    // What a cross puts in the inputs: the model, or what follows from the earlier entries.
    const std::vector<std::string>& revealedModel() const;

    Node promptNode;
    Node entryNode;
    Node figureNode;
    Node hintNode;
    std::vector<std::shared_ptr<Input>> placed;
    bool oneLine = false;
    bool markAtTop = false;

    EntryTest check;
    EntryTest isBlank = allEmpty;
    std::vector<std::string> model; // what a student would enter to get it right
    std::vector<std::string> refused;
    std::vector<std::vector<std::string>> alsoTaken;
    Node shown;
    bool shownIsValue = true;
    bool revealsOption = true;
    std::optional<Demand> demand;
    int pageNumber = 0; // its worked solution, or 0
    // For a part worth a mark for each box: whether each box holds its value. Empty for a part worth one mark.
    std::function<std::vector<bool>(const Entry&)> boxesRight;

    // Follow-through: the inputs read, the rule, and the part as set up, before any entries were followed.
    std::vector<std::shared_ptr<Input>> followedInputs;
    FollowRule followRule;
    Follows follows = Follows::AlsoTheTrueAnswer;
    std::shared_ptr<const Part> asSetUp;
    std::vector<std::string> followedModel; // the model for the earlier entries, when they give one

    Mark mark = Mark::Blank;
};

} // namespace mp
