/*
 * Shows the school's templates as rows of buttons and carries out what these ask for. The rows are
 * made from templates, outcomes and deleting, so a handler changes one of these and then has the
 * list make its rows again. A chosen file goes through readTemplateFile before anything is sent,
 * and both a failed reading and the answer to a replacement end in showOutcome. Callbacks carry
 * the template's id rather than its index, since the list may have changed by the time they run.
 */
#include "gap/template_list.h"

#include "gap/paper_row.h"
#include "gap/template_file.h"
#include "screen/report_pages.h"
#include "ui/canvas.h"
#include "ui/overlays.h"

#include <QFileDialog>

namespace mp::gap {

TemplateList::TemplateList(Context& context)
    : GapScreen(context, "gapeditlist", underBar, "Edit a template"), list(addList(bodyTop + 22, PaperRow::pitch))
{
    subtitle->resize({subtitle->width(), 44});
    subtitle->setText("Open a template as CSV and e-mail it to yourself. Edit it in a spreadsheet, save it as CSV "
                      "(UTF-8), and load it here before you sign out.");
}

void TemplateList::clear()
{
    // setTemplates empties outcomes but leaves deleting alone, so that a reload still knows which
    // deletes are out. At this point it has to be emptied by hand.
    deleting.clear();
    setTemplates({});
    if (chooser)
        chooser->reject();
}

void TemplateList::loadeditablegapanalysissheets()
{
    // Empties the list without any words for an empty one: that the school has no templates is
    // said only once an answer has come.
    setTemplates({});
    const auto ongapdetailCompletegapedit = [this](GapTemplates listed) {
        setTemplates(std::move(listed), "Your school has no templates of its own.");
    };
    fetch(gapcalls::editableTemplates(context.session, ongapdetailCompletegapedit), {});
}

void TemplateList::setTemplates(GapTemplates listed, const QString& whenEmpty)
{
    // makeRow is given templates[index] at the time a row is made, so the new list must be in
    // place before setRows.
    templates = std::move(listed);
    outcomes.clear();
    list->setRows(
        static_cast<int>(templates.size()),
        [this](Item* parent, int index, const QRectF& area) { return makeRow(parent, area, templates[index]); },
        whenEmpty);
}

ui::Item* TemplateList::makeRow(Item* parent, const QRectF& area, const GapTemplateRow& paper)
{
    auto* row = new PaperRow(parent, area, paper.name);
    // Each button keeps its own copy of the id, because paper refers into templates, which
    // setTemplates replaces. The choice is noted in selection() before the handler runs.
    const auto press = [this, id = paper.id](void (TemplateList::*handler)(const QString&)) {
        return [this, id, handler] {
            selection().chosengapanalysis = id;
            (this->*handler)(id);
        };
    };
    row->addButton("templatecsv", "Open as CSV", press(&TemplateList::gotogapeditcsv));
    row->addButton("uploadtemplate", "Load edited file…", press(&TemplateList::gotogapeditupload));
    // No entry means that no outcome is known, and the label stays empty. An entry that is not
    // done and has no fault stands for a request that did not succeed; one with a fault stands for
    // a file that was turned down before sending.
    const auto outcome = outcomes.find(paper.id);
    const bool done = outcome != outcomes.end() && outcome->second.done;
    const QString fault = outcome != outcomes.end() ? outcome->second.fault : QString();
    // A file that was never sent says what is wrong with it, in smaller type, over two lines if need be.
    row->addLabel("tick",
                  outcome == outcomes.end() ? ""
                  : done                    ? "✓ Saved"
                  : fault.isEmpty()         ? "✕ Refused"
                                            : "✕ Not sent. " + fault,
                  336, {fault.isEmpty() ? 16 : 14, QFont::DemiBold, done ? Ink::Green : Ink::Red});
    // The second click of a double click would fall on the template that has moved up into this one's place.
    ui::Button* deletebutton =
        row->addButton("deletebutton", "Delete", press(&TemplateList::gotogapdeletetemplate), ui::Button::Danger);
    deletebutton->ignoresSecondClick = true;
    // Rows are made anew on each refresh, so the state of the button has to come from deleting and
    // not from the old button.
    deletebutton->setOffered(!deleting.contains(paper.id));
    return row;
}

void TemplateList::gotogapeditcsv(const QString& id)
{
    const Session& session = context.session;
    context.reports->openPage("QuenSgapeditcsv.php",
                              {{"schoolid", session.schoolid}, {"userid", session.userid}, {"gapid", id}},
                              PageBar::Email);
}

void TemplateList::gotogapdeletetemplate(const QString& id)
{
    // A second press while the first is out would be refused, or would find another template in its place.
    if (!deleting.insert(id).second)
        return;
    list->refresh();
    // Ends the wait for this delete. It is run by the callback below and also handed to save; a
    // second run does no harm, as erasing an absent id changes nothing.
    const auto sent = [this, id] {
        deleting.erase(id);
        list->refresh();
    };
    // After a success the list is fetched again instead of marking the row, and only while the
    // screen is shown. A failure puts the mark on the row that is still there.
    const auto ongapdetailCompletegapdeletetemplate = [this, id, sent](bool deleted) {
        sent();
        if (!deleted)
            showOutcome(id, false);
        else if (isShown())
            loadeditablegapanalysissheets();
    };
    save(gapcalls::deleteTemplate(context.session, id, ongapdetailCompletegapdeletetemplate), false, sent);
}

void TemplateList::gotogapeditupload(const QString& id)
{
    // Drops the results of earlier changes, so that no old tick stands beside the file now being
    // chosen.
    outcomes.clear();
    list->refresh();
    // chooser is a QPointer: it becomes null when the finished dialog has been deleted, and clear
    // relies on that to know whether one is open.
    chooser = new QFileDialog(&canvas(), "Load an edited template", {}, "CSV (*.csv)");
    chooser->setFileMode(QFileDialog::ExistingFile);
    connect(chooser, &QFileDialog::fileSelected, this, [this, id](const QString& path) { onFileSelect(id, path); });
    connect(chooser, &QDialog::finished, chooser, &QObject::deleteLater);
    canvas().openWindow(chooser);
}

void TemplateList::onFileSelect(const QString& id, const QString& path)
{
    QFile file(path);
    // isFile turns away a folder or a path that no longer exists.
    if (!QFileInfo(path).isFile() || !file.open(QFile::ReadOnly))
        return context.overlays.onFinishloadererror();
    // One byte more than the limit is enough for readTemplateFile to see that a file is too large,
    // without loading the rest of it.
    const auto [edited, fault] = readTemplateFile(file.read(largestTemplateFile + 1), context.session.schoolid, id);
    if (!edited)
        return showOutcome(id, false, fault);

    // The name is copied because edited is gone once this method returns. The row is looked up by
    // id, so a list that no longer holds the template is left as it is. The new name goes in
    // before showOutcome refreshes the rows.
    const auto ongapdetailCompletegapeditserver = [this, id, name = edited->gapname](bool replaced) {
        for (GapTemplateRow& paper : templates)
            if (replaced && paper.id == id)
                paper.name = name;
        showOutcome(id, replaced);
    };
    save(gapcalls::replaceTemplate(context.session, *edited, ongapdetailCompletegapeditserver), false);
}

void TemplateList::showOutcome(const QString& id, bool done, const QString& fault)
{
    // makeRow reads the outcome, so it has to be stored before the refresh.
    outcomes[id] = {done, fault};
    list->refresh();
    // With the screen out of sight nobody would see the mark on the row, so a failure is also
    // flashed over whatever is showing.
    if (!done && !isShown())
        context.overlays.flashAtOnce(context.overlays.connectionerror);
}

} // namespace mp::gap
