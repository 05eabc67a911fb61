#pragma once

#include "ui/item.h"

#include <QGraphicsView>

class QDialog;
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
    // on show, and while the keyboard is in the dialog, nowhere, or where it was passed on to meanwhile.
    void closeDialog(Item* dialog);
    // A screen that comes in over another keeps the control that opened it, as a dialog does, but leaves the keyboard
    // where it is. `closeDialog`, once the screen has gone by its way back, gives the keyboard back to that control.
    void openScreen(Item* screen);
    // Opens a window of its own over the canvas, such as a file dialog. Closed, it gives the window back the keyboard,
    // on the control that opened it, or on what has replaced it, with the ring where a key opened it.
    void openWindow(QDialog* window);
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
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& area) override;

private:
    Item* focusedItem() const;
    void keepOpener(Item* dialog);
    // The topmost item at that point that would take a click.
    Item* targetAt(QPointF scenePoint) const;
    void moveFocus(bool forwards, const Item* from);
    // After a key, once what it set going has run: where the keyboard has fallen to nothing, or stays on a control
    // that has gone out of reach, it passes on, with its ring (`successor`).
    void passOnLater();
    void passFocusOn();
    // What takes the keyboard from the control that had it: a form's first box where one has come, or what a bar's
    // button brought; else the control itself while it can be reached; else what replaced it, by its name at its
    // place, or in a row made again there; else the next control of its screen, or the one before; else, from a list,
    // the first row of a list that has come; else the first control that has come, short of a way back; else, for
    // now, the first control of the content. Never the menu bar.
    Item* successor(bool& forNow);
    // Of the stops within reach, what took the place of the control that had the keyboard, in its screen.
    Item* replacementInScreen(const std::vector<Item*>& within) const;
    // The stops given that could not be reached when the latest key came, or of those before.
    std::vector<Item*> cameSinceKey(const std::vector<Item*>& stops) const;
    static std::vector<Item*> cameSince(const std::vector<Item*>& stops, const std::vector<QPointer<Item>>& before);
    // The stops that can be reached or are arriving, members of key groups and all, in Tab order.
    std::vector<QPointer<Item>> stopsWithinReach() const;
    // Of the stops that have come, the first box, where they are a form: no list with a box to search it.
    static Item* firstBoxOfForm(const std::vector<Item*>& come);
    // Of the stops that have come, where the control that had the keyboard is a bar's button, the entry to what it
    // brought: its first box or list's first row, else its first control short of a way back.
    static Item* broughtByBar(const Item* button, const std::vector<Item*>& come);
    // What takes the keyboard from the control that had it, of the stops that have come: a form's first box, or
    // what a bar's button brought.
    Item* takerFromHolder(const std::vector<Item*>& come) const;
    bool takesFromHolder();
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
    Opener holder;     // the control that has the keyboard
    Opener lastHolder; // the control that had the keyboard until nothing had it
    // Where the keyboard last was, to find what takes the place of a control that has gone.
    struct Place {
        QPointer<Item> control;
        QPointer<Item> screen; // its ancestor among the root's children
        QString name;
        QPointF middle; // in the scene
        bool inList = false;
    };
    Place lastPlace;
    Place placeOf(Item* control) const;
    std::vector<QPointer<Item>> orderBeforeKey;   // the stops within reach when the latest key came, in Tab order
    QPointer<Item> keyHolder;                     // the control that had the keyboard then
    QPointer<Item> clicked;                       // a bar's button pressed by the pointer, until the next Tab
    std::vector<QPointer<Item>> orderBeforeClick; // the stops within reach when it was pressed
    bool keyLed = false;                          // whether the latest input was a key rather than the pointer
    bool passOnQueued = false;
    QPointer<Item> passedOn;                                // the control that the keyboard last passed on to
    bool passedOnForNow = false;                            // as nothing had come yet
    Action afterWindow;                                     // gives the keyboard back once the window has it again
    std::vector<std::pair<QPointer<Item>, Opener>> openers; // of each dialog on show
    bool secondClick = false;
};

} // namespace mp::ui
