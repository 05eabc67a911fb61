#pragma once

#include "modules/module.h"
#include "web/web_page.h"

#include <QString>
#include <functional>

namespace mp {

class Server;

// A child of the window that shows a page of the server: HTML, a PDF, or the text of a CSV file.
// It keeps no cache, cookie or history beyond its own life.
QWidget* makeWebView(QWidget* window, Server& server, const QUrl& page, std::function<void()> onError);

// The module that holds the web engine, loaded as it makes its first view and never unloaded. Until the page is ready,
// a view is clear, so that what lies under it shows; where the module will not load, the view says why.
class WebModule
{
public:
    explicit WebModule(QString path) : module(std::move(path), makeEngineViewName) {}

    // The one installed with the program, which makeWebView uses.
    static WebModule& installed();

    QWidget* makeView(QWidget* window, Server& server, const QUrl& page, std::function<void()> onError);

    // The module's function that makes a view, loaded the first time; empty if the module would not load.
    MakeEngineView load();
    bool hasTried() const { return module.hasTried(); }
    QString unloaded(const QString& cannot, const QString& part) const { return module.unloaded(cannot, part); }

private:
    Module module;
};

} // namespace mp
