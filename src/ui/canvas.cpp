#include "ui/canvas.h"

#include "ui/animator.h"
#include "ui/button.h"
#include "ui/scroll_pane.h"
#include "ui/text_box.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineF>
#include <algorithm>
#include <cmath>
#include <limits>

namespace mp::ui {
namespace {

constexpr QRectF wholeCanvas(0, 0, theme::canvasSize, theme::canvasSize);
constexpr int minimumSide = 600;

bool isWithin(const QGraphicsItem* item, const QGraphicsItem* ancestor)
{
    return item && (item == ancestor || ancestor->isAncestorOf(item));
}

// The member of a key group that holds the item: the item itself, or its nearest ancestor that is one.
Item* groupMember(QGraphicsItem* item)
{
    for (QGraphicsItem* each = item; each; each = each->parentItem())
        if (auto* member = dynamic_cast<Item*>(each); member && !member->keyGroup().isEmpty())
            return member;
    return nullptr;
}

// Whether the item's middle lies inside the pane that scrolls it, if there is one.
bool isInView(const Item* item)
{
    const ScrollPane* pane = ScrollPane::around(item);
    return !pane || pane->mapRectToScene(pane->rect()).contains(item->sceneBoundingRect().center());
}

bool inOneGroup(const Item* a, const Item* b)
{
    return a && b && a->parentItem() == b->parentItem() && a->keyGroup() == b->keyGroup();
}

// Whether the stop belongs to a screen's content: neither to a heading, such as the menu bar, nor to what is read
// last, such as the footer.
bool isContent(const Item* stop)
{
    for (const QGraphicsItem* each = stop; each; each = each->parentItem())
        if (const auto* item = dynamic_cast<const Item*>(each); item && (item->heading || item->tabsLast))
            return false;
    return true;
}

// The item's ancestor that stands directly under the parent given, as a screen under the root.
Item* screenOf(Item* item, const Item* parent)
{
    for (QGraphicsItem* each = item; each; each = each->parentItem())
        if (each->parentItem() == parent || !each->parentItem())
            return dynamic_cast<Item*>(each);
    return nullptr;
}

bool isInList(const Item* stop)
{
    return dynamic_cast<const List*>(ScrollPane::around(stop)) != nullptr;
}

// The stop by which Tab enters the stop's row, where it lies in a list.
Item* entryOf(Item* stop)
{
    if (auto* list = dynamic_cast<List*>(ScrollPane::around(stop)))
        if (Item* row = list->rowOf(stop))
            return list->entryStop(row, stop, true);
    return stop;
}

// The bar of buttons that bring content in below them that holds the control, if one does.
const Item* barOf(const Item* control)
{
    for (const QGraphicsItem* each = control; each; each = each->parentItem())
        if (const auto* item = dynamic_cast<const Item*>(each); item && item->bringsContent)
            return item;
    return nullptr;
}

} // namespace

Canvas::Canvas(Clock& clock)
    : ownClock(clock), ownAnimator(std::make_unique<Animator>(clock)), stage(wholeCanvas),
      windowItem(new Item(nullptr, {})), rootItem(new Item(windowItem, {}, wholeCanvas))
{
    // Whole screens move at once, which an index would only slow down.
    stage.setItemIndexMethod(QGraphicsScene::NoIndex);
    rootItem->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    stage.addItem(windowItem);
    connect(&stage, &QGraphicsScene::focusItemChanged, this,
            [this](QGraphicsItem* now, QGraphicsItem* old, Qt::FocusReason reason) {
                // A box whose line was given the keyboard before the window was shown is never told that it lost it, so
                // both are drawn again here, whatever they were told.
                for (QGraphicsItem* each : {now, old})
                    if (each)
                        (each->parentItem() ? each->parentItem() : each)->update();
                if (!now) {
                    lastHolder = std::exchange(holder, {});
                    passOnLater();
                } else {
                    Item* item = focusedItem();
                    holder = {item, reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason};
                    // A control that is shown again has the keyboard back from the scene itself, as a bar put away
                    // and brought back within one key's work, and keeps its ring.
                    if (auto* control = dynamic_cast<Pressable*>(item);
                        control && keyLed && !holder.byKey && reason == Qt::OtherFocusReason &&
                        lastHolder.control == item && lastHolder.byKey) {
                        control->takeFocus();
                        holder.byKey = true;
                    }
                    if (item)
                        lastPlace = placeOf(item);
                }
                if (Item* member = groupMember(now))
                    enterGroupBy(member);
            });
    ownAnimator->onMotionEnded = [this] { passOnLater(); };
    setScene(&stage);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    setViewportUpdateMode(BoundingRectViewportUpdate);
    // Body text is 16 canvas pixels, and stays at 12 or more on the screen.
    setMinimumSize(minimumSide, minimumSide);
    qApp->installEventFilter(this);
    resize(wholeCanvas.size().toSize());
}

Canvas::~Canvas()
{
    stage.clear();
}

QRectF Canvas::windowArea() const
{
    return viewportTransform().inverted().mapRect(QRectF(viewport()->rect()));
}

void Canvas::setModal(Item* item, bool on)
{
    std::erase_if(modals, [item](const QPointer<Item>& each) { return !each || each == item; });
    if (on)
        modals.emplace_back(item);
    if (stage.focusItem() && isBlocked(stage.focusItem()))
        dropFocus();
    passOnLater();
}

bool Canvas::isBlocked(const QGraphicsItem* item) const
{
    const auto top = std::find_if(modals.rbegin(), modals.rend(), [](const auto& each) { return !each.isNull(); });
    return top != modals.rend() && !isWithin(item, *top);
}

bool Canvas::isReachable(const Item* item) const
{
    if (!item->isVisible() || !item->isEnabled() || item->effectiveOpacity() < 0.01 || isBlocked(item))
        return false;
    // What is scrolled out of a pane is as reachable as the pane.
    const Item* pane = ScrollPane::around(item);
    const Item* seen = pane ? pane : item;
    const QPointF middle = seen->mapToScene(seen->rect().center());
    if (!(isWithin(item, rootItem) ? wholeCanvas : windowArea()).contains(middle))
        return false;
    for (const QGraphicsItem* above : stage.items(middle)) {
        if (isWithin(above, seen))
            return true;
        if (const auto* cover = dynamic_cast<const Item*>(above); cover && cover->isMouseTarget())
            return cover->isAncestorOf(seen);
    }
    return true;
}

bool Canvas::isArriving(const Item* item) const
{
    if (!item->isVisible() || !item->isEnabled() || isBlocked(item))
        return false;
    for (const QGraphicsItem* each = item; each; each = each->parentItem()) {
        const auto* mover = dynamic_cast<const Item*>(each);
        const auto destination = mover ? ownAnimator->destination(mover) : std::nullopt;
        if (!destination)
            continue;
        const auto& [place, alpha] = *destination;
        if (alpha < 0.01 || (alpha == mover->alpha() && item->effectiveOpacity() < 0.01))
            return false;
        const Item* pane = ScrollPane::around(item);
        const Item* seen = pane ? pane : item;
        const QPointF shift =
            mover->parentItem() ? mover->parentItem()->mapToScene(place) - mover->parentItem()->mapToScene(mover->pos())
                                : place - mover->pos();
        return wholeCanvas.contains(seen->mapToScene(seen->rect().center()) + shift);
    }
    return false;
}

Canvas::Place Canvas::placeOf(Item* control) const
{
    return {control, screenOf(control, rootItem), control->objectName(), control->sceneBoundingRect().center(),
            isInList(control)};
}

void Canvas::enterGroupBy(Item* member)
{
    std::erase_if(lastInGroup, [member](const QPointer<Item>& each) { return !each || inOneGroup(each, member); });
    lastInGroup.emplace_back(member);
}

void Canvas::dropFocus()
{
    stage.setFocusItem(nullptr);
}

void Canvas::keepOpener(Item* dialog)
{
    const Item* now = focusedItem();
    if (!isWithin(now, dialog)) {
        std::erase_if(openers, [dialog](const auto& each) { return !each.first || each.first == dialog; });
        openers.emplace_back(dialog, now ? holder : lastHolder);
    }
}

void Canvas::openScreen(Item* screen)
{
    keepOpener(screen);
}

void Canvas::openDialog(Item* dialog, Item* first)
{
    keepOpener(dialog);
    QGraphicsItem* target = first ? first->focusTarget() : nullptr;
    if (target)
        target->setFocus(Qt::TabFocusReason);
    // As a video that has failed, whose buttons are disabled.
    if (!target || stage.focusItem() != target)
        dialog->focusFirstStop();
}

void Canvas::closeDialog(Item* dialog)
{
    const auto entry = std::ranges::find_if(openers, [dialog](const auto& each) { return each.first == dialog; });
    if (entry == openers.end())
        return;
    const Opener opener = entry->second;
    openers.erase(entry);
    const Item* now = focusedItem();
    // What the keyboard passed on to only stood in for the opener.
    if (now && !isWithin(now, dialog) && now != passedOn)
        return;
    QGraphicsItem* target = opener.control ? opener.control->focusTarget() : nullptr;
    if (target && opener.control->isVisible() && opener.control->isEnabled() && !isBlocked(target)) {
        target->setFocus(opener.byKey ? Qt::TabFocusReason : Qt::OtherFocusReason);
        passedOnForNow = false;
        if (ScrollPane* pane = ScrollPane::around(opener.control))
            pane->reveal(opener.control);
    } else if (now)
        dropFocus();
}

void Canvas::openWindow(QDialog* window)
{
    const Opener opener = focusedItem() ? holder : lastHolder;
    const Place place = lastPlace;
    connect(window, &QDialog::finished, this, [this, opener, place] {
        afterWindow = [this, opener, place] {
            if (opener.control && opener.control->focusTarget() && isReachable(opener.control)) {
                opener.control->focusTarget()->setFocus(opener.byKey ? Qt::TabFocusReason : Qt::OtherFocusReason);
                // The scene may have given it the keyboard back itself, with no ring.
                if (auto* control = dynamic_cast<Pressable*>(opener.control.data()); control && opener.byKey)
                    control->takeFocus();
                return;
            }
            // As a row made again while the window was open.
            lastPlace = place;
            keyLed = opener.byKey;
            dropFocus();
            passFocusOn();
        };
        activateWindow();
        setFocus(Qt::ActiveWindowFocusReason);
        // Once the window has the keyboard again; it may have kept it all along.
        if (hasFocus())
            std::exchange(afterWindow, {})();
    });
    window->open();
}

void Canvas::focusInEvent(QFocusEvent* event)
{
    QGraphicsView::focusInEvent(event);
    if (afterWindow)
        std::exchange(afterWindow, {})();
}

QImage Canvas::picture(int size) const
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(theme::colour(Ink::Desk));
    QPainter painter(&image);
    painter.setRenderHints(renderHints());
    scene()->render(&painter, image.rect(), wholeCanvas);
    return image;
}

Item* Canvas::focusedItem() const
{
    for (QGraphicsItem* each = stage.focusItem(); each; each = each->parentItem())
        if (auto* item = dynamic_cast<Item*>(each))
            return item;
    return nullptr;
}

Item* Canvas::targetAt(QPointF scenePoint) const
{
    for (QGraphicsItem* each : stage.items(scenePoint))
        if (auto* item = dynamic_cast<Item*>(each); item && (item->isMouseTarget() || item->focusTarget()))
            return item;
    return nullptr;
}

std::vector<Item*> Canvas::reachableStops(bool forwards)
{
    std::vector<Item*> stops = windowItem->tabStops();
    // A control that is coming in can be tabbed to as soon as it shows, not only once it stands still.
    std::erase_if(stops, [this](const Item* stop) { return !isReachable(stop) && !isArriving(stop); });
    // A panel that holds the Tab keeps it among its own controls while any of them can be reached.
    const auto holding = [](const Item* stop) -> const Item* {
        for (const QGraphicsItem* each = stop; each; each = each->parentItem())
            if (const auto* item = dynamic_cast<const Item*>(each); item && item->holdsTab)
                return item;
        return nullptr;
    };
    if (const auto held = std::ranges::find_if(stops, holding); held != stops.end()) {
        const Item* panel = holding(*held);
        std::erase_if(stops, [&](const Item* stop) { return !isWithin(stop, panel); });
    }
    if (!forwards)
        std::ranges::reverse(stops);

    Item* focused = groupMember(stage.focusItem());
    std::vector<Item*> chosen; // one member of each group met so far
    std::vector<Item*> kept;
    for (Item* stop : stops) {
        Item* member = groupMember(stop);
        if (!member) {
            kept.push_back(stop);
            continue;
        }
        auto pick = std::ranges::find_if(chosen, [member](const Item* each) { return inOneGroup(each, member); });
        if (pick == chosen.end()) {
            const auto remembered = [&]() -> Item* {
                if (inOneGroup(focused, member))
                    return focused;
                for (const QPointer<Item>& last : lastInGroup)
                    if (inOneGroup(last, member) &&
                        std::ranges::any_of(stops, [&](Item* each) { return groupMember(each) == last; }))
                        return last;
                // Of rows in a pane, the first in view rather than the one kept just above it.
                for (Item* each : stops)
                    if (Item* other = groupMember(each); inOneGroup(other, member) && isInView(each))
                        return other;
                return member;
            };
            pick = chosen.insert(chosen.end(), remembered());
        }
        if (*pick == member)
            kept.push_back(stop);
    }
    return kept;
}

void Canvas::moveFocus(bool forwards, const Item* from)
{
    // A bar's button pressed by the pointer keeps the keyboard, and Tab from it goes into what it brought.
    if (const QPointer<Item> button = std::exchange(clicked, nullptr); forwards && from && from == button) {
        std::vector<Item*> stops = reachableStops(true);
        std::erase_if(stops, [](const Item* stop) { return !isContent(stop); });
        if (Item* brought = broughtByBar(button, cameSince(stops, orderBeforeClick)))
            return giveKeyboard(entryOf(brought), forwards);
    }
    // In a sheet's column of boxes, Tab goes from row to row.
    List* list = from ? dynamic_cast<List*>(ScrollPane::around(from)) : nullptr;
    if (Item* row = list ? list->rowOf(from) : nullptr)
        if (Item* next = list->tabFrom(row, from, forwards))
            return giveKeyboard(next, forwards);

    std::vector<Item*> stops = reachableStops(forwards);
    if (const auto current = std::ranges::find(stops, from); current != stops.end())
        std::ranges::rotate(stops, std::next(current));
    else if (const auto content = std::ranges::find_if(stops, isContent); forwards && content != stops.end())
        // Nothing has the keyboard, as on a new screen: the first Tab goes to the content.
        std::ranges::rotate(stops, content);
    if (stops.empty())
        return;
    Item* next = stops.front();
    if (auto* into = dynamic_cast<List*>(ScrollPane::around(next)); into && into != list)
        if (Item* row = into->rowOf(next))
            next = into->entryStop(row, next, forwards);
    giveKeyboard(next, forwards);
}

void Canvas::passOnLater()
{
    if (keyLed && !std::exchange(passOnQueued, true))
        QMetaObject::invokeMethod(
            this,
            [this] {
                passOnQueued = false;
                passFocusOn();
            },
            Qt::QueuedConnection);
}

void Canvas::passFocusOn()
{
    // A page or a window of its own, such as a file dialog, may have the keyboard.
    if (const QWidget* widget = QApplication::focusWidget();
        !keyLed || (widget && widget != this && widget != viewport() && widget->isVisible()))
        return;
    const Item* focused = focusedItem();
    // A control that is covered for now, as by a dialog still on its way out, may be uncovered once all stands still.
    if (focused && !isReachable(focused) && !isArriving(focused) && !ownAnimator->isIdle())
        return;
    const bool settled = focused && (isReachable(focused) || isArriving(focused));
    // What the keyboard fell back on while the key's work went on, as while a list was fetched, it leaves for what
    // that work brings.
    const bool standingIn = settled && focused == passedOn && passedOnForNow;
    // A form that the key opened takes the keyboard from the button that opened it.
    // So does what a bar's button brings in below it.
    if (settled && !standingIn && (focused != keyHolder || dynamic_cast<const TextBox*>(focused) || !takesFromHolder()))
        return;
    bool forNow = false;
    Item* next = successor(forNow);
    if (!next || next == focused || (standingIn && forNow))
        return;
    const Place from = lastPlace;
    giveKeyboard(entryOf(next), true);
    passedOn = focusedItem();
    passedOnForNow = forNow;
    // What stands in keeps the place of what it stands in for.
    if (forNow)
        lastPlace = from;
}

std::vector<Item*> Canvas::cameSince(const std::vector<Item*>& stops, const std::vector<QPointer<Item>>& before)
{
    std::vector<Item*> come;
    std::ranges::copy_if(stops, std::back_inserter(come), [&before](const Item* stop) {
        return std::ranges::none_of(before, [stop](const QPointer<Item>& each) { return each == stop; });
    });
    return come;
}

std::vector<Item*> Canvas::cameSinceKey(const std::vector<Item*>& stops) const
{
    return cameSince(stops, orderBeforeKey);
}

std::vector<QPointer<Item>> Canvas::stopsWithinReach() const
{
    std::vector<QPointer<Item>> order;
    for (Item* stop : windowItem->tabStops())
        if (isReachable(stop) || isArriving(stop))
            order.emplace_back(stop);
    return order;
}

Item* Canvas::firstBoxOfForm(const std::vector<Item*>& come)
{
    // A list with a box to search it is no form.
    if (std::ranges::any_of(come, isInList))
        return nullptr;
    const auto box = std::ranges::find_if(come, [](Item* stop) { return dynamic_cast<TextBox*>(stop) != nullptr; });
    return box != come.end() ? *box : nullptr;
}

Item* Canvas::broughtByBar(const Item* button, const std::vector<Item*>& come)
{
    const Item* bar = barOf(button);
    if (!bar)
        return nullptr;
    std::vector<Item*> brought;
    std::ranges::copy_if(come, std::back_inserter(brought), [bar](const Item* stop) { return !isWithin(stop, bar); });
    // A box, as a form's first or a search over a list, or a list's first row.
    if (const auto entry = std::ranges::find_if(
            brought, [](Item* stop) { return dynamic_cast<TextBox*>(stop) != nullptr || isInList(stop); });
        entry != brought.end())
        return *entry;
    const auto first = std::ranges::find_if(brought, [](const Item* stop) { return !stop->onEscape; });
    return first != brought.end() ? *first : nullptr;
}

Item* Canvas::takerFromHolder(const std::vector<Item*>& come) const
{
    if (Item* box = firstBoxOfForm(come))
        return box;
    return broughtByBar(keyHolder, come);
}

bool Canvas::takesFromHolder()
{
    std::vector<Item*> stops = reachableStops(true);
    std::erase_if(stops, [](const Item* stop) { return !isContent(stop); });
    return takerFromHolder(cameSinceKey(stops)) != nullptr;
}

Item* Canvas::successor(bool& forNow)
{
    std::vector<Item*> within; // every member of every group
    for (Item* stop : windowItem->tabStops())
        if (isContent(stop) && (isReachable(stop) || isArriving(stop)))
            within.push_back(stop);
    std::vector<Item*> stops = reachableStops(true);
    std::erase_if(stops, [](const Item* stop) { return !isContent(stop); });
    if (stops.empty())
        return nullptr;
    const std::vector<Item*> come = cameSinceKey(stops);
    if (Item* taker = takerFromHolder(come))
        return taker;
    if (Item* old = lastPlace.control; old && std::ranges::find(within, old) != within.end())
        return old;
    if (Item* replacement = replacementInScreen(within))
        return replacement;
    // A list chosen from gives the keyboard to the first row of the list that has come.
    if (const auto row = std::ranges::find_if(come, isInList); lastPlace.inList && row != come.end())
        return *row;
    // The control that opened a screen, once the screen has gone.
    for (const auto& [dialog, opener] : openers)
        if (dialog && dialog == lastPlace.screen && opener.control &&
            std::ranges::find(within, opener.control.data()) != within.end()) {
            // A screen may also be put away only to come back, as a list fetched again.
            forNow = true;
            return opener.control;
        }
    // A screen that has come in, by its first control short of its way back.
    if (const auto first = std::ranges::find_if(come, [](const Item* stop) { return !stop->onEscape; });
        first != come.end())
        return *first;
    forNow = come.empty();
    return come.empty() ? stops.front() : come.front();
}

Item* Canvas::replacementInScreen(const std::vector<Item*>& within) const
{
    const auto sameScreen = [&](Item* stop) {
        return stop && lastPlace.screen && std::ranges::find(within, stop) != within.end() &&
               screenOf(stop, rootItem) == lastPlace.screen;
    };
    // A control of the same name at its place, as in a list's row made again.
    if (const auto same = std::ranges::find_if(within,
                                               [&](Item* stop) {
                                                   return sameScreen(stop) && stop->objectName() == lastPlace.name &&
                                                          stop->sceneBoundingRect().contains(lastPlace.middle);
                                               });
        same != within.end())
        return *same;
    // In a list's row that stands at its place, made again, the next control of the row, else its first: a button
    // that has turned into a mark gives the keyboard to the next, a question in the row to its first answer.
    std::vector<Item*> inRow;
    std::ranges::copy_if(within, std::back_inserter(inRow), [&](Item* stop) {
        const auto* list = dynamic_cast<const List*>(ScrollPane::around(stop));
        const Item* row = list ? list->rowOf(stop) : nullptr;
        return row && sameScreen(stop) && row->sceneBoundingRect().contains(lastPlace.middle);
    });
    if (!inRow.empty()) {
        const auto after = std::ranges::find_if(inRow, [&](const Item* stop) {
            const QPointF middle = stop->sceneBoundingRect().center();
            return std::abs(middle.y() - lastPlace.middle.y()) < lineTolerance && middle.x() > lastPlace.middle.x();
        });
        return after != inRow.end() ? *after : inRow.front();
    }
    // The next control of its screen, else the one before, while the control itself is still there, but hidden.
    const auto at = std::ranges::find(orderBeforeKey, lastPlace.control);
    if (!lastPlace.control || at == orderBeforeKey.end())
        return nullptr;
    if (const auto after = std::find_if(std::next(at), orderBeforeKey.end(), sameScreen); after != orderBeforeKey.end())
        return *after;
    if (const auto before = std::find_if(std::make_reverse_iterator(at), orderBeforeKey.rend(), sameScreen);
        before != orderBeforeKey.rend())
        return *before;
    return nullptr;
}

void Canvas::giveKeyboard(Item* stop, bool forwards)
{
    stop->focusTarget()->setFocus(forwards ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    if (ScrollPane* pane = ScrollPane::around(stop))
        pane->reveal(stop);
}

bool Canvas::moveInGroup(int key)
{
    Item* member = groupMember(stage.focusItem());
    if (!member)
        return false;
    const bool back = key == Qt::Key_Up || key == Qt::Key_Left || key == Qt::Key_Home || key == Qt::Key_PageUp;
    const bool toEnd = key == Qt::Key_Home || key == Qt::Key_End;
    if (auto* list = dynamic_cast<List*>(ScrollPane::around(member)); list && member->parentItem() == list->content())
        return list->moveFocus(member, focusedItem(), key);
    if (key == Qt::Key_PageUp || key == Qt::Key_PageDown)
        return false;

    // Every member of the group in reading order, each by its first stop.
    std::vector<Item*> members;
    std::vector<Item*> firstStops;
    for (Item* stop : windowItem->tabStops())
        if (Item* each = groupMember(stop);
            inOneGroup(each, member) && isReachable(stop) && std::ranges::find(members, each) == members.end()) {
            members.push_back(each);
            firstStops.push_back(stop);
        }
    const auto at = std::ranges::find(members, member);
    if (at == members.end())
        return false;
    const auto index = static_cast<std::size_t>(std::distance(members.begin(), at));
    std::size_t target = toEnd  ? (back ? 0 : members.size() - 1)
                         : back ? (index == 0 ? 0 : index - 1)
                                : std::min(index + 1, members.size() - 1);
    // Home and End go to the ends of what still waits, while a card or disc does.
    if (toEnd) {
        std::vector<std::size_t> waiting;
        for (std::size_t n = 0; n < members.size(); ++n)
            if (!members[n]->isPlaced())
                waiting.push_back(n);
        if (!waiting.empty())
            target = back ? waiting.front() : waiting.back();
    }
    // Up and down go to the nearest member in the column above or below, and where the column holds none, to the
    // nearest on the nearest line, as from a short week of a month. Members a few pixels apart, such as loose cards,
    // stand on one line.
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        const QPointF from = member->sceneBoundingRect().center();
        const auto down = [&](std::size_t n) {
            return (members[n]->sceneBoundingRect().center().y() - from.y()) * (back ? -1 : 1);
        };
        const auto across = [&](std::size_t n) {
            return std::abs(members[n]->sceneBoundingRect().center().x() - from.x());
        };
        const auto nearestLine = [&](bool inColumn) {
            double line = std::numeric_limits<double>::infinity();
            for (std::size_t n = 0; n < members.size(); ++n)
                if (down(n) > member->height() / 2 && (!inColumn || across(n) < member->width() / 2))
                    line = std::min(line, down(n));
            return line;
        };
        double line = nearestLine(true);
        if (std::isinf(line))
            line = nearestLine(false);
        target = index;
        double nearest = std::numeric_limits<double>::infinity();
        for (std::size_t n = 0; n < members.size(); ++n)
            if (down(n) > member->height() / 2 && down(n) <= line + lineTolerance && across(n) < nearest) {
                nearest = across(n);
                target = n;
            }
    }
    // An arrow that would go past either end is the group's to follow, as a month's days go on into the next.
    auto* holder = dynamic_cast<Item*>(member->parentItem());
    if (!toEnd && target == index && holder && holder->onPastGroupEnd) {
        const auto handler = holder->onPastGroupEnd;
        handler(*member, key);
        return true;
    }
    firstStops[target]->focusTarget()->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}

bool Canvas::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            moveFocus(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier), focusedItem());
            return true;
        }
    }
    return QGraphicsView::event(event);
}

bool Canvas::escape()
{
    for (QGraphicsItem* each : stage.items(Qt::DescendingOrder))
        if (auto* item = dynamic_cast<Item*>(each); item && item->onEscape && isReachable(item)) {
            // A copy, since the action may replace itself.
            const Action action = item->onEscape;
            action();
            return true;
        }
    return false;
}

bool Canvas::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QGraphicsView::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || (widget != this && !isAncestorOf(widget)))
        return QGraphicsView::eventFilter(watched, event);
    // Once the key has done its work, the keyboard must still be somewhere within reach.
    keyLed = true;
    if ((widget == this || widget == viewport()) && !key->isAutoRepeat()) {
        keyHolder = focusedItem();
        if (keyHolder)
            lastPlace = placeOf(keyHolder);
        passedOnForNow = false;
        orderBeforeKey = stopsWithinReach();
        passOnLater();
    }
    if (key->key() == Qt::Key_Escape)
        return escape();
    // Tab in a widget over the canvas, such as a page, goes on from the item that stands for it.
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && widget != this && widget != viewport())
        for (Item* stop : windowItem->tabStops())
            if (QWidget* held = stop->keyboardWidget(); held && (held == widget || held->isAncestorOf(widget))) {
                setFocus(Qt::OtherFocusReason);
                moveFocus(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier), stop);
                return true;
            }
    return QGraphicsView::eventFilter(watched, event);
}

bool Canvas::viewportEvent(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
        keyLed = false;
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::Wheel) {
        secondClick = type == QEvent::MouseButtonDblClick;
        const QPoint point = static_cast<QSinglePointEvent*>(event)->position().toPoint();
        Item* target = targetAt(mapToScene(point));
        if (isBlocked(target))
            return true;
        if (type != QEvent::Wheel) {
            clicked = barOf(target) ? target : nullptr;
            if (clicked)
                orderBeforeClick = stopsWithinReach();
        }
    }
    return QGraphicsView::viewportEvent(event);
}

void Canvas::keyPressEvent(QKeyEvent* event)
{
    // What is still sliding into place keeps the keyboard, so that typing into a box that has just been given it
    // is not lost.
    const auto arriving = [](const QGraphicsItem* item) {
        for (; item; item = item->parentItem())
            if (const auto* each = dynamic_cast<const Item*>(item); each && each->isAnimating())
                return true;
        return false;
    };
    if (const Item* focused = focusedItem(); focused && !isReachable(focused) && !arriving(focused))
        dropFocus();
    // A copy, since the listener may replace itself.
    if (const auto listener = onKeyDown; listener && !isBlocked(nullptr) && listener(*event))
        return;
    static constexpr int moves[] = {Qt::Key_Up,   Qt::Key_Down, Qt::Key_Left,   Qt::Key_Right,
                                    Qt::Key_Home, Qt::Key_End,  Qt::Key_PageUp, Qt::Key_PageDown};
    const auto* box = dynamic_cast<const TextBox*>(focusedItem());
    // A box keeps the keys that move its cursor, but in a list, Up and Down and the pages go to the rows above and
    // below, and Enter, unless the box has its own use for it, goes on as Tab does.
    const int key = event->key();
    const auto* list = box ? dynamic_cast<const List*>(ScrollPane::around(box)) : nullptr;
    const bool inRow = list && list->rowOf(box);
    if (inRow && !box->onEnter && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        if (!event->isAutoRepeat())
            moveFocus(true, box);
        return;
    }
    const bool rowKey = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
    if ((!box || (inRow && rowKey)) && std::ranges::find(moves, key) != std::end(moves) && moveInGroup(key))
        return;
    QGraphicsView::keyPressEvent(event);
}

void Canvas::resizeEvent(QResizeEvent* event)
{
    const double scale = std::min(viewport()->width(), viewport()->height()) / theme::canvasSize;
    setTransform(QTransform::fromScale(scale, scale));
    QGraphicsView::resizeEvent(event);
    for (const Action& action : resizeActions)
        action();
}

void Canvas::drawBackground(QPainter* painter, const QRectF& area)
{
    painter->fillRect(area, theme::colour(Ink::Rule));
    painter->fillRect(area & wholeCanvas, theme::colour(Ink::Desk));
}

} // namespace mp::ui
