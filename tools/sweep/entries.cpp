/*
 * Fills in a question's parts with right or wrong entries, and picks out the numbers in a text.
 * Unless a part names a refused entry, wrong ones are copies of its model with a single input
 * changed, and answering wrong enters the first.
 */
#include "sweep/entries.h"

#include "maths/reading.h"

#include <cmath>

namespace mp {
namespace {

bool isDigitAt(std::string_view text, std::size_t index)
{
    return index < text.size() && text[index] >= '0' && text[index] <= '9';
}

std::string slightlyOut(const Input& input, const std::string& right)
{
    if (!input.isTyped())
        return input.another(right);
    const double value = wholeTextNumber(right);
    // A model that is no number gets a 1 on its end: x becomes x1.
    return std::isnan(value) ? right + "1" : numberText(value + 1);
}

} // namespace

std::vector<std::vector<std::string>> wrongEntries(const Part& part)
{
    if (!part.refused.empty())
        return {part.refused};
    std::vector<std::vector<std::string>> entries;
    const auto inputs = part.inputs();
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const std::string& right = part.model.at(i);
        entries.emplace_back(part.model)[i] = slightlyOut(*inputs[i], right);
        // A check that cuts the entry to an integer would tick this.
        const std::string cut = right + ".7";
        // The filter must leave the entry whole, or the box could not hold it: 12.7 for a model of
        // 12.
        if (inputs[i]->isTyped() && inputs[i]->filter.apply(cut) == cut && !std::isnan(wholeTextNumber(cut)))
            entries.emplace_back(part.model)[i] = cut;
    }
    return entries;
}

void answerEveryPart(QuestionClip& question, Answering answering)
{
    // A part with no refused entry and no inputs has no wrong entry, and at(0) throws.
    for (const Part& part : question.parts())
        part.enter(answering == Answering::Right ? part.model : wrongEntries(part).at(0));
}

std::vector<std::string> numbersIn(std::string_view text, Powers powers)
{
    text = text.substr(0, text.find(" to 2dp"));
    std::vector<std::string> numbers;
    for (std::size_t i = 0; i < text.size();) {
        if (!isDigitAt(text, i)) {
            ++i;
            continue;
        }
        // A hyphen right before a digit counts as a sign, so 5-3 gives 5 and -3.
        const std::size_t start = i > 0 && text[i - 1] == '-' ? i - 1 : i;
        while (isDigitAt(text, i) || (i < text.size() && text[i] == '.' && isDigitAt(text, i + 1)))
            ++i;
        // The look back starts before the sign, so 10^-3 gives just 10 unless powers are kept.
        if (powers == Powers::Kept || start == 0 || text[start - 1] != '^')
            numbers.emplace_back(text.substr(start, i - start));
    }
    return numbers;
}

} // namespace mp
