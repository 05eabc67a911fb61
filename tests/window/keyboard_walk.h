#pragma once

#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/scroll_pane.h"
#include "ui/text_box.h"

#include <QGraphicsScene>
#include <QTest>

namespace mp::test {

// A window test driven by the keyboard: where the keyboard is, and the keys pressed, counted.
template <class Fixture>
class KeyboardWalk : public Fixture
{
protected:
    ui::Item* focused() const
    {
        for (QGraphicsItem* each = this->app.canvas.scene()->focusItem(); each; each = each->parentItem())
            if (auto* item = dynamic_cast<ui::Item*>(each))
                return item;
        return nullptr;
    }
    QString focusName() const { return focused() ? focused()->objectName() : "(nothing)"; }
    // Every control, and a pane that is a stop itself, shows the ring while it has the keyboard from a key; a box
    // whenever it has the keyboard.
    bool showsRing() const
    {
        const auto* control = dynamic_cast<const ui::Pressable*>(focused());
        const auto* pane = dynamic_cast<const ui::ScrollPane*>(focused());
        return (control && control->showsFocus()) || (pane && pane->showsFocus()) ||
               dynamic_cast<const ui::TextBox*>(focused());
    }

    // Types the school, the user and the password into the boxes as they come, and presses Enter.
    void signInByKeys(const QString& userid)
    {
        typeKeys("DEMO");
        key(Qt::Key_Tab);
        typeKeys(userid);
        key(Qt::Key_Tab);
        typeKeys(Fixture::passwordOf(userid));
        key(Qt::Key_Return);
    }

    // Presses Tab until the condition holds, up to 60 times. False if it never does.
    bool tabTo(const std::function<bool()>& done)
    {
        for (int n = 0; n < 60 && !done(); ++n)
            key(Qt::Key_Tab);
        return done();
    }
    bool tabTo(const ui::Item* item)
    {
        return tabTo([this, item] { return focused() == item; });
    }

    // Gives the control the keyboard by keys: Tab to it, or in a list, Tab into the list, the arrows to its row and
    // along it.
    void reachByKeys(const ui::Item* target)
    {
        auto* list = dynamic_cast<ui::List*>(ui::ScrollPane::around(target));
        if (!list || !list->rowOf(target)) {
            ASSERT_TRUE(tabTo(target)) << target->objectName().toStdString();
            return;
        }
        const QString words = list->rowOf(target)->text();
        const QString name = target->objectName();
        ASSERT_TRUE(tabTo([&] { return focused() && ui::ScrollPane::around(focused()) == list; }))
            << words.toStdString();
        // Up, then down; Home would move the cursor of a box.
        for (int n = 0; n < list->count() && list->rowOf(focused())->text() != words; ++n)
            key(Qt::Key_Up);
        for (int n = 0; n < list->count() && list->rowOf(focused())->text() != words; ++n)
            key(Qt::Key_Down);
        // A box keeps Left and Right, and Shift and Tab goes back along its row.
        for (const Qt::Key along : {Qt::Key_Right, Qt::Key_Left})
            for (int n = 0; n < 6 && focusName() != name; ++n)
                key(dynamic_cast<const ui::TextBox*>(focused()) && along == Qt::Key_Left ? Qt::Key_Tab : along,
                    dynamic_cast<const ui::TextBox*>(focused()) && along == Qt::Key_Left ? Qt::ShiftModifier
                                                                                         : Qt::NoModifier);
        ASSERT_EQ(list->rowOf(focused())->text(), words);
        ASSERT_EQ(focusName(), name);
    }

    void key(Qt::Key which, Qt::KeyboardModifiers modifiers = {})
    {
        this->user.press(which, modifiers);
        ++presses;
        this->finish();
    }
    void typeKeys(const QString& text)
    {
        QTest::keyClicks(&this->app.canvas, text);
        presses += static_cast<int>(text.size());
        this->finish();
    }

    int presses = 0;
};

} // namespace mp::test
