#pragma once

#include "net/report_addresses.h"
#include "screen/context.h"
#include "screen/report_pages.h"
#include "shell/desktop.h"
#include "ui/button.h"
#include "ui/text_box.h"

#include <QPointer>

namespace mp {

// The web view and the two bars under it. While a page is open nothing else takes input.
class ReportViewer : public ui::Item, public ReportPages
{
public:
    ReportViewer(Context& context, const Desktop& desktop);

    void transitiontoonscreen() override;
    void transitiontoleaguetableanalysis() override { open(leagueTablePage(context.session), PageBar::Close); }
    void transitiontoexporttopdf() override;
    void transitiontoexporttogapworksheet() override { open(gapWorksheetPage(context.session), PageBar::Email); }
    void transitiontoexporttopdfworksheet() override { open(classWorksheetPage(context.session), PageBar::Email); }
    void transitiontoclassanalysisusagedata() override { open(classUsagePage(context.session), PageBar::Email); }
    void transitiontoclassanalysisusagedatab() override { open(gapUsagePage(context.session), PageBar::Email); }
    void transitiontoexporttocsv() override { open(csvPage(context.session), PageBar::Email); }
    void gotohomeworkresults() override { open(ownHomeworkPage(context.session), PageBar::Close); }
    bool openPage(const QString& script, const Form& query, PageBar bar) override;
    void keepOnTop() override;

    void privacypolicybuttonpress();
    void signedOut();

private:
    void open(const ReportPage& page, PageBar bar);
    // The address is made late, since the server's own may not be known yet.
    void load(std::function<QUrl()> address, PageBar bar);
    void fitWebView();
    void closewebviewbuttonpress();
    void onErroronscreenwebview();
    void emailmewebviewbuttonpress();
    void draw(QPainter& painter) override;

    Context& context;
    const Desktop& desktop;
    QPointer<QWidget> webViewresults;
    int closings = 0; // tells the page on show from earlier ones

    ui::Item* webpage;               // the page, in the Tab order
    ui::Pressable* closewebviewview; // the close bar
    ui::Pressable* closewebview;     // the close button of the e-mail bar
    ui::Item* closewebview2;         // the e-mail bar
    ui::Item* emailform;             // all of it but its close button
    ui::TextBox* emailittome;
    ui::Button* emailme;
};

} // namespace mp
