/*
 * Lists the exam boards for a teacher to choose from. The rows are made once, in the constructor;
 * each later showing changes only the subtitle.
 */
#include "gap/exam_board_list.h"

#include "ui/row.h"
#include "wire/exam_boards.h"

namespace mp::gap {

ExamBoardList::ExamBoardList(Context& context, std::function<void(int)> selectaexamboards, ui::Action back)
    : GapScreen(context, "examboardselect", underBar, "Choose an exam board", std::move(back))
{
    addList(bodyTop, 64)->setRows(examBoardCount, [=](Item* parent, int index, const QRectF& area) {
        // The code handed on is the row's index plus one, so the first board is 1.
        return new ui::Row(parent, area, examBoards[index], ui::Row::Plain, [=] { selectaexamboards(index + 1); });
    });
}

void ExamBoardList::showexamboards(bool wholeYear)
{
    subtitle->setText(wholeYear ? QString("Year %1").arg(selection().selectedyeargroup) : selectedClassInWords());
    enter();
}

} // namespace mp::gap
