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
// A unit of one capital letter that the questions print after a number, as in 10N, 1J or 25C, where N/kg is a unit
// too; the small letters of units, as in 1m, 1s or 1kg, are no coefficient's letters already.
#define UNIT R"((?:N|J|W|C)(?![A-Za-z]))"

const std::vector<TextRule>& textRules()
{
    // numberops3 asks for the arithmetic of signed numbers as it is written, -18 + -23.
    static const std::vector<TextRule> rules = {
        // 1x, -1y, 1n^2, 1cos, 1√7, 1(x + 5): but not 1cm, 1st, the 1 of f(1), nor 1s, 1m, 1p or 1J, which are units.
        {"a coefficient 1 before a letter, function, root or bracket",
         std::regex(ALONE R"(1(?!)" UNIT R"()(?:[A-Zabcefijknoqrt-z](?![A-Za-z])|sin|cos|tan|√|\())")},
        {"a sign before a negative number, as in \"+ −3\"",
         std::regex(R"((?:\+|-|−) ?)" MINUS R"( ?[0-9A-Za-z(√])"),
         {"numberops3"}},
        // Subtract -56, take -10, Add (-3): a step says what it does, "Add 56", not the sign rule that gets there. A
        // sentence that teaches the rule, "taking away -32 is the same as adding 32", is no step; and multiplying or
        // dividing by a negative number is one of its own.
        {"an addition or a subtraction of a negative number in words, as in \"Subtract −3\"",
         std::regex(R"((?:^|[^A-Za-z])(?:[Aa]dd|[Ss]ubtract|[Tt]ake(?: away)?) \(?)" MINUS R"([0-9A-Za-z√])")},
        {"a negative number after × or ÷ without its bracket",
         std::regex(R"((?:×|÷| x) ?)" MINUS R"([0-9])"),
         {"numberops3"}},
        // x + 0, cos(x) - 0 and 0x, though a sum of numbers such as 3 + 0 may be arithmetic that means it.
        {"a term of 0, as in \"+ 0\" or \"0x\"",
         std::regex(R"((?:[A-Za-z)]|\^[0-9]+) ?(?:\+|-|−) ?0(?![0-9.,])|\+ ?0[A-Za-z]|)" ALONE
                    R"(0[A-Zabcefijknoqrt-z](?![A-Za-z]))")},
        // ? = 200, ? x 0.8, sin(31) = ?/7, tan(?): a question mark that a calculation treats as a number, where the
        // number's name or a letter should stand. A label "?" on a figure, or the mark that ends a question, is no
        // calculation.
        {"\"?\" for a number", std::regex(R"([=+\-−×÷/(] *\?|\? *[=×÷/^)]|\? +[+\-−x] +[0-9(])")},
        // 6 x 10% + 1 x 5% + 0 x 1%: a term that counts nothing, or a piece counted once, in a sum. A 1 that is a
        // value, as in 1 x 11 + 4 for the mixed number 1 4/11, is arithmetic.
        {"a term \"0 ×\" or \"1 ×\" in a sum",
         std::regex(R"((?:^|[^0-9.,^])(?:0 (?:x|×) [^ ]+|1 (?:x|×) [0-9.]+%) +[+\-−] |)"
                    R"([+\-−] +(?:0 (?:x|×) |1 (?:x|×) [0-9.]+%))")},
        // A step that changes nothing: multiplying or dividing by 1, an arrow "÷ 1", two steps that come to "× 1",
        // a fraction scaled by 1 over 1, the one part of a share multiplied by 1, as in 36 ÷ 4 x 1, or a product by 1
        // to work out, as in "Work out 12 × 1" where 1 is put in place of x. A 1 that is a value, as in π x 1 x 1 for
        // a radius of 1, is arithmetic.
        {"a step \"× 1\" or \"÷ 1\"",
         std::regex(
             R"((?:[Mm]ultipl(?:y|ied)|[Dd]ivid(?:e|ed))[^.;:]* by 1(?![0-9.,/^]| over)|)"
             R"((?:↓|give|[Tt]hen) (?:×|÷) 1(?![0-9.,/^])|(?:×|x) 1\)/\([^)]* (?:×|x) 1\)|)"
             R"(÷ [0-9.]+ (?:×|x) 1 =|(?:[Ww]ork out|[Mm]ultiply first:) [0-9.]+ (?:×|x) 1(?![0-9,/^]|\.[0-9]))")},
    };
    return rules;
}

#undef UNIT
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
