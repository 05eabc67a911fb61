/*
 * Builds a school of a chosen size on disk and runs the real server on a copy of it, so that
 * benchmarks can send it the requests a client would. The students, classes and homework go in
 * through a school file, and a year of saves is then written straight to the store. SchoolServer
 * starts the server as a child process, reads its settings from what it prints, and signs the
 * teacher in; the requests after that use those settings and that session. Scores and skills
 * follow from arithmetic on day, save and student, so two schools of one size differ only by their
 * dates.
 */
#include "scale_school.h"

#include "store/progress.h"
#include "store/school_file.h"
#include "wire/json.h"
#include "wire/secrets.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QTemporaryDir>

namespace mp::bench {
namespace {

using server::Database;
using server::Store;

constexpr int schoolDays = 190;
constexpr int savesADay = 10;
constexpr int classSize = 30;

// The length is passed because a view need not end in a null.
QString text(std::string_view view)
{
    return QString::fromUtf8(view.data(), view.size());
}

// Letters run A to Z and then double: index 25 of year 7 is 7Z, 26 is 7AA and 32 is 7AG. Two
// letters suffice for 702 classes a year.
QStringList classNames(int year, int count)
{
    QStringList names;
    const auto letter = [](int index) { return QChar('A' + index); };
    for (int index = 0; index < count; ++index)
        names.append(QString::number(year) +
                     (index < 26 ? QString(letter(index)) : QString(letter(index / 26 - 1)) + letter(index % 26)));
    return names;
}

// The school days of the year past, oldest first: weekdays, evenly spread.
QList<QDate> pastSchoolDays(QDate today)
{
    // The 365 days before today hold 260 or 261 weekdays, more than the 190 wanted, so the scaled
    // index never picks a day twice. With 261, indexes 2 and 3 give weekdays 2 and 4, passing over
    // 3.
    QList<QDate> weekdays;
    for (int back = 365; back >= 1; --back)
        if (const QDate day = today.addDays(-back); day.dayOfWeek() <= 5)
            weekdays.append(day);
    QList<QDate> days;
    for (int index = 0; index < schoolDays; ++index)
        days.append(weekdays[index * weekdays.size() / schoolDays]);
    return days;
}

// Each student practises ten skills a day, in turn through the catalogue from a place of their own.
int skillOn(int day, int save, int student)
{
    // The result is 1 to 246, and every one of those must be in the catalogue, as the lookups are
    // dereferenced unchecked. Student 1 starts day 0 at skill 38 and day 1 at skill 48. The year's
    // 1900 saves go round more than seven times, so each student meets every skill.
    return 1 + (day * savesADay + save + student * 37) % 246;
}

int scoreOn(int day, int save, int student)
{
    return (day + save + student) % 2;
}

QByteArray schoolFile(int students)
{
    QJsonArray list;
    QJsonArray homework;
    QList<std::pair<int, QStringList>> classesOfYear;
    for (int year = 7, number = 0; year <= 11; ++year) {
        // The remainder goes to the youngest years, one student each: 102 students make years of
        // 21, 21, 20, 20 and 20.
        const int count = students / 5 + (year - 7 < students % 5 ? 1 : 0);
        // Rounds to the nearest whole number of classes, and at least one, since the index below
        // is taken modulo that number. A year of 20 gets one class; a year of 1000 gets 1015 / 30
        // = 33, of 30 or 31 students.
        const QStringList classes = classNames(year, std::max(1, (count + classSize / 2) / classSize));
        classesOfYear.append({year, classes});
        // The number runs on through all the years, so ids are unique. The password's number has
        // no leading zeros: S00042 has PW42, which lets a benchmark work it out from the id.
        for (int index = 0; index < count; ++index, ++number)
            list.append(QJsonObject{{"id", QString("S%1").arg(number, 5, 10, QChar('0'))},
                                    {"password", "PW" + QString::number(number)},
                                    {"year", year},
                                    {"class", classes[index % classes.size()]},
                                    {"tier", year < 10 ? "I" : "H"},
                                    {"admissionNumber", QString::number(10000 + number)}});
    }
    for (const int daysAgo : {14, 3})
        for (const auto& [year, classes] : classesOfYear) {
            // Steps of 23 reach at most 207, short of 246, so the ten skills of a set all differ.
            // For year 7 set 14 days ago they begin at 1 + 315 % 246 = 70, then 93.
            QJsonArray questions;
            for (int index = 0; index < 10; ++index)
                questions.append(text(skillById(1 + (year * 31 + daysAgo * 7 + index * 23) % 246)->question));
            homework.append(QJsonObject{{"name", QString("Y%1 set %2").arg(year).arg(daysAgo)},
                                        {"year", year},
                                        {"classes", QJsonArray::fromStringList(classes)},
                                        {"questions", questions},
                                        {"daysAgo", daysAgo}});
        }
    // The constructor of SchoolServer signs in with this school, teacher and password, so they
    // must change together.
    const QJsonObject school{{"id", "SCALE"},
                             {"name", QString("Scale School %1").arg(students)},
                             {"membershipType", 4},
                             {"region", 0},
                             {"adminPassword", "OFFICE64"},
                             {"staff", QJsonArray{QJsonObject{{"id", "MRSMITH"}, {"password", "SCALE2024"}}}},
                             {"students", list},
                             {"homework", homework}};
    return QJsonDocument(school).toJson(QJsonDocument::Compact);
}

// The saves go straight into the database, a student's year at a time: taking them from a school file would take
// minutes.
void addAYearOfSaves(Store& store, const QDateTime& now)
{
    Database& db = store.db;
    // One transaction spans the saves, the totals and the results, up to the commit at the end.
    server::Transaction transaction(db);
    const QList<QDate> days = pastSchoolDays(now.date());
    // Worked out once for each day, not again for every student.
    std::vector<qint64> nineOClock;
    for (const QDate& day : days)
        nineOClock.push_back(day.startOfDay().addSecs(9 * 3600).toSecsSinceEpoch());
    for (const QSqlRecord& student : db.rows("SELECT id FROM users WHERE staff = 0")) {
        const int id = student.value(0).toInt();
        // Saves are a minute apart and students start up to 599 seconds after nine, so a day's
        // saves all fall before 9:19. Student 605 starts at 9:00:05.
        std::vector<server::Save> saves;
        for (int day = 0; day < days.size(); ++day)
            for (int save = 0; save < savesADay; ++save)
                saves.push_back({.at = nineOClock[day] + save * 60 + id % 600,
                                 .plcid = skillOn(day, save, id),
                                 .score = scoreOn(day, save, id),
                                 .points = 1});
        server::addSaves(db, id, std::move(saves));
    }
    // The totals must agree with the rows just added: 1900 saves of one point each. The last
    // access, at ten, comes after the last save.
    const int saves = schoolDays * savesADay;
    db.run("UPDATE users SET attempts = ?, current_points = ?, total_points = ?, password_used = 1, last_access = ? "
           "WHERE staff = 0",
           {saves, saves, saves, days.last().startOfDay().addSecs(10 * 3600).toSecsSinceEpoch()});

    // What the application holds and sends with each save: the latest score of every skill practised.
    for (const QSqlRecord& student : db.rows("SELECT id FROM users WHERE staff = 0")) {
        const int id = student.value(0).toInt();
        // Days and saves are walked in order of time, so a later score overwrites an earlier one
        // for the same skill.
        std::map<int, int> latest;
        for (int day = 0; day < days.size(); ++day)
            for (int save = 0; save < savesADay; ++save)
                latest[skillOn(day, save, id)] = scoreOn(day, save, id);
        QJsonArray results;
        for (const auto& [plcid, score] : latest) {
            const PlcEntry& skill = *skillById(plcid);
            results.append(
                QJsonObject{{"plc", text(skill.plc)},
                            {"topic", text(skill.topic)},
                            {"keyarea", text(skill.keyarea)},
                            {"data", QJsonArray{QJsonObject{{"task", text(skill.question)}, {"score", score}}}}});
        }
        server::setResults(db, id, results);
    }
    transaction.commit();
}

} // namespace

void buildSchool(const QString& folder, int students)
{
    // Each size is made once, and copied.
    static std::map<int, std::unique_ptr<QTemporaryDir>> made;
    // A reference into the map, so that filling it below keeps the folder for later calls, until
    // the program ends.
    std::unique_ptr<QTemporaryDir>& original = made[students];
    if (!original) {
        original = std::make_unique<QTemporaryDir>();
        Store store(original->path());
        const QDateTime now = QDateTime::currentDateTime();
        server::importSchool(store, schoolFile(students), now);
        addAYearOfSaves(store, now);
    }
    // The store was closed with the block above, before its files are copied. The keys travel with
    // the database because the server is given this folder alone. QFile::copy does not overwrite,
    // so the folder must not hold these files already.
    for (const char* name : {"school.db", "password.key", "scrambler.key"})
        QFile::copy(original->filePath(name), folder + '/' + name);
}

SchoolServer::SchoolServer(const QString& folder)
{
    QElapsedTimer timer;
    timer.start();
    process.start(QCoreApplication::applicationDirPath() + "/maths-practice-server",
                  {"--data", folder, "--exit-with-stdin"});
    QString printed;
    // Output may arrive in pieces, so it is gathered until the blank line that ends the settings.
    // The wait also ends if the server exits or prints nothing for ten minutes.
    while (!printed.endsWith("\n\n") && process.waitForReadyRead(600'000))
        printed += process.readAllStandardOutput();
    started = timer.nsecsElapsed() / 1e6;
    // Splits at the first equals sign only, so a value may contain others: a=b=c gives a the value
    // b=c.
    for (const QString& line : printed.split('\n'))
        settings[line.section('=', 0, 0)] = line.section('=', 1);
    // Comes last, since signing in needs the address, certificate and key just read, and stays
    // outside the measured start.
    teacher = signIn("MRSMITH", "SCALE2024");
}

SchoolServer::~SchoolServer()
{
    // The server was started to exit with its standard input, so closing that asks it to stop. If
    // it is still running after a minute, the destructor of QProcess kills it.
    process.closeWriteChannel();
    process.waitForFinished(60'000);
}

QNetworkRequest SchoolServer::request(const QString& path) const
{
    // Replaces the system's authorities with the certificate the server named, for this request
    // alone. This method only reads settings, which lets getElsewhere call it from another thread.
    QSslConfiguration trust;
    trust.setCaCertificates(QSslCertificate::fromPath(settings["certificate"]));
    QNetworkRequest request(settings["server"] + "/Torv2/" + path);
    request.setSslConfiguration(trust);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    request.setTransferTimeout(600'000);
    return request;
}

QByteArray SchoolServer::finish(QNetworkReply* reply)
{
    // A reply that has already finished will not signal again, and waiting for it would never end.
    if (!reply->isFinished()) {
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    const QByteArray body = reply->readAll();
    // A failure is only logged, and the caller gets whatever body came, perhaps none; a timed
    // request that failed still yields a time.
    if (reply->error() != QNetworkReply::NoError)
        qWarning("%s: %s", qPrintable(reply->url().path()), qPrintable(reply->errorString()));
    reply->deleteLater();
    return body;
}

std::unique_ptr<QThread> SchoolServer::getElsewhere(const QStringList& pagesAndQueries) const
{
    // The network manager and event loop are made inside the thread because they must belong to
    // the thread that uses them. The thread keeps a pointer to this server, so the caller must
    // wait for it before either object is destroyed.
    std::unique_ptr<QThread> thread(QThread::create([this, pagesAndQueries] {
        QNetworkAccessManager elsewhere;
        QEventLoop loop;
        qsizetype left = pagesAndQueries.size();
        for (const QString& page : pagesAndQueries) {
            QNetworkReply* reply = elsewhere.get(request(page));
            // The loop is the context object, so the handler runs on this thread and the count
            // needs no lock.
            QObject::connect(reply, &QNetworkReply::finished, &loop, [&loop, &left, reply] {
                if (reply->error() != QNetworkReply::NoError)
                    qWarning("%s: %s", qPrintable(reply->url().path()), qPrintable(reply->errorString()));
                reply->deleteLater();
                if (--left == 0)
                    loop.quit();
            });
        }
        // With no pages nothing would ever quit the loop, so it is not entered.
        if (left > 0)
            loop.exec();
    }));
    thread->start();
    return thread;
}

QByteArray SchoolServer::post(const QString& script, const Form& variables)
{
    return finish(network.post(request(script), variables.encode()));
}

QByteArray SchoolServer::get(const QString& page, const Form& query)
{
    return finish(network.get(request(page + '?' + query.encode())));
}

double SchoolServer::timedPost(const QString& script, const Form& variables)
{
    // The time covers encoding the form and reading the whole reply, besides the server's work.
    QElapsedTimer timer;
    timer.start();
    post(script, variables);
    return timer.nsecsElapsed() / 1e6;
}

double SchoolServer::timedGet(const QString& page, const Form& query)
{
    QElapsedTimer timer;
    timer.start();
    get(page, query);
    return timer.nsecsElapsed() / 1e6;
}

QJsonObject SchoolServer::signIn(const QString& user, const QString& password)
{
    // The reply's first variable holds the session as JSON. If it is absent or cannot be parsed
    // the result is an empty object, so a failed sign-in shows as empty fields, not as an error
    // here.
    const QByteArray reply =
        post("QuenSloginsecure2.php", {{"schoolname", "SCALE"},
                                       {"userid", user},
                                       {"passwordid", PasswordScrambler(settings["key"]).scramble(password)}});
    return json::parse(Form::decode(reply).variables.value(0).second).value_or(QJsonValue()).toObject();
}

Form SchoolServer::staff(const QString& sessionName) const
{
    // Scripts differ in what they call the session, hence the parameter; the year scoreboard wants
    // "schoolname".
    return {{sessionName, teacher["sessionid"].toString()}, {"userid", teacher["idvalue"].toString()}};
}

double SchoolServer::timedSave(QJsonObject& student)
{
    const QString id = student["idvalue"].toString();
    QElapsedTimer timer;
    timer.start();
    const QByteArray reply =
        post("QuenSsavesecure3.php", {{"schoolid", student["sessionid"].toString()},
                                      {"userid", id},
                                      {"questiontosave", "bidmas"},
                                      {"jsonfeed", student["datajson1"].toString()},
                                      {"scorefromquestion", "1"},
                                      {"token123", rollingToken(id, student["token"].toString())}});
    // Taken before the reply is decoded, so that only the request is timed.
    const double elapsed = timer.nsecsElapsed() / 1e6;
    // The next save must carry this token, so a student's saves go one after another through the
    // same object.
    student["token"] = Form::decode(reply).variables.value(0).second;
    return elapsed;
}

int SchoolServer::residentMiB() const
{
    QFile status(QString("/proc/%1/status").arg(process.processId()));
    status.open(QFile::ReadOnly);
    // Linux gives this figure in kB, so 204800 becomes 200 MiB, rounded down. If the process has
    // gone nothing matches, and the result is 0.
    static const QRegularExpression line(R"(VmRSS:\s*(\d+))");
    return line.match(QString(status.readAll())).captured(1).toInt() / 1024;
}

QStringList SchoolServer::classesOfYear(int year)
{
    const QByteArray reply = post("QuenSgrouplist.php", Form(staff()).add("yeargroup", QString::number(year)));
    QStringList classes;
    // An unreadable reply gives an empty list, so a caller that takes the first class depends on
    // the request having succeeded.
    for (const QJsonValue row : json::parseList(Form::decode(reply).variables.value(0).second).value_or(QJsonArray()))
        classes.append(row["classname"].toString());
    return classes;
}

} // namespace mp::bench
