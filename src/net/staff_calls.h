#pragma once

#include "net/server.h"
#include "session/session.h"

namespace mp {

// What becomes of a call. Unless it has expired, exactly one of the three runs.
template <class... Value>
struct Outcome {
    std::function<void(Value...)> done;
    std::function<void()> refused; // the server answered "false"
    std::function<void()> failed;
};

// A student's account, as the boxes of the forms hold it.
struct StudentRecord {
    QString id;
    QString name; // the user id
    QString yeargroup;
    QString classname;
    QString password;
    QString email;
    QString alteruserid; // the admission number
    QString tier;
    QString currentscore;
    QString totalscore;
    bool updated = false; // the password may be reset
};

struct StudentRegisterRow {
    QString name;
    QString id;
    bool idIsNumber = false; // an id goes back to the server in the form that it came in
};

using StudentRegister = std::vector<StudentRegisterRow>;

// All that the server holds of one student. Whatever its reply lacks is empty.
struct ConsultationReply {
    QString lastaccess;
    std::string tier;
    Results results;
    std::vector<ScheduleEntry> revisionschedule;
    QuestionKeys homework;
    QuestionKeys allhomework;
    int plcsumattempt = 0;
    int plcsumvid = 0; // minutes
    int plcsumppt = 0;
};

struct ScoreboardRow {
    QString username;
    int score = 0; // current points
    int totalscore = 0;
    int achievementscore = 0;
    bool own = false; // the row of whoever is signed in
};

// The scripts of the staff screens, called for whoever is signed in. A year or class not given is the selected one.
class StaffCalls
{
public:
    StaffCalls(Server& server, const Session& session) : server(server), session(session) {}

    // `done` gets nothing when the job has run, and otherwise the server's reason.
    void adminJob(int job, const QString& staffpass, const QString& authentpass,
                  Outcome<std::optional<QString>> outcome);
    // Adding and resetting each give the password that the server has made.
    void addStudent(const StudentRecord& student, Outcome<QString> outcome);
    void resetPassword(const QString& id, const QString& name, Outcome<QString> outcome);
    void saveStudent(const StudentRecord& student, Outcome<> outcome);
    void allStudents(Outcome<std::vector<StudentRecord>> outcome);

    void classes(Outcome<QStringList> outcome);
    void studentRegister(Outcome<StudentRegister> outcome);
    void consultation(Outcome<ConsultationReply> outcome);

    void homeworkClasses(Outcome<QStringList> outcome);
    void homeworkStudents(Outcome<StudentRegister> outcome);
    void setHomework(const QuestionKeys& tasks, const StudentRegister& students, Outcome<> outcome);
    void clearHomework(const StudentRegister& students, Outcome<> outcome);

    void scoreboard(Outcome<std::vector<ScoreboardRow>> outcome);
    void staffScoreboard(Outcome<std::vector<ScoreboardRow>> outcome);

    // Drops whichever fetch is pending. The staff screens wait for one at a time, so a newer one drops it too.
    void forgetFetch();

private:
    Form identity() const;
    Form chosenClass() const;
    Form account(const QString& name) const;

    Server& server;
    const Session& session;
};

} // namespace mp
