/*
 * Paints a list row in layers, card, edge bar, sign, focus ring and words, with the state choosing
 * the inks and the sign.
 */
#include "ui/row.h"

#include "ui/paint.h"

namespace mp::ui {
namespace {

// By state: the bar down the left edge.
constexpr Ink barInks[] = {Ink::None, Ink::Rule, Ink::Red, Ink::Amber, Ink::Green, Ink::Accent, Ink::Accent, Ink::None};

} // namespace

Row::Row(Item* parent, const QRectF& area, QString text, State state, Action handler)
    : Pressable(parent, "row", area), words(std::move(text)), ownState(state)
{
    arm(std::move(handler));
}

void Row::setState(State state)
{
    ownState = state;
    update();
}

void Row::draw(QPainter& painter)
{
    constexpr double radius = theme::controlRadius;
    const bool chosen = ownState == Chosen;
    const bool dimmed = ownState == Dimmed;
    const bool active = chosen || isHovered();
    drawRounded(painter, rect(), radius,
                theme::colour(chosen   ? Ink::Tint
                              : dimmed ? Ink::Rule
                                       : Ink::Paper),
                active ? Ink::Accent : Ink::Rule, 1);

    // The table follows the order of State, so a state added there needs its entry at the same
    // place: Amber is 3 and takes Ink::Amber.
    const Ink bar = barInks[ownState];
    painter.save();
    // The bar is the whole rounded card painted again but cut to its left 8 pixels, so it follows
    // the curve of the corners.
    painter.setClipRect(QRectF(0, 0, 8, height()), Qt::IntersectClip);
    drawRounded(painter, rect(), radius, theme::colour(bar));
    painter.restore();

    const QPointF sign(width() - 26, height() / 2);
    if (chosen)
        drawTick(painter, sign, Ink::Accent);
    else if (ownState == Red || ownState == Amber || ownState == Green)
        drawRatingSign(painter, sign, bar);

    if (showsFocus())
        drawFocusRing(painter, rect(), radius);

    const QFont::Weight weight = ownState == Highlighted ? QFont::DemiBold : QFont::Normal;
    // On a row 300 wide the words run from 22 to 252, between the bar, which ends at 8, and the
    // sign, centred at 274.
    drawText(painter, rect().adjusted(22, 2, -rightMargin, -2), words,
             {height() < 44 ? 16 : 17, weight, dimmed ? Ink::Muted : Ink::Text});
}

} // namespace mp::ui
