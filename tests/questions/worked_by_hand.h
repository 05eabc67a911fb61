#pragma once

#include <string>
#include <vector>

namespace mp::test {

// A line that a page shows in its place: the page, the step as the page numbers it (answerStep for the answer), and
// the whole of one text of that step, its words or one line of its working.
struct LineAt {
    int page;
    int step;
    std::string line;
};
inline constexpr int answerStep = 0;

// A question set up from scripted draws, with its answers worked by hand.
struct HandWorked {
    std::string key;
    std::vector<int> draws;
    // For each part, what to enter; "3|4" fills two inputs.
    std::vector<std::string> answers;
    // Lines that the question as it is set, or one of its pages, must show, each whole within one of them, so that
    // "52 x 51" is not passed by "52 x 51 x 50"; a text of several lines is that many lines one after another. For a
    // question with no page, the question marked wrong may show them too.
    std::vector<std::string> texts;
    // Lines that must stand at their own step, where the same text elsewhere on the page would not do.
    std::vector<LineAt> lines = {};
};

// Expects every answer to be ticked, every text to be shown and every line to stand in its place.
void expectHandWorked(const std::vector<HandWorked>& table);

// The marks for those entries, a letter for each part: T for a tick, X for a cross and - for a blank.
std::string marksFor(const std::string& key, const std::vector<int>& draws, const std::vector<std::string>& entries);

// What each part shows beside its mark for those entries, as its text reads.
std::vector<std::string> correctionsFor(const std::string& key, const std::vector<int>& draws,
                                        const std::vector<std::string>& entries);

} // namespace mp::test
