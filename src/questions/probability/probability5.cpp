#include "questions/probability/probability5.h"

#include "sheet/arrange.h"
#include "sheet/stem.h"

#include <algorithm>

namespace mp {
namespace {

bool isEven(int number)
{
    return number % 2 == 0;
}

bool isMultipleOf3(int number)
{
    return number % 3 == 0;
}

} // namespace

VennDiagram probability5::diagram() const
{
    return {text("Even numbers"), text("Multiples of 3")};
}

VennDiagram probability5::sorted() const
{
    VennDiagram venn = diagram();
    for (const int number : question136var) {
        const VennRegion region = isEven(number) ? (isMultipleOf3(number) ? VennRegion::Both : VennRegion::LeftOnly)
                                  : isMultipleOf3(number) ? VennRegion::RightOnly
                                                          : VennRegion::Neither;
        venn.listed[static_cast<std::size_t>(region)].emplace_back(number);
    }
    return venn;
}

void probability5::setupquestion()
{
    names = {"question", "input", "answerbox"};
    constexpr Range numbers{3, 99};
    // Every question holds a multiple of 6, so that the last part is never 0.
    do {
        combocount = 0;
        for (int& number : question136var) {
            number = randomInRange(numbers);
            combocount += isEven(number) && isMultipleOf3(number);
        }
    } while (combocount == 0);
    answermultiplesof3 = static_cast<int>(std::ranges::count_if(question136var, isMultipleOf3));
    answermultiplesof2 = static_cast<int>(std::ranges::count_if(question136var, isEven));

    std::vector<Node> discs(question136var.begin(), question136var.end());
    // The words stand beside the diagram, so that the fractions below can stand beside their P(...) =.
    sayInColumns(
        2,
        sideBySide(
            diagram().withDiscs("circle", discs),
            column(
                {text("Drag the nine numbers into the Venn diagram to sort them. Where they lie is not "
                      "marked."),
                 text("Or pick one with Tab and the arrow keys, and move it with Space.").sized(16).inked(Ink::Muted),
                 text("One of the nine numbers is chosen at random. Give each probability as a fraction.")},
                16)));
    const auto askProbability = [this](const char* event, int count, int page) {
        const int first = 2 * static_cast<int>(parts().size()) + 1;
        // The fraction stands beside its P(...) =, as it would be written.
        Part& part = ask(Node{}, text("P({}) = {}", event, fractionBoxes(digits, 2)))
                         .equalsAnyFraction({count, 9})
                         .shows(Stem{"answerbox"}(first, Fraction{count, 9}))
                         .page(page);
        // With no number that is not a multiple of 3 the answer is 0, which any denominator keeps.
        if (count == 0)
            part.refuses({"1", "9"});
    };
    askProbability("a multiple of 3", answermultiplesof3, 257);
    askProbability("not a multiple of 3", 9 - answermultiplesof3, 258);
    askProbability("even or a multiple of 3", answermultiplesof3 + answermultiplesof2 - combocount, 259);
    askProbability("even and a multiple of 3", combocount, 260);
}

REGISTER_QUESTION(probability5);

} // namespace mp
