#include "sheet/block.h"
#include "sheet/figure.h"
#include "ui/paint.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace mp::ui {

// A circle's outline is as smooth at its top as anywhere: the topmost row of dark ink is a run along the curve, not a
// lone pixel standing proud of it.
TEST(Paint, ACircleHasNoBumpAtItsTop)
{
    for (const double radius : {30.0, 80.0}) {
        Block block;
        block.shapes.push_back({arcPoints({100.3, 100.4}, radius, 0, 360), outlinePen, true});
        QImage image(200, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            drawBlock(painter, block);
        }
        int row = 0, dark = 0;
        for (; row < image.height() && dark == 0; ++row)
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, row)) < 140 ? 1 : 0;
        EXPECT_GT(dark, 5) << "radius " << radius << ", row " << row - 1;
    }
}

} // namespace mp::ui
