#include "questions/part.h"

#include "maths/number_text.h"
#include "maths/reading.h"
#include "maths/rounding.h"
#include "sheet/notation.h"

#include <algorithm>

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

bool allEmpty(const Entry& entry)
{
    return std::ranges::all_of(entry.values, &std::string::empty);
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

Part& Part::equalsRounded(double value, int decimals)
{
    const std::string rounded = fixedText(value, decimals);
    return matches({rounded}).shows(rounded).accepts(
        [=](const Entry& entry) { return entry.is(0, leadingNumber(rounded)); });
}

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

Part& Part::equalsSimplest(Fraction value)
{
    const Fraction simplest = value.lowestTerms();
    return equalsEach({1.0 * simplest.numerator, 1.0 * simplest.denominator}).shows(frac(simplest));
}

Part& Part::equalsSimplest(MixedNumber value)
{
    const auto [whole, part] = value.lowestTerms();
    return equalsEach({1.0 * whole, 1.0 * part.numerator, 1.0 * part.denominator}).shows(mixed({whole, part}));
}

Part& Part::equalsAnyFraction(Fraction value)
{
    // Division is correctly rounded, so equal fractions of whole numbers give the very same quotient.
    return equalsEach({1.0 * value.numerator, 1.0 * value.denominator})
        .shows(frac(value))
        .accepts([value](const Entry& entry) { return entry.integer(0) / entry.integer(1) == value.value(); });
}

Part& Part::matches(std::vector<std::string> values)
{
    model = values;
    return shows(values.front()).accepts([values](const Entry& entry) { return entry.values == values; });
}

Part& Part::isOption(int number)
{
    return matches({std::to_string(number)}).showsWords();
}

Part& Part::accepts(EntryTest newCheck)
{
    check = std::move(newCheck);
    return *this;
}

Part& Part::shows(Node answer)
{
    shown = std::move(answer);
    shownIsValue = true;
    return *this;
}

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

Part& Part::refuses(std::vector<std::string> entry)
{
    refused = std::move(entry);
    return *this;
}

Part& Part::blankWhen(EntryTest rule)
{
    isBlank = std::move(rule);
    return *this;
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

void Part::enter(const std::vector<std::string>& values) const
{
    std::size_t next = 0;
    for (const auto& input : inputs())
        input->enter(values.at(next++));
}

} // namespace mp
