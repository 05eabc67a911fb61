/*
 * Sets up the parts of a question and decides whether what the student typed is right. The equals
 * and matches methods each record a model entry, an answer to show and a check, and return the
 * part so that calls can be chained. Later calls override earlier ones, and setting a check
 * through accepts drops the demand, so special checks come after the general method and demands
 * come last. At marking time the inputs are gathered into an Entry, one string for each judged
 * box.
 */
#include "questions/part.h"

#include "maths/exact.h"
#include "maths/number_text.h"
#include "maths/reading.h"
#include "maths/rounding.h"
#include "sheet/notation.h"
#include "sheet/text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace mp {

double Entry::number(std::size_t input) const
{
    return leadingNumber(text(input));
}

double Entry::integer(std::size_t input) const
{
    return leadingInteger(text(input));
}

bool Entry::is(std::size_t input, double value) const
{
    return sameValue(number(input), value);
}

// An entry with no boxes at all counts as all empty here, but not as having an empty box in
// anyEmpty.
bool allEmpty(const Entry& entry)
{
    return std::ranges::all_of(entry.values, &std::string::empty);
}

EntryTest anyEmptyWith(std::vector<std::shared_ptr<Input>> earlier)
{
    // The earlier inputs are shared, not copied, so each call sees what they hold at that moment.
    return [earlier = std::move(earlier)](const Entry& entry) {
        return anyEmpty(entry) || std::ranges::any_of(earlier, [](const auto& input) { return input->value.empty(); });
    };
}

bool anyEmpty(const Entry& entry)
{
    return std::ranges::any_of(entry.values, &std::string::empty);
}

bool firstEmpty(const Entry& entry)
{
    return entry.text().empty();
}

bool neverBlank(const Entry&)
{
    return false;
}

Part::Part(Node prompt, Node entry) : promptNode(std::move(prompt)), entryNode(std::move(entry)) {}

Part& Part::equals(double value)
{
    return equalsEach({value});
}

// The entry is compared with the number that is shown, not with the unrounded value: 3.14159 to 2
// places is judged against 3.14. A demand for places is added only when rounding changed the
// value, so 2.5 to 1 place has none. It is added last because accepts would clear it.
Part& Part::equalsRounded(double value, int decimals)
{
    const std::string rounded = fixedText(value, decimals);
    matches({rounded}).shows(rounded).accepts([=](const Entry& entry) { return entry.is(0, leadingNumber(rounded)); });
    return sameValue(leadingNumber(rounded), value) ? *this : demandsPlaces(decimals);
}

// Works like the overload for doubles but compares exact values, so no tolerance comes in.
Part& Part::equalsRounded(Exact value, int decimals)
{
    const Exact rounded = value.rounded(decimals);
    const std::string written = value.fixed(decimals);
    matches({written}).shows(written).accepts(
        [rounded](const Entry& entry) { return Exact::ofDecimal(entry.text()) == rounded; });
    return rounded == value ? *this : demandsPlaces(decimals);
}

Part& Part::equalsExactly(Exact value)
{
    const std::string written = value.decimal();
    // A value such as 1/3 has no finite decimal to show or to compare with, so it stops the set-up
    // with an exception.
    if (written == "?")
        throw std::invalid_argument("no decimal is exactly " + value.fixed(10));
    return matches({written}).shows(written).accepts(
        [value](const Entry& entry) { return Exact::ofDecimal(entry.text()) == value; });
}

// Box i must hold value i, so the values have to be in the order that inputs gives the boxes. The
// model is cleared first because a second call on the same part would otherwise add to it.
Part& Part::equalsEach(std::vector<double> values)
{
    model.clear();
    std::string list;
    for (const double value : values)
        list += (list.empty() ? "" : ", ") + model.emplace_back(numberText(value));
    return shows(list).accepts([values](const Entry& entry) {
        for (std::size_t i = 0; i < values.size(); ++i)
            if (!entry.is(i, values[i]))
                return false;
        return true;
    });
}

Part& Part::equalsEachForAMarkEach(std::vector<double> values)
{
    // Copies the values for judging each box by itself. This must come before the last line moves
    // them away.
    boxesRight = [values](const Entry& entry) {
        std::vector<bool> right;
        for (std::size_t i = 0; i < values.size(); ++i)
            right.push_back(entry.is(i, values[i]));
        return right;
    };
    return equalsEach(std::move(values));
}

Part& Part::equalsEachExactly(std::vector<Exact> values)
{
    model.clear();
    std::string list;
    for (const Exact value : values) {
        if (value.decimal() == "?")
            throw std::invalid_argument("no decimal is exactly " + value.fixed(10));
        list += (list.empty() ? "" : ", ") + model.emplace_back(value.decimal());
    }
    return shows(list).accepts([values](const Entry& entry) {
        for (std::size_t i = 0; i < values.size(); ++i)
            if (!(Exact::ofDecimal(entry.text(i)) == values[i]))
                return false;
        return true;
    });
}

// For 6/8 the boxes must hold 3 and 4, so an equal fraction that is not in lowest terms is wrong,
// and the demand gives the reason.
Part& Part::equalsSimplest(Fraction value)
{
    const Fraction simplest = value.lowestTerms();
    return equalsEach({1.0 * simplest.numerator, 1.0 * simplest.denominator})
        .shows(frac(simplest))
        .demands("simplest form", "Give your answer in its simplest form.");
}

Part& Part::equalsSimplest(MixedNumber value)
{
    const auto [whole, part] = value.lowestTerms();
    return equalsEach({1.0 * whole, 1.0 * part.numerator, 1.0 * part.denominator})
        .shows(mixed({whole, part}))
        .demands("simplest form", "Give your answer in its simplest form.");
}

// Judges the value alone, so for 3/4 an entry of 6 over 8 is right as well.
Part& Part::equalsAnyFraction(Fraction value)
{
    const Exact right(value.numerator, value.denominator);
    return equalsEach({1.0 * value.numerator, 1.0 * value.denominator})
        .shows(frac(value))
        .accepts([right](const Entry& entry) {
            const double top = entry.integer(0);
            const double bottom = entry.integer(1);
            // A reading has at most twelve digits, so both fit the exact value's terms.
            return !std::isnan(top) && !std::isnan(bottom) &&
                   Exact(static_cast<std::int64_t>(top), static_cast<std::int64_t>(bottom)) == right;
        });
}

// Compares the text of every box as it stands, so 3.0 does not match 3. The list needs at least
// one value, as the first is shown.
Part& Part::matches(std::vector<std::string> values)
{
    model = values;
    return shows(values.front()).accepts([values](const Entry& entry) { return entry.values == values; });
}

Node typesetForm(const std::string& form)
{
    const std::optional<Expression> expression = Expression::read(form);
    if (!expression)
        throw std::invalid_argument("not an expression: " + form);
    // Set as algebra, so that every letter is italic, also in a product of letters such as 12fh.
    return maths("$" + expression->spaced() + "$");
}

Part& Part::equalsExpression(std::vector<std::string> forms, ExpressionReading reading)
{
    return equalsExpressionGroups({std::move(forms)}, reading);
}

// Each group is read as a set of forms of its own, and an entry is right if any group takes it.
// The first form of the first group becomes the model, and an empty list of groups throws. The
// compiled forms are shared, so copies of the part, such as those followEarlierEntries makes, do
// not copy them.
Part& Part::equalsExpressionGroups(std::vector<std::vector<std::string>> groups, ExpressionReading reading)
{
    std::vector<AcceptedForms> accepted;
    for (const auto& group : groups)
        accepted.emplace_back(group, reading);
    model = {groups.at(0).front()};
    return shows(typesetForm(model.front()))
        .accepts(
            [accepted = std::make_shared<const std::vector<AcceptedForms>>(std::move(accepted))](const Entry& entry) {
                return std::ranges::any_of(*accepted,
                                           [&](const AcceptedForms& forms) { return forms.accepts(entry.text()); });
            });
}

// The numerator and the denominator must fit the same alternative; the top of one with the bottom
// of another is wrong.
Part& Part::equalsFractionOfExpressions(std::vector<FractionForms> alternatives, ExpressionReading reading)
{
    using Pair = std::pair<AcceptedForms, AcceptedForms>;
    std::vector<Pair> accepted;
    for (const FractionForms& each : alternatives)
        accepted.emplace_back(AcceptedForms(each.numerator, reading), AcceptedForms(each.denominator, reading));
    const FractionForms& first = alternatives.at(0);
    model = {first.numerator.front(), first.denominator.front()};
    return shows(frac(typesetForm(model[0]), typesetForm(model[1])))
        .accepts([accepted = std::make_shared<const std::vector<Pair>>(std::move(accepted))](const Entry& entry) {
            return std::ranges::any_of(*accepted, [&](const Pair& pair) {
                return pair.first.accepts(entry.text(0)) && pair.second.accepts(entry.text(1));
            });
        });
}

// Takes any four whole numbers with (px + q)(rx + s) equal to the quadratic. For 2, 7, 3 both 2,
// 1, 1, 3 and 1, 3, 2, 1 are right, as 2 x 3 + 1 x 1 = 7 and 1 x 1 + 3 x 2 = 7. The model is only
// the one to show.
Part& Part::multipliesOutTo(std::array<int, 3> quadratic, std::array<int, 4> model)
{
    equalsEach({1.0 * model[0], 1.0 * model[1], 1.0 * model[2], 1.0 * model[3]});
    return accepts([quadratic](const Entry& entry) {
        // Whole numbers only, read exactly: a huge entry makes a huge product, never one of these small coefficients.
        const double p = entry.integer(0), q = entry.integer(1), r = entry.integer(2), s = entry.integer(3);
        return p * r == quadratic[0] && p * s + q * r == quadratic[1] && q * s == quadratic[2];
    });
}

// Each box has its own set of forms, matched by position, and the first form of each set is the
// model.
Part& Part::equalsExpressions(std::vector<std::vector<std::string>> formsOfEachBox, ExpressionReading reading)
{
    std::vector<std::shared_ptr<const AcceptedForms>> accepted;
    model.clear();
    std::string list;
    for (const auto& forms : formsOfEachBox) {
        accepted.push_back(std::make_shared<const AcceptedForms>(forms, reading));
        list += (list.empty() ? "" : ", ") + model.emplace_back(forms.front());
    }
    return shows(maths(list)).accepts([accepted](const Entry& entry) {
        for (std::size_t box = 0; box < accepted.size(); ++box)
            if (!accepted[box]->accepts(entry.text(box)))
                return false;
        return true;
    });
}

Part& Part::equalsExpressionsInAnyOrder(const std::vector<std::vector<std::string>>& forms, ExpressionReading reading)
{
    std::vector<std::shared_ptr<const AcceptedForms>> accepted;
    std::string shownForms;
    model.clear();
    for (const auto& set : forms) {
        accepted.push_back(std::make_shared<const AcceptedForms>(set, reading));
        model.push_back(set.front());
        shownForms += (shownForms.empty() ? "" : ", ") + Expression::read(set.front())->spaced();
    }
    // A list of expressions is not typed as one, so it is shown as words.
    return showsWords(maths(shownForms)).accepts([accepted](const Entry& entry) {
        // Each box claims the first unused set that takes it, so typing one expression twice
        // cannot fill two places. A claim is never undone, so this relies on no entry fitting two
        // different sets.
        std::vector<bool> used(accepted.size());
        for (std::size_t i = 0; i < accepted.size(); ++i) {
            std::size_t match = 0;
            while (match < accepted.size() && (used[match] || !accepted[match]->accepts(entry.text(i))))
                ++match;
            if (match == accepted.size())
                return false;
            used[match] = true;
        }
        return true;
    });
}

// Compares the curves at the sample points instead of the coefficients, so other coefficients that
// give the same curve are right too. With no samples every entry would pass. The tolerance is 1e-9
// up to a height of 1 and grows with it beyond: at 2000 it is 2e-6.
Part& Part::equalsSameCurve(CurveFamily curve, std::vector<double> coefficients, std::vector<double> samples)
{
    return equalsEach(coefficients).accepts([=](const Entry& entry) {
        std::vector<double> typed;
        for (std::size_t i = 0; i < coefficients.size(); ++i)
            typed.push_back(entry.number(i));
        return std::ranges::all_of(samples, [&](double x) {
            const double right = curve(coefficients, x);
            // Written so that a number that is not one (nothing typed, an overflow) is never close.
            return std::abs(curve(typed, x) - right) <= 1e-9 * std::max(1.0, std::abs(right));
        });
    });
}

// Reads the first box only, and compares its text exactly.
Part& Part::matchesAnyOf(std::vector<std::string> values)
{
    return matches({values.front()}).accepts([values](const Entry& entry) {
        return std::ranges::count(values, entry.text()) > 0;
    });
}

// The call to showsWords comes second because matches sets the bare option number as the shown
// answer.
Part& Part::isOption(int number)
{
    return matches({std::to_string(number)}).showsWords();
}

Part& Part::equalsWithin(double value, double tolerance)
{
    return equalsInBand(value - tolerance, value + tolerance, Ends::Closed, value);
}

namespace {

// Closed ends belong to the band and other ends do not: from 2.4 to 2.6, an entry of 2.6 is right
// only when they are closed. An entry that is not a number fails either way.
bool isInBand(const Entry& entry, double low, double high, Ends ends)
{
    // The ends compare without noise, so that a band of 0.1 either side of 2.3 takes 2.4.
    const double typed = withoutNoise(entry.number());
    const double bottom = withoutNoise(low);
    const double top = withoutNoise(high);
    return ends == Ends::Closed ? typed >= bottom && typed <= top : typed > bottom && typed < top;
}

} // namespace

// The value shown is given separately, as the middle of a band need not be the answer to show.
Part& Part::equalsInBand(double low, double high, Ends ends, double shownValue)
{
    return equals(shownValue).accepts([=](const Entry& entry) { return isInBand(entry, low, high, ends); });
}

Part& Part::equalsEitherSign(double value)
{
    return equals(value).accepts([value](const Entry& entry) { return entry.is(0, value) || entry.is(0, -value); });
}

// The first value is the one shown and used as the model, so the list must not be empty.
Part& Part::equalsAnyOf(std::vector<double> values)
{
    return equals(values.front()).accepts([values](const Entry& entry) {
        return std::ranges::any_of(values, [&](double value) { return entry.is(0, value); });
    });
}

Part& Part::equalsInAnyOrder(std::vector<double> values)
{
    return equalsEach(values).accepts([values](const Entry& entry) {
        // A value can be used once only: for 3 and 5, typing 3 twice fails at the second box,
        // while a value listed twice must be typed twice.
        std::vector<bool> used(values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            std::size_t match = 0;
            while (match < values.size() && (used[match] || !entry.is(i, values[match])))
                ++match;
            if (match == values.size())
                return false;
            used[match] = true;
        }
        return true;
    });
}

// Here the places are demanded whether or not rounding changed a value, unlike in equalsRounded.
Part& Part::equalsRoundedInAnyOrder(std::vector<Exact> values, int decimals)
{
    model.clear();
    std::string list;
    std::vector<Exact> rounded;
    for (const Exact value : values) {
        rounded.push_back(value.rounded(decimals));
        list += (list.empty() ? "" : ", ") + model.emplace_back(value.fixed(decimals));
    }
    shows(list).accepts([rounded, decimals](const Entry& entry) {
        std::vector<bool> used(rounded.size());
        for (std::size_t i = 0; i < rounded.size(); ++i) {
            // The entry is rounded as well, so 2.236 is right where 2.24 is expected.
            const Exact typed = Exact::ofDecimal(entry.text(i)).rounded(decimals);
            std::size_t match = 0;
            while (match < rounded.size() && (used[match] || !(typed == rounded[match])))
                ++match;
            if (match == rounded.size())
                return false;
            used[match] = true;
        }
        return true;
    });
    return demandsPlaces(decimals);
}

// Reads each bracket (px + q) from two neighbouring boxes, starting at first, and gives its root
// -q/p: 2 and -6 give 3. One bracket without a root makes the whole result empty.
std::optional<std::vector<Exact>> bracketRoots(const Entry& entry, std::size_t first, std::size_t brackets)
{
    std::vector<Exact> roots;
    for (std::size_t i = 0; i < brackets; ++i) {
        const Exact p = Exact::ofDecimal(entry.text(first + 2 * i));
        const Exact q = Exact::ofDecimal(entry.text(first + 2 * i + 1));
        const Exact root = Exact(0) - q / p; // a p of 0 gives no value
        if (!root.isValid())
            return std::nullopt;
        roots.push_back(root);
    }
    return roots;
}

// Only the roots are compared, so (2x - 6) is right for (x - 3), and the brackets may come in
// either order. Each p given here must not be 0, since the root is -q over p.
Part& Part::equalsBracketsWithRoots(std::vector<std::pair<int, int>> brackets)
{
    model.clear();
    std::vector<Exact> roots;
    std::string written;
    for (const auto& [p, q] : brackets) {
        model.push_back(std::to_string(p));
        model.push_back(std::to_string(q));
        roots.push_back(Exact(-q, p));
        written += fmt::format("({}x {} {})", p, q < 0 ? "-" : "+", std::abs(q));
    }
    // The brackets are read off the boxes, so what a cross shows is not typed as it stands.
    return showsWords(maths(written)).accepts([roots](const Entry& entry) {
        const auto typed = bracketRoots(entry, 0, roots.size());
        if (!typed)
            return false;
        // A fresh copy for each check, since matched roots are erased from it. Erasing makes a
        // repeated root need two brackets.
        std::vector<Exact> left = roots;
        for (const Exact root : *typed) {
            const auto match = std::ranges::find(left, root);
            if (match == left.end())
                return false;
            left.erase(match);
        }
        return true;
    });
}

// Takes any positive multiple of the ratio. For 2 : 3 an entry of 4 : 6 has the factor 2 twice and
// is right, while 4 : 9 has the factors 2 and 3 and is wrong.
Part& Part::equalsRatio(std::vector<int> terms)
{
    std::vector<double> values(terms.begin(), terms.end());
    std::string written;
    for (const int term : terms)
        written += (written.empty() ? "" : " : ") + std::to_string(term);
    return equalsEach(values).shows(written).accepts([terms](const Entry& entry) {
        // Every term over its own is one and the same factor; a zero term must be zero in the entry.
        Exact factor = Exact::invalid();
        for (std::size_t i = 0; i < terms.size(); ++i) {
            const Exact typed = Exact::ofDecimal(entry.text(i));
            if (!typed.isValid())
                return false;
            if (terms[i] == 0) {
                if (!(typed == Exact(0)))
                    return false;
                continue;
            }
            const Exact each = typed / Exact(terms[i]);
            if (factor.isValid() && !(each == factor))
                return false;
            factor = each;
        }
        // The factor is still invalid if every term was zero, which is refused, as is a factor of
        // zero or below.
        return factor.isValid() && Exact(0) < factor;
    });
}

Part& Part::equalsCoordinates(Point point)
{
    return equalsEach({point.x, point.y}).shows(text("({}, {})", point.x, point.y));
}

// The coordinates lie flat in the entry, with x of point i in box 2i and y in the box after it.
// They are matched as pairs: for (1, 2) and (3, 4), the entry 3, 4, 1, 2 is right, but 1, 4, 3, 2
// is not.
Part& Part::equalsPointsInAnyOrder(std::vector<Point> points)
{
    std::vector<double> values;
    std::string written;
    for (const Point& point : points) {
        values.insert(values.end(), {point.x, point.y});
        written += fmt::format("{}({}, {})", written.empty() ? "" : " and\n", numberText(point.x), numberText(point.y));
    }
    return equalsEach(values).shows(text(written)).accepts([points](const Entry& entry) {
        std::vector<bool> used(points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            std::size_t match = 0;
            while (match < points.size() &&
                   (used[match] || !entry.is(2 * i, points[match].x) || !entry.is(2 * i + 1, points[match].y)))
                ++match;
            if (match == points.size())
                return false;
            used[match] = true;
        }
        return true;
    });
}

Part& Part::equalsColumnVector(int top, int bottom)
{
    return equalsEach({1.0 * top, 1.0 * bottom}).shows(columnVector(numberText(top), numberText(bottom)));
}

// The model is twice the vector, as the vector itself is not taken as an answer. For (2, 3) it is
// (4, 6), and (-2, -3) is right too.
Part& Part::equalsParallelVector(int top, int bottom)
{
    equalsColumnVector(2 * top, 2 * bottom);
    return accepts([top, bottom](const Entry& entry) {
        const Exact upper = Exact::ofDecimal(entry.text(0));
        const Exact lower = Exact::ofDecimal(entry.text(1));
        if (!upper.isValid() || !lower.isValid() || (upper == Exact(0) && lower == Exact(0)))
            return false;
        // Cross-multiplying tests for parallel without dividing, so a component of 0 needs no case
        // of its own: 4 x 3 = 6 x 2 holds for (4, 6) and (2, 3).
        return upper * Exact(bottom) == lower * Exact(top) && !(upper == Exact(top) && lower == Exact(bottom));
    });
}

// The student makes up the key, so any stem, one-digit leaf and value that agree are right: 5, 2
// and 52 pass because 5 x 10 + 2 = 52. All three must be whole numbers.
Part& Part::isStemAndLeafKey()
{
    model = {"3", "4", "34"};
    return shows(text("3|4 means 34")).accepts([](const Entry& entry) {
        std::array<Exact, 3> typed;
        for (std::size_t i = 0; i < 3; ++i)
            if (typed[i] = Exact::ofDecimal(entry.text(i)); !typed[i].isValid() || typed[i].denominator() != 1)
                return false;
        const auto [stem, leaf, value] = typed;
        // 0 | 0 means 0 is no key: it says nothing of how a diagram is read.
        return !(leaf < Exact(0)) && leaf < Exact(10) && !(stem < Exact(0)) && Exact(0) < value &&
               stem * Exact(10) + leaf == value;
    });
}

// The value is compared, not the spelling. Unless decimals are allowed the entry must contain a
// slash, so 0.5 for 1/2 is right only with decimalToo.
Part& Part::equalsProbability(Fraction value, bool decimalToo)
{
    const Exact right(value.numerator, value.denominator);
    const std::string model = fmt::format("{}/{}", value.numerator, value.denominator);
    return matches({model}).shows(frac(value)).accepts([=](const Entry& entry) {
        const std::string& typed = entry.text();
        return (decimalToo || typed.find('/') != std::string::npos) && Exact::ofTyped(typed) == right;
    });
}

// Only stores the rule; followEarlierEntries applies it to what the earlier boxes hold by then.
Part& Part::followsThrough(std::vector<std::shared_ptr<Input>> earlier, FollowRule rule, Follows how)
{
    followedInputs = std::move(earlier);
    followRule = std::move(rule);
    follows = how;
    return *this;
}

// The earlier part's inputs are collected now, so its boxes must be in place before this call.
Part& Part::followsThrough(const Part& earlier, FollowRule rule, Follows how)
{
    return followsThrough(earlier.inputs(), std::move(rule), how);
}

// Re-marks the part by the student's own earlier answers. The rule sets up a copy of the part from
// those entries, and its check then replaces the true one or is added to it. It can run again
// after each change, because it starts from the saved set-up.
void Part::followEarlierEntries()
{
    if (!followRule)
        return;
    // Saved on the first run, before anything below changes the check or the shown answer. Without
    // it a second run would build on the results of the first.
    if (!asSetUp)
        asSetUp = std::make_shared<const Part>(*this);
    check = asSetUp->check;
    followedModel.clear();
    shown = asSetUp->shown;
    shownIsValue = asSetUp->shownIsValue;

    std::vector<std::string> values;
    for (const auto& input : followedInputs)
        values.push_back(input->value);
    Part own = *asSetUp;
    const bool followed = followRule(own, Entry(values));
    // The rule could make nothing of the earlier entries. The true answer still counts, except
    // where only the student's own may, and then nothing is right.
    if (!followed) {
        if (follows == Follows::OnlyTheStudentsOwn)
            check = [](const Entry&) { return false; };
        return;
    }
    check = follows == Follows::OnlyTheStudentsOwn
                ? own.check
                : [trueCheck = asSetUp->check, ownCheck = own.check](const Entry& entry) {
                      return trueCheck(entry) || ownCheck(entry);
                  };
    // Both answers are right in this mode, but the true one stays on show, so the model and shown
    // answer are left alone.
    if (follows == Follows::AlsoTheTrueAnswerShowingIt)
        return;
    followedModel = own.model;
    // Keeps the name of the node it replaces, so that whatever refers to the shown answer by name
    // still finds it.
    shown = own.shown && asSetUp->shown ? own.shown.named(asSetUp->shown.name()) : own.shown;
    shownIsValue = own.shownIsValue;
}

// A demand explains the check it was set with, so a new check drops it. The equals methods end up
// here too, so demands must be called after them.
Part& Part::accepts(EntryTest newCheck)
{
    check = std::move(newCheck);
    demand.reset();
    return *this;
}

// Gives "nearest whole number" for 0, "1 decimal place" for 1 and "2 decimal places" for 2; only
// the first needs "the" in the sentence.
Part& Part::demandsPlaces(int decimals)
{
    const std::string places =
        decimals == 0 ? "nearest whole number" : fmt::format("{} decimal place{}", decimals, decimals == 1 ? "" : "s");
    return demands(places, fmt::format("Give your answer to {}{}.", decimals == 0 ? "the " : "", places));
}

Part& Part::demands(std::string words, std::string sentence)
{
    demand = Demand{std::move(words), std::move(sentence)};
    return *this;
}

Part& Part::shows(Node answer)
{
    shown = std::move(answer);
    shownIsValue = true;
    return *this;
}

// Marks the shown answer as something that is not typed as it stands, unlike shows.
Part& Part::showsWords(Node answer)
{
    shown = std::move(answer);
    shownIsValue = false;
    return *this;
}

Part& Part::keepsOptionHidden()
{
    revealsOption = false;
    return *this;
}

// Holds one entry, with a string for each box; a second call replaces it, whereas alsoTakes adds
// to a list.
Part& Part::refuses(std::vector<std::string> entry)
{
    refused = std::move(entry);
    return *this;
}

Part& Part::alsoTakes(std::vector<std::string> entry)
{
    alsoTaken.push_back(std::move(entry));
    return *this;
}

Part& Part::blankWhen(EntryTest rule)
{
    isBlank = std::move(rule);
    return *this;
}

// Leaves the part unmarked while an earlier box is empty, unless the answer is already right. It
// captures the check and the blank rule as they are now, so it must follow the calls that set
// them.
Part& Part::blankWhileEmpty(std::vector<std::shared_ptr<Input>> earlier)
{
    return blankWhen([earlier = std::move(earlier), trueCheck = check, ownRule = isBlank](const Entry& entry) {
        const bool earlierEmpty =
            std::ranges::any_of(earlier, [](const std::shared_ptr<Input>& input) { return input->value.empty(); });
        return ownRule(entry) || (earlierEmpty && !trueCheck(entry));
    });
}

Part& Part::page(int number)
{
    pageNumber = number;
    return *this;
}

Part& Part::figure(Node drawing)
{
    figureNode = std::move(drawing);
    return *this;
}

Part& Part::boxIn(const Control& box)
{
    placed.push_back(box.input);
    return *this;
}

Part& Part::hint(Node words)
{
    hintNode = std::move(words);
    return *this;
}

Part& Part::onOneLine()
{
    oneLine = true;
    return *this;
}

Part& Part::markedAtTop()
{
    markAtTop = true;
    return *this;
}

// This order gives the boxes their numbers in every check: those placed by boxIn, then the
// figure's, the prompt's and the entry's. Inputs that are not judged drop out and take no number.
std::vector<std::shared_ptr<Input>> Part::inputs() const
{
    std::vector<std::shared_ptr<Input>> found = placed;
    for (const Node* node : {&figureNode, &promptNode, &entryNode})
        node->collectInputs(found);
    std::erase_if(found, [](const auto& input) { return !input->judged; });
    return found;
}

Entry Part::entered() const
{
    std::vector<std::string> values;
    for (const auto& input : inputs())
        values.push_back(input->value);
    return values;
}

// Empty unless the part is marked with a cross. Without a shown answer it lists the options that
// the inputs reveal, separated by commas.
std::string Part::correction() const
{
    if (mark != Mark::Cross)
        return {};
    if (shown)
        return shown.flat();
    std::string words;
    for (const auto& input : inputs())
        if (const std::string options = input->revealedOptions(); !options.empty())
            words += (words.empty() ? "" : ", ") + options;
    return words;
}

const std::vector<std::string>& Part::revealedModel() const
{
    // The followed model is empty when no rule has applied or the true answer is kept on show.
    return followedModel.empty() ? model : followedModel;
}

// Fills the boxes in the order of inputs. Fewer values than judged boxes makes at throw; extra
// values are ignored.
void Part::enter(const std::vector<std::string>& values) const
{
    std::size_t next = 0;
    for (const auto& input : inputs())
        input->enter(values.at(next++));
}

} // namespace mp
