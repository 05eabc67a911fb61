/*
 * Serves presentations and worksheets as PDF documents from the store's media folders. A handler
 * checks the requested name against the catalogue, builds a file name from the catalogue's copy,
 * and leaves it to `mediaFile` to read the file or to explain that it is not installed.
 */
#include "service/routes.h"
#include "store/private_files.h"
#include "store/progress.h"

#include <QFile>
#include <algorithm>

namespace mp::server {
namespace {

// The catalogue's own copy of an identifier, so that no path is ever made from the text of a request.
QString listedInCatalogue(std::string_view PlcEntry::*field, const QString& identifier)
{
    const auto found = std::ranges::find(builtInCatalogue(), identifier.toStdString(), field);
    // An empty identifier would match an entry whose field is empty, so it is ruled out
    // separately.
    require(!identifier.isEmpty() && found != builtInCatalogue().end());
    return toQString((*found).*field);
}

Document mediaFile(const Request& request, const QString& kind, const QString& folder, const QString& name)
{
    const auto real = request.store.mediaFile(folder + '/' + name);
    if (!real)
        return messagePage("This " + kind + " is not installed",
                           "Your school can add it to the server's data folder as media/" + folder + '/' + name + '.');
    return {"application/pdf", readFile(*real), name, *real};
}

Document presentation(Request& request)
{
    const QString identifier = listedInCatalogue(&PlcEntry::powerpoint, request.text("therapypp"));
    return mediaFile(request, "presentation", "presentations", identifier + ".pdf");
}

Document worksheet(Request& request)
{
    const QString name = request.text("worksheetname");
    // The longer ending is tested first, because a mark scheme's name also ends in ".pdf". If the
    // catalogue lists "7", then "7_sol.pdf" loses eight characters, is looked up as "7", and gets
    // the same ending back.
    const bool isMarkScheme = name.endsWith("_sol.pdf");
    const QString ending = isMarkScheme ? "_sol.pdf" : ".pdf";
    require(name.endsWith(ending));
    const QString number = listedInCatalogue(&PlcEntry::worksheet, name.chopped(ending.size()));
    return mediaFile(request, isMarkScheme ? "mark scheme" : "worksheet", "worksheets", number + ending);
}

const Pages pages{
    {"QuenSloadPowerPoint.php", Access::SignedIn, presentation, {.user = "myuserid"}},
    {"QuenStherapygapworksheet.php", Access::SignedIn, worksheet},
};

} // namespace
} // namespace mp::server
