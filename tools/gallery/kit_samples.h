#pragma once

#include "questions/question_clip.h"

namespace mp {

// A sheet of the kit's figures that no generator uses yet, to look at before one does.
std::unique_ptr<QuestionClip> kitSamples();

} // namespace mp
