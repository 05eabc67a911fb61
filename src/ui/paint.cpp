#include "ui/paint.h"

#include <QFontMetricsF>
#include <QStaticText>
#include <QTextOption>

#include <cmath>
#include <map>
#include <tuple>

namespace mp::ui {
namespace {

// How much of a translucent fill's colour covers what lies under it.
constexpr double translucentFill = 0.7;

QPen roundPen(Ink ink, double width)
{
    return ink == Ink::None ? QPen(Qt::NoPen)
                            : QPen(theme::colour(ink), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The points of a line as it is painted. A curve is sampled finer than a pixel, and each step costs the painter a
// join, so a run of points that keeps within a hair of the line through its first two, always going on, is painted as
// one step to its last: no point left out stands further than twice the tolerance, a fifth of a pixel, from the line
// painted.
QPolygonF paintedPoints(const std::vector<Point>& points)
{
    constexpr double tolerance = 0.1;
    QPolygonF kept;
    kept.reserve(qsizetype(points.size()));
    if (points.empty())
        return kept;
    kept.append({points.front().x, points.front().y});
    std::size_t anchor = 0;
    while (anchor + 1 < points.size()) {
        const Point from = points[anchor], along = points[anchor + 1] - from;
        const double reach = std::hypot(along.x, along.y);
        std::size_t last = anchor + 1;
        if (reach > 0) {
            double onwards = reach * reach;
            while (last + 1 < points.size()) {
                const Point offset = points[last + 1] - from;
                const double further = along.x * offset.x + along.y * offset.y;
                if (std::abs(along.x * offset.y - along.y * offset.x) > tolerance * reach || further < onwards)
                    break;
                onwards = further;
                ++last;
            }
        }
        kept.append({points[last].x, points[last].y});
        anchor = last;
    }
    return kept;
}

void drawShape(QPainter& painter, const Shape& shape)
{
    const QPolygonF points = paintedPoints(shape.points);
    QPen pen = roundPen(shape.pen.ink, shape.pen.width);
    // A round join where two nearly level steps of a curve meet stands a pixel proud, as a bump at a circle's top.
    // Mitred joins follow the curve, and fall back to bevels at the sharpest corners.
    pen.setJoinStyle(Qt::MiterJoin);
    // A dash's round caps cost the painter two arcs each, many times over along a curve, for ends that barely show at
    // this width: a dash is painted flat at its ends, as long as it would be with its caps, and so is its gap.
    if (shape.pen.dashed) {
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern({4.5, 2.5}); // in pen widths, each cap having been half a width
    }
    painter.setPen(pen);
    QColor fill = theme::colour(shape.fill);
    if (shape.translucent)
        fill.setAlphaF(translucentFill);
    painter.setBrush(shape.fill == Ink::None ? QBrush() : QBrush(fill));
    if (shape.closed)
        painter.drawPolygon(points);
    else
        painter.drawPolyline(points);
}

// The largest size, down to a few pixels less, at which the text fits; failing that, the text cut short.
std::pair<int, QString> fit(const QRectF& area, const QString& text, theme::TextStyle style, int flags)
{
    const auto fits = [&](const QString& words) {
        const QRectF needed = QFontMetricsF(theme::font(style)).boundingRect(area, flags, words);
        return needed.width() <= area.width() + 1 && needed.height() <= area.height() + 2;
    };
    const int smallest = std::min(style.size, std::max(14, style.size - 4));
    QString shown = text.left(4000);
    bool fitting = fits(shown);
    while (!fitting && style.size > smallest) {
        --style.size;
        fitting = fits(shown);
    }
    while (!fitting && shown.size() > 2) {
        shown = shown.left(shown.size() * 19 / 20 - 1) + "…";
        fitting = fits(shown);
    }
    return {style.size, shown};
}

} // namespace

void drawRounded(QPainter& painter, const QRectF& area, double radius, const QColor& fill, Ink edge, double edgeWidth)
{
    const double half = edge == Ink::None ? 0 : edgeWidth / 2;
    painter.setPen(roundPen(edge, edgeWidth));
    painter.setBrush(fill.alpha() == 0 ? QBrush() : QBrush(fill));
    painter.drawRoundedRect(area.adjusted(half, half, -half, -half), radius, radius);
}

void drawVeil(QPainter& painter, const QRectF& area)
{
    QColor veil = theme::colour(Ink::Text);
    veil.setAlpha(110);
    painter.fillRect(area, veil);
}

void drawFocusRing(QPainter& painter, const QRectF& area, double radius)
{
    // A dark ring on a white halo, clear of the control's own edge, so that it shows on the paper and on the bar alike
    // and is never taken for a state: no control draws its edge in this ink or outside itself.
    drawRounded(painter, area.adjusted(-3.5, -3.5, 3.5, 3.5), radius + 3, Qt::transparent, Ink::Paper, 3.5);
    drawRounded(painter, area.adjusted(-6, -6, 6, 6), radius + 5, Qt::transparent, Ink::Text, 2.5);
}

void drawText(QPainter& painter, const QRectF& area, const QString& text, theme::TextStyle style,
              Qt::Alignment alignment)
{
    // Laying text out is most of the cost of a frame, and a screen repaints the same words in every frame of a slide.
    struct Fitted {
        QFont font;
        QStaticText text;
    };
    using Key = std::tuple<QString, double, double, int, int, int>;
    // Never destroyed, since fonts must not be touched once the application object has gone.
    static auto& known = *new std::map<Key, Fitted>;
    const int flags = static_cast<int>(alignment) | Qt::TextWordWrap;
    const Key key(text, area.width(), area.height(), style.size, style.weight, flags);
    auto found = known.find(key);
    if (found == known.end()) {
        if (known.size() > 4000)
            known.clear();
        const auto [size, shown] = fit(area, text, style, flags);
        theme::TextStyle fitted = style;
        fitted.size = size;
        Fitted laidOut{theme::font(fitted), QStaticText(QString(shown).replace('\n', QChar::LineSeparator))};
        laidOut.text.setTextFormat(Qt::PlainText);
        laidOut.text.setTextWidth(area.width());
        QTextOption option(alignment & Qt::AlignHorizontal_Mask);
        option.setWrapMode(QTextOption::WordWrap);
        laidOut.text.setTextOption(option);
        laidOut.text.prepare({}, laidOut.font);
        found = known.emplace(key, std::move(laidOut)).first;
    }
    const auto& [font, laidOut] = found->second;
    double top = area.top();
    if (alignment & Qt::AlignVCenter)
        top += (area.height() - laidOut.size().height()) / 2;
    else if (alignment & Qt::AlignBottom)
        top += area.height() - laidOut.size().height();
    painter.setFont(font);
    painter.setPen(theme::colour(style.ink));
    painter.drawStaticText(QPointF(area.left(), top), laidOut);
}

void drawRatingSign(QPainter& painter, QPointF centre, Ink rating, double radius)
{
    const QRectF area(centre - QPointF(radius, radius), centre + QPointF(radius, radius));
    painter.setPen(roundPen(rating, radius / 4));
    painter.setBrush(theme::colour(rating == Ink::Green ? rating : Ink::Paper));
    painter.drawEllipse(area);
    if (rating == Ink::Amber) {
        painter.setBrush(theme::colour(rating));
        painter.drawChord(area, 90 * 16, 180 * 16);
    }
}

void drawTick(QPainter& painter, QPointF centre, Ink ink, double size)
{
    painter.setPen(roundPen(ink, size / 5.5));
    painter.drawPolyline(QPolygonF({centre + QPointF(-0.45, 0.03) * size, centre + QPointF(-0.15, 0.33) * size,
                                    centre + QPointF(0.45, -0.33) * size}));
}

void drawCross(QPainter& painter, QPointF centre, Ink ink, double size)
{
    painter.setPen(roundPen(ink, size / 5));
    for (const QPointF arm : {QPointF(size, size) / 2, QPointF(size, -size) / 2})
        painter.drawLine(centre - arm, centre + arm);
}

void drawBlock(QPainter& painter, const Block& block)
{
    for (const Shape& shape : block.shapes)
        drawShape(painter, shape);
    for (const Run& run : block.runs) {
        painter.setFont(theme::font(run.font));
        painter.setPen(theme::colour(run.ink));
        painter.drawText(QPointF(run.at.x, run.at.y), qs(run.text));
    }
}

} // namespace mp::ui
