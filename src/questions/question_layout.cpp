/*
 * Turns a question into one Block by measuring from the outside in. Widths are handed down through
 * setting.within, and finished Blocks come back up to be placed beside or under each other.
 * layoutSections makes bands out of headings, side figures and rows of parts; layoutPart picks one
 * of three arrangements for each part and adds its letter. All three take their mark from
 * layoutFeedback. The question is only read, so the same question can be laid out again for
 * another Setting.
 */
#include "questions/question_layout.h"

#include "sheet/frame.h"

#include <algorithm>

namespace mp {
namespace {

constexpr double markSize = 30;
// The least width set aside for a mark and its answer; wider feedback takes more.
constexpr double feedbackWidth = 178;
constexpr double gutter = 18;
// Below this width a part is stacked, not spread along a row.
constexpr double narrowWidth = 520;

// The tick or the cross.
Block layoutTickClip(Mark mark)
{
    // The strokes are offsets from the centre, with y growing downwards. Any mark but Tick is
    // drawn as a cross.
    const Point centre{markSize / 2, markSize / 2};
    const Pen pen{Ink::Paper, 2.4};
    Block block{markSize, markSize};
    block.addDisc(centre, markSize / 2, mark == Mark::Tick ? Ink::Green : Ink::Red);
    if (mark == Mark::Tick) {
        block.addLine({centre + Point{-6, 0.5}, centre + Point{-2, 4.5}, centre + Point{6, -4.5}}, pen);
    } else {
        block.addLine({centre + Point{-5, -5}, centre + Point{5, 5}}, pen);
        block.addLine({centre + Point{-5, 5}, centre + Point{5, -5}}, pen);
    }
    return block;
}

Block layoutCross(const Part& part, std::size_t index, const Setting& setting)
{
    // The words start at 40, which leaves 10 between them and the disc.
    const double textX = markSize + 10;
    const Setting green = setting.within(setting.width - textX).sized(18).emboldened().inked(Ink::Green);
    Block words = part.shown.layout(part.shownIsValue ? green : green.sized(16));
    // A page number of 0 means there is no working to link to.
    if (part.pageNumber != 0) {
        Block link = layoutRun("Show the working", green.sized(14).inked(Ink::Accent));
        link.addLine({{0, link.baseline + 2.5}, {link.width, link.baseline + 2.5}}, {Ink::Accent, 1});
        words.place(std::move(link), {0, words.height > 0 ? words.height + 1 : 0});
    }
    Block block = beside(layoutTickClip(Mark::Cross), std::move(words), textX);
    // The control covers the whole block, cross and answer included, not just the underlined
    // words. Its number counts from 1, so the part at index 0 gets exampleworking1.
    if (part.pageNumber != 0)
        block.controls.push_back({.area = {0, 0, block.width, block.height},
                                  .name = "exampleworking" + std::to_string(index + 1),
                                  .page = part.pageNumber});
    return block;
}

// As large as the cross, whatever the mark.
Block layoutFeedback(const Part& part, std::size_t index, const Setting& setting)
{
    // The cross and answer are laid out even when they will not be drawn, because their size is
    // what the tick or the empty room must match. A tick beside an answer 50 high is placed 10
    // down.
    Block cross = layoutCross(part, index, setting);
    if (part.mark == Mark::Cross)
        return cross;
    Block room{cross.width, cross.height};
    if (part.mark == Mark::Tick)
        room.place(layoutTickClip(Mark::Tick), {0, (room.height - markSize) / 2});
    return room;
}

Node wording(const Part& part, const Setting& setting)
{
    return column({part.promptNode.sized(proseSize(setting)), part.hintNode.sized(16).inked(Ink::Muted)}, 3);
}

// The prompt with the entry under it, or at the end of its line.
Block layoutAsking(const Part& part, const Setting& setting)
{
    const Node entry = part.entryNode.sized(mathsSize(setting));
    if (!part.promptNode && !part.hintNode)
        return entry.layout(setting);
    if (!part.oneLine)
        return column({wording(part, setting), entry}, setting.compact ? 5 : 8).layout(setting);
    // The entry is measured first and set against the right edge, and the wording wraps in what is
    // left. In a width of 500, an entry 120 wide starts at 380 and the wording gets 362.
    Block right = entry.layout(setting);
    const double x = setting.width - right.width;
    return beside(wording(part, setting).layout(setting.within(x - gutter)), std::move(right), x);
}

// Figure, words and mark from left to right.
Block layoutWidePart(const Part& part, std::size_t index, const Setting& setting)
{
    // The feedback is measured before the rest because its width decides where the other columns
    // end. With a width of 700 and feedback no wider than 178, it starts at 522, and a part
    // without a figure has 504 for its words and entry.
    Block feedback = layoutFeedback(part, index, setting.within(feedbackWidth));
    const double feedbackX = setting.width - std::max(feedbackWidth, feedback.width);
    Block figure = part.figureNode.layout(setting.within(feedbackX));
    const double askingX = part.figureNode ? figure.width + gutter : 0;
    Block content =
        beside(std::move(figure), layoutAsking(part, setting.within(feedbackX - gutter - askingX)), askingX);
    // Content too wide for its column pushes the mark to the right instead of running under it.
    const double x = std::max(feedbackX, content.width + 6);
    return beside(std::move(content), std::move(feedback), x);
}

// Words, figure and entry from top to bottom, with the mark beside the entry where it fits.
Block layoutNarrowPart(const Part& part, std::size_t index, const Setting& setting)
{
    const double gap = setting.compact ? 4 : 10;
    const Node above =
        column({part.promptNode || part.hintNode ? wording(part, setting) : Node{}, part.figureNode}, gap);
    Block block = above.layout(setting);
    Block entry = part.entryNode.layout(setting.sized(mathsSize(setting)));
    // The feedback is tried in the space to the right of the entry, but never in less than
    // feedbackWidth. In a width of 400, an entry 100 wide leaves it 290. An entry 300 wide leaves
    // only 90, so feedback wider than that is laid out again at full width and goes underneath.
    Block feedback =
        layoutFeedback(part, index, setting.within(std::max(feedbackWidth, setting.width - entry.width - 10)));
    if (const double x = entry.width + 10; x + feedback.width <= setting.width)
        entry = beside(std::move(entry), std::move(feedback), x);
    else
        entry.place(layoutFeedback(part, index, setting), {0, entry.height + gap});
    block.place(std::move(entry), {0, block.height > 0 ? block.height + gap : 0});
    return block;
}

// The first line, which is the prompt or else the entry, with the mark at its end; and the rest under them.
Block layoutPartMarkedAtTop(const Part& part, std::size_t index, const std::string& letter, const Setting& setting)
{
    // The badge's column is taken off here because withBadge adds it on the left afterwards, which
    // brings the feedback column to the right edge.
    const double x = setting.width - badgeColumn - feedbackWidth;
    const Node entry = part.entryNode.sized(mathsSize(setting));
    const Node first = part.promptNode ? part.promptNode.sized(proseSize(setting)) : entry;
    Block line =
        beside(first.layout(setting.within(x - gutter)), layoutFeedback(part, index, setting.within(feedbackWidth)), x);
    Block block = withBadge(letter, std::move(line), setting);
    // The entry is listed here only if a prompt took the first line; otherwise it stands there
    // already and would be drawn twice.
    const Node rest =
        column({part.hintNode.sized(16).inked(Ink::Muted), part.figureNode, part.promptNode ? entry : Node{}});
    // With nothing to put underneath, the gap of 6 is left out as well.
    if (Block under = rest.layout(setting.within(setting.width - badgeColumn)); under.height > 0)
        block.place(std::move(under), {badgeColumn, block.height + 6});
    block.width = std::max(block.width, setting.width);
    return block;
}

// The letters run down the sheet, whatever the parts' numbers.
std::string letterOf(const QuestionClip& question, std::size_t index)
{
    char letter = 'a';
    for (const Section& section : question.sections())
        for (const std::size_t each : section.parts) {
            if (each == index)
                return {letter};
            ++letter;
        }
    return {};
}

Block layoutPart(const QuestionClip& question, std::size_t index, const Setting& setting)
{
    const Part& part = question.parts()[index];
    if (part.markAtTop)
        return layoutPartMarkedAtTop(part, index, letterOf(question, index), setting);
    // A part that stands alone gets no letter here, though one marked at the top has already been
    // given its own above.
    const bool lettered = question.parts().size() > 1;
    // This compares the full width, before the letter's column is taken off.
    const bool narrow = setting.width < narrowWidth;
    const Setting inner = setting.within(setting.width - (lettered ? badgeColumn : 0));
    Block block = narrow ? layoutNarrowPart(part, index, inner) : layoutWidePart(part, index, inner);
    if (lettered && narrow && !part.promptNode && !part.hintNode && !part.figureNode) {
        // The entry is the part's first line, so the letter stands level with it rather than with the entry and
        // the room for its mark under it.
        const double first = part.entryNode.layout(inner.sized(mathsSize(inner))).height;
        // An empty block as high as the entry stands in for it, so that the badge is set against
        // the first line alone. The real content is then put over it, moved down by half the
        // difference if the badge is taller.
        Block badged = withBadge(letterOf(question, index), Block{0, first}, setting);
        badged.place(std::move(block), {badgeColumn, (badged.height - first) / 2});
        block = std::move(badged);
    } else if (lettered)
        block = withBadge(letterOf(question, index), std::move(block), setting,
                          narrow && (part.promptNode || part.figureNode));
    block.width = std::max(block.width, setting.width);
    return block;
}

// One band for each row of parts.
std::vector<Band> layoutParts(const QuestionClip& question, const Section& section, const Setting& setting)
{
    // Adding one gutter before dividing makes up for the last column, which needs none after it. A
    // width of 700 in two columns gives a pitch of 359 and parts 341 wide, the second ending
    // exactly at 700.
    const double pitch = (setting.width + gutter) / section.columns;
    std::vector<Band> bands;
    for (std::size_t i = 0; i < section.parts.size(); ++i) {
        const std::size_t column = i % section.columns;
        // Each full row opens a new band, so five parts in two columns make three bands. The flag
        // is false only for the first row under a heading.
        if (column == 0)
            bands.push_back({{setting.width}, i > 0 || !section.heading});
        bands.back().content.place(layoutPart(question, section.parts[i], setting.within(pitch - gutter)),
                                   {pitch * column, 0});
    }
    return bands;
}

std::vector<Band> layoutSections(const QuestionClip& question, const Setting& setting)
{
    std::vector<Band> bands;
    for (const Section& section : question.sections()) {
        if (section.heading) {
            Block heading = section.heading.layout(setting.sized(proseSize(setting)));
            heading.width = std::max(heading.width, setting.width);
            bands.push_back({std::move(heading)});
        }
        if (section.sideFigure) {
            Block figure = section.sideFigure.layout(setting);
            // The parts get what the figure leaves: beside one 340 wide on a width of 700 they
            // have 342, which is below narrowWidth, so they are stacked.
            const double x = figure.width + gutter;
            const double padding = setting.compact ? 5 : 12;
            // The rows are joined into a single band with the figure, whereas without a side
            // figure each row stays a band of its own.
            Block parts = stackBands(layoutParts(question, section, setting.within(setting.width - x)), 1e6, padding);
            parts.height += padding;
            bands.push_back({beside(std::move(figure), std::move(parts), x), !section.heading});
        } else {
            for (Band& band : layoutParts(question, section, setting))
                bands.push_back(std::move(band));
        }
    }
    return bands;
}

} // namespace

Block layoutQuestion(const QuestionClip& question, const Metrics& metrics)
{
    return fitSheet(metrics, questionHeight, 30,
                    [&](const Setting& setting) { return layoutSections(question, setting); });
}

} // namespace mp
