#include "ui/sheet_view.h"

#include "sheet/animation.h"
#include "sheet/input.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/card_item.h"
#include "ui/clock.h"
#include "ui/paint.h"
#include "ui/text_box.h"

namespace mp::ui {
namespace {

QRectF toQt(const Rect& area)
{
    return {area.x, area.y, area.width, area.height};
}

// The sheet draws what is pressed; this adds only hover and focus.
class Hotspot : public Pressable
{
public:
    using Pressable::Pressable;

private:
    void draw(QPainter& painter) override
    {
        QColor glow = theme::colour(Ink::Accent);
        glow.setAlpha(22);
        if (isHovered())
            drawRounded(painter, rect(), theme::controlRadius, glow);
        if (showsFocus())
            drawFocusRing(painter, rect(), theme::controlRadius);
    }
};

} // namespace

void SheetView::setSheet(std::function<Block(const Metrics&)> newLayout)
{
    for (Item* control : std::exchange(controls, {}))
        control->discard();
    layout = std::move(newLayout);
    refresh();
}

void SheetView::refresh()
{
    block = layout(theme::metrics());

    // A control that is still there is kept, so that it keeps the focus.
    std::vector<Item*> former = std::exchange(controls, {});
    for (const Slot& slot : block.controls) {
        const auto found = std::ranges::find(former, qs(slot.name), &Item::objectName);
        Item* existing = found == former.end() ? nullptr : *found;
        std::erase(former, existing);
        controls.push_back(slot.box    ? updateBox(existing, slot)
                           : slot.card ? updateCard(existing, slot)
                                       : updateHotspot(existing, slot));
        controls.back()->setKeyGroup(qs(slot.group));
    }
    for (Item* control : former)
        control->discard();
    update();
    requestFrame();
}

void SheetView::requestFrame()
{
    if (std::ranges::none_of(block.playbacks, &Playback::playing) || std::exchange(frameRequested, true))
        return;
    Clock& clock = canvas().clock();
    clock.after(frameLength, this, [this, &clock, since = clock.elapsed()] {
        frameRequested = false;
        for (const auto& playback : block.playbacks)
            playback->advance((clock.elapsed() - since) / 1000.0);
        // No control moves, so they are left alone and typing is not disturbed.
        block = layout(theme::metrics());
        update();
        requestFrame();
    });
}

Item* SheetView::updateBox(Item* existing, const Slot& slot)
{
    auto* box = static_cast<TextBox*>(existing);
    if (!box) {
        box = new TextBox(this, qs(slot.name), {});
        box->setCentred();
        box->admitOnly(qs(slot.box->filter.admitted));
        box->onEdit = [box, input = slot.box] { input->enter(box->text().toStdString()); };
        box->onEnter = [this, box] { enterFrom(box); };
    }
    box->setArea(toQt(slot.area));
    box->setTextSize(slot.textSize);
    box->setText(qs(slot.box->value));
    box->setLocked(slot.box->locked);
    // A box of a part left blank gets no mark, and would otherwise look as if it could still be typed in.
    const bool grey = !slot.box->judged || (slot.box->locked && slot.box->mark == Mark::Blank);
    box->setColours(grey ? Ink::Rule : slot.box->edge(), grey ? Ink::Desk : Ink::Paper);
    return box;
}

void SheetView::enterFrom(const Item* box)
{
    // The next input of any kind, a group by its first member, so that options, cards and discs are not passed over.
    const std::vector<Item*> stops = tabStops();
    auto next = std::ranges::find(stops, box);
    if (next != stops.end())
        ++next;
    if (next != stops.end())
        (*next)->focusTarget()->setFocus(Qt::TabFocusReason);
    else if (const Action handler = onEnterInLastBox)
        handler();
}

bool SheetView::focusFirstPage()
{
    for (const Slot& slot : block.controls)
        if (slot.page != 0 && !slot.press)
            for (Item* control : controls)
                if (control->objectName() == qs(slot.name) && control->focusTarget()) {
                    control->focusTarget()->setFocus(Qt::TabFocusReason);
                    return true;
                }
    return false;
}

Item* SheetView::updateCard(Item* existing, const Slot& slot)
{
    auto* card = existing ? static_cast<CardItem*>(existing) : new CardItem(this, qs(slot.name), [this] { refresh(); });
    card->setSlot(slot);
    card->onPlaced = [this, card] { focusNextWaiting(card); };
    return card;
}

Item* SheetView::updateHotspot(Item* existing, const Slot& slot)
{
    auto* hotspot = existing ? static_cast<Hotspot*>(existing) : new Hotspot(this, qs(slot.name), {});
    // A cross's page link has room round its words, so that its ring clears the letters that reach their edges, as
    // the "g" of "Show the working" does.
    const double room = slot.page != 0 && !slot.press ? 4 : 0;
    hotspot->setPos(slot.area.x - room, slot.area.y - room);
    hotspot->resize(toQt(slot.area).size() + QSizeF(2 * room, 2 * room));
    hotspot->arm([this, press = slot.press, page = slot.page] {
        if (press) {
            press();
            refresh();
        } else if (onPage) {
            onPage(page);
        }
    });
    return hotspot;
}

std::vector<Item*> SheetView::tabStops()
{
    // In the order the sheet made them: cards and discs keep one order wherever they are moved.
    std::vector<Item*> stops = controls;
    std::erase_if(stops, [](Item* control) { return !control->focusTarget(); });
    return stops;
}

void SheetView::focusNextWaiting(const Item* member)
{
    std::vector<Item*> members = tabStops();
    std::erase_if(members, [member](const Item* each) {
        return each->keyGroup() != member->keyGroup() || each->parentItem() != member->parentItem();
    });
    const auto at = std::ranges::find(members, member);
    if (at == members.end())
        return;
    std::ranges::rotate(members, at);
    if (const auto next = std::ranges::find_if(members, [](const Item* each) { return !each->isPlaced(); });
        next != members.end())
        (*next)->focusTarget()->setFocus(Qt::TabFocusReason);
}

void SheetView::draw(QPainter& painter)
{
    drawBlock(painter, block);
}

} // namespace mp::ui
