#include "screen/topic_pie.h"

#include "ui/paint.h"

#include <QtMath>

namespace mp {
namespace {

constexpr double radius = 42;
constexpr double centreY = 48;
// Below the pie, with room between for the sign of a wedge too thin to hold it.
constexpr double labelTop = centreY + 56;
// A sign sits at this share of the radius, where a wedge of the narrowest signed angle is still as wide as the sign.
constexpr double signRadius = 0.7;
constexpr double narrowestSigned = 24; // degrees
// A thinner wedge has its sign beside it, outside the rim, as the key draws it.
constexpr double besideRadius = radius + 7;
constexpr double besideSignRadius = 6;

// Angles are in degrees, clockwise from three o'clock.
void fillRound(QPainter& painter, Ink ink, double from, double to)
{
    const QRectF disc(-radius, -radius, 2 * radius, 2 * radius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ui::theme::colour(ink));
    if (to - from >= 360)
        painter.drawEllipse(disc);
    else if (to > from)
        painter.drawPie(disc, qRound(-from * 16), qRound((from - to) * 16));
}

// The sign of the rating, so that the colour is never alone: in white, or in dark ink on amber, which is too pale
// for white.
void signWedge(QPainter& painter, Ink ink, double from, double to)
{
    const double middle = qDegreesToRadians((from + to) / 2);
    const QPointF outwards(std::cos(middle), std::sin(middle));
    if (to <= from)
        return;
    if (to - from < narrowestSigned)
        return ui::drawRatingSign(painter, outwards * besideRadius, ink, besideSignRadius);
    const QPointF at = outwards * (to - from >= 360 ? 0 : radius * signRadius);
    const QRectF sign(at - QPointF(6, 6), QSizeF(12, 12));
    const Ink signInk = ink == Ink::Amber ? Ink::Text : Ink::Paper;
    ui::drawRounded(painter, sign, 6, ink == Ink::Green ? ui::theme::colour(signInk) : Qt::transparent, signInk, 1.6);
    if (ink == Ink::Amber) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ui::theme::colour(signInk));
        painter.drawChord(sign, 90 * 16, 180 * 16);
    }
}

} // namespace

TopicPie::TopicPie(Item* parent, std::string_view topic, const QRectF& area) : Item(parent, ui::qs(topic), area) {}

void TopicPie::setShares(std::optional<PieShares> shares)
{
    ownShares = shares;
    update();
}

void TopicPie::draw(QPainter& painter)
{
    ui::drawText(painter, rect().adjusted(0, labelTop, 0, 0), objectName(), ui::theme::body,
                 Qt::AlignHCenter | Qt::AlignTop);
    painter.translate(width() / 2, centreY);
    if (!ownShares) {
        const QRectF disc(-radius, -radius, 2 * radius, 2 * radius);
        ui::drawRounded(painter, disc, radius, ui::theme::colour(Ink::Desk), Ink::Rule, 2);
        ui::drawText(painter, disc, "No skills", ui::theme::note, Qt::AlignCenter);
        return;
    }

    const double redEnd = ownShares->redEnd * 360;
    const double amberEnd = ownShares->amberEnd * 360;
    const std::tuple<Ink, double, double> wedges[] = {
        {Ink::Red, 0, redEnd}, {Ink::Amber, redEnd, amberEnd}, {Ink::Green, amberEnd, 360}};
    for (const auto& [ink, from, to] : wedges) {
        fillRound(painter, ink, from, to);
        signWedge(painter, ink, from, to);
    }
}

} // namespace mp
