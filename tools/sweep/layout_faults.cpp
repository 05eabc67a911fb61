#include "questions/question_layout.h"
#include "sheet/frame.h"
#include "sweep/entries.h"
#include "sweep/sweep.h"
#include "worked/worked_solution_steps.h"

#include <algorithm>
#include <fmt/format.h>

namespace mp {
namespace {

void checkBlock(const Block& block, double height, const std::string& where, std::vector<std::string>& faults)
{
    if (block.height > height + 1 || block.width > sheetWidth + 1)
        faults.push_back(fmt::format("{} needs {:.0f} by {:.0f}, but the panel has {} by {}", where, block.width,
                                     block.height, sheetWidth, height));

    struct Taken {
        Rect area;
        std::string what;
        const Run* run = nullptr;
    };
    std::vector<Taken> taken;
    for (const Run& run : block.runs)
        if (run.text.find_first_not_of(' ') != std::string::npos)
            taken.push_back({run.inkBounds().grown(-0.75), '"' + run.text + '"', &run});
    for (const Slot& slot : block.controls)
        if (slot.box)
            taken.push_back({slot.area.grown(-0.5), "box " + slot.name});

    for (const Shape& shape : block.shapes)
        if (shape.within && std::ranges::any_of(shape.points, [&](Point point) {
                return !shape.within->grown(1).contains(Rect{point.x, point.y});
            }))
            faults.push_back(fmt::format("{}: a plotted mark leaves its axes", where));
    for (const Slot& slot : block.controls)
        if (slot.press && std::min(slot.area.width, slot.area.height) < clickTarget)
            faults.push_back(fmt::format("{}: {} is only {:.0f} by {:.0f} to click", where, slot.name, slot.area.width,
                                         slot.area.height));
    for (const std::string& label : block.leftOut)
        faults.push_back(fmt::format("{}: a figure leaves out {}", where, label));

    // A text is on a backing where a paper-coloured patch, drawn after the line, covers it.
    const auto backed = [&](std::size_t line, const Rect& area) {
        return std::any_of(block.shapes.begin() + static_cast<std::ptrdiff_t>(line) + 1, block.shapes.end(),
                           [&](const Shape& patch) {
                               if (patch.fill != Ink::Paper || patch.points.empty())
                                   return false;
                               const auto [left, right] = std::ranges::minmax(patch.points, {}, &Point::x);
                               const auto [top, bottom] = std::ranges::minmax(patch.points, {}, &Point::y);
                               return Rect{left.x, top.y, right.x - left.x, bottom.y - top.y}.grown(0.5).contains(area);
                           });
    };
    // A line is seen as wide as its pen, so it crosses a text that its stroke touches.
    const auto crossing = [&](const Taken& text) -> std::string {
        for (std::size_t i = 0; i < block.shapes.size(); ++i) {
            const Shape& line = block.shapes[i];
            if (!line.obstacle)
                continue;
            const Rect ink = text.run ? text.run->inkBounds() : Rect{};
            const Rect area = text.run ? ink.grown(line.pen.ink == Ink::None ? 0 : line.pen.width / 2) : text.area;
            if (line.crosses(area) && !(text.run && backed(i, ink)))
                return line.crossingAt(area);
        }
        return {};
    };

    // Runs of separate texts need a clear gap between them, or they read as one: -1 beside 0 reads -10.
    constexpr double gapBetweenTexts = 2;
    const auto gap = [](const Rect& a, const Rect& b) {
        return std::max({a.x - b.right(), b.x - a.right(), a.y - b.bottom(), b.y - a.bottom()});
    };
    const Rect panel = Rect{0, 0, std::max(sheetWidth, block.width), std::max(height, block.height)}.grown(2);
    for (auto each = taken.begin(); each != taken.end(); ++each) {
        if (!panel.contains(each->area))
            faults.push_back(fmt::format("{}: {} leaves the panel", where, each->what));
        for (auto other = std::next(each); other != taken.end(); ++other) {
            const bool apart = each->run && other->run && each->run->piece != other->run->piece;
            const double between = apart ? gap(each->run->inkBounds(), other->run->inkBounds()) : 0;
            if (apart && between >= 0 && between < gapBetweenTexts)
                faults.push_back(
                    fmt::format("{}: {} stands {:.1f} pixels from {}", where, each->what, between, other->what));
            else if (each->area.overlaps(other->area))
                faults.push_back(fmt::format("{}: {} overlaps {}", where, each->what, other->what));
        }
        if (const std::string line = crossing(*each); !line.empty())
            faults.push_back(fmt::format("{}: {} crosses {}", where, line, each->what));
    }
}

} // namespace

std::vector<std::string> layoutFaults(const QuestionSource& source, const Metrics& metrics)
{
    std::vector<std::string> faults;
    const auto answered = source();
    answerEveryPart(*answered, Answering::Right);
    const Block open = layoutQuestion(*answered, metrics);
    checkBlock(open, questionHeight, "the open question", faults);
    for (const Slot& slot : open.controls)
        if (slot.box && metrics.width(slot.box->value, {slot.textSize}) > slot.area.width - 8)
            faults.push_back(fmt::format("{} is cut off in box {}", slot.box->value, slot.name));

    const auto marked = source();
    answerEveryPart(*marked, Answering::Wrong);
    marked->markitbuttonpress();
    checkBlock(layoutQuestion(*marked, metrics), questionHeight, "the marked question", faults);
    for (const Part& part : marked->parts())
        if (const auto page = WorkedSolutionSteps::runanswersetup(part.pageNumber, *marked))
            checkBlock(page->layout(metrics), pageHeight, fmt::format("page {}", part.pageNumber), faults);
    return faults;
}

} // namespace mp
