#pragma once

#include "net/gap_calls.h"
#include "ui/label.h"
#include "ui/row.h"

namespace mp::ui {
class TextBox;
}

namespace mp::gap {

// Green from three quarters of the maximum and amber from a half; plain above it. Both are cut to whole numbers.
ui::Row::State colourOf(const QString& mark, const QString& maximum);

// `gapcomplete`: one question of a mark sheet, with the box for its mark.
class MarkRow : public ui::Row
{
public:
    static constexpr double pitch = 68;
    // The left edges of the columns.
    static constexpr double numberX = 22, objectiveX = 112, feedforwardX = 434, markX = 572, maximumX = 632;

    // Without a handler the row has no feed-forward button.
    MarkRow(ui::Item* parent, const QRectF& area, const GapQuestion& question, ui::Action feedforward,
            std::function<void(const QString& mark)> changed);

    QString text() const override { return objective; }

    ui::TextBox* const datavalue;

private:
    void datacolourcode();

    QString objective;
    QString maximum;
    ui::Label* overmaximum;
};

} // namespace mp::gap
