#pragma once

#include "modules/module.h"
#include "net/transport.h"
#include "wire/form.h"
#include "wire/secrets.h"

#include <QObject>
#include <QUrl>
#include <functional>
#include <map>
#include <memory>

namespace mp {

// How to reach the application server.
struct ServerAddress {
    QUrl url;
    QString key;            // of the password scrambler
    QByteArray certificate; // one more to trust, as PEM; may be empty
    QUrl videoUrl;
};

// When a reply comes too late to be acted on. No reply at all outlives a sign-out.
enum class Expiry {
    AtReset,   // a fetch: it is dropped after a screen reset, or once a newer call for the same list has left
    AtSignOut, // a save: its outcome is always reported. A handler that moves a screen must check `resets()` itself.
};

// One POST of form variables. Unless it has expired, exactly one of its two handlers runs.
struct ServerCall {
    QString script;
    Form variables;
    QString reads = "var1"; // the one variable of the reply
    Expiry expiry = Expiry::AtReset;
    // Takes that variable's value. It answers false, having changed nothing, when it cannot read it.
    std::function<bool(const QString&)> onReply;
    // For a transport failure, a time-out, a status outside 2xx, or a reply that lacks its variable or cannot be read.
    // Meanwhile `Server::saidDiskFull` tells whether the server failed it for want of room on its disk.
    std::function<void()> onFailure;
    // The list that a fetch fills, where several scripts fill one; by default, the script.
    QString list;
    // The variable that holds a password. It is scrambled as the call leaves, by when the key is known.
    QString password;
};

// The application's one way to its server. It never logs an address or a body.
class Server : public QObject
{
public:
    // The network module that is installed with the program.
    static Module& installedTransport();

    // The network module is loaded as the first call leaves. Where it will not load, every call fails.
    explicit Server(Module& transport = installedTransport()) : transportModule(transport) {}
    ~Server() override;

    // Calls wait until the address is known, as it is not while the local server starts.
    void connectTo(ServerAddress address);
    void whenConnected(std::function<void()> action);
    bool isConnected() const { return !target.url.isEmpty(); }
    const ServerAddress& address() const { return target; }
    PasswordScrambler scrambler() const { return PasswordScrambler(target.key); }
    QUrl scriptUrl(const QString& script, const Form& query = {}) const;

    void post(ServerCall call);
    // Fetches a page as text; nothing when that fails. The handler does not outlive its owner.
    void fetchText(const QUrl& url, QObject* owner, std::function<void(std::optional<QString>)> handler);

    // Drops the pending fetch of one list.
    void forget(const QString& list) { ++newest[list]; }
    void screensReset() { ++resetCount; }
    void signedOut() { ++signOutCount; }
    int resets() const { return resetCount; }
    // The calls that have neither been answered nor failed.
    int pending() const { return pendingCount; }
    // Whether the call that ended last was refused because the server's disk is full.
    bool saidDiskFull() const { return isDiskFull; }

    int timeout = 30'000; // milliseconds

private:
    // Null where the network module will not load.
    Transport* client();

    Module& transportModule;
    std::unique_ptr<Transport> transport;
    ServerAddress target;
    std::vector<std::function<void()>> waiting;
    std::map<QString, int> newest;
    int resetCount = 0;
    int signOutCount = 0;
    int pendingCount = 0;
    bool isDiskFull = false;
    bool saidWhyUnreachable = false;
};

} // namespace mp
