/*
 * Draws fitted text and rounded cards within the area that Item keeps. A label's area stays as it
 * is when its words or style change, so each setter only asks for a repaint, and drawText() fits
 * the words anew.
 */
#include "ui/label.h"

#include "ui/paint.h"

namespace mp::ui {

Label::Label(Item* parent, const QString& name, const QRectF& area, QString text, theme::TextStyle style,
             Qt::Alignment alignment)
    : Item(parent, name, area), words(std::move(text)), style(style), alignment(alignment)
{
}

void Label::setText(QString text)
{
    words = std::move(text);
    update();
}

void Label::setStyle(theme::TextStyle newStyle)
{
    style = newStyle;
    update();
}

void Label::draw(QPainter& painter)
{
    drawText(painter, rect(), words, style, alignment);
}

Panel::Panel(Item* parent, const QString& name, const QRectF& area, Ink fill, Ink edge)
    : Item(parent, name, area), fill(fill), edge(edge)
{
    setMouseTarget(true);
}

void Panel::draw(QPainter& painter)
{
    if (shadowed) {
        // Smoothing so faint an edge cannot be seen, and costs a good part of a frame.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        // Each ring starts at the card's edge and is as wide as its spread, so the shade thins out
        // in three steps. Moved down by 1, the widest reaches 7 below the card, within the `bleed`
        // of 8 that boundingRect() allows.
        for (const double spread : {2.0, 4.0, 6.0}) {
            painter.setPen(QPen(QColor(0, 0, 0, 10), spread));
            painter.drawRoundedRect(rect().adjusted(-spread / 2, 1 - spread / 2, spread / 2, 1 + spread / 2),
                                    theme::panelRadius + spread / 2, theme::panelRadius + spread / 2);
        }
        painter.restore();
    }
    drawRounded(painter, rect(), theme::panelRadius, theme::colour(fill), edge);
}

} // namespace mp::ui
