#pragma once

#include "ui/canvas.h"
#include "ui/clock.h"

#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace mp::test {

// Clicks and types in a window through real input events, and drives its standing clock.
// A path names an item through any of its ancestors, as in "loginscreen.username". Each function throws when there is
// no such item; where several match, one that the user can reach is preferred.
class User
{
public:
    explicit User(ui::Canvas& canvas);

    ui::Item* find(const QString& path) const;
    template <class Kind>
    Kind* find(const QString& path) const
    {
        return &dynamic_cast<Kind&>(*find(path));
    }
    // The row of a list that shows those words, scrolled into view.
    ui::Item* row(const QString& listPath, const QString& words) const;
    // The words of every row of a list.
    QStringList rows(const QString& listPath) const;

    // Whether the item exists and is on the canvas, visible and not faded out.
    bool sees(const QString& path) const;
    QString text(const QString& path) const { return find(path)->text(); }

    void click(const ui::Item* item);
    void click(const QString& path) { click(find(path)); }
    // The second click of a double click, on whatever now stands at that place.
    void clickAgain(QPointF at);
    // Clicks the box and types over what it holds.
    void type(const QString& path, const QString& text);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void drag(QPointF from, QPointF to);
    void turnWheel(const ui::Item* over, int notchesDown);

    void wait(int milliseconds);
    // Runs the clock until nothing is moving.
    void settle();
    // Delivers events, such as replies, until the condition holds. The clock stands still. False after ten seconds.
    bool waitFor(const std::function<bool()>& condition);

    // Writes NAME.png to the folder that SCREENSHOTS names, when it is set.
    void screenshot(const QString& name) const;

    ui::Canvas& canvas;
};

} // namespace mp::test
