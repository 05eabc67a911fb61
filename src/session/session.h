#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace mp {

// The score of a question that has never been attempted.
inline constexpr int notAttempted = 2000;

struct TaskScore {
    std::string task; // question key
    int score = notAttempted;

    bool operator==(const TaskScore&) const = default;
};

// The results of one skill. Entries that the catalogue does not know are kept too.
struct SkillResult {
    std::string plc;
    std::string topic;
    std::string keyarea;
    std::vector<TaskScore> data;
    // The entry as the server sent it, opaque outside net/. One that no run has changed is sent back in this form.
    std::string asReceived;
};

using Results = std::vector<SkillResult>;
using QuestionKeys = std::vector<std::string>;

struct PredictedPaper {
    QString paper;
    QString message;
    QuestionKeys list;
    QString targetyeargroup;
    std::string tier;
};

// One skill planned for one day.
struct ScheduleEntry {
    int day = 0;
    int month = 0; // 0 to 11
    int year = 0;
    int task = 0; // a plcid

    bool operator==(const ScheduleEntry&) const = default;
};

// What the screens have chosen so far, which other screens and the report pages read.
struct Selection {
    QString menuscreen; // the flow or kind of report in hand
    int selectedyeargroup = 0;
    QString selectedgroup;
    QString chosentopic;
    QString chosensubtopic;
    QString chosenstudent;
    QString chosenstudentname;
    int chosenhomeworkyeargroup = 0;
    QStringList homeworkclassnames;
    QString chosengapanalysis;
    bool displayragonreport = false;
    bool therapygapshow = false;
    QString therapyworksheet;
};

// Who is signed in, and what the server holds for them. Sign-out assigns a fresh one.
struct Session {
    QString userid;   // the server's id of the user
    QString schoolid; // despite its name, the id of this sign-in
    QString securitycode;
    QString schoolname; // the three values typed at sign-in
    QString username;
    QString passwordid;

    QString school; // the school's name
    bool staffmember = false;
    int membershiptype = 0; // which year groups the school has
    int region = 0;         // 0 for grades 9 to 1, 1 for letters
    QString yeargroup;
    QString classname;
    QString emailaddress;
    std::string chosentier = "0";
    std::string Lumoexamboard = "ALL";
    QString lastaccess; // empty when unknown

    Results taskdata;
    QuestionKeys homeworkdata;
    QuestionKeys homeworkdataall;
    std::vector<PredictedPaper> predictedpaperchallenges;
    std::vector<ScheduleEntry> revisionschedulearray;
    int therapyquestionlogincount = 0;
    int therapyvideologincount = 0; // minutes
    int therapypowerpointlogincount = 0;

    Selection selection;

    bool isSignedIn() const { return !schoolid.isEmpty(); }
};

} // namespace mp
