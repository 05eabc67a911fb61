#include "scale_school.h"
#include "wire/json.h"

#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

namespace mp::bench {
namespace {

// The requests of one class or one student, and those of a year group, at two sizes of school side by side, taking
// turns. The year asked about is year 10: one class of 20 in the small school, 33 classes of about 30 in the large.
constexpr int small = 100;
constexpr int large = 5000;
constexpr int year = 10;

struct School {
    explicit School(int students)
    {
        buildSchool(folder.path(), students);
        server = std::make_unique<SchoolServer>(folder.path());
        classes = server->classesOfYear(year);
        const auto registerOf = json::parseList(
            Form::decode(
                server->post(
                    "QuenSstudentregister.php",
                    Form(server->staff()).add("yeargroup", QString::number(year)).add("classname", classes.first())))
                .variables.value(0)
                .second);
        classSize = static_cast<int>(registerOf.value().size());
        name = registerOf.value()[0]["name"].toString();
        password = "PW" + QString::number(name.mid(1).toInt());
        student = server->signIn(name, password);
    }

    QTemporaryDir folder;
    std::unique_ptr<SchoolServer> server;
    QStringList classes;
    int classSize = 0; // of the first class, which the requests of one class ask about
    // One student of the year.
    QString name;
    QString password;
    QJsonObject student;
};

School& school(int students)
{
    static School smallSchool(small);
    static School largeSchool(large);
    return students == small ? smallSchool : largeSchool;
}

using Timing = double (*)(School&);

double median(std::vector<double> times)
{
    std::ranges::sort(times);
    return times[times.size() / 2];
}

// `allowed` is how much longer the large school may take. The class asked about has 20 students in the small school and
// 31 in the large. A class's analysis costs what the class holds, a column of every skill's score for each student, so
// it is compared per student of the class: at the same cost a student, the large school's would take 1.55 times as
// long as timed, which is no growth with the school. The ratio as timed is shown beside it.
enum class Compared { AsTimed, PerStudentOfTheClass };

void bySize(benchmark::State& state, Timing timing, double allowed, Compared compared = Compared::AsTimed)
{
    School& first = school(small);
    School& second = school(large);
    std::vector<double> atSmall;
    std::vector<double> atLarge;
    for (auto _ : state) {
        // Each request once first, so that what is cached is warm at both sizes.
        if (atSmall.empty()) {
            timing(first);
            timing(second);
        }
        atSmall.push_back(timing(first));
        atLarge.push_back(timing(second));
    }
    const double classes = compared == Compared::PerStudentOfTheClass ? double(second.classSize) / first.classSize : 1;
    const double ratio = median(atLarge) / median(atSmall) / classes;
    state.counters = {{"ms_100", median(atSmall)},
                      {"ms_5000", median(atLarge)},
                      {"ratio", ratio},
                      {"allowed", allowed},
                      {"within", ratio <= allowed ? 1 : 0}};
    if (compared == Compared::PerStudentOfTheClass) {
        state.counters["class_100"] = first.classSize;
        state.counters["class_5000"] = second.classSize;
        state.counters["ratio_as_timed"] = ratio * classes;
    }
}

// A year group of the large school has fifty times the students of one of the small.
constexpr double ofOneClass = 1.5;
constexpr double ofAYear = 1.5 * large / small;

Form yearOf(School& at)
{
    return Form(at.server->staff()).add("yeargroup", QString::number(year));
}

double classList(School& at)
{
    return at.server->timedPost("QuenSgrouplist.php", yearOf(at));
}

double classRegister(School& at)
{
    return at.server->timedPost("QuenSstudentregister.php", yearOf(at).add("classname", at.classes.first()));
}

double studentScoreboard(School& at)
{
    return at.server->timedPost("QuenSscoreboard.php", {{"schoolname", at.student["sessionid"].toString()},
                                                        {"userid", at.student["idvalue"].toString()}});
}

double classAnalysis(School& at)
{
    return at.server->timedGet(
        "QuenSclassanalysis.php",
        yearOf(at).add("activity", "1").add("chosentopic", "ALL").add("classname", at.classes.first()));
}

double leagueTable(School& at)
{
    return at.server->timedGet("Quenleaguetable.php", yearOf(at));
}

double yearAnalysis(School& at)
{
    return at.server->timedGet("QuenSclassanalysis.php",
                               yearOf(at).add("activity", "1").add("chosentopic", "ALL").add("classname", "ALL"));
}

double yearAnalysisCsv(School& at)
{
    return at.server->timedGet("QuenSclassanalysiscsv.php",
                               yearOf(at).add("chosentopic", "ALL").add("classname", "ALL"));
}

double yearScoreboard(School& at)
{
    return at.server->timedPost(
        "QuenSstaffscoreboard.php",
        Form(at.server->staff("schoolname")).add("yeargroup", QString::number(year)).add("classname", "ALL"));
}

double yearHomework(School& at)
{
    return at.server->timedGet("QuenShomeworkresultsarray.php",
                               Form(at.server->staff())
                                   .add("chosenyeargroup", QString::number(year))
                                   .add("classname", json::write(QJsonArray::fromStringList(at.classes))));
}

BENCHMARK_CAPTURE(bySize, classList, classList, ofOneClass)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(bySize, classRegister, classRegister, ofOneClass)->Iterations(20)->Unit(benchmark::kMillisecond);
// A student's scoreboard ranks them among their whole year group, whose every student it lists.
BENCHMARK_CAPTURE(bySize, studentScoreboard, studentScoreboard, ofAYear)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(bySize, classAnalysis, classAnalysis, ofOneClass, Compared::PerStudentOfTheClass)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(bySize, leagueTable, leagueTable, ofAYear)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(bySize, yearAnalysis, yearAnalysis, ofAYear)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(bySize, yearAnalysisCsv, yearAnalysisCsv, ofAYear)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(bySize, yearScoreboard, yearScoreboard, ofAYear)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(bySize, yearHomework, yearHomework, ofAYear)->Iterations(10)->Unit(benchmark::kMillisecond);

// Budget: a save within 50 ms and a student's sign-in within 200 ms while three teachers' year-group PDFs are built.
void WhileThreeYearPdfsAreBuilt(benchmark::State& state)
{
    School& at = school(large);
    SchoolServer& server = *at.server;
    const QString pdf =
        "QuenSclassanalysispdf.php?" + yearOf(at).add("chosentopic", "ALL").add("classname", "ALL").encode();
    std::vector<double> saves;
    std::vector<double> signIns;
    double built = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const std::unique_ptr<QThread> teachers = server.getElsewhere({pdf, pdf, pdf});
        QThread::msleep(500);
        for (int turn = 0; turn < 5; ++turn) {
            saves.push_back(server.timedSave(at.student));
            QElapsedTimer signIn;
            signIn.start();
            server.signIn(at.name, at.password);
            signIns.push_back(signIn.nsecsElapsed() / 1e6);
        }
        teachers->wait();
        built = timer.nsecsElapsed() / 1e9;
    }
    state.counters = {{"save_ms_max", *std::ranges::max_element(saves)},
                      {"sign_in_ms_max", *std::ranges::max_element(signIns)},
                      {"three_pdfs_s", built},
                      {"resident_MiB", server.residentMiB()}};
}
BENCHMARK(WhileThreeYearPdfsAreBuilt)->Iterations(1)->Unit(benchmark::kMillisecond);

// What each server holds once it has answered all of the above.
void MemoryAfterAll(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(school(large));
    state.counters = {{"resident_MiB_100", school(small).server->residentMiB()},
                      {"resident_MiB_5000", school(large).server->residentMiB()}};
}
BENCHMARK(MemoryAfterAll)->Iterations(1);

} // namespace
} // namespace mp::bench
