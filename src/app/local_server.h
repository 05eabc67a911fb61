#pragma once

#include "net/server.h"

#include <QProcess>

namespace mp {

// The server that runs beside the application when no other is set. It ends when this object, or the program, does.
class LocalServer
{
public:
    // Returns at once. Later, one of the handlers is told the server's address or why it did not start. A folder that
    // holds no school yet is given the demo school; one that does keeps what it has.
    LocalServer(const QString& dataFolder, std::function<void(ServerAddress)> onReady,
                std::function<void(const QString&)> onFailure);
    ~LocalServer();

    static QString demoSchoolFile();

private:
    QProcess process;
    QByteArray printed;
};

} // namespace mp
