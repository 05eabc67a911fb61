#pragma once

#include <QPainter>

namespace mp {

// The application's sign: plus, minus, times and a tick on a blue tile.
void drawEmblem(QPainter& painter, const QRectF& square);

} // namespace mp
