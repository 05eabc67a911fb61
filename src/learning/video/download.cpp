#include "learning/video/download.h"

#include <QDir>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace mp {
namespace {

bool isSuccess(const QNetworkReply& reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status < 300;
}

} // namespace

Download::Download(const QUrl& video, Reports given)
    : reports(std::move(given)), kept(QDir::temp().filePath("maths-practice-video-XXXXXX.mp4"))
{
    if (!kept.open()) {
        // Told on a later turn, as every report is.
        QMetaObject::invokeMethod(
            this, [this] { reports.failed("There is no room to keep the video: " + kept.errorString()); },
            Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request(video);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    reply.reset(network.get(request));
    connect(reply.get(), &QNetworkReply::readyRead, this, [this] { take(); });
    connect(reply.get(), &QNetworkReply::finished, this, [this] { finish(); });
}

Download::~Download()
{
    // A fetch cut off here tells nothing of it.
    if (reply) {
        disconnect(reply.get(), nullptr, this, nullptr);
        reply->abort();
    }
}

// A reply that is not the video, such as a server's page saying that it has none, is passed over; its status says why
// once it has come.
void Download::take()
{
    if (!isSuccess(*reply)) {
        reply->readAll();
        return;
    }
    const QByteArray part = reply->readAll();
    if (kept.write(part) != part.size()) {
        reports.failed("There is no room to keep the video: " + kept.errorString());
        disconnect(reply.get(), nullptr, this, nullptr);
        reply->abort();
        return;
    }
    come += part.size();
    if (const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(); length > 0)
        reports.fetched(static_cast<int>(std::min<qint64>(100, come * 100 / length)));
}

// What came is all there will be: the whole video where it all came, and where the fetch broke off, a file that stops
// part of the way through, which plays as far as it goes.
void Download::finish()
{
    if (come == 0 && (reply->error() != QNetworkReply::NoError || !isSuccess(*reply))) {
        const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        reports.failed(reason.isEmpty() ? reply->errorString() : reason);
        return;
    }
    if (!kept.flush())
        return reports.failed("There is no room to keep the video: " + kept.errorString());
    reports.ready(QUrl::fromLocalFile(kept.fileName()));
}

} // namespace mp
