#pragma once

#include "net/server.h"

#include <QProcess>

namespace mp {

// The server that runs beside the application when no other is set. It ends when this object, or the program, does.
class LocalServer
{
public:
    // Returns at once. Later, one of the handlers is told the server's address or why it did not start.
    LocalServer(const QString& dataFolder, std::function<void(ServerAddress)> onReady,
                std::function<void(const QString&)> onFailure, const QString& schoolFile = demoSchoolFile());
    ~LocalServer();

    static QString demoSchoolFile();

private:
    QProcess process;
    QByteArray printed;
};

} // namespace mp
