/*
 * Paints the sign in a fixed design space of 64 by 64 units, mapped onto the square that the
 * caller passes.
 */
#include "shell/emblem.h"

#include "ui/paint.h"

namespace mp {

void drawEmblem(QPainter& painter, const QRectF& square)
{
    painter.save();
    painter.translate(square.topLeft());
    // On a square 128 wide the scale is 2, so the 4-unit pen draws 8 thick and the strokes keep
    // their proportions.
    painter.scale(square.width() / 64, square.height() / 64);
    ui::drawRounded(painter, {0, 0, 64, 64}, 14, ui::theme::colour(Ink::Accent));
    painter.setPen(QPen(ui::theme::colour(Ink::Paper), 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLines(QList<QLineF>{{13, 20, 27, 20},
                                    {20, 13, 20, 27},
                                    {37, 20, 51, 20},
                                    {15, 39, 25, 49},
                                    {25, 39, 15, 49},
                                    {37, 45, 42, 50},
                                    {42, 50, 51, 38}});
    painter.restore();
}

} // namespace mp
