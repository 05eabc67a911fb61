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

QImage grab(const QRect& area)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

// The display of ./bench is black until a window paints on it.
bool isPainted()
{
    return grab({640, 500, 1, 1}).pixelColor(0, 0) != Qt::black;
}

bool anyDark(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).lightness() < 100)
                return true;
    return false;
}

// Waits up to ten seconds.
bool await(const std::function<bool()>& condition)
{
    for (int tries = 0; tries < 10'000 && !condition(); ++tries)
        QThread::msleep(1);
    return condition();
}

QString readFile(const QString& path)
{
    QFile source(path);
    return source.open(QIODevice::ReadOnly) ? source.readAll() : "";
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
        return await(isPainted);
    }

    QString read(const QString& file) const
    {
        return readFile(QString("/proc/%1/%2").arg(process.processId()).arg(file));
    }

    double residentMebibytes() const
    {
        return QRegularExpression("VmRSS:\\s*(\\d+)").match(read("status")).captured(1).toDouble() / 1024;
    }

    // The memory that the program and its children take, each shared page counted in part.
    double proportionalMebibytes() const
    {
        double kibibytes = 0;
        QStringList group{QString::number(process.processId())};
        while (!group.isEmpty()) {
            const QString id = group.takeFirst();
            const QString root = QString("/proc/%1/").arg(id);
            kibibytes +=
                QRegularExpression("Pss:\\s*(\\d+)").match(readFile(root + "smaps_rollup")).captured(1).toDouble();
            group += readFile(root + "task/" + id + "/children").split(' ', Qt::SkipEmptyParts);
        }
        return kibibytes / 1024;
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

    // The media back end loads its libraries only when a player is made, and the web engine its own as a page opens.
    double librariesNamed(const QString& start) const
    {
        QSet<QString> files;
        for (const QString& line : read("maps").split('\n'))
            if (line.contains('/' + start))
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

// What the first window is measured against: a Qt window that links nothing else, and the same empty window linked
// to all that the application links.
constexpr const char* programs[] = {"plain-window", "empty-window", "maths-practice"};

// The programs take turns, so that other work on the machine slows them alike.
void firstWindow(benchmark::State& state)
{
    std::map<QString, std::vector<double>> times;
    for (auto _ : state)
        for (const char* name : programs) {
            Program program;
            QElapsedTimer timer;
            timer.start();
            if (!program.startAndAwaitWindow(name))
                return state.SkipWithError("no window came");
            times[name].push_back(timer.nsecsElapsed() / 1e6);
        }
    const double plain = median(times["plain-window"]);
    const double application = median(times["maths-practice"]);
    state.counters = {{"plain_ms", plain},
                      {"empty_ms", median(times["empty-window"])},
                      {"application_ms", application},
                      {"ratio_to_plain", application / plain}};
}

// The one child process of the application is the local server: no web engine is loaded or runs, and no video library
// is loaded.
void idleWindow(benchmark::State& state, const char* name)
{
    std::map<std::string, std::vector<double>> figures;
    for (auto _ : state) {
        Program program;
        if (!program.startAndAwaitWindow(name))
            return state.SkipWithError("no window came");
        QThread::sleep(4); // until the sign-in screen has come to rest
        const double before = program.processorMilliseconds();
        QThread::sleep(5);
        figures["cpu_ms_in_5_s"].push_back(program.processorMilliseconds() - before);
        figures["resident_MiB"].push_back(program.residentMebibytes());
        figures["proportional_MiB"].push_back(program.proportionalMebibytes());
        figures["child_processes"].push_back(program.childProcesses());
        figures["video_libraries"].push_back(program.librariesNamed("libgst"));
        figures["web_engine_libraries"].push_back(program.librariesNamed("libQt6WebEngine"));
    }
    for (const auto& [figure, values] : figures)
        state.counters[figure] = median(values);
}

// From the press on the sign-in screen's link to the privacy policy: first its frame, with the dark close bar under
// it, and then the page, whose heading is the first dark text at its top left.
void firstPage(benchmark::State& state)
{
    std::vector<double> frames, pages;
    for (auto _ : state) {
        Program program;
        if (!program.startAndAwaitWindow("maths-practice"))
            return state.SkipWithError("no window came");
        QThread::sleep(4); // until the sign-in screen has come to rest, and the local server is up
        if (QProcess::execute("xdotool", {"mousemove", "149", "775", "mousedown", "1"}) != 0)
            return state.SkipWithError("xdotool is needed to press the link");
        // A link acts as it is let go. The time includes starting xdotool, a few milliseconds.
        QElapsedTimer timer;
        timer.start();
        QProcess::execute("xdotool", {"mouseup", "1"});
        if (!await([] { return anyDark(grab({400, 790, 1, 1})); }))
            return state.SkipWithError("no frame came");
        frames.push_back(timer.nsecsElapsed() / 1e6);
        if (!await([] { return anyDark(grab({20, 30, 200, 20})); }))
            return state.SkipWithError("no page came");
        pages.push_back(timer.nsecsElapsed() / 1e6);
    }
    state.counters = {{"frame_ms", median(frames)}, {"page_ms", median(pages)}};
}

BENCHMARK(firstWindow)->Iterations(21)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(idleWindow, plain, "plain-window")->Iterations(3)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(idleWindow, empty, "empty-window")->Iterations(3)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(idleWindow, engine, "engine-window")->Iterations(3)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(idleWindow, application, "maths-practice")->Iterations(3)->Unit(benchmark::kSecond);
BENCHMARK(firstPage)->Iterations(5)->Unit(benchmark::kSecond);

} // namespace
