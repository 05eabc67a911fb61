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
    };
    std::vector<Taken> taken;
    for (const Run& run : block.runs)
        if (run.text.find_first_not_of(' ') != std::string::npos)
            taken.push_back({run.inkBounds().grown(-0.75), '"' + run.text + '"'});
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

    const Rect panel = Rect{0, 0, std::max(sheetWidth, block.width), std::max(height, block.height)}.grown(2);
    for (auto each = taken.begin(); each != taken.end(); ++each) {
        if (!panel.contains(each->area))
            faults.push_back(fmt::format("{}: {} leaves the panel", where, each->what));
        for (auto other = std::next(each); other != taken.end(); ++other)
            if (each->area.overlaps(other->area))
                faults.push_back(fmt::format("{}: {} overlaps {}", where, each->what, other->what));
        if (std::ranges::any_of(block.shapes,
                                [&](const Shape& line) { return line.obstacle && line.crosses(each->area); }))
            faults.push_back(fmt::format("{}: a line crosses {}", where, each->what));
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
