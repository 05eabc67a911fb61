#pragma once

#include "session/session.h"
#include "wire/form.h"

namespace mp {

// A page of the server.
struct ReportPage {
    QString script;
    Form query;
};

// Each chooses and addresses a page from the session's role and selection.

// Nothing when `menuscreen` names no report.
std::optional<ReportPage> onScreenPage(const Session& session);
ReportPage pdfPage(const Session& session);
ReportPage csvPage(const Session& session);
ReportPage leagueTablePage(const Session& session);
ReportPage gapAnalysisPage(const Session& session);
ReportPage gapWorksheetPage(const Session& session);
ReportPage classWorksheetPage(const Session& session);
ReportPage classUsagePage(const Session& session);
ReportPage gapUsagePage(const Session& session);
ReportPage ownHomeworkPage(const Session& session);

} // namespace mp
