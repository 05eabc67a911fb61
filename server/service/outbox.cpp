/*
 * Builds the whole message in memory as a list of lines, joins them with CRLF, and writes it only
 * once the files already in the folder and this one fit both bounds. One random text serves both
 * as the MIME boundary and in the file name.
 */
#include "service/outbox.h"

#include "store/private_files.h"

#include <QDir>
#include <numeric>

namespace mp::server {

void putInOutbox(const Store& store, const Mail& mail, const QDateTime& now)
{

    // The time in the file name goes down to the second only, so this text tells apart the mails
    // of one second.
    const QString unique = randomText(12, QLatin1String("abcdef0123456789"));
    const QString boundary = "part-" + unique;
    QStringList lines{"From: Maths Practice <no-reply@localhost>",
                      "To: " + mail.to,
                      "Subject: " + mail.subject,
                      "Date: " + now.toString(Qt::RFC2822Date),
                      "MIME-Version: 1.0",
                      "Content-Type: multipart/mixed; boundary=" + boundary,
                      "",
                      "--" + boundary,
                      "Content-Type: text/plain; charset=utf-8",
                      "Content-Transfer-Encoding: 8bit",
                      ""};
    lines += mail.text.split('\n');

    if (const Document& file = mail.attachment; !file.fileName.isEmpty()) {
        lines += {"--" + boundary, "Content-Type: " + file.type,
                  "Content-Disposition: attachment; filename=\"" + file.fileName + '"',
                  "Content-Transfer-Encoding: base64", ""};
        constexpr int lineLength = 76;
        // Base64 turns 3 bytes into 4 characters: an attachment of 100 bytes becomes 136, cut into
        // lines of 76 and 60.
        const QByteArray encoded = file.content.toBase64();
        for (qsizetype start = 0; start < encoded.size(); start += lineLength)
            lines += encoded.mid(start, lineLength);
    }
    // The empty last entry makes the joined text end with CRLF after the closing boundary.
    lines += {"--" + boundary + "--", ""};

    const QByteArray content = lines.join("\r\n").toUtf8();
    const QFileInfoList held = QDir(store.path("outbox")).entryInfoList(QDir::Files);
    const qint64 heldBytes = std::accumulate(held.begin(), held.end(), qint64(0),
                                             [](qint64 sum, const QFileInfo& file) { return sum + file.size(); });
    // The count leaves out the new mail, so with 9,999 held one more is written, and with 10,000
    // none. The bytes include it, at its encoded size.
    if (held.size() >= outboxMails || heldBytes + content.size() > outboxBytes)
        throw std::runtime_error("the outbox is full: delete the mails that have been read");
    writePrivateFile(store.path("outbox/" + now.toString("yyyyMMdd-HHmmss-") + unique + ".eml"), content);
}

} // namespace mp::server
