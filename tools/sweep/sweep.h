#pragma once

#include "questions/question_clip.h"

namespace mp {

// Sets up the same question afresh each time it is called.
using QuestionSource = std::function<std::unique_ptr<QuestionClip>()>;

QuestionSource seededQuestion(std::string key, std::uint64_t seed);

// The seeds of one sweep, from `first`, `count` of them, cut into at most that many stretches, each as long as the
// first but the last, so that the slowest generators share the workers too. Each holds its first and last seed.
struct SeedStretch {
    int from = 0;
    int to = 0;
    bool operator==(const SeedStretch&) const = default;
};
std::vector<SeedStretch> seedStretches(int first, int count, int stretches);

// Checks that a question agrees with itself, with its pages and with the catalogue. Each fault is a sentence.
std::vector<std::string> markingFaults(const QuestionSource& source);

// Checks that nothing on the question or its pages overlaps, is cut off or leaves the panel.
std::vector<std::string> layoutFaults(const QuestionSource& source, const Metrics& metrics);

// The texts of the question and its pages that a figure placed in a crowd, with no place in their reach that keeps a
// text's clearance from the ink round them, so that the sweep holds them only to crossing no line: each a sentence.
std::vector<std::string> crowdedTexts(const QuestionSource& source, const Metrics& metrics);

// The calculations of a line that print a rounded value after "=", as "43% of 68 = 29.2%" would: each a sentence.
std::vector<std::string> roundedEquals(std::string_view line);

// Checks that no page of the question prints a rounded value as if it were exact.
std::vector<std::string> roundedLineFaults(const QuestionSource& source);

// The slips of a text a student reads, each a sentence, by the rules of text_rules.cpp: a coefficient 1 ("1x",
// "1√7", "1(x + 5)"), a sign before a negative number ("+ −3"), a negative number after × or ÷ without its bracket,
// a term of 0 ("+ 0", "0x"). The question's key exempts a family whose question is the slip itself.
std::vector<std::string> textSlips(std::string_view text, std::string_view key = {});

// Checks every text of the question, its shown answers after a cross and its pages, for the slips above.
std::vector<std::string> textFaults(const QuestionSource& source);

} // namespace mp
