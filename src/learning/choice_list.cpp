#include "learning/choice_list.h"

#include "ui/canvas.h"

namespace mp
{

using namespace ui;

ChoiceList::ChoiceList(Item* parent, const QString& name, double homeY, Action back, double extraHeader)
    : Item(parent, name, {0, parkedY, theme::canvasSize, 744 - homeY}), homeY(homeY)
{
    const double titleX = theme::margin + (back ? 106 : 4);
    if (back)
        backButton(this, {theme::margin, 2}, std::move(back));
    title = new Label(this, "title", {titleX, 0, width() - theme::margin - titleX, 44}, {}, theme::title);
    const double top = 56 + extraHeader;
    scrollPaneworm = new List(this, "scrollPaneworm", {theme::margin, top, theme::contentWidth, height() - top}, 70);
}

void ChoiceList::setRows(std::size_t count, List::RowMaker make)
{
    scrollPaneworm->setRows(static_cast<int>(count), std::move(make), whenEmpty);
}

void ChoiceList::riseIn()
{
    raise();
    place(0, parkedY);
    setAlpha(0);
    animate({.y = homeY, .alpha = 1, .easing = QEasingCurve::OutQuad});
}

void ChoiceList::slideInFrom(double x)
{
    place(x, homeY);
    setAlpha(1);
    animate({.x = 0});
}

void ChoiceList::slideOutTo(double x)
{
    canvas().dropFocus();
    animate({.x = x, .done = [this] { park(); }});
}

} // namespace mp
