/*
 * Lays out one list row: a name on top and, under it, buttons and labels placed from left to right
 * in the order of the calls that add them.
 */
#include "gap/paper_row.h"

#include <QFontMetricsF>

namespace mp::gap {

PaperRow::PaperRow(ui::Item* parent, const QRectF& area, const QString& name)
    : Panel(parent, "row", area),
      titlebook(new ui::Label(this, "titlebook", {18, 6, area.width() - 36, 34}, name, {17, QFont::DemiBold}))
{
    // A drag that starts on the row scrolls its list.
    setMouseTarget(false);
}

ui::Button* PaperRow::addButton(const QString& name, const QString& caption, ui::Action handler, ui::Button::Look look)
{
    const double words = QFontMetricsF(ui::theme::font(ui::theme::strong)).horizontalAdvance(caption);
    const QRectF area = takePlace(std::max(72.0, std::round(words) + 20));
    return new ui::Button(this, name, area, caption, look, std::move(handler));
}

void PaperRow::addLabel(const QString& name, const QString& words, double width, ui::theme::TextStyle style)
{
    new ui::Label(this, name, takePlace(width).adjusted(2, 0, 0, 0), words, style);
}

QRectF PaperRow::takePlace(double width)
{
    // Hands out the current left edge, then moves it on by the width and a gap of 8. A first
    // button 72 wide covers x 16 to 88, so the next item starts at 96.
    return {std::exchange(next, next + width + 8), 44, width, 36};
}

} // namespace mp::gap
