#pragma once

#include "gap/gap_screen.h"

namespace mp::gap
{

// `examboardselect`: the boards from which a teacher chooses.
class ExamBoardList : public GapScreen
{
public:
    ExamBoardList(Context& context, std::function<void(int code)> selectaexamboards, ui::Action back);
};

} // namespace mp::gap
