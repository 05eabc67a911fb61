/*
 * Mails the signed-in user's last exported document to an address given in the request, by way of
 * the outbox. The address and the export are checked first, then the content is loaded, the mail
 * guard is asked, and the mail is queued.
 */
#include "service/outbox.h"
#include "service/routes.h"
#include "store/private_files.h"

#include <QDebug>

namespace mp::server {
namespace {

QString mailLastExport(Request& request)
{
    const QString address = request.text("emailaddress").trimmed();
    Document file = request.lastExport;
    require(isEmailAddress(address) && !file.fileName.isEmpty());
    try {
        // A media file was kept by its path.
        if (!file.source.isEmpty())
            file.content = readFile(file.source);
        // The guard is given the size, so a media file must have been read by now.
        require(request.guards.mail.send(request.user.id, file.content.size(), request.now));
        putInOutbox(request.store,
                    {address, "Maths Practice: " + file.fileName, "The page that you asked for is attached.", file},
                    request.now);
    } catch (const std::runtime_error& error) {
        // The cause goes to the log alone; the client gets a plain refusal.
        qWarning("Mailing a page failed: %s", error.what());
        throw Refusal{};
    }
    return "true";
}

const Scripts scripts{{"QuenSemailittome.php", Access::SignedIn, "success", mailLastExport}};

} // namespace
} // namespace mp::server
