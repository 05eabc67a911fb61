#include "staff/screen.h"

#include <QFontMetricsF>
#include <ranges>

namespace mp::staff {

using namespace ui;

void Screen::stopFetching()
{
    calls().forgetFetch();
    context.overlays.hide(context.overlays.checkingdetails, 0.5);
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
