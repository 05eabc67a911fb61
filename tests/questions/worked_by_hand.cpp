#include "questions/worked_by_hand.h"

#include "questions/registry.h"
#include "sweep/entries.h"
#include "worked/page.h"
#include "worked/worked_solution_steps.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <ranges>
#include <set>

namespace mp::test {
namespace {

// The lines of those texts, each whole: a text of several lines gives each of them.
std::vector<std::string> linesOf(const std::vector<NamedText>& texts, const std::set<std::string>& leftOut = {})
{
    std::vector<std::string> lines;
    for (const NamedText& each : texts)
        if (!leftOut.contains(each.name))
            for (const auto line : std::views::split(each.text, '\n'))
                lines.emplace_back(line.begin(), line.end());
    return lines;
}

// Whether the text stands in the place as whole lines: the text's lines, leaving off a newline at either end, one
// after another there.
bool showsWhole(const std::vector<std::string>& place, const std::string& text)
{
    const std::size_t first = text.find_first_not_of('\n');
    const std::size_t last = text.find_last_not_of('\n');
    std::vector<std::string> lines;
    if (first != std::string::npos)
        for (const auto line : std::views::split(std::string_view(text).substr(first, last + 1 - first), '\n'))
            lines.emplace_back(line.begin(), line.end());
    return !lines.empty() && !std::ranges::search(place, lines).empty();
}

// Each place that a table's text may be shown in, to be looked for in each alone: the question as it is set, and
// each of its pages. A text that marking brings, such as a correction, counts only for a question with no page, so
// that a page's line is never passed by the correction of the part above it.
std::vector<std::vector<std::string>> placesShown(const HandWorked& row)
{
    RandomSource random(1, row.draws);
    const auto question = createQuestion(row.key, random);
    std::vector<std::vector<std::string>> places{linesOf(question->texts())};
    answerEveryPart(*question, Answering::Wrong);
    question->markitbuttonpress();

    for (const Part& part : question->parts())
        if (const auto page = WorkedSolutionSteps::runanswersetup(part.pageNumber, *question))
            places.push_back(linesOf(page->texts()));
    if (places.size() == 1) {
        // The wrong entries typed above are listed among the texts too; the table quotes what the question shows.
        std::set<std::string> typed;
        for (const Part& part : question->parts())
            for (const auto& input : part.inputs())
                typed.insert(input->name);
        places.push_back(linesOf(question->texts(), typed));
    }
    return places;
}

// The texts of each step of a page, as the page numbers its steps, with its answer first, as step 0.
std::vector<std::vector<std::string>> textsOfSteps(const Page& page)
{
    std::vector<NamedText> answer{{{}, page.resultLabel}};
    page.result.collectTexts(answer);
    std::vector<std::vector<NamedText>> steps{answer, {}};
    bool numbered = false;
    for (const Page::Line& line : page.lines) {
        // Content that is only shown has no number: it stands with the step before it, or before the first, with that.
        if (line.why && numbered)
            steps.emplace_back();
        numbered = numbered || line.why;
        line.why.collectTexts(steps.back());
        line.working.collectTexts(steps.back());
    }
    std::vector<std::vector<std::string>> texts;
    for (const auto& step : steps)
        texts.push_back(linesOf(step));
    return texts;
}

void expectLinesInPlace(const HandWorked& row)
{
    RandomSource random(1, row.draws);
    const auto question = createQuestion(row.key, random);
    answerEveryPart(*question, Answering::Wrong);
    question->markitbuttonpress();
    for (const LineAt& expected : row.lines) {
        SCOPED_TRACE(testing::Message() << "page " << expected.page << ", step " << expected.step);
        const auto page = WorkedSolutionSteps::runanswersetup(expected.page, *question);
        ASSERT_TRUE(page);
        const auto steps = textsOfSteps(*page);
        ASSERT_LT(expected.step, static_cast<int>(steps.size()));
        EXPECT_THAT(steps[expected.step], testing::Contains(expected.line));
    }
}

} // namespace

namespace {

// The question set up from those draws, with those entries typed and marked.
std::unique_ptr<QuestionClip> markedWith(const std::string& key, const std::vector<int>& draws,
                                         const std::vector<std::string>& entries)
{
    RandomSource random(1, draws);
    auto question = createQuestion(key, random);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::vector<std::string> values;
        for (const auto value : std::views::split(entries[i], '|'))
            values.emplace_back(value.begin(), value.end());
        if (!values.empty())
            question->parts().at(i).enter(values);
    }
    question->markitbuttonpress();
    return question;
}

} // namespace

std::string marksFor(const std::string& key, const std::vector<int>& draws, const std::vector<std::string>& entries)
{
    const auto question = markedWith(key, draws, entries);
    std::string marks;
    for (const Part& part : question->parts())
        marks += "-TX"[static_cast<int>(part.mark)];
    return marks;
}

std::vector<std::string> correctionsFor(const std::string& key, const std::vector<int>& draws,
                                        const std::vector<std::string>& entries)
{
    const auto question = markedWith(key, draws, entries);
    std::vector<std::string> corrections;
    for (const Part& part : question->parts())
        corrections.push_back(part.correction());
    return corrections;
}

void expectHandWorked(const std::vector<HandWorked>& table)
{
    for (const HandWorked& row : table) {
        SCOPED_TRACE(row.key + " " + testing::PrintToString(row.draws));
        EXPECT_EQ(marksFor(row.key, row.draws, row.answers), std::string(row.answers.size(), 'T'));
        const std::vector<std::vector<std::string>> places = placesShown(row);
        for (const std::string& text : row.texts)
            EXPECT_TRUE(std::ranges::any_of(places, [&](const auto& place) { return showsWhole(place, text); }))
                << '"' << text
                << "\" is not a whole line of the question nor of a page: " << testing::PrintToString(places);
        expectLinesInPlace(row);
    }
}

} // namespace mp::test
