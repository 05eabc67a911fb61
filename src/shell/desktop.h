#pragma once

#include <QUrl>
#include <functional>

class QWidget;

namespace mp {

class Server;

// What the shell needs of the machine that it runs on.
struct Desktop {
    QString storageFolder;
    QUrl socialMedia; // either may be empty
    QUrl userAdministration;

    std::function<void(const QUrl&)> openInBrowser;
    // Makes a child of the window that loads the page, and reports a load that fails.
    std::function<QWidget*(QWidget* window, Server& server, const QUrl& page, std::function<void()> onError)>
        makeWebView;
    // Shows the window with its splash, before the screens behind the splash are made. May be empty.
    std::function<void(QWidget& window)> showWindow;
};

} // namespace mp
