#pragma once

#include "ui/button.h"

namespace mp::ui {

// The row of a list: a card with words on the left and a sign on the right. Buttons may be added as its children.
class Row : public Pressable
{
public:
    enum State {
        Plain,
        Unrated, // a skill not yet attempted
        Red,
        Amber,
        Green,
        Chosen,
        Highlighted, // set apart from the rows round it: homework, a report, one's own place
        Dimmed,      // dealt with already, but still to be read and pressed
    };

    Row(Item* parent, const QRectF& area, QString text, State state = Plain, Action handler = {});

    QString text() const override { return words; }
    State state() const { return ownState; }
    void setState(State state);

    // Room kept clear of the words, for what stands at the row's right end.
    double rightMargin = 48;

protected:
    void draw(QPainter& painter) override;

private:
    QString words;
    State ownState;
};

} // namespace mp::ui
