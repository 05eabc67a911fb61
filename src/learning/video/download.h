#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QTemporaryFile>
#include <QUrl>
#include <functional>
#include <memory>

class QNetworkReply;

namespace mp {

// A video fetched over the network into a file of its own, which is removed with it. The media back end reads the
// file, and nothing of the network: its network sources read on threads of their own that outlive a player taken down
// while they read, and crashed the program in them, and its reading of a stream handed to it loses its seeks once it
// has read to the end.
class Download : public QObject
{
public:
    struct Reports {
        std::function<void(const QUrl&)> ready;     // the file, whole or as far as the fetch came
        std::function<void(const QString&)> failed; // why the video could not be had, in the network's words
        std::function<void(int)> fetched; // how much has come, in hundredths, where the server says its length
    };

    Download(const QUrl& video, Reports reports);
    ~Download() override;

private:
    void take();
    void finish();

    Reports reports;
    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply;
    QTemporaryFile kept;
    qint64 come = 0;
};

} // namespace mp
