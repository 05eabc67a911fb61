#pragma once

#include "questions/question_clip.h"

namespace mp {

// Entries that the part must cross: the one it names, or else its model with each input in turn a little out.
std::vector<std::vector<std::string>> wrongEntries(const Part& part);

enum class Answering { Right, Wrong };

void answerEveryPart(QuestionClip& question, Answering answering);

enum class Powers { Left, Kept };

// The numbers that a text shows, without a closing "to 2dp", and without powers unless they are kept:
// the 2 of cm^2 is no answer, but the index of 4^12 is.
std::vector<std::string> numbersIn(std::string_view text, Powers powers = Powers::Left);

} // namespace mp
