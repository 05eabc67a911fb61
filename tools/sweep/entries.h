#pragma once

#include "questions/question_clip.h"

namespace mp {

// Entries that the part must cross: the one it names, or else its model with each input in turn a little out.
std::vector<std::vector<std::string>> wrongEntries(const Part& part);

enum class Answering { Right, Wrong };

void answerEveryPart(QuestionClip& question, Answering answering);

// The numbers that a text shows, without powers or a closing "to 2dp".
std::vector<std::string> numbersIn(std::string_view text);

} // namespace mp
