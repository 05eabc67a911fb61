/*
 * Finds items by dotted path and acts on them by sending Qt mouse, key and wheel events to the
 * canvas or its viewport. Positions start as scene points and are mapped to viewport pixels, so
 * they hold at whatever scale the canvas is shown. Each input ends by delivering pending events,
 * so a test can check the outcome on its next line. Animation time moves only in wait and settle,
 * which advance the canvas's clock, while waitFor spends real time.
 */
#include "support/user.h"

#include "ui/animator.h"
#include "ui/scroll_pane.h"

#include <QDir>
#include <QTest>

namespace mp::test {
namespace {

// Walks the tree depth first and uses up one name at each match, so "a.c" also finds a c that lies
// deeper, as in a > b > c. Below an item that matches the last name the search goes on with that
// name, so nested namesakes are found too. The parent passed in is not itself tested.
void collect(ui::Item* parent, const QStringList& names, std::vector<ui::Item*>& found)
{
    for (ui::Item* child : parent->children()) {
        const bool matches = child->objectName() == names.first();
        if (matches && names.size() == 1)
            found.push_back(child);
        collect(child, matches && names.size() > 1 ? names.mid(1) : names, found);
    }
}

std::vector<ui::Item*> matching(const ui::Canvas& canvas, const QString& path)
{
    std::vector<ui::Item*> found;
    collect(canvas.wholeWindow(), path.split('.'), found);
    return found;
}

QPointF middleOf(const ui::Item* item)
{
    return item->mapToScene(item->rect().center());
}

void deliverEvents()
{
    QCoreApplication::processEvents();
    // processEvents leaves objects given to deleteLater in place until control returns to the
    // event loop, which does not happen in the middle of a test, so their deletion is asked for
    // here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

User::User(ui::Canvas& canvas) : canvas(canvas)
{
    canvas.resize(800, 800);
    canvas.show();
    canvas.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&canvas));
}

ui::Item* User::find(const QString& path) const
{
    const std::vector<ui::Item*> found = matching(canvas, path);
    if (found.empty())
        throw std::runtime_error("there is no item " + path.toStdString());
    const auto reachable = std::ranges::find_if(found, [this](ui::Item* item) { return canvas.isReachable(item); });
    // With none reachable the first in tree order is returned, so a test can still read a covered
    // item or click where it stands.
    return reachable == found.end() ? found.front() : *reachable;
}

// Leaves the list scrolled to the row it found, unlike rows(), which puts the position back.
ui::Item* User::row(const QString& listPath, const QString& words) const
{
    auto* list = find<ui::List>(listPath);
    for (int index = 0; index < list->count(); ++index)
        if (ui::Item* each = list->showRow(index); each->text() == words)
            return each;
    throw std::runtime_error("there is no row " + words.toStdString());
}

QStringList User::rows(const QString& listPath) const
{
    auto* list = find<ui::List>(listPath);
    const double position = list->position();
    QStringList words;
    for (int index = 0; index < list->count(); ++index)
        words.append(list->showRow(index)->text());
    list->scrollTo(position);
    return words;
}

bool User::sees(const QString& path) const
{
    return std::ranges::any_of(matching(canvas, path), [this](const ui::Item* item) {
        // An item parked outside the root fails the last condition. One covered by another item
        // still counts as seen.
        return item->isVisible() && item->effectiveOpacity() > 0.01 && canvas.root()->contains(middleOf(item));
    });
}

void User::click(const ui::Item* item)
{
    // Scrolling comes first because it moves the item, and its middle is worked out afterwards.
    if (ui::ScrollPane* pane = ui::ScrollPane::around(item))
        pane->reveal(item);
    QTest::mouseClick(canvas.viewport(), Qt::LeftButton, {}, canvas.mapFromScene(middleOf(item)));
    deliverEvents();
}

void User::clickAgain(QPointF at)
{
    const QPoint point = canvas.mapFromScene(at);
    // Qt reports the second press of a double click as a double-click event in place of a press,
    // then a release with no button held. The first click is left to an earlier call.
    for (const auto& [type, held] : {std::pair(QEvent::MouseButtonDblClick, Qt::LeftButton),
                                     std::pair(QEvent::MouseButtonRelease, Qt::NoButton)}) {
        QMouseEvent event(type, point, canvas.viewport()->mapToGlobal(point), Qt::LeftButton, held, {});
        QCoreApplication::sendEvent(canvas.viewport(), &event);
    }
    deliverEvents();
}

void User::type(const QString& path, const QString& text)
{
    click(path);
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Backspace);
    // Keys go to the canvas, which hands them to the item with the focus; the click above is what
    // puts it on the box.
    QTest::keyClicks(&canvas, text);
    deliverEvents();
}

void User::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&canvas, key, modifiers);
    deliverEvents();
}

void User::drag(QPointF from, QPointF to)
{
    QWidget* viewport = canvas.viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, canvas.mapFromScene(from));
    // With both ends alike the moves cover no distance, which makes this a click at an exact
    // point.
    for (const QPointF step : {(from + to) / 2, to}) {
        const QPoint at = canvas.mapFromScene(step);
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(viewport, &move);
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, canvas.mapFromScene(to));
    deliverEvents();
}

void User::turnWheel(const ui::Item* over, int notchesDown)
{
    const QPoint at = canvas.mapFromScene(middleOf(over));
    // Qt counts 120 units to a wheel notch, and a negative y turns towards the user.
    QWheelEvent wheel(at, canvas.viewport()->mapToGlobal(at), {}, {0, -120 * notchesDown}, {}, {}, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(canvas.viewport(), &wheel);
    deliverEvents();
}

void User::wait(int milliseconds)
{
    canvas.clock().advance(milliseconds);
    deliverEvents();
}

void User::settle()
{
    // The limit, 80 seconds of clock time, keeps a motion that never ends from hanging the test;
    // reaching it raises no failure here.
    for (int frames = 0; frames < 5000 && !canvas.animator().isIdle(); ++frames)
        canvas.clock().advance(16);
    deliverEvents();
}

bool User::waitFor(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 10'000);
}

void User::screenshot(const QString& name) const
{
    if (const QString folder = qEnvironmentVariable("SCREENSHOTS"); !folder.isEmpty() && QDir().mkpath(folder))
        canvas.grab().save(QDir(folder).filePath(name + ".png"));
}

} // namespace mp::test
