/*
 * Lays out a row of equally wide buttons with a title and a hint beneath, and switches it between
 * hidden, shown and chosen. Both fadeIn and choose go through showAt, which sets transparency,
 * enabling and visibility together.
 */
#include "gap/choice_bar.h"

#include "screen/titled_screen.h"

namespace mp::gap {

using namespace ui::theme;

ChoiceBar::ChoiceBar(ui::Item* parent, const QString& name, const QString& hint, const std::vector<Choice>& choices)
    : Item(parent, name, {margin, underMenu, contentWidth, controlHeight}), welcome(new Item(this, "welcome"))
{
    bringsContent = true;
    constexpr double gap = 10;
    // One gap is added to the width because the last button has none after it: four buttons and
    // three gaps fill contentWidth exactly.
    const double pitch = (contentWidth + gap) / static_cast<double>(choices.size());
    for (double x = 0; const Choice& choice : choices) {
        buttons.push_back(new ui::Button(this, choice.name, {x, 0, pitch - gap, controlHeight}, choice.caption,
                                         ui::Button::Secondary, choice.handler));
        x += pitch;
    }
    // Positions count from the bar's own top, so underMenu is subtracted to place the texts at
    // underBar.
    new ui::Label(welcome, "title", {4, underBar - underMenu, contentWidth - 8, 32}, "Gap analysis", {24, QFont::Bold});
    new ui::Label(welcome, "hint", {4, underBar - underMenu + 36, contentWidth - 8, 70}, hint, note, Qt::AlignTop);
    resetpositions();
}

void ChoiceBar::showAt(double alpha)
{
    stopAnimation();
    setAlpha(alpha);
    setEnabled(true);
    show();
}

void ChoiceBar::fadeIn()
{
    showAt(0);
    animate({.alpha = 1});
}

void ChoiceBar::fadeOut()
{
    // Disabled at once, so the buttons cannot be pressed during the fade; showAt enables the bar
    // again.
    setEnabled(false);
    animate({.alpha = 0, .done = [this] { hide(); }});
}

void ChoiceBar::choose(const QString& name)
{
    showAt(1);
    welcome->hide();
    // At most the named button stays lit; a name that no button has lights none.
    for (ui::Button* button : buttons)
        button->setLit(button->objectName() == name);
}

void ChoiceBar::resetpositions()
{
    stopAnimation();
    hide();
    welcome->show();
    for (ui::Button* button : buttons)
        button->setLit(false);
}

} // namespace mp::gap
