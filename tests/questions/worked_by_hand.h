#pragma once

#include <string>
#include <vector>

namespace mp::test {

// A question set up from scripted draws, with its answers worked by hand.
struct HandWorked {
    std::string key;
    std::vector<int> draws;
    // For each part, what to enter; "3|4" fills two inputs.
    std::vector<std::string> answers;
    // Pieces of text that the question as it is set, or one of its pages, must show, each within one of them. For a
    // question with no page, the question marked wrong may show them too.
    std::vector<std::string> texts;
};

// Expects every answer to be ticked and every text to be shown.
void expectHandWorked(const std::vector<HandWorked>& table);

// The marks for those entries, a letter for each part: T for a tick, X for a cross and - for a blank.
std::string marksFor(const std::string& key, const std::vector<int>& draws, const std::vector<std::string>& entries);

// What each part shows beside its mark for those entries, as its text reads.
std::vector<std::string> correctionsFor(const std::string& key, const std::vector<int>& draws,
                                        const std::vector<std::string>& entries);

} // namespace mp::test
