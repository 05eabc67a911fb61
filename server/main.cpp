#include "service/certificate.h"
#include "service/listeners.h"
#include "store/private_files.h"
#include "store/school_file.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <csignal>
#include <iostream>
#include <unistd.h>

using namespace mp::server;

namespace {

// SIGTERM ends the server as closing its input does, so that the database is closed whole and its log is removed.
void quitOnTerminate()
{
    static int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return;
    struct sigaction action {
    };
    action.sa_handler = [](int) {
        const char byte = 0;
        [[maybe_unused]] const auto written = write(pipeEnds[1], &byte, 1);
    };
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    auto* notice = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, qApp);
    QObject::connect(notice, &QSocketNotifier::activated, [] { QCoreApplication::quit(); });
}

void quitWhenInputCloses()
{
    auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
    QObject::connect(input, &QSocketNotifier::activated, [] {
        char ignored[256];
        if (read(STDIN_FILENO, ignored, sizeof ignored) <= 0)
            QCoreApplication::quit();
    });
}

int serve(const QString& dataFolder, quint16 port, QString schoolFile, Patience patience)
{
    FirstStart firstStart(dataFolder);
    Store store(dataFolder);
    if (schoolFile.isEmpty() && store.db.value("SELECT count(*) FROM schools").toInt() == 0)
        schoolFile = QCoreApplication::applicationDirPath() + "/../share/maths-practice/demo-school.json";
    if (!schoolFile.isEmpty())
        importSchool(store, readFile(schoolFile), QDateTime::currentDateTime());

    ScriptListener scripts(store);
    VideoListener videos(store);
    const quint16 scriptPort = scripts.start(port, patience);
    const quint16 videoPort = videos.start(port == 0 ? 0 : port + 1, patience);
    firstStart.keep();
    // Until now, as while a school file is taken in, SIGTERM ends it at once: nothing is written outside a transaction.
    // From here it waits for the event loop, which it reaches once the settings are out.
    quitOnTerminate();
    std::cout << "server=https://127.0.0.1:" << scriptPort << '\n'
              << "certificate=" << certificatePath(store).toStdString() << '\n'
              << "key=" << store.scramblerKey.toStdString() << '\n'
              << "video=http://127.0.0.1:" << videoPort << '\n'
              << std::endl;
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    // Under a limit on the size of a file (`ulimit -f`), a write past it would end the server, and with it every
    // connection and the reply to the save that passed it. Ignored, it fails as a write to a full disk does.
    signal(SIGXFSZ, SIG_IGN);
    // Writing a PDF needs fonts, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);

    QCommandLineParser options;
    options.setApplicationDescription(
        "The local server of Maths Practice. It prints the settings that a client needs.");
    options.addHelpOption();
    options.addOptions({
        {"data", "The folder that holds the database, keys, media and outbox.", "DIR"},
        {"port", "The HTTPS port; videos use the next. By default, any free ports.", "N", "0"},
        {"school", "A school file to take in. By default, an empty database gets the demo school.", "FILE"},
        {"exit-with-stdin", "End when standard input closes."},
    });
    // Tests shorten every time that a connection is given.
    QCommandLineOption patience("patience", "The milliseconds that a request's head may take to arrive.", "MS");
    patience.setFlags(QCommandLineOption::HiddenFromHelp);
    options.addOption(patience);
    options.process(application);
    bool isPort = false;
    const quint16 port = options.value("port").toUShort(&isPort);
    const int headTime = options.value(patience).toInt();
    if (options.value("data").isEmpty() || !isPort || (options.isSet(patience) && headTime <= 0))
        options.showHelp(2);
    if (options.isSet("exit-with-stdin"))
        quitWhenInputCloses();

    try {
        return serve(options.value("data"), port, options.value("school"),
                     options.isSet(patience) ? Patience::forHead(headTime) : Patience{});
    } catch (const std::exception& error) {
        std::cerr << "maths-practice-server: " << error.what() << '\n';
        return 1;
    }
}
