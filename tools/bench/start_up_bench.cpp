#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

namespace {

// The display of ./bench is black until a window paints on it.
bool isPainted()
{
    return QGuiApplication::primaryScreen()->grabWindow(0, 640, 500, 1, 1).toImage().pixelColor(0, 0) != Qt::black;
}

// One of the built programs, with folders of its own.
class Program
{
public:
    Program()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
            environment.insert(folder, home.path());
        process.setProcessEnvironment(environment);
    }

    ~Program()
    {
        process.kill();
        process.waitForFinished();
        for (int tries = 0; tries < 1000 && isPainted(); ++tries)
            QThread::msleep(1);
    }

    bool startAndAwaitWindow(const QString& name)
    {
        process.start(QCoreApplication::applicationDirPath() + '/' + name, {});
        for (int tries = 0; tries < 10'000 && !isPainted(); ++tries)
            QThread::msleep(1);
        return isPainted();
    }

    QString read(const QString& file) const
    {
        QFile source(QString("/proc/%1/%2").arg(process.processId()).arg(file));
        return source.open(QIODevice::ReadOnly) ? source.readAll() : "";
    }

    double residentMebibytes() const
    {
        return QRegularExpression("VmRSS:\\s*(\\d+)").match(read("status")).captured(1).toDouble() / 1024;
    }

    double processorMilliseconds() const
    {
        double nanoseconds = 0;
        const QDir threads(QString("/proc/%1/task").arg(process.processId()));
        for (const QString& thread : threads.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            nanoseconds += read("task/" + thread + "/schedstat").section(' ', 0, 0).toDouble();
        return nanoseconds / 1e6;
    }

    double childProcesses() const { return read(QString("task/%1/children").arg(process.processId())).count(' '); }

    // The media back end loads these only when a player is made.
    double videoLibraries() const
    {
        QSet<QString> files;
        for (const QString& line : read("maps").split('\n'))
            if (line.contains("/libgst"))
                files.insert(line.section(' ', -1));
        return files.size();
    }

private:
    static inline const QTemporaryDir home;
    QProcess process;
};

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// The two programs take turns, so that other work on the machine slows both alike.
void firstWindow(benchmark::State& state)
{
    std::map<QString, std::vector<double>> times;
    for (auto _ : state)
        for (const char* name : {"empty-window", "maths-practice"}) {
            Program program;
            QElapsedTimer timer;
            timer.start();
            if (!program.startAndAwaitWindow(name))
                return state.SkipWithError("no window came");
            times[name].push_back(timer.nsecsElapsed() / 1e6);
        }
    const double empty = median(times["empty-window"]);
    const double application = median(times["maths-practice"]);
    state.counters = {{"empty_ms", empty}, {"application_ms", application}, {"ratio", application / empty}};
}

// The one child process of the application is the local server: no web engine runs, and no video library is loaded.
void idleWindow(benchmark::State& state, const char* name)
{
    for (auto _ : state) {
        Program program;
        if (!program.startAndAwaitWindow(name))
            return state.SkipWithError("no window came");
        QThread::sleep(4); // until the sign-in screen has come to rest
        const double before = program.processorMilliseconds();
        QThread::sleep(5);
        state.counters = {{"cpu_ms_in_5_s", program.processorMilliseconds() - before},
                          {"resident_MiB", program.residentMebibytes()},
                          {"child_processes", program.childProcesses()},
                          {"video_libraries", program.videoLibraries()}};
    }
}

BENCHMARK(firstWindow)->Iterations(21)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(idleWindow, empty, "empty-window")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(idleWindow, application, "maths-practice")->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
