#pragma once

#include <QByteArray>
#include <QUrl>
#include <functional>

class QObject;
class QWidget;

namespace mp {

// What the web engine's module is told of a page to show: all that it needs of the server, so that it links nothing
// of the program.
struct WebPage {
    QUrl address;
    QByteArray trustedCertificate; // one more to trust, as PEM; may be empty
    std::function<void()> onError; // a load that fails
};

// The one function that the module exports, under this name: a child of the parent that loads the page.
using MakeEngineView = QWidget* (*)(QWidget* parent, const WebPage& page);
inline constexpr char makeEngineViewName[] = "makeEngineView";

} // namespace mp
