#pragma once

#include "questions/question_clip.h"

namespace mp {

// The question as it stands, sheetWidth wide. Room is kept for every cross and shown answer, so marking moves nothing.
Block layoutQuestion(const QuestionClip& question, const Metrics& metrics);

} // namespace mp
