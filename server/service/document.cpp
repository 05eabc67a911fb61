/*
 * Builds HTML pages in one shared style; a message page is a web page whose body is a single
 * escaped paragraph.
 */
#include "service/document.h"

namespace mp::server {
namespace {

constexpr const char* style = R"(
body { margin: 24px; background: #f3f5f9; color: #1b2333; font: 16px/1.45 Inter, sans-serif;
       font-variant-ligatures: no-contextual; }
h1 { margin: 0 0 4px; font-size: 26px; line-height: 1.2; }
h2 { margin: 24px 0 8px; font-size: 19px; }
p { margin: 4px 0 12px; max-width: 46em; }
)";

} // namespace

Document webPage(const QString& title, const QString& body, const QString& moreStyle)
{
    const QString page = "<!DOCTYPE html>\n<html lang='en'><head><meta charset='utf-8'><title>%1</title>"
                         "<style>%2</style></head>\n<body><h1>%1</h1>\n%3</body></html>\n";
    // All three values go in with one call, so a %1 within the title or body stays as it is. The
    // title is escaped here, the body is not.
    return {"text/html; charset=utf-8", page.arg(title.toHtmlEscaped(), style + moreStyle, body).toUtf8()};
}

Document messagePage(const QString& title, const QString& sentence)
{
    return webPage(title, "<p>" + sentence.toHtmlEscaped() + "</p>");
}

} // namespace mp::server
