/*
 * Shows one question under a title bar, with a sheet that is laid out from the clip. The view owns
 * the clip and the sheet only reads it, so a change to the clip shows once the sheet is laid out
 * again.
 */
#include "ui/question_view.h"

#include "questions/question_layout.h"
#include "sheet/frame.h"
#include "ui/paint.h"

namespace mp::ui {

constexpr double headerHeight = 66;

// The base class is built before clip, so the key is read while question still holds the clip.
QuestionView::QuestionView(Item* parent, std::unique_ptr<QuestionClip> question, const QString& title)
    : Item(parent, qs(question->key()), {0, homeY, theme::canvasSize, headerHeight + questionHeight + 8}),
      clip(std::move(question))
{
    constexpr double left = theme::margin + theme::inset;
    new Panel(this, {}, {theme::margin, 0, theme::contentWidth, height()});
    backtomenu = backButton(this, {left, 13});
    new Label(this, "title", {left + 106, 8, 450, 50}, title, {18, QFont::Bold});
    quno = new Label(this, "quno", {left + sheetWidth - 160, 13, 160, 40}, {}, theme::caption,
                     Qt::AlignRight | Qt::AlignVCenter);
    new Picture(this, {}, {left, headerHeight - 1, sheetWidth, 1},
                [](QPainter& painter, const QRectF& area) { painter.fillRect(area, theme::colour(Ink::Rule)); });

    sheet = new SheetView(this, "sheet", {left, headerHeight, sheetWidth, questionHeight});
    // setSheet lays the sheet out at once, so clip must already be filled here.
    sheet->setSheet([this](const Metrics& metrics) { return layoutQuestion(*clip, metrics); });
}

QuestionView::~QuestionView() = default;

int QuestionView::markitbuttonpress()
{
    clip->markitbuttonpress();
    sheet->refresh();
    return clip->totalscore;
}

} // namespace mp::ui
