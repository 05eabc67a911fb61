#pragma once

#include "ui/button.h"
#include "ui/label.h"

namespace mp::gap {

// The row of a paper or a template: its name above a line of buttons.
class PaperRow : public ui::Panel
{
public:
    static constexpr double pitch = 100;

    PaperRow(ui::Item* parent, const QRectF& area, const QString& name);

    QString text() const override { return titlebook->text(); }
    // Each stands to the right of the last one.
    ui::Button* addButton(const QString& name, const QString& caption, ui::Action handler,
                          ui::Button::Look look = ui::Button::Secondary);
    void addLabel(const QString& name, const QString& words, double width, ui::theme::TextStyle style);

private:
    QRectF takePlace(double width);

    ui::Label* titlebook;
    double next = 16;
};

} // namespace mp::gap
