#include "sweep/entries.h"
#include "sweep/sweep.h"
#include "worked/worked_solution_steps.h"

#include <algorithm>
#include <fmt/format.h>
#include <regex>
#include <set>

namespace mp {
namespace {

// A slip that no text a student reads may hold: what it is, and a pattern that finds it in a flat text, where "-" and
// "−" are both minus signs and "x" between numbers is a times sign.
struct TextRule {
    const char* slip;
    std::regex finds;
    // The families whose question is the very thing the rule forbids, such as the arithmetic of signed numbers.
    std::set<std::string> exempt = {};
};

// A number that stands alone, not the end of 21, 0.1 or x1, nor an index such as the -1 of sin^-1.
#define ALONE R"((?:^-?|[^0-9.,A-Za-z_^\-]|[^^]-))"
// A minus sign, as the flat text of maths() or a literal writes it.
#define MINUS R"((?:-|−))"

const std::vector<TextRule>& textRules()
{
    // numberops3 asks for the arithmetic of signed numbers as it is written, -18 + -23.
    static const std::vector<TextRule> rules = {
        // 1x, -1y, 1n^2, 1cos, 1√7, 1(x + 5): but not 1cm, 1st, the 1 of f(1), nor 1s, 1m or 1p, which are units.
        {"a coefficient 1 before a letter, function, root or bracket",
         std::regex(ALONE R"(1(?:[A-Zabcefijknoqrt-z](?![A-Za-z])|sin|cos|tan|√|\())")},
        {"a sign before a negative number, as in \"+ −3\"",
         std::regex(R"((?:\+|-|−) ?)" MINUS R"( ?[0-9A-Za-z(√])"),
         {"numberops3"}},
        {"a negative number after × or ÷ without its bracket",
         std::regex(R"((?:×|÷| x) ?)" MINUS R"([0-9])"),
         {"numberops3"}},
        // x + 0, cos(x) - 0 and 0x, though a sum of numbers such as 3 + 0 may be arithmetic that means it.
        {"a term of 0, as in \"+ 0\" or \"0x\"",
         std::regex(R"((?:[A-Za-z)]|\^[0-9]+) ?(?:\+|-|−) ?0(?![0-9.,])|\+ ?0[A-Za-z]|)" ALONE
                    R"(0[A-Zabcefijknoqrt-z](?![A-Za-z]))")},
    };
    return rules;
}

#undef MINUS
#undef ALONE

} // namespace

std::vector<std::string> textSlips(std::string_view text, std::string_view key)
{
    std::vector<std::string> slips;
    for (const TextRule& rule : textRules())
        if (!rule.exempt.contains(std::string(key)) && std::regex_search(text.begin(), text.end(), rule.finds))
            slips.push_back(fmt::format("\"{}\" writes {}", text, rule.slip));
    return slips;
}

std::vector<std::string> textFaults(const QuestionSource& source)
{
    std::vector<std::string> faults;
    const auto question = source();
    answerEveryPart(*question, Answering::Wrong);
    question->markitbuttonpress();
    // Each slip once, where it is first read: a crossed part's shown answer stands in the question too.
    std::set<std::string> found;
    const auto check = [&](std::string_view where, std::string_view text) {
        for (const std::string& slip : textSlips(text, question->key()))
            if (found.insert(slip).second)
                faults.push_back(fmt::format("{}: {}", where, slip));
    };

    // What the student typed is theirs, not ours.
    std::set<std::string> typed;
    for (const auto& input : question->inputs())
        if (input->isTyped())
            typed.insert(input->name);
    for (const NamedText& each : question->texts())
        if (!typed.contains(each.name))
            check("the question", each.text);
    for (const Part& part : question->parts()) {
        check("a shown answer", part.shown.flat());
        if (const auto page = WorkedSolutionSteps::runanswersetup(part.pageNumber, *question))
            for (const NamedText& each : page->texts())
                if (!typed.contains(each.name))
                    check(fmt::format("page {}", part.pageNumber), each.text);
    }
    return faults;
}

} // namespace mp
