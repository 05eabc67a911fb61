#include "sheet/block.h"
#include "sheet/figure.h"
#include "ui/paint.h"
#include "ui/theme.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace mp::ui {

// The layout checks measure the gap between two texts by their ink boxes, so the painted ink of a number must lie
// within its box: where it spilled out, two numbers that the layout keeps apart would touch on the screen. The red
// rise -4 of a gradient triangle, 8 pixels by its box from the axis number 8, stands 11 pixels from it in the picture.
TEST(InkBounds, ANumberIsPaintedWithinTheBoxThatLayoutGivesIt)
{
    const std::pair<const char*, int> numbers[] = {
        {"−4", 16},
        {"8", axisNumberSize},
        {"−10", axisNumberSize},
        {"1", axisNumberSize},
        {"7", 13},
        {"29.375", 17},
        {"−270", 18},
        {"40", 16},
        {"0.6", axisNumberSize},
    };
    for (const auto& [text, size] : numbers) {
        mp::Run run;
        run.at = {20.3, 40.6};
        run.text = text;
        run.font = {size};
        run.width = theme::metrics().width(run.text, run.font);
        Block block;
        block.runs.push_back(run);
        QImage image(200, 80, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            drawBlock(painter, block);
        }
        // Ink is any pixel darker than the faintest edge of a letter.
        int left = image.width(), right = 0, top = image.height(), bottom = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 230) {
                    left = std::min(left, x);
                    right = std::max(right, x + 1);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y + 1);
                }
        const Rect box = run.inkBounds().grown(1);
        EXPECT_GE(left, box.x) << text << " at " << size;
        EXPECT_LE(right, box.right()) << text << " at " << size;
        EXPECT_GE(top, box.y) << text << " at " << size;
        EXPECT_LE(bottom, box.bottom()) << text << " at " << size;
    }
}

} // namespace mp::ui
