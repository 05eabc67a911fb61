/*
 * Chooses the script and the query for each report page, export and worksheet, from the session
 * and what is selected in it. Variables builds the named values once and groups them into the
 * queries that several pages share; each function then picks one or lists its own. The screen in
 * menuscreen decides between the on-screen pages and between the exports, and session.staffmember
 * between some of the pages for staff and students. Nothing is fetched here, and the session is
 * not changed.
 */
#include "net/report_addresses.h"

#include "wire/json.h"

namespace mp {
namespace {

// The variables that the pages' queries are made of, and the queries that several pages share.
struct Variables {
    using Variable = Form::Variable;

    // Both references need the session to outlive this object, which each function makes for
    // itself and drops on return. Members are initialised in the order in which they are declared,
    // so the variables must stay above the forms made from them.
    const Session& session;
    const Selection& chosen = session.selection;

    Variable userid{"userid", session.userid};
    Variable schoolid{"schoolid", session.schoolid};
    QString year = QString::number(chosen.selectedyeargroup);
    Variable yeargroup{"yeargroup", year};
    Variable classname{"classname", chosen.selectedgroup};
    Variable chosentopic{"chosentopic", chosen.chosentopic};
    Variable paper{"gapanalysisnumber", chosen.chosengapanalysis};
    // Homework has a year group and classes of its own, apart from the selected class. Its
    // "classname" holds a JSON list of classes, where the one above holds a single name.
    Variable homeworkYear{"chosenyeargroup", QString::number(chosen.chosenhomeworkyeargroup)};
    Variable homeworkClasses{"classname", json::write(QJsonArray::fromStringList(chosen.homeworkclassnames))};

    // The menu screen goes along as the topic, which is how one general export script can tell
    // which list is wanted.
    Form classList{yeargroup, userid, {"topic", chosen.menuscreen}, classname, schoolid};
    Form classAnalysis{yeargroup, userid, chosentopic, classname, schoolid};
    // This and the form below hold the same four variables and differ only in their order.
    Form homeworkResults{userid, schoolid, homeworkYear, homeworkClasses};
    Form homeworkExport{homeworkYear, homeworkClasses, userid, schoolid};
    Form gapExport{yeargroup, userid, paper, classname, schoolid};
    Form usage{userid, schoolid, yeargroup};
};

} // namespace

std::optional<ReportPage> onScreenPage(const Session& session)
{
    const Variables v{session};
    // The keys must match menuscreen exactly, capitals and spaces included. The selected year goes
    // under other names on the last two pages, "chosenyeargroup" and "yearanalysis"; the homework
    // pages also send a "chosenyeargroup", but with the homework year.
    const std::map<QString, ReportPage> pages{
        {"Passwords", {"QuenSonscreenanalysistest.php", v.classList}},
        {"Class analysis",
         {"QuenSclassanalysis.php",
          {v.yeargroup, {"activity", v.chosen.chosensubtopic}, v.userid, v.chosentopic, v.classname, v.schoolid}}},
        {"Mysummary", {"QuenSmysummary.php", {v.userid, v.schoolid}}},
        {"consultationsummary",
         {"QuenSconsultationsummary.php", {v.userid, v.schoolid, {"selectedstudent", v.chosen.chosenstudent}}}},
        {"homeworkresults", {"QuenShomeworkresultsarray.php", v.homeworkResults}},
        {"homeworkresultsall", {"QuenShomeworkresultsallarray.php", v.homeworkResults}},
        {"effortquadrant",
         {"QuenSeffortquadrant.php", {v.userid, v.schoolid, {"chosenyeargroup", v.year}, v.classname}}},
        {"revisionplanmonitor",
         {"revisionschedulemonitor.php", {v.userid, v.schoolid, {"yearanalysis", v.year}, v.classname}}},
    };
    // A screen without a page here gives nothing, which the caller must handle. The page is copied
    // out, as the map ends with this function.
    const auto found = pages.find(v.chosen.menuscreen);
    return found == pages.end() ? std::nullopt : std::optional(found->second);
}

ReportPage pdfPage(const Session& session)
{
    const Variables v{session};
    // Each case inside returns, so gap analysis never reaches the general export below. The
    // therapy worksheet is tested first and so comes before the difference between staff and
    // students.
    if (v.chosen.menuscreen == "Gap analysis") {
        if (v.chosen.therapygapshow)
            return {"QuenStherapygapworksheet.php",
                    {{"worksheetname", v.chosen.therapyworksheet}, v.schoolid, v.userid}};
        if (!session.staffmember)
            return {"QuenSexportgapanalysispdf2.php", {v.paper, v.schoolid, v.userid}};
        return {v.chosen.displayragonreport ? "QuenSexportgapanalysispdfrag.php" : "QuenSexportgapanalysispdf.php",
                v.gapExport};
    }
    if (v.chosen.menuscreen == "Class analysis")
        return {"QuenSclassanalysispdf.php", v.classAnalysis};
    if (v.chosen.menuscreen == "homeworkresults")
        return {"QuenShomeworkresultspdfarray.php", v.homeworkExport};
    // Any other screen ends here, told apart only by the topic in the query.
    return {"QuenSexporttopdf.php", v.classList};
}

ReportPage csvPage(const Session& session)
{
    const Variables v{session};
    // Only staff have the gap analysis export. For a student this test fails and the general
    // export at the end is used, with "Gap analysis" as its topic.
    if (v.chosen.menuscreen == "Gap analysis" && session.staffmember)
        return {"QuenSexportgapanalysiscsv.php", v.gapExport};
    if (v.chosen.menuscreen == "Class analysis")
        return {"QuenSclassanalysiscsv.php", v.classAnalysis};
    if (v.chosen.menuscreen == "homeworkresults")
        return {"QuenShomeworkresultscsvarray.php", v.homeworkExport};
    return {"QuenSexporttocsv.php", v.classList};
}

ReportPage leagueTablePage(const Session& session)
{
    const Variables v{session};
    return {"Quenleaguetable.php", {v.yeargroup, v.userid, v.schoolid}};
}

// Uses the same query as the staff's PDF and CSV exports of a gap analysis, so a variable added to
// gapExport reaches all of them.
ReportPage gapAnalysisPage(const Session& session)
{
    return {"QuenSgapanalysiswebview.php", Variables{session}.gapExport};
}

ReportPage gapWorksheetPage(const Session& session)
{
    const Variables v{session};
    // The same paper number as in v.paper, but these two scripts are sent it as "gapnumber"
    // instead of "gapanalysisnumber".
    const Form::Variable gapnumber{"gapnumber", v.chosen.chosengapanalysis};
    if (session.staffmember)
        return {"QuenSgapworksheet.php", {gapnumber, v.schoolid, v.userid, v.yeargroup, v.classname}};
    return {"QuenSgapworksheet2.php", {gapnumber, v.schoolid, v.userid}};
}

ReportPage classWorksheetPage(const Session& session)
{
    // The temporary Variables lasts until the page has been built from its form.
    return {"QuenSexporttopdfworksheet.php", Variables{session}.classAnalysis};
}

ReportPage classUsagePage(const Session& session)
{
    return {"QuenSclassanalysisusagedata.php", Variables{session}.usage};
}

ReportPage gapUsagePage(const Session& session)
{
    return {"QuenSgapanalysisusagedata.php", Variables{session}.usage};
}

// Names no year or class, so the query holds nothing but who is signed in and their school.
ReportPage ownHomeworkPage(const Session& session)
{
    const Variables v{session};
    return {"QuenShomeworkresultsallindividual.php", {v.userid, v.schoolid}};
}

} // namespace mp
