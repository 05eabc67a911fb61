/*
 * Shows a searchable list of paper templates whose row buttons are not offered. On entry the
 * screen is emptied and the papers are fetched; the answer is kept in datagapuploadtemplate. The
 * rows are rebuilt from that copy both when the answer arrives and when the search box calls, so a
 * search needs no new fetch.
 */
#include "gap/bulk_list.h"

#include "gap/paper_row.h"

namespace mp::gap {

BulkList::BulkList(Context& context, ui::Action gofromgapuploadlisttoexamboards)
    : GapScreen(context, "gapuploadlist", underBar, "Bulk upload to a template", gofromgapuploadlisttoexamboards),
      searchname(addSearchBox([this] { refinegapuploadlisttemplatelist(); })),
      list(addList(bodyTop + 52, PaperRow::pitch))
{
    subtitle->setText("Bulk upload is not in use. Enter marks under “Retrieve results” instead.");
}

void BulkList::clear()
{
    datagapuploadtemplate.clear();
    searchname->setText({});
    list->clear();
}

void BulkList::transitiontobulkuploadtemplate(int gapexamboardchoice, bool filterschool)
{
    // Emptied before the fetch, so that the papers of an earlier choice are not on show during the
    // wait.
    clear();
    enter();
    const auto ongapbulkuploadCompletegroupbulkupload2 = [this](GapTemplates listed) {
        datagapuploadtemplate = std::move(listed);
        refinegapuploadlisttemplatelist();
    };
    fetch(
        gapcalls::paperList(context.session, gapexamboardchoice, filterschool, ongapbulkuploadCompletegroupbulkupload2),
        {});
}

void BulkList::refinegapuploadlisttemplatelist()
{
    const GapTemplates shown = matching(datagapuploadtemplate, searchname->text());
    // The filtered list is captured by copy, so it stays valid after this method returns. The
    // index counts within it, not within datagapuploadtemplate.
    const auto makeRow = [shown](Item* parent, int index, const QRectF& area) {
        auto* row = new PaperRow(parent, area, shown[index].name);
        row->addButton("templatecsv", "Open as CSV", {})->setOffered(false);
        row->addButton("uploadtemplate", "Upload marks…", {})->setOffered(false);
        return row;
    };
    list->setRows(static_cast<int>(shown.size()), makeRow, "There are no such templates.");
}

} // namespace mp::gap
