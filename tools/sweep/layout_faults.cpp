#include "maths/reading.h"
#include "questions/question_layout.h"
#include "sheet/cards.h"
#include "sheet/frame.h"
#include "sheet/label_rules.h"
#include "sheet/line_index.h"
#include "sweep/entries.h"
#include "sweep/sweep.h"
#include "worked/worked_solution_steps.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <set>

namespace mp {
namespace {

constexpr double gapBetweenTexts = leastTextGap;

// Whether a point lies inside the polygon, at least half a pixel in from its edges.
bool wellInside(Point point, const std::vector<Point>& polygon)
{
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point a = polygon[i], b = polygon[j];
        const Point edge = b - a;
        const double along = std::clamp(dot(point - a, edge) / std::max(dot(edge, edge), 1e-12), 0.0, 1.0);
        if (length(point - (a + edge * along)) < 0.5)
            return false;
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) * edge.x / edge.y)
            inside = !inside;
    }
    return inside;
}

// Whether any stretch of the line runs through the inside of the polygon, tried every pixel along it.
bool runsInside(const Shape& line, const std::vector<Point>& polygon)
{
    if (polygon.size() < 3)
        return false;
    const Rect bounds = boundsOf(polygon);
    for (std::size_t i = 1; i < line.points.size(); ++i) {
        const Point from = line.points[i - 1], to = line.points[i];
        if (!bounds.isCrossedBy(from, to))
            continue;
        const int steps = std::max(1, static_cast<int>(std::ceil(length(to - from))));
        for (int k = 0; k <= steps; ++k)
            if (wellInside(from + (to - from) * (static_cast<double>(k) / steps), polygon))
                return true;
    }
    return false;
}

// Whether the text of that ink is the one placed in the area.
bool within(const Rect& ink, const Rect& area)
{
    const Point centre = ink.centre();
    return area.grown(1).contains(Rect{centre.x, centre.y});
}

// The labels of a chart keep from every other text the gap that its axis's own neighbouring numbers keep, and none but
// an axis number stands on the border of squared paper: a label's backing would cut the border away under it, and
// the chart's frame with it. A label is any text on the paper but the numbers where the axis sets them, and a number
// that the question adds or that moves from there.
void checkTextsOfCharts(const Block& block, const std::string& where, std::vector<std::string>& faults)
{
    const auto isText = [](const Run& run) { return run.text.find_first_not_of(' ') != std::string::npos; };
    const auto numberOf = [&](const Run& run, const std::vector<Block::AxisNumber>& numbers) {
        const Point centre = run.inkBounds().centre();
        return std::ranges::find_if(numbers, [&](const Block::AxisNumber& number) {
            return number.area.grown(1).contains(Rect{centre.x, centre.y});
        });
    };
    const SquaredPaper paper = squaredPaperOf(block.shapes);
    const std::vector<std::pair<Point, Point>>& borders = paper.borders;
    for (const Run& run : block.runs)
        if (isText(run) && numberOf(run, block.axisNumbers) == block.axisNumbers.end())
            if (const std::string border = borderUnder(run.inkBounds(), borders); !border.empty())
                faults.push_back(fmt::format("{}: \"{}\" lies on {}", where, run.text, border));

    for (const std::vector<Block::AxisNumber>& chart : chartsOf(block.axisNumbers)) {
        const double spacing = textSpacing(chart);
        std::vector<Point> corners;
        for (const Block::AxisNumber& number : chart)
            corners.insert(corners.end(),
                           {{number.area.x, number.area.y}, {number.area.right(), number.area.bottom()}});
        const Rect round = boundsOf(corners).grown(spacing);
        const auto isLabel = [&](const Run& run) {
            if (const auto number = numberOf(run, chart); number != chart.end())
                return number->added || !standsAtHome(*number);
            const Rect ink = run.inkBounds();
            return std::ranges::any_of(paper.sheets, [&](const Rect& sheet) { return sheet.overlaps(ink); });
        };
        std::vector<std::pair<const Run*, bool>> texts;
        for (const Run& run : block.runs)
            if (isText(run) && run.inkBounds().overlaps(round))
                texts.emplace_back(&run, isLabel(run));
        std::set<std::pair<std::uint32_t, std::uint32_t>> told;
        for (auto each = texts.begin(); each != texts.end(); ++each)
            for (auto other = std::next(each); other != texts.end(); ++other) {
                // The label is named first.
                const bool swap = other->second && !each->second;
                const Run &one = swap ? *other->first : *each->first, &two = swap ? *each->first : *other->first;
                const double between = gapBetween(one.inkBounds(), two.inkBounds());
                if (!(each->second || other->second) || one.piece == two.piece || between < gapBetweenTexts ||
                    between >= spacing - 1e-9)
                    continue;
                if (told.insert(std::minmax(one.piece, two.piece)).second)
                    faults.push_back(fmt::format("{}: \"{}\" stands {:.1f} pixels from \"{}\", nearer than the "
                                                 "chart's neighbouring numbers stand to each other ({:.1f})",
                                                 where, one.text, between, two.text, spacing));
            }
    }
}

// Every text of a figure, a label, a title or an axis number moved off its home, keeps the clearance from the ink
// round it: of every line and mark but an axis number's own axis and tick, and of every other text but the next
// number of its own row, which stands where the axis's steps set it. A label or number placed in a crowd, with no
// place in its reach that keeps the clearance, is held only to crossing no line.
void checkClearance(const Block& block, const std::string& where, std::vector<std::string>& faults)
{
    if (block.labels.empty())
        return;
    struct Text {
        const Run* run;
        Rect ink;
        const Block::AxisNumber* number = nullptr;
    };
    std::vector<Text> texts;
    for (const Run& run : block.runs) {
        if (run.text.find_first_not_of(' ') == std::string::npos)
            continue;
        Text text{&run, inkOf(run)};
        const auto number = std::ranges::find_if(
            block.axisNumbers, [&](const Block::AxisNumber& number) { return within(text.ink, number.area); });
        if (number != block.axisNumbers.end())
            text.number = &*number;
        texts.push_back(text);
    }
    const auto isFigures = [&](const Text& text) {
        return std::ranges::any_of(block.labels, [&](const Rect& label) { return within(text.ink, label); });
    };

    LineIndex lines(block.shapes);
    for (const Text& text : texts) {
        if (!isFigures(text))
            continue;
        const Rect reach = text.ink.grown(textClearance);
        for (const LineIndex::Stroke* stroke : lines.near(reach)) {
            const Shape& shape = block.shapes[stroke->shape];
            if (text.number && (!text.number->moved || text.number->crowded || isAxisThrough(shape, text.number->tick)))
                continue;
            // A line that crosses the text is told of once, below.
            const double gap = gapToStroke(text.ink, stroke->from, stroke->to) - stroke->reach;
            if (gap <= 0 || gap >= textClearance)
                continue;
            if (text.number && std::ranges::any_of(block.shapes, [&](const Shape& axis) {
                    return isAxisThrough(axis, text.number->tick) && liesAlong(stroke->from, stroke->to, axis);
                }))
                continue;
            faults.push_back(fmt::format("{}: {} runs {:.1f} pixels from \"{}\", nearer than a text of a figure keeps "
                                         "({})",
                                         where, shape.crossingAt(reach.grown(stroke->reach)), gap, text.run->text,
                                         textClearance));
            break;
        }
    }

    // A number at its home, or crowded, stands as near the next of its row as the axis's steps set it.
    const auto isInItsRow = [](const Text& text) {
        return text.number && !text.number->added && standsAtHome(*text.number) &&
               (!text.number->moved || text.number->crowded);
    };
    for (auto each = texts.begin(); each != texts.end(); ++each)
        for (auto other = std::next(each); other != texts.end(); ++other) {
            if (each->run->piece == other->run->piece || (isInItsRow(*each) && isInItsRow(*other)) ||
                !(isFigures(*each) || isFigures(*other)))
                continue;
            if (const double between = gapBetween(each->ink, other->ink); between >= 0 && between < textClearance)
                faults.push_back(fmt::format("{}: \"{}\" stands {:.1f} pixels from \"{}\", nearer than a figure's "
                                             "texts keep ({})",
                                             where, each->run->text, between, other->run->text, textClearance));
        }
}

Rect movedBy(const Rect& area, Point by)
{
    return {area.x + by.x, area.y + by.y, area.width, area.height};
}

// An axis number is placed in a crowd only where no place in its reach keeps a text's clearance: one no nearer its
// axis than where it stands, that stands plainly by its own tick, in its row on its side of the axis and facing the
// tick, whose backing covers no line, and whose figures keep the clearance from every line but its own axis and tick
// and from every other text, and the chart's spacing from the texts round it. Each place a pixel apart round its
// tick is tried for one.
void checkCrowded(const Block& block, const std::string& where, std::vector<std::string>& faults)
{
    std::vector<Point> ticks;
    for (const Block::AxisNumber& number : block.axisNumbers)
        ticks.push_back(number.tick);
    LineIndex lines(block.shapes);
    for (const std::vector<Block::AxisNumber>& chart : chartsOf(block.axisNumbers)) {
        const double spacing = std::max(textSpacing(chart), textClearance);
        for (const Block::AxisNumber& number : chart) {
            const auto run = std::ranges::find_if(block.runs, [&](const Run& run) {
                return run.text.find_first_not_of(' ') != std::string::npos && within(inkOf(run), number.area);
            });
            if (!number.crowded || run == block.runs.end())
                continue;
            std::vector<std::size_t> ownAxes;
            for (std::size_t i = 0; i < block.shapes.size(); ++i)
                if (isAxisThrough(block.shapes[i], number.tick))
                    ownAxes.push_back(i);
            const auto isOwn = [&](const LineIndex::Stroke& stroke) {
                return std::ranges::any_of(ownAxes, [&](std::size_t axis) {
                    return axis == stroke.shape || liesAlong(stroke.from, stroke.to, block.shapes[axis]);
                });
            };
            const Rect figures = inkOf(*run), box = run->inkBounds();
            const auto keepsClear = [&](Point by) {
                const Block::AxisNumber moved{number.tick, number.way, movedBy(number.area, by), number.added, true};
                if (dot(by, number.way) < 0 || Block::isAstray(moved, ticks) || !standsAtHome(moved) ||
                    !facesItsTick(moved) || lines.firstTouching(moved.area.grown(1)))
                    return false;
                const Rect ink = movedBy(figures, by);
                for (const LineIndex::Stroke* stroke : lines.near(ink.grown(textClearance)))
                    if (!isOwn(*stroke) && gapToStroke(ink, stroke->from, stroke->to) - stroke->reach < textClearance)
                        return false;
                return std::ranges::none_of(block.runs, [&](const Run& other) {
                    return other.piece != run->piece && other.text.find_first_not_of(' ') != std::string::npos &&
                           (gapBetween(ink, inkOf(other)) < textClearance ||
                            gapBetween(movedBy(box, by), other.inkBounds()) < spacing);
                });
            };
            const double span = Block::axisNumberReach + std::max(number.area.width, number.area.height) + 4;
            bool found = false;
            for (double x = -span; x <= span && !found; ++x)
                for (double y = -span; y <= span && !found; ++y)
                    if (keepsClear({x, y})) {
                        found = true;
                        faults.push_back(fmt::format("{}: the axis number \"{}\" of the tick at ({:.0f}, {:.0f}) is "
                                                     "crowded, but would keep a text's clearance moved by ({:.1f}, "
                                                     "{:.1f})",
                                                     where, run->text, number.tick.x, number.tick.y, x, y));
                    }
        }
    }
}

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

    // A line is seen as wide as its pen, so it crosses a text or a box that its stroke touches. Nothing hides a line
    // from the text over it: a backing cuts away only squared paper, which is no obstacle.
    LineIndex lines(block.shapes);
    const auto crossing = [&](const Taken& text) -> std::string {
        const Rect area = text.run ? text.run->inkBounds() : text.area;
        const Shape* line = lines.firstTouching(area);
        return line ? line->crossingAt(area.grown(line->reach())) : std::string();
    };
    // A number's backing covers squared paper and nothing else: no curve, point, shape, axis or tick.
    for (const Rect& backing : block.backings)
        if (const Shape* line = lines.firstTouching(backing))
            faults.push_back(fmt::format("{}: the backing at ({:.0f}, {:.0f}) covers {}", where, backing.x, backing.y,
                                         line->crossingAt(backing.grown(line->reach()))));
    // An axis number stands plainly by its own tick.
    std::vector<Point> ticks;
    for (const Block::AxisNumber& number : block.axisNumbers)
        ticks.push_back(number.tick);
    for (const Block::AxisNumber& number : block.axisNumbers)
        if (const std::string astray = Block::astray(number, ticks); !astray.empty())
            faults.push_back(
                fmt::format("{}: the axis number at ({:.0f}, {:.0f}) {}", where, number.area.x, number.area.y, astray));
    // An angle's label reads as its own angle's, not another corner's or a marked point's, and an arrow to a label
    // crosses no line.
    if (!block.angleLabels.empty()) {
        const std::vector<Corner> corners = cornersOf(block.shapes);
        const std::vector<Point> marked = markedPointsOf(block.shapes);
        for (const Block::AngleLabel& label : block.angleLabels)
            if (const std::string why = misplaced(label, corners, marked); !why.empty())
                faults.push_back(fmt::format("{}: the angle's label at ({:.0f}, {:.0f}) {}", where, label.area.x,
                                             label.area.y, why));
    }
    for (const Block::PointedLabel& label : block.pointedLabels)
        if (const std::string why = crossedBy(label, block.shapes); !why.empty())
            faults.push_back(fmt::format("{}: the arrow to the label at ({:.0f}, {:.0f}) {}", where, label.area.x,
                                         label.area.y, why));
    checkTextsOfCharts(block, where, faults);
    checkClearance(block, where, faults);
    checkCrowded(block, where, faults);
    // A fill lies under the squared paper and the axes, so that every line of them shows through it.
    for (auto fill = block.shapes.begin(); fill != block.shapes.end(); ++fill) {
        if (!fill->isFill() || fill->fill == fill->pen.ink)
            continue;
        for (auto under = block.shapes.begin(); under != fill; ++under)
            if (under->role != Role::Mark && runsInside(*under, fill->points)) {
                faults.push_back(fmt::format("{}: a fill is painted over {} {}", where,
                                             under->role == Role::Rule ? "the squared paper's" : "the axis's",
                                             under->crossingAt(boundsOf(fill->points))));
                break;
            }
    }

    // Runs of separate texts need a clear gap between them, or they read as one: -1 beside 0 reads -10.
    const Rect panel = Rect{0, 0, std::max(sheetWidth, block.width), std::max(height, block.height)}.grown(2);
    for (auto each = taken.begin(); each != taken.end(); ++each) {
        if (!panel.contains(each->area))
            faults.push_back(fmt::format("{}: {} leaves the panel", where, each->what));
        for (auto other = std::next(each); other != taken.end(); ++other) {
            const bool apart = each->run && other->run && each->run->piece != other->run->piece;
            const double between = apart ? gapBetween(each->run->inkBounds(), other->run->inkBounds()) : 0;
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

// What a part's box must show whole: the model, what a cross puts there, the other entries that the part says it
// takes, and the model with the number in that box of the other sign where the check takes that too, as the check of
// an angle or a difference taken either way round does.
std::vector<std::string> entriesToShow(const Part& part, std::size_t input)
{
    std::vector<std::string> entries{part.model.at(input), part.revealedModel().at(input)};
    for (const auto& entry : part.alsoTaken)
        entries.push_back(entry.at(input));
    const std::string& model = part.model.at(input);
    if (!model.empty() && !std::isnan(wholeTextNumber(model))) {
        std::vector<std::string> flipped = part.model;
        flipped[input] = model.front() == '-' ? model.substr(1) : "-" + model;
        if (part.inputs()[input]->filter.apply(flipped[input]) == flipped[input] && part.check(Entry(flipped)))
            entries.push_back(flipped[input]);
    }
    return entries;
}

void checkBoxWidths(const QuestionClip& question, const Block& open, const Metrics& metrics,
                    std::vector<std::string>& faults)
{
    for (std::size_t index = 0; index < question.parts().size(); ++index) {
        const Part& part = question.parts()[index];
        for (const auto& entry : part.alsoTaken)
            if (!part.check(Entry(entry)))
                faults.push_back(fmt::format("part {}: it does not take {}", index + 1, fmt::join(entry, ", ")));
        const auto inputs = part.inputs();
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            const auto slot = std::ranges::find(open.controls, inputs[i], &Slot::box);
            if (!inputs[i]->isTyped() || slot == open.controls.end())
                continue;
            for (const std::string& entry : entriesToShow(part, i))
                if (metrics.width(entry, {slot->textSize}) > slot->area.width - 8) {
                    faults.push_back(fmt::format("part {}: box {} is narrower than {}, which it is marked on",
                                                 index + 1, slot->name, entry));
                    break;
                }
        }
    }
}

// The states that a pressed control can reach from the one it shows, each press moving it on until it comes round.
std::vector<std::string> statesOf(const Input& input)
{
    constexpr std::size_t most = 32;
    std::vector<std::string> states{input.value};
    for (std::string next = input.another(input.value);
         states.size() < most && std::ranges::find(states, next) == states.end(); next = input.another(next))
        states.push_back(next);
    return states;
}

// Whether the question, in one state of its controls, stays on its card and keeps its discs apart.
void checkState(const Block& block, const std::string& state, std::vector<std::string>& faults)
{
    const Rect card = Rect{0, 0, sheetWidth, questionHeight}.grown(2);
    const bool inside =
        std::ranges::all_of(block.runs, [&](const Run& run) { return card.contains(run.inkBounds()); }) &&
        std::ranges::all_of(block.controls, [&](const Slot& slot) { return card.contains(slot.area); });
    if (!inside || block.width > sheetWidth + 1 || block.height > questionHeight + 1)
        faults.push_back(fmt::format("with {}, the question leaves its card: it needs {:.0f} by {:.0f}", state,
                                     block.width, block.height));
    std::vector<const Slot*> discs;
    for (const Slot& slot : block.controls)
        if (slot.card && slot.card->radius == discRadius)
            discs.push_back(&slot);
    for (auto each = discs.begin(); each != discs.end(); ++each)
        for (auto other = std::next(each); other != discs.end(); ++other)
            if (const Point apart = (*each)->area.centre() - (*other)->area.centre();
                std::hypot(apart.x, apart.y) < 2 * discRadius - 0.5) {
                faults.push_back(
                    fmt::format("with {}, disc {} overlaps disc {}", state, (*each)->name, (*other)->name));
                return;
            }
}

// Each control that is pressed goes through its states with the rest as answered; then all of them take their
// first state, their second and so on together, which sends every disc into one area after another.
void checkReachableStates(const QuestionSource& source, const Metrics& metrics, std::vector<std::string>& faults)
{
    const auto question = source();
    answerEveryPart(*question, Answering::Right);
    std::vector<std::shared_ptr<Input>> pressed;
    std::vector<std::vector<std::string>> states;
    for (const auto& input : question->inputs())
        if (!input->isTyped()) {
            pressed.push_back(input);
            states.push_back(statesOf(*input));
        }
    const std::size_t before = faults.size();
    for (std::size_t i = 0; i < pressed.size() && faults.size() == before; ++i) {
        const std::string answered = pressed[i]->value;
        for (const std::string& state : states[i]) {
            pressed[i]->value = state;
            checkState(layoutQuestion(*question, metrics), pressed[i]->name + " at " + state, faults);
            if (faults.size() > before)
                break;
        }
        pressed[i]->value = answered;
    }
    std::size_t most = 0;
    for (const auto& each : states)
        most = std::max(most, each.size());
    for (std::size_t k = 0; k < most && faults.size() == before; ++k) {
        std::set<std::string> shown;
        for (std::size_t i = 0; i < pressed.size(); ++i)
            shown.insert(pressed[i]->value = states[i][k % states[i].size()]);
        const std::string state = shown.size() == 1 ? "every pressed control at " + *shown.begin()
                                                    : fmt::format("every pressed control pressed {} times", k);
        checkState(layoutQuestion(*question, metrics), state, faults);
    }
    for (std::size_t i = 0; i < pressed.size(); ++i)
        pressed[i]->value = states[i].front();
}

// Lays out the question answered wrong and marked, then the page of each part, and hands each to `use` with the height
// of its panel and its name.
template <class Use>
void forEachMarkedSheet(const QuestionSource& source, const Metrics& metrics, Use use)
{
    const auto marked = source();
    answerEveryPart(*marked, Answering::Wrong);
    marked->markitbuttonpress();
    use(layoutQuestion(*marked, metrics), questionHeight, "the marked question");
    for (const Part& part : marked->parts())
        if (const auto page = WorkedSolutionSteps::runanswersetup(part.pageNumber, *marked))
            use(page->layout(metrics), pageHeight, fmt::format("page {}", part.pageNumber));
}

// The texts of the block placed in a crowd, each named with where it stands.
void listCrowded(const Block& block, const std::string& where, std::vector<std::string>& found)
{
    const auto textIn = [&](const Rect& area) {
        const auto run = std::ranges::find_if(block.runs, [&](const Run& run) { return within(inkOf(run), area); });
        return run == block.runs.end() ? std::string() : run->text;
    };
    for (const Block::AxisNumber& number : block.axisNumbers)
        if (number.crowded)
            found.push_back(fmt::format("{}: the axis number \"{}\" of the tick at ({:.0f}, {:.0f})", where,
                                        textIn(number.area), number.tick.x, number.tick.y));
    for (const Rect& label : block.crowdedLabels)
        found.push_back(
            fmt::format("{}: the label \"{}\" at ({:.0f}, {:.0f})", where, textIn(label), label.x, label.y));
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
    checkBoxWidths(*answered, open, metrics, faults);
    checkReachableStates(source, metrics, faults);

    forEachMarkedSheet(source, metrics, [&](const Block& block, double height, const std::string& where) {
        checkBlock(block, height, where, faults);
    });
    return faults;
}

std::vector<std::string> crowdedTexts(const QuestionSource& source, const Metrics& metrics)
{
    std::vector<std::string> found;
    const auto answered = source();
    answerEveryPart(*answered, Answering::Right);
    listCrowded(layoutQuestion(*answered, metrics), "the open question", found);
    forEachMarkedSheet(source, metrics,
                       [&](const Block& block, double, const std::string& where) { listCrowded(block, where, found); });
    return found;
}

} // namespace mp
