/*
 * Keeps the table from page number to the function that fills the page, which registerPage writes
 * and the lookups read.
 */
#include "worked/worked_solution_steps.h"

#include <map>
#include <typeinfo>

namespace mp {
namespace {

// Built on first use, so a registration during static initialisation finds the table ready
// whatever the order of the source files.
std::map<int, PageFill>& fills()
{
    static std::map<int, PageFill> table;
    return table;
}

} // namespace

bool registerPage(int number, PageFill fill)
{
    // A number already taken keeps its first function, and the result is false.
    return fills().emplace(number, std::move(fill)).second;
}

std::optional<Page> WorkedSolutionSteps::runanswersetup(int n, const QuestionClip& question)
{
    const auto found = fills().find(n);
    if (found == fills().end())
        return std::nullopt;
    try {
        return found->second(question);
    } catch (const std::bad_cast&) {
        return std::nullopt;
    }
}

std::vector<int> WorkedSolutionSteps::pageNumbers()
{
    std::vector<int> numbers;
    for (const auto& [number, fill] : fills())
        numbers.push_back(number);
    return numbers;
}

} // namespace mp
