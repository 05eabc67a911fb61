#pragma once

#include "gap/gap_screen.h"

#include <set>

namespace mp::gap {

// `gapsheetselection`: the papers of one year group and board, each with what its reader may do with it.
class PaperList : public GapScreen
{
public:
    // `back` returns a teacher to the exam boards; `dataentry` leads to the chosen paper's mark sheet.
    PaperList(Context& context, ui::Action back, ui::Action dataentry);

    void retrieveallgapsheets();
    void clear() override;

    int gapexamboardchoice = 0;
    bool filterschool = false;

private:
    void ongapdetailCompletegroupdetail2(GapTemplates papers);
    void filteronoffbuttonpress();
    void setFilter(bool on);
    void refinegaptemplatelist();
    ui::Item* makeRow(ui::Item* parent, const QRectF& area, const GapTemplateRow& paper);

    // Each acts on `chosengapanalysis`.
    void sendgaphomeworkdetails();
    void sendgaphomeworkdetails2();
    void gotorevisionscheduletemplate();
    void loadclassgapanalysisinputsheet();
    void gotogapanalysisreport();
    void openReport(bool displayragonreport);
    // The button of that name in the paper's row, scrolled into view.
    ui::Pressable* buttonOf(const QString& id, const QString& name) const;
    void fetchQuestions(gapcalls::Handler<QuestionKeys> handler);

    ui::Action gofromgaptemplatestoexamboards;
    ui::Action gotogapanalysistemplate;
    GapTemplates gaptemplatedata;
    std::set<QString> asking;        // the papers whose rows ask whether to colour the report
    std::set<QString> setAsHomework; // since the list was loaded
    ui::TextBox* searchname;
    ui::Button* filteronoff;
    ui::List* list;
};

} // namespace mp::gap
