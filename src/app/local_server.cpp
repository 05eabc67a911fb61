/*
 * Starts a server process beside the application and gathers its standard output up to the first
 * blank line, which it parses as settings to learn the address. Success and failure both
 * disconnect the process's signals before calling their handler, so later signals report nothing
 * more.
 */
#include "app/local_server.h"

#include "app/settings.h"

#include <QCoreApplication>

namespace mp {

LocalServer::LocalServer(const QString& dataFolder, std::function<void(ServerAddress)> onReady,
                         std::function<void(const QString&)> onFailure)
{
    const auto fail = [=, this](const QString& reason) {
        process.disconnect();
        onFailure("The local server could not start: " + reason);
    };
    QObject::connect(&process, &QProcess::errorOccurred, [=, this] { fail(process.errorString()); });
    QObject::connect(&process, &QProcess::finished, [=, this] { fail(process.readAllStandardError().trimmed()); });
    QObject::connect(&process, &QProcess::readyReadStandardOutput, [=, this] {
        // Output can arrive in pieces, so it is added up until the blank line shows that the
        // settings are complete.
        printed += process.readAllStandardOutput();
        if (!printed.contains("\n\n"))
            return;
        try {
            const ServerAddress address = parseSettings(printed).server;
            process.disconnect();
            onReady(address);
        } catch (const SettingsError& error) {
            fail(error.what());
        }
    });
    // Started only after the signals are connected, so that an early failure, such as a missing
    // program, is reported.
    process.start(QCoreApplication::applicationDirPath() + "/maths-practice-server",
                  {"--data", dataFolder, "--exit-with-stdin"});
}

LocalServer::~LocalServer()
{
    // Disconnected first, or ending the process here would be reported as a failure to start.
    process.disconnect();
    // Closing its input asks the server to end, as it was started with --exit-with-stdin. It has
    // two seconds before it is killed.
    process.closeWriteChannel();
    if (process.state() != QProcess::NotRunning && !process.waitForFinished(2000)) {
        process.kill();
        process.waitForFinished();
    }
}

QString LocalServer::demoSchoolFile()
{
    return QCoreApplication::applicationDirPath() + "/../share/maths-practice/demo-school.json";
}

} // namespace mp
