#pragma once

#include "ui/theme.h"

#include <QPainter>

namespace mp::ui {

// The strokes that every control is drawn with.

void drawRounded(QPainter& painter, const QRectF& area, double radius, const QColor& fill, Ink edge = Ink::None,
                 double edgeWidth = 1);
// Darkens what lies behind a dialog.
void drawVeil(QPainter& painter, const QRectF& area);
void drawFocusRing(QPainter& painter, const QRectF& area, double radius);
// Plain text that wraps. What would not fit is set a little smaller, and as a last resort cut short with "…".
void drawText(QPainter& painter, const QRectF& area, const QString& text, theme::TextStyle style,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

// A full disc for Green, a half one for Amber and a ring for Red, so that colour is never the only sign.
void drawRatingSign(QPainter& painter, QPointF centre, Ink rating, double radius = 8);
void drawTick(QPainter& painter, QPointF centre, Ink ink, double size = 14);
void drawCross(QPainter& painter, QPointF centre, Ink ink, double size = 12);

// The one renderer of questions and pages.
void drawBlock(QPainter& painter, const Block& block);

} // namespace mp::ui
