#pragma once

#include "ui/button.h"
#include "ui/canvas.h"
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
    // Every control shows the ring while it has the keyboard from a key; a box whenever it has the keyboard.
    bool showsRing() const
    {
        const auto* control = dynamic_cast<const ui::Pressable*>(focused());
        return (control && control->showsFocus()) || dynamic_cast<const ui::TextBox*>(focused());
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
