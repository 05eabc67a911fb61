/*
 * Builds two boards that are worked by dragging or by a key press: cards for a column of zones,
 * and discs over a drawing. In both, the inputs hold the answer as text, and a board shared by the
 * layout and its callbacks adds the loose positions, which no input records. A drag, drop or press
 * changes the board, and the next layout reads the places back from it and makes new slots. A
 * zone's input says which card it holds, while a disc's input says which area it is in.
 */
#include "sheet/cards.h"

#include "sheet/arrange.h"

#include <algorithm>
#include <optional>

namespace mp {
namespace {

constexpr Point cardSize{104, 34};
constexpr double zoneX = 350;
constexpr double zoneMargin = 3;
constexpr const char* noCard = "0";

Rect cardAt(Point corner)
{
    return {corner.x, corner.y, cardSize.x, cardSize.y};
}

Point placeInColumn(double x, std::size_t index)
{
    // Centres the card in its row: with a pitch of 44 and a height of 34, index 0 starts at y = 5
    // and index 1 at 49.
    return {x, zonePitch * index + (zonePitch - cardSize.y) / 2};
}

// Where the cards lie: each is at home, in a zone or loose.
struct Board {
    // The zones' values are the one record of which card is where; loose counts only for a card
    // that no zone holds.
    std::vector<std::shared_ptr<Input>> zones;
    std::vector<std::optional<Point>> loose;

    // The first zone speaks for them all, so there must be at least one.
    bool isLocked() const { return zones.front()->locked; }

    std::optional<std::size_t> zoneHolding(const std::string& value) const
    {
        const auto found = std::ranges::find(zones, value, &Input::value);
        return found == zones.end() ? std::nullopt : std::optional<std::size_t>(found - zones.begin());
    }

    // Values count cards from 1, as "0" means empty: card 0 is looked up as "1".
    std::optional<std::size_t> zoneOf(std::size_t card) const { return zoneHolding(std::to_string(card + 1)); }

    Point position(std::size_t card) const
    {
        const auto zone = zoneOf(card);
        // A zone comes before a loose place, and a loose place before home.
        return zone ? placeInColumn(zoneX, *zone) : loose[card].value_or(placeInColumn(0, card));
    }

    // A card that was in the zone goes home, as does this one when there is no zone.
    void put(std::size_t card, std::optional<std::size_t> zone)
    {
        if (isLocked())
            return;
        // The former zone is emptied first. Otherwise the card's number would stand in two zones,
        // and zoneHolding would report whichever came first.
        if (const auto former = zoneOf(card))
            zones[*former]->enter(noCard);
        if (zone)
            zones[*zone]->enter(std::to_string(card + 1));
        // With its loose place forgotten, a card goes home as soon as no zone holds it, even when
        // another card's number has just overwritten its own.
        loose[card].reset();
    }

    void drag(std::size_t card, Point by)
    {
        if (isLocked())
            return;
        // The position is read before put, which clears both the zone and the loose place and
        // would leave only home to start from.
        const Point to = position(card) + by;
        put(card, std::nullopt);
        loose[card] = to;
    }

    // The card's centre chooses the row: a card with its top at y = 49 has its centre at 66, and
    // 66 / 44 gives row 1. Its left edge may be up to 52 + 6 = 58 pixels to either side of the
    // zones'. Anywhere else, a dragged card stays loose where it is.
    void drop(std::size_t card)
    {
        const Point centre = cardAt(position(card)).centre();
        // The row stays a double until its range is checked, since a negative one, from above the
        // zones, can't be converted to an unsigned index.
        const double row = std::floor(centre.y / zonePitch);
        const bool inColumn = std::abs(position(card).x - zoneX) <= cardSize.x / 2 + 2 * zoneMargin;
        if (inColumn && row >= 0 && row < zones.size())
            put(card, static_cast<std::size_t>(row));
    }

    // When no zone is empty, zoneHolding gives nothing, and a loose card goes home.
    void press(std::size_t card) { put(card, zoneOf(card) ? std::nullopt : zoneHolding(noCard)); }
};

// A card on a tinted ground, outlined in the colour of its mark once locked.
Slot cardSlot(Rect area, double radius, const Node& face, const Input& input, Card moves, std::function<void()> press,
              const Setting& setting)
{
    Block block{area.width, area.height};
    block.addRoundedRect({0, 0, area.width, area.height}, radius, input.locked ? Ink::Paper : Ink::Tint,
                         {input.locked ? input.edge() : Ink::Accent, 1.2});
    Block words = face.layout(setting);
    const Point at = (Point{area.width, area.height} - Point{words.width, words.height}) * 0.5;
    block.place(std::move(words), at);
    moves.face = std::move(block);
    moves.radius = radius;
    Slot slot{.area = area, .name = face.name(), .card = std::make_shared<Card>(std::move(moves))};
    // Once locked, a slot has no press. Its drag and drop are still set, and the boards themselves
    // turn those down.
    if (!input.locked)
        slot.press = std::move(press);
    return slot;
}

Slot cardSlot(const std::shared_ptr<Board>& board, std::size_t card, const Node& face, const Setting& setting)
{
    Slot slot = cardSlot(
        cardAt(board->position(card)), 7, face, *board->zones.front(),
        {{}, [=](Point by) { board->drag(card, by); }, [=] { board->drop(card); }}, [=] { board->press(card); },
        setting);
    slot.group = "cards";
    slot.placed = board->zoneOf(card).has_value();
    return slot;
}

// On the middle of a zone's row, starting or ending at x.
void placeInRow(Block& block, Block line, std::size_t row, double x, Align align)
{
    const Point at{align == Align::End ? x - line.width : x, zonePitch * row + (zonePitch - line.height) / 2};
    block.place(std::move(line), at);
}

// The first area from outside them all, and after the last one, outside them again.
std::string areaAfter(const std::vector<DropArea>& areas, const std::string& name)
{
    // With areas A and B, the names run "", A, B, "". A name that isn't in the list counts as
    // outside. There must be at least one area.
    const auto now = std::ranges::find(areas, name, &DropArea::name);
    return now == areas.end() ? areas.front().name : now + 1 == areas.end() ? "" : (now + 1)->name;
}

// Where the discs lie: each is loose where it was dropped, on a spot of the area that it was sent to, or at home.
struct DiscBoard {
    std::vector<DropArea> areas;
    std::vector<std::shared_ptr<Input>> discs;
    std::vector<Point> homes;
    std::vector<std::optional<Point>> loose; // centres

    bool isLocked() const { return discs.front()->locked; }

    const DropArea* areaNamed(const std::string& name) const
    {
        const auto found = std::ranges::find(areas, name, &DropArea::name);
        return found == areas.end() ? nullptr : &*found;
    }

    // The discs that were sent to an area take its first free spots, in the order of the discs.
    std::vector<Point> centres() const
    {
        // Starting from the loose discs means that a spot under one of them is taken, even for a
        // disc that comes earlier in the order.
        std::vector<std::optional<Point>> placed = loose;
        const auto isFree = [&](Point spot) {
            return std::ranges::none_of(placed, [&](const std::optional<Point>& other) {
                // Centres 24 pixels apart are enough, although discs are 26 across, so
                // neighbouring discs may overlap by 2.
                return other && length(*other - spot) < 2 * discRadius - 2;
            });
        };
        for (std::size_t disc = 0; disc < discs.size(); ++disc) {
            const DropArea* area = areaNamed(discs[disc]->value);
            // A disc whose area is unknown or has no spots stays unplaced here and is given its
            // home below.
            if (placed[disc] || !area || area->spots.empty())
                continue;
            const auto free = std::ranges::find_if(area->spots, isFree);
            // When the spots run out, discs share them: disc 5 in an area with 3 spots stands on
            // spot 2.
            placed[disc] = free != area->spots.end() ? *free : area->spots[disc % area->spots.size()];
        }
        std::vector<Point> all;
        for (std::size_t disc = 0; disc < discs.size(); ++disc)
            all.push_back(placed[disc].value_or(homes[disc]));
        return all;
    }

    void drag(std::size_t disc, Point by)
    {
        // The first drag starts from the spot or home where the disc stands, and later ones from
        // its loose place. Leaving a spot frees it, so another disc of that area can move up to
        // it.
        if (!isLocked())
            loose[disc] = centres()[disc] + by;
    }

    void drop(std::size_t disc)
    {
        // A drop with no loose place has nothing to look up, so the disc keeps its value.
        if (isLocked() || !loose[disc])
            return;
        const auto holding =
            std::ranges::find_if(areas, [&](const DropArea& area) { return area.holds(*loose[disc]); });
        // The loose place is kept, so the disc stays exactly where it was dropped instead of
        // moving to one of the area's spots.
        discs[disc]->enter(holding == areas.end() ? "" : holding->name);
    }

    void press(std::size_t disc)
    {
        // The lock isn't checked here: cardSlot gives a locked disc no press.
        discs[disc]->enter(areaAfter(areas, discs[disc]->value));
        // A loose place would win over the spots in centres, and the disc wouldn't move.
        loose[disc].reset();
    }
};

} // namespace

Node cardsAndZones(const std::string& cardName, std::vector<Node> faces, const std::string& zoneName,
                   std::vector<Node> zoneLabels)
{
    const std::size_t count = faces.size();
    const auto board = std::make_shared<Board>();
    board->loose.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        faces[i] = faces[i].named(cardName + std::to_string(i + 1));
    std::vector<Node> children = faces;
    for (std::size_t i = 0; i < count; ++i) {
        const auto zone = std::make_shared<Input>(Input{zoneName + std::to_string(i + 1), noCard});
        // With 4 cards, "3" gives "4", while "4" and "0" both give "1". Text that doesn't start
        // with a number makes stoul throw.
        zone->another = [count](const std::string& card) { return std::to_string(std::stoul(card) % count + 1); };
        board->zones.push_back(zone);
        // Too few labels throw here, so the layout below can index them without a check.
        children.push_back(zoneLabels.at(i));
        children.push_back(Node::group({}, {}).holding(zone).named(zone->name));
    }

    return Node::group(std::move(children), [=](const Setting& setting) {
        Block block{zoneX + cardSize.x + zoneMargin, zonePitch * count};
        for (std::size_t i = 0; i < count; ++i) {
            const Pen edge = board->zones[i]->value == noCard ? Pen{Ink::Outline, 1.2, true} : noPen;
            block.addRoundedRect(cardAt(placeInColumn(zoneX, i)).grown(zoneMargin), 9, Ink::Desk, edge);
            placeInRow(block, zoneLabels[i].layout(setting.sized(16).inked(Ink::Muted)), i, zoneX - 14, Align::End);
            block.controls.push_back(cardSlot(board, i, faces[i], setting));
        }
        return centredOnLine(std::move(block), setting);
    });
}

Node besideZones(std::vector<Node> lines)
{
    return Node::group(lines, [lines](const Setting& setting) {
        Block block{0, zonePitch * lines.size()};
        for (std::size_t i = 0; i < lines.size(); ++i)
            placeInRow(block, lines[i].layout(setting), i, 0, Align::Start);
        return block;
    });
}

Node discsOver(Node drawing, std::vector<DropArea> areas, const std::string& discName, std::vector<Node> faces,
               std::vector<Point> homes)
{
    const auto board = std::make_shared<DiscBoard>(DiscBoard{std::move(areas), {}, std::move(homes)});
    board->loose.resize(faces.size());
    std::vector<Node> children{drawing};
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const std::string name = discName + std::to_string(i + 1);
        // The face and the input are separate children, so the face's name is given a prefix to
        // tell them apart.
        faces[i] = faces[i].named("number" + name);
        const auto disc = std::make_shared<Input>(Input{name});
        disc->judged = false;
        for (const DropArea& area : board->areas)
            disc->places.push_back(area.name);
        disc->keepsMoving = true;
        // The board holds the disc, so the disc holds only the names of the areas.
        disc->another = [areas = board->areas](const std::string& area) { return areaAfter(areas, area); };
        board->discs.push_back(disc);
        children.push_back(faces[i]);
        children.push_back(Node::group({}, {}).holding(disc).named(name));
    }

    return Node::group(std::move(children), [=](const Setting& setting) {
        Block block = drawing.layout(setting);
        // Worked out once for all the discs, because the spot that one takes depends on where the
        // others are.
        const std::vector<Point> centres = board->centres();
        for (std::size_t i = 0; i < faces.size(); ++i) {
            // A point grown by the radius becomes a square of 26 pixels about the centre.
            const Rect area = Rect{centres[i].x, centres[i].y}.grown(discRadius);
            Slot slot = cardSlot(
                area, discRadius, faces[i].sized(16), *board->discs[i],
                {{}, [=](Point by) { board->drag(i, by); }, [=] { board->drop(i); }}, [=] { board->press(i); },
                setting);
            slot.name = board->discs[i]->name;
            slot.group = discName;
            slot.placed = !board->discs[i]->value.empty();
            block.controls.push_back(std::move(slot));
        }
        return block;
    });
}

} // namespace mp
