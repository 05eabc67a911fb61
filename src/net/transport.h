#pragma once

#include <QByteArray>
#include <QUrl>
#include <functional>
#include <optional>

class QObject;

namespace mp {

// What the network module does for the server's client: HTTP and HTTPS requests. The module links nothing of the
// program: this is all that it is told.
class Transport
{
public:
    struct Request {
        QUrl url;
        QByteArray certificate;         // one more to trust, as PEM; may be empty
        std::optional<QByteArray> form; // the encoded form variables of a POST; a GET where there are none
        int transferTimeout = 0;        // milliseconds without a byte after which it fails; none where 0
    };

    struct Reply {
        bool failed = true; // the transport failed, or the status is an error
        int status = 0;     // none came where 0
        QByteArray body;
    };

    virtual ~Transport() = default;

    // The request belongs to the owner: if the owner goes first, it is dropped and `done` never runs. Otherwise `done`
    // runs once, on a later turn of the event loop.
    virtual void send(const Request& request, QObject* owner, std::function<void(const Reply&)> done) = 0;
};

// The module, as installed with the program, and the two functions that it exports under these names: a transport of
// its own for each client, and whether a text is a certificate in PEM form.
inline constexpr char networkModuleFile[] = "network.so";
using MakeTransport = Transport* (*)();
inline constexpr char makeTransportName[] = "makeTransport";
using IsCertificate = bool (*)(const QByteArray& pem);
inline constexpr char isCertificateName[] = "isCertificate";

} // namespace mp
