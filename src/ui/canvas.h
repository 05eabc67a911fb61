#pragma once

#include "ui/item.h"

#include <QGraphicsView>
#include <QPointer>

namespace mp::ui {

class Animator;
class Clock;

// The window: 800 by 800, clipped, and scaled evenly to whatever size it is given.
class Canvas : public QGraphicsView
{
public:
    explicit Canvas(Clock& clock);
    ~Canvas() override;

    // The parent of every screen, and so the one stacking order.
    Item* root() const { return rootItem; }
    // The root's parent, for what fills the window. Nothing clips it; its area is the canvas and any margins round it.
    Item* wholeWindow() const { return windowItem; }
    QRectF windowArea() const;
    Clock& clock() const { return ownClock; }
    Animator& animator() const { return *ownAnimator; }

    // While an item is modal, pointer and keyboard reach nothing outside it. The one made modal last holds.
    void setModal(Item* item, bool on);
    bool isBlocked(const QGraphicsItem* item) const;
    // Whether the user can see the item and get at it: not parked, faded out, disabled, covered or blocked.
    bool isReachable(const Item* item) const;
    // Whether the item is sliding or fading into a place where it will be on show, as a button that comes in.
    bool isArriving(const Item* item) const;

    // Whether the latest press was the second of a double click, on whatever item the first one fell.
    bool isSecondClick() const { return secondClick; }

    void dropFocus();
    // A dialog or a panel that opens over what is on show takes the keyboard on the control given (its first input,
    // or its default button where it has none), with the ring shown, and keeps the control that had the keyboard, or
    // had it last before nothing did.
    void openDialog(Item* dialog, Item* first);
    // Closed, the dialog gives the keyboard back to that control, with its ring if it came by a key, while it is still
    // on show, and while the keyboard is in the dialog or nowhere.
    void closeDialog(Item* dialog);
    // A screen that comes in over another keeps the control that opened it, as a dialog does, but leaves the keyboard
    // where it is. `closeDialog`, once the screen has gone by its way back, gives the keyboard back to that control.
    void openScreen(Item* screen);
    // Tab enters the member's key group by it from now on, until another member has had the keyboard.
    void enterGroupBy(Item* member);
    // Hears every key first, unless something is modal. It answers true to keep the key from the focused control.
    std::function<bool(const QKeyEvent&)> onKeyDown;
    // Runs the action whenever the window has changed size, for what lies over the canvas.
    void whenResized(Action action) { resizeActions.push_back(std::move(action)); }

    // The canvas as a picture of that many pixels a side.
    QImage picture(int size = 800) const;

protected:
    bool event(QEvent* event) override;
    // Hears Escape wherever it is pressed in the window, a page's view included.
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& area) override;

private:
    Item* focusedItem() const;
    void keepOpener(Item* dialog);
    // The topmost item at that point that would take a click.
    Item* targetAt(QPointF scenePoint) const;
    void moveFocus(bool forwards, const Item* from);
    // Gives the stop the keyboard, as Tab or Shift and Tab would, and scrolls it into view.
    void giveKeyboard(Item* stop, bool forwards);
    // Tells the topmost item that can be reached and has an action for Escape. False if there is none.
    bool escape();
    // Moves the keyboard within the focused control's key group, for an arrow, Home or End. False for any other key.
    bool moveInGroup(int key);
    // The stops that can be reached, each key group but one of its members: the one that has the keyboard, else the
    // one that had it last, else the first one met.
    std::vector<Item*> reachableStops(bool forwards);

    Clock& ownClock;
    std::unique_ptr<Animator> ownAnimator;
    QGraphicsScene stage;
    Item* windowItem;
    Item* rootItem;
    std::vector<Action> resizeActions;
    std::vector<QPointer<Item>> modals;
    std::vector<QPointer<Item>> lastInGroup; // the member of each key group that last had the keyboard
    struct Opener {
        QPointer<Item> control;
        bool byKey = false;
    };
    Opener holder;                                          // the control that has the keyboard
    Opener lastHolder;                                      // the control that had the keyboard until nothing had it
    std::vector<std::pair<QPointer<Item>, Opener>> openers; // of each dialog on show
    bool secondClick = false;
};

} // namespace mp::ui
