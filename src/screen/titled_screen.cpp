/*
 * Gives screens their heading, their place on the canvas and their ways in and out. Every entrance
 * goes through `slideIn` or `restore`, which enable the screen, and every exit ends in `putAway`,
 * which disables and parks it, so being enabled doubles as being shown. Navigation is told when a
 * screen opens and when it has left by its way back, but not when it steps aside to the left and
 * returns.
 */
#include "screen/titled_screen.h"

#include "screen/navigation.h"
#include "ui/overlays.h"

namespace mp {

using namespace ui;

constexpr double bottom = 744;

TitledScreen::TitledScreen(Context& context, const QString& name, double top, const QString& heading, Action back)
    : Item(context.root, name), context(context)
{
    if (back)
        backtomenu = backButton(this, {theme::margin, 7}, std::move(back));
    title = new Label(this, "title", {0, 0, 0, 32}, heading, {24, QFont::Bold});
    subtitle = new Label(this, "subtitle", {0, 32, 0, 22}, {}, theme::note);
    // Needs the title and subtitle, which it positions, to exist already.
    showBackButton(backtomenu != nullptr);
    // Named in full because an override in a derived class cannot be reached from this
    // constructor.
    TitledScreen::setTop(top);
    putAway();
}

void TitledScreen::showBackButton(bool on)
{
    if (backtomenu)
        backtomenu->setVisible(on);
    for (Label* line : {title, subtitle}) {
        line->setX(theme::margin + (on ? 106 : 4));
        line->resize({theme::canvasSize - theme::margin - line->x(), line->height()});
    }
}

void TitledScreen::setTop(double y)
{
    top = y;
    // The bottom edge stays fixed, so a lower start means a shorter screen: a top of 116 gives a
    // height of 628. The screen itself moves only when next slid in or restored.
    resize({theme::canvasSize, bottom - top});
}

QRectF TitledScreen::bodyArea(double from) const
{
    return {theme::margin, from, theme::contentWidth, height() - from};
}

void TitledScreen::slideIn(QPointF from, Motion how)
{
    // Also undoes the disabling by a slide out that is still under way.
    setEnabled(true);
    // A screen that has not yet gone turns back from where it is.
    if (!isAnimating() || y() != top)
        place(from.x(), from.y());
    how.x = 0;
    how.y = top;
    animate(std::move(how));
}

void TitledScreen::slideOut(Motion how, bool back)
{
    // Input stops at the start of the slide, not at its end.
    setEnabled(false);
    // The caller's own handler is kept and run after parking, and navigation hears last, when the
    // screen has really gone.
    how.done = [this, back, done = std::move(how.done)] {
        putAway();
        if (done)
            done();
        if (back && context.navigation)
            context.navigation->screenLeft(this);
    };
    animate(std::move(how));
}

void TitledScreen::opened()
{
    if (context.navigation)
        context.navigation->screenOpened(this);
}

void TitledScreen::enter()
{
    opened();
    slideIn({theme::canvasSize, top});
}

void TitledScreen::rise(Motion how)
{
    opened();
    slideIn({0, theme::canvasSize}, std::move(how));
}

void TitledScreen::sink(Motion how)
{
    // Any target height that the caller set is overwritten.
    how.y = theme::canvasSize;
    slideOut(std::move(how), true);
}

void TitledScreen::comeBack()
{
    slideIn({-theme::canvasSize, top});
}

void TitledScreen::leaveLeft()
{
    // Not a way back, so the control that opened the screen stays remembered for when `comeBack`
    // returns it.
    slideOut({.x = -theme::canvasSize}, false);
}

void TitledScreen::leaveRight()
{
    slideOut({.x = theme::canvasSize}, true);
}

void TitledScreen::restore()
{
    setEnabled(true);
    place(0, top);
}

void TitledScreen::putAway()
{
    setEnabled(false);
    park();
}

QString TitledScreen::selectedClassInWords() const
{
    const QString& group = selection().selectedgroup;
    // With year 9 and "ALL" this reads "Year 9, all classes".
    return QString("Year %1, ").arg(selection().selectedyeargroup) +
           (group == "ALL" ? "all classes" : "class " + group);
}

void TitledScreen::confirmSaved()
{
    context.overlays.saving->setAlpha(1);
    context.overlays.hide(context.overlays.saving);
}

} // namespace mp
