#pragma once

#include "net/server.h"

#include <QNetworkAccessManager>
#include <QTcpServer>
#include <deque>

namespace mp::test {

// What happens to one request on its way, or to its reply.
struct Fault {
    // The request never reaches the server, and gets this answer.
    static Fault reply(const Form& variables) { return {.body = variables.encode()}; }
    static Fault refusal() { return reply({{"var1", "false"}, {"success", "false"}}); }
    static Fault errorStatus() { return {.body = "var1=true&success=true", .status = 500}; }
    static Fault diskFull() { return {.body = "<html>The server's disk is full</html>", .status = 507}; }
    static Fault brokenReply() { return {.body = "<html>Something went wrong</html>"}; }
    static Fault brokenJson() { return reply({{"var1", R"([{"cut": "sho)"}}); }
    static Fault noReply() { return {.body = "", .timing = Never}; }

    // The server acts on the request, and its reply is held until `release`, lost, or changed.
    static Fault late() { return {.timing = Late}; }
    static Fault lostReply() { return {.status = 502}; }
    static Fault editedJson(std::function<void(QJsonObject& var1)> edit) { return {.edit = std::move(edit)}; }

    std::optional<QByteArray> body;
    int status = 0; // 0 keeps the server's
    enum { AtOnce, Late, Never } timing = AtOnce;
    std::function<void(QJsonObject&)> edit;
};

// Stands on loopback in front of the real server, noting each request, posted or a page, and spoiling those that it
// is told to. A reply keeps its type, so that a page is shown as it would be.
class Proxy : public QObject
{
public:
    struct Request {
        QString script;
        Form variables; // posted, or in a page's query
    };

    Proxy();

    // The address to give the application in place of the server's.
    ServerAddress standBefore(ServerAddress server);

    // For the next request to that script. Several take their turns.
    void inject(const QString& script, Fault fault) { faults[script].push_back(std::move(fault)); }
    // Sends the oldest late reply.
    void release();

    int lateReplies() const { return static_cast<int>(held.size()); }
    std::vector<Request> requests;
    int unanswered = 0;

private:
    void receive(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const Fault& fault, int status, QByteArray body, const QByteArray& type = {});

    ServerAddress upstream;
    QTcpServer listener;
    QNetworkAccessManager network;
    std::map<QString, std::deque<Fault>> faults;
    std::deque<std::function<void()>> held;
};

} // namespace mp::test
