#pragma once

#include "wire/form.h"

namespace mp {

enum class PageBar { Close, Email };

// The server's pages, shown in the web view. The openers address their page from the session's selection.
class ReportPages
{
public:
    virtual ~ReportPages() = default;

    virtual void transitiontoonscreen() = 0;
    virtual void transitiontoleaguetableanalysis() = 0;
    virtual void transitiontoexporttopdf() = 0;
    virtual void transitiontoexporttogapworksheet() = 0;
    virtual void transitiontoexporttopdfworksheet() = 0;
    virtual void transitiontoclassanalysisusagedata() = 0;
    virtual void transitiontoclassanalysisusagedatab() = 0;
    virtual void transitiontoexporttocsv() = 0;
    virtual void gotohomeworkresults() = 0;

    // For a page with an opener of its own. While another page is open it does nothing and answers false.
    virtual bool openPage(const QString& script, const Form& query, PageBar bar) = 0;
    // Keeps the bar of an open page in reach, over a dialog that a timer has brought up behind the page.
    virtual void keepOnTop() = 0;
};

} // namespace mp
