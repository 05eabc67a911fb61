#include "scale_school.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <benchmark/benchmark.h>

namespace {

// Starts the server on the folder, and gives the milliseconds until it has printed its settings.
double startServer(const QString& folder)
{
    QProcess server;
    QElapsedTimer timer;
    timer.start();
    server.start(QCoreApplication::applicationDirPath() + "/maths-practice-server", QStringList{"--data", folder});
    QByteArray printed;
    while (!printed.endsWith("\n\n") && server.waitForReadyRead(600'000))
        printed += server.readAllStandardOutput();
    const double elapsed = timer.nsecsElapsed() / 1e6;
    server.kill();
    server.waitForFinished();
    return printed.endsWith("\n\n") ? elapsed : -1;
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

// A school of 5,000 students who have each saved a year of questions, made once.
const QString& largeSchool()
{
    static QTemporaryDir folder;
    static const QString made = [&] {
        mp::bench::buildSchool(folder.path(), 5000);
        return folder.path();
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
