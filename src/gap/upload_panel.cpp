/*
 * Sets up a panel with a single row, whose two buttons have no handler and are not offered, under
 * a subtitle that points to “Edit template” instead.
 */
#include "gap/upload_panel.h"

#include "gap/paper_row.h"

namespace mp::gap {

UploadPanel::UploadPanel(Context& context) : GapScreen(context, "uploadgapanalysis", underBar, "Upload a template")
{
    subtitle->setText("This panel is not in use. To change one of your school's papers, choose “Edit template”.");
    auto* card = new PaperRow(this, {bodyArea().topLeft(), QSizeF(ui::theme::contentWidth, 92)}, "A new template");
    card->addButton("templatecsv", "Open a blank CSV", {})->setOffered(false);
    card->addButton("templateupload", "Upload template…", {})->setOffered(false);
}

} // namespace mp::gap
