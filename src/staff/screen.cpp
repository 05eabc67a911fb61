#include "staff/screen.h"

#include <QFontMetricsF>
#include <ranges>

namespace mp::staff
{

using namespace ui;

constexpr double bottom = 744;

Screen::Screen(Context& context, const QString& name, double top, const QString& heading, Action back)
    : Item(context.root, name), context(context)
{
    const double left = theme::margin + (back ? 106 : 4);
    const double room = theme::canvasSize - theme::margin - left;
    if (back)
        backtomenu = backButton(this, {theme::margin, 7}, std::move(back));
    title = new Label(this, "title", {left, 0, room, 32}, heading, {24, QFont::Bold});
    subtitle = new Label(this, "subtitle", {left, 32, room, 22}, {}, theme::note);
    Screen::setTop(top);
    putAway();
}

void Screen::setTop(double y)
{
    top = y;
    resize({theme::canvasSize, bottom - top});
}

QRectF Screen::bodyArea(double from) const
{
    return {theme::margin, from, theme::contentWidth, height() - from};
}

void Screen::slideIn(QPointF from)
{
    setEnabled(true);
    // A screen that has not yet gone turns back from where it is.
    if (!isAnimating() || y() != top)
        place(from.x(), from.y());
    animate({.x = 0, .y = top});
}

void Screen::slideOut(double x)
{
    setEnabled(false);
    animate({.x = x, .done = [this] { putAway(); }});
}

void Screen::enter()
{
    slideIn({theme::canvasSize, top});
}

void Screen::rise()
{
    slideIn({0, theme::canvasSize});
}

void Screen::comeBack()
{
    slideIn({-theme::canvasSize, top});
}

void Screen::leaveLeft()
{
    slideOut(-theme::canvasSize);
}

void Screen::leaveRight()
{
    slideOut(theme::canvasSize);
}

void Screen::restore()
{
    setEnabled(true);
    place(0, top);
}

void Screen::putAway()
{
    setEnabled(false);
    park();
}

QString Screen::selectedClassInWords() const
{
    const QString& group = selection().selectedgroup;
    return QString("Year %1, ").arg(selection().selectedyeargroup) +
           (group == "ALL" ? "all classes" : "class " + group);
}

void Screen::stopFetching()
{
    calls().forgetFetch();
    context.overlays.hide(context.overlays.checkingdetails, 0.5);
}

void Screen::confirmSaved()
{
    context.overlays.saving->setAlpha(1);
    context.overlays.hide(context.overlays.saving);
}

ListScreen::ListScreen(Context& context, const QString& name, double top, const QString& heading, Action back,
                       double pitch, double listTop)
    : Screen(context, name, top, heading, std::move(back)),
      list(new List(this, "scrollPaneworm", bodyArea(listTop), pitch))
{
}

void ListScreen::setTop(double y)
{
    Screen::setTop(y);
    list->resize(bodyArea(list->y()).size());
}

void ListScreen::fitToFlow()
{
    const QString& flow = selection().menuscreen;
    setTop(flow == "Passwords" || flow.startsWith("Gap analysis") ? underBar : underMenu);
}

Item* rowWithButtons(Item* parent, const QRectF& area, const QString& text, std::vector<RowButton> buttons)
{
    auto* row = new Row(parent, area, text);
    double right = area.width() - 4;
    for (RowButton& each : buttons | std::views::reverse) {
        right -= each.width + 6;
        new Button(row, each.name, {right, (area.height() - 38) / 2, each.width, 38}, each.caption, Button::Secondary,
                   std::move(each.handler));
    }
    row->rightMargin = area.width() - right + 8;
    return row;
}

void tagRow(Row* row, const QString& words, theme::TextStyle style)
{
    const double width = QFontMetricsF(theme::font(style)).horizontalAdvance(words) + 4;
    new Label(row, "tag", {row->width() - width - 18, 0, width, row->height()}, words, style);
    row->rightMargin = width + 28;
}

QString countOf(qsizetype count, const QString& noun)
{
    return QString("%1 %2%3").arg(count).arg(noun, count == 1 ? "" : "s");
}

} // namespace mp::staff
