#pragma once

#include <QUrl>
#include <functional>

class QWidget;

namespace mp {

class Server;

// A child of the window that shows a page of the server: HTML, a PDF, or the text of a CSV file.
// It keeps no cache, cookie or history beyond its own life.
QWidget* makeWebView(QWidget* window, Server& server, const QUrl& page, std::function<void()> onError);

} // namespace mp
