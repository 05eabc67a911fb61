/*
 * Builds one row of a mark sheet and keeps its colour in step with the mark. Each edit is reported
 * to the owner at once, while the colour waits until the box loses focus.
 */
#include "gap/mark_row.h"

#include "maths/reading.h"
#include "screen/rating_look.h"
#include "ui/text_box.h"

#include <cmath>

namespace mp::gap {

using namespace ui::theme;

// Out of 8, a mark of 6 is green, 4 is amber and 3 is red. 8 is still rated, but 9 gives `Plain`.
ui::Row::State colourOf(const QString& mark, const QString& maximum)
{
    const double scored = std::trunc(leadingNumber(mark.toStdString()));
    const double most = std::trunc(leadingNumber(maximum.toStdString()));
    if (scored > most)
        return ui::Row::Plain;
    return rowStateOf(examRating(scored, most));
}

MarkRow::MarkRow(ui::Item* parent, const QRectF& area, const GapQuestion& question, ui::Action feedforward,
                 std::function<void(const QString&)> changed)
    : Row(parent, area, {}), datavalue(new ui::TextBox(this, "datavalue", {markX, 10, 54, controlHeight})),
      objective(question.objective), maximum(question.mark),
      overmaximum(new ui::Label(this, "overmaximum", {662, 0, 82, height()}, "Over the maximum",
                                {16, QFont::Medium, Ink::Red}, Qt::AlignCenter))
{
    const auto column = [this](double left, double right) { return QRectF(left, 2, right - left, height() - 4); };
    new ui::Label(this, "questionno", column(numberX, objectiveX - 10), "Qu : " + question.questionno, strong);
    // The objective takes up the button's space when there is none: it ends at 564 instead of 426.
    new ui::Label(this, "titlebook", column(objectiveX, (feedforward ? feedforwardX : markX) - 8), objective);
    new ui::Label(this, {}, column(maximumX, maximumX + 10), "/", note);
    new ui::Label(this, "datatotal", column(maximumX + 11, maximumX + 44), maximum);
    if (feedforward)
        new ui::Button(this, "feedforward", {feedforwardX, 12, 126, 36}, "Feed-forward", ui::Button::Link, feedforward);

    datavalue->admitOnly(ui::digitCharacters);
    // Three digits are allowed, or more if the stored result is already longer, so that filling
    // the box does not cut it short.
    datavalue->setMaxLength(std::max(3, static_cast<int>(question.result.size())));
    datavalue->setCentred();
    datavalue->setText(question.result);
    datavalue->selectsOnFocus = true;
    // An emptied box is reported as "0" but stays empty while the user types; `datacolourcode`
    // writes the zero on leaving it.
    datavalue->onEdit = [this, changed] { changed(datavalue->text().isEmpty() ? "0" : datavalue->text()); };
    datavalue->onFocusOut = [this] { datacolourcode(); };
    datacolourcode();
}

void MarkRow::datacolourcode()
{
    if (datavalue->text().isEmpty())
        datavalue->setText("0");
    setState(colourOf(datavalue->text(), maximum));
    // `Plain` is what `colourOf` gives a mark above the maximum, so the warning follows the row's
    // state and needs no second comparison.
    overmaximum->setVisible(state() == Plain);
}

} // namespace mp::gap
