#include "catalogue/catalogue.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <benchmark/benchmark.h>

namespace {

constexpr int students = 2000;
// A year of practice: ten questions saved on each of 190 school days.
constexpr int schoolDays = 190;
constexpr int savesADay = 10;

// Starts the server on the folder, and gives the milliseconds until it has printed its settings.
double startServer(const QString& folder, const QStringList& options = {})
{
    QProcess server;
    QElapsedTimer timer;
    timer.start();
    server.start(QCoreApplication::applicationDirPath() + "/maths-practice-server",
                 QStringList{"--data", folder} + options);
    QByteArray printed;
    while (!printed.endsWith("\n\n") && server.waitForReadyRead(600'000))
        printed += server.readAllStandardOutput();
    const double elapsed = timer.nsecsElapsed() / 1e6;
    server.kill();
    server.waitForFinished();
    return printed.endsWith("\n\n") ? elapsed : -1;
}

// The results that a student who has attempted every skill sends.
QByteArray wholeResults()
{
    QJsonArray results;
    for (const mp::PlcEntry& skill : mp::builtInCatalogue()) {
        const auto text = [](std::string_view view) { return QString::fromUtf8(view.data(), view.size()); };
        results.append(QJsonObject{{"plc", text(skill.plc)},
                                   {"topic", text(skill.topic)},
                                   {"keyarea", text(skill.keyarea)},
                                   {"data", QJsonArray{QJsonObject{{"task", text(skill.question)}, {"score", 3}}}}});
    }
    return QJsonDocument(results).toJson(QJsonDocument::Compact);
}

// Runs statements on the server's database while no server is running.
class Writer
{
public:
    explicit Writer(const QString& path) : name(QUuid::createUuid().toString())
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", name);
        database.setDatabaseName(path);
        database.open();
    }
    ~Writer() { QSqlDatabase::removeDatabase(name); }

    QSqlDatabase database() const { return QSqlDatabase::database(name); }

private:
    const QString name;
};

// A school of 2,000 students who have each saved a year of questions, made once.
const QString& largeSchool()
{
    static QTemporaryDir folder;
    static const QString made = [&] {
        QJsonArray list;
        for (int n = 0; n < students; ++n)
            list.append(QJsonObject{{"id", "S" + QString::number(n)},
                                    {"password", "PASS" + QString::number(n)},
                                    {"year", 7 + n % 5},
                                    {"class", QString("%1A").arg(7 + n % 5)},
                                    {"tier", "H"}});
        const QJsonObject school{{"id", "LARGE"}, {"name", "Large School"},    {"membershipType", 4},
                                 {"region", 0},   {"adminPassword", "ADMIN1"}, {"students", list}};
        QFile file(folder.filePath("school.json"));
        file.open(QFile::WriteOnly);
        file.write(QJsonDocument(school).toJson());
        file.close();
        const QString data = folder.filePath("data");
        startServer(data, {"--school", file.fileName()});

        const Writer writer(data + "/school.db");
        QSqlDatabase database = writer.database();
        database.transaction();
        QSqlQuery results(database);
        results.prepare("UPDATE users SET results = ?, attempts = ? WHERE staff = 0");
        results.addBindValue(QString::fromUtf8(wholeResults()));
        results.addBindValue(schoolDays * savesADay);
        results.exec();
        QSqlQuery save(database);
        save.prepare("INSERT INTO saves (user_id, at, plcid, score, points) "
                     "SELECT id, ?, ?, ?, 1 FROM users WHERE staff = 0");
        const qint64 start = QDateTime::currentSecsSinceEpoch() - 365 * 24 * 60 * 60;
        for (int day = 0; day < schoolDays; ++day)
            for (int n = 0; n < savesADay; ++n) {
                save.addBindValue(start + day * 24 * 60 * 60 + n * 60);
                save.addBindValue(1 + (day * savesADay + n) % 246);
                save.addBindValue(n % 4);
                save.exec();
            }
        database.commit();
        return data;
    }();
    return made;
}

// The time to start, of which a check of every page of the database is a part.
void serverStart(benchmark::State& state, bool large)
{
    static QTemporaryDir demo;
    const QString folder = large ? largeSchool() : demo.filePath("data");
    startServer(folder); // makes the demo school, and brings the file into the page cache
    std::vector<double> times;
    for (auto _ : state)
        times.push_back(startServer(folder));
    std::ranges::sort(times);

    double checking = 0;
    {
        const Writer writer(folder + "/school.db");
        QSqlQuery check(writer.database());
        QElapsedTimer timer;
        timer.start();
        check.exec("PRAGMA quick_check");
        check.next();
        checking = timer.nsecsElapsed() / 1e6;
    }
    state.counters = {{"start_ms", times[times.size() / 2]},
                      {"quick_check_ms", checking},
                      {"database_MiB", QFile(folder + "/school.db").size() / double(1 << 20)}};
}

BENCHMARK_CAPTURE(serverStart, demo, false)->Iterations(11)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(serverStart, large, true)->Iterations(11)->Unit(benchmark::kMillisecond);

} // namespace
