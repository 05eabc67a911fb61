#include "service/outbox.h"
#include "service/routes.h"

namespace mp::server {
namespace {

QString mailLastExport(Request& request)
{
    const QString address = request.text("emailaddress").trimmed();
    const Document& file = request.lastExport;
    require(isEmailAddress(address) && !file.fileName.isEmpty());
    putInOutbox(request.store,
                {address, "Maths Practice: " + file.fileName, "The page that you asked for is attached.", file},
                request.now);
    return "true";
}

const Scripts scripts{{"QuenSemailittome.php", Access::SignedIn, "success", mailLastExport}};

} // namespace
} // namespace mp::server
