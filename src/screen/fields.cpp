/*
 * Makes a caption and a text box as one unit for forms, and returns the box so that the caller can
 * read it.
 */
#include "screen/fields.h"

#include "ui/label.h"

namespace mp {

ui::TextBox* labelledBox(ui::Item* parent, const QString& name, QPointF at, double width, const QString& caption,
                         const QString& admitted)
{
    new ui::Label(parent, name + "caption", {at, QSizeF(width, 22)}, caption, ui::theme::strong);
    // The caption's 22 and a gap of 4 put the box 26 down.
    auto* box = new ui::TextBox(parent, name, {at.x(), at.y() + 26, width, ui::theme::controlHeight});
    box->admitOnly(admitted);
    return box;
}

} // namespace mp
