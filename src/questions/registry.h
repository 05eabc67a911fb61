#pragma once

#include "questions/question_clip.h"

namespace mp {

// The key of every generator, in alphabetical order.
std::vector<std::string> questionKeys();
bool hasGenerator(std::string_view key);

// A fresh question, set up and ready to show; null for an unknown key.
std::unique_ptr<QuestionClip> createQuestion(std::string_view key, RandomSource& random);

} // namespace mp
