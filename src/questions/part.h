#pragma once

#include "maths/fraction.h"
#include "sheet/input.h"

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

// Blank rules.
bool allEmpty(const Entry& entry);
bool anyEmpty(const Entry& entry);
bool firstEmpty(const Entry& entry);
bool neverBlank(const Entry& entry);

// One markable unit of a question, worth one mark. It is only data: QuestionClip marks it and lays it out.
class Part
{
public:
    Part(Node prompt, Node entry);

    // Each of these sets the check, the model entry and the shown answer together.
    Part& equals(double value);
    // Typed to that many decimals. Neither a rougher nor a more exact value is right.
    Part& equalsRounded(double value, int decimals);
    // One value for each box.
    Part& equalsEach(std::vector<double> values);
    // For fractionBoxes and mixedNumberBoxes. Only the simplest form is right, so the prompt must ask for it.
    Part& equalsSimplest(Fraction value);
    Part& equalsSimplest(MixedNumber value);
    // Any fraction of that value is right. It is shown as given.
    Part& equalsAnyFraction(Fraction value);
    // The inputs' values character for character: a sign of a cycle, or "1,3" for several options.
    Part& matches(std::vector<std::string> values);
    // The option of a Choice; a cross picks it out among the options.
    Part& isOption(int number);

    // These adjust what one of the above has set.
    Part& accepts(EntryTest check);
    Part& shows(Node answer);
    // A shown answer that is not a thing to type, such as a range or a sentence; or, with no node, none at all.
    Part& showsWords(Node answer = {});
    // Leaves the right option of a Choice unmarked after a cross.
    Part& keepsOptionHidden();
    // An entry that the check must refuse. Needed only where the model with one input changed by 1 can still be right.
    Part& refuses(std::vector<std::string> entry);

    Part& blankWhen(EntryTest rule);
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
    Node shown;
    bool shownIsValue = true;
    bool revealsOption = true;
    int pageNumber = 0; // its worked solution, or 0

    Mark mark = Mark::Blank;
};

} // namespace mp
