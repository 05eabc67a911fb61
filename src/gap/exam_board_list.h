#pragma once

#include "gap/gap_screen.h"

namespace mp::gap {

// `examboardselect`: the boards from which a teacher chooses.
class ExamBoardList : public GapScreen
{
public:
    ExamBoardList(Context& context, std::function<void(int code)> selectaexamboards, ui::Action back);

    // For the selected class, or for its whole year group.
    void showexamboards(bool wholeYear);
    void clear() override { subtitle->setText({}); }
};

} // namespace mp::gap
