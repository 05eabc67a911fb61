/*
 * Loads pages from a small HTTP server, and from two complete local servers, through the web
 * module and reads back what its view shows. The fixture holds one view at a time: `open` replaces
 * it, and its error callback sets `failed`. Loading goes on in the event loop, so the checks poll
 * for a result instead of expecting it when `open` returns.
 */
#include "app/local_server.h"
#include "support/unloadable_modules.h"
#include "support/user.h"
#include "web/web_view.h"

#include <QApplication>
#include <QDir>
#include <QHttpServer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>

namespace mp {
namespace {

class WebViewTest : public testing::Test
{
protected:
    WebViewTest()
    {
        pages.route("/export", [this] {
            ++exports;
            return QHttpServerResponse("text/csv", "Name,Score\r\n<b>Zoë</b>,3\r\n");
        });
        pages.route("/missing", [] {
            return QHttpServerResponse("text/html", "<p>No such worksheet</p>",
                                       QHttpServerResponse::StatusCode::NotFound);
        });
        // The cookie and the cached page each last a day (86400 seconds). Without Max-Age it would
        // be a session cookie, which need not reach the disk in any case, and the test for traces
        // there would prove less.
        pages.route("/remembered", [] {
            QHttpServerResponse response("text/html", "<p>Remember me</p><script>localStorage.seen = 1</script>");
            response.setHeader("Set-Cookie", "session=42; Max-Age=86400");
            response.setHeader("Cache-Control", "max-age=86400");
            return response;
        });
        // An error status with no body leaves the engine no page of the server's to show.
        pages.route("/broken", [] { return QHttpServerResponse::StatusCode::InternalServerError; });
        // With no port given, `listen` takes a free one and returns its number, so the address is
        // known only from here on.
        site = "http://127.0.0.1:" + QString::number(pages.listen(QHostAddress::LocalHost));
        window.show();
    }

    static bool eventually(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 60'000); }

    void open(const QString& address, WebModule& module = WebModule::installed())
    {
        // The old view goes before `failed` is cleared, so that a failure of its page cannot count
        // against the new one. It also goes before the new view is made, because `pageText` takes
        // the first engine view it finds in the whole application.
        view.reset();
        failed = false;
        view.reset(module.makeView(&window, server, address, [this] { failed = true; }));
        view->setGeometry(0, 0, 800, 750);
        view->show();
    }

    static QString pageText()
    {
        const QWebEngineView* engine = nullptr;
        for (QWidget* widget : QApplication::allWidgets())
            engine = engine ? engine : qobject_cast<QWebEngineView*>(widget);
        // The engine's view is made once the window has shown the page's frame.
        if (!engine || engine->page()->isLoading())
            return {};
        std::optional<QString> text;
        // The engine hands over the text in a callback, so the event loop has to run here until it
        // has come.
        engine->page()->toPlainText([&](const QString& plain) { text = plain; });
        eventually([&] { return text.has_value(); });
        return text.value_or("");
    }

    bool shows(const QString& words)
    {
        // A failure ends the wait at once and makes the answer false, so a page that cannot load
        // does not cost the full minute.
        return eventually([&] { return failed || pageText().contains(words); }) && !failed;
    }

    QHttpServer pages;
    QString site;
    Server server;
    QWidget window;
    bool failed = false;
    int exports = 0; // requests for the CSV file
    // Declared after `window` so that it is destroyed first; the window would otherwise delete its
    // child, and this pointer would delete it again.
    std::unique_ptr<QWidget> view;
};

TEST_F(WebViewTest, ShowsTheTextOfACsvFile)
{
    open(site + "/export");
    ASSERT_TRUE(eventually([this] { return failed || view->findChild<QPlainTextEdit*>(); }));
    ASSERT_FALSE(failed);
    // The tags stand as plain characters, and each CRLF has become a single line break.
    EXPECT_EQ(view->findChild<QPlainTextEdit*>()->toPlainText(), "Name,Score\n<b>Zoë</b>,3\n");
    // Shown from the one reply that the engine had, not asked for again.
    EXPECT_EQ(exports, 1);
}

TEST_F(WebViewTest, ShowsTheServersOwnErrorPageAndFailsWithoutOne)
{
    open(site + "/missing");
    EXPECT_TRUE(shows("No such worksheet"));
    for (const QString& address : {site + "/broken", QString("http://127.0.0.1:2/")}) {
        open(address);
        EXPECT_TRUE(eventually([this] { return failed; })) << address.toStdString();
    }
}

// The page's area says why, and nothing else fails.
TEST_F(WebViewTest, SaysWhyWhenTheModuleWillNotLoad)
{
    const QTemporaryDir folder;
    const auto cases = test::unloadableModules(folder.path());
    ASSERT_EQ(cases.size(), 2u);
    for (const auto& [path, reason] : cases) {
        WebModule module(path);
        open(site + "/export", module);
        ASSERT_TRUE(eventually([this] { return view->findChild<QLabel*>(); })) << path.toStdString();
        const QString words = view->findChild<QLabel*>()->text();
        EXPECT_TRUE(words.startsWith("This page cannot be shown")) << words.toStdString();
        EXPECT_TRUE(words.endsWith(reason)) << words.toStdString();
        EXPECT_FALSE(failed);
        // And so does the next page.
        open(site + "/export", module);
        EXPECT_TRUE(eventually([this] { return view->findChild<QLabel*>(); }));
    }
}

TEST_F(WebViewTest, KeepsNoCookieCacheOrHistoryOnDisk)
{
    const QTemporaryDir home;
    const char* folders[] = {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"};
    std::map<const char*, QByteArray> before;
    for (const char* folder : folders) {
        // A null value records that the variable was not set, so that it is unset again afterwards
        // and not left empty.
        before[folder] = qgetenv(folder);
        qputenv(folder, home.filePath(folder).toUtf8());
    }
    open(site + "/remembered");
    EXPECT_TRUE(shows("Remember me"));
    open(site + "/export");
    // Files may be written as the view closes or shortly after, so the folder is read only after
    // half a second more.
    view.reset();
    QTest::qWait(500);
    for (const char* folder : folders)
        before[folder].isNull() ? qunsetenv(folder) : qputenv(folder, before[folder]);

    EXPECT_EQ(QDir(home.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

TEST_F(WebViewTest, PagesAndCallsTrustOnlyTheCertificateThatIsSet)
{
    const QTemporaryDir folder;
    ServerAddress own, other;
    const LocalServer first(
        folder.filePath("1"), [&](auto address) { own = address; }, [](auto) {});
    const LocalServer second(
        folder.filePath("2"), [&](auto address) { other = address; }, [](auto) {});
    // Both servers start in the background and report their addresses through the callbacks above.
    ASSERT_TRUE(eventually([&] { return !own.url.isEmpty() && !other.url.isEmpty(); }));
    server.connectTo(own);

    for (const QUrl& host : {own.url, other.url}) {
        const QString privacy = host.toString() + "/Privacypolicy.php";
        open(privacy);
        EXPECT_EQ(shows("Privacy policy"), host == own.url);

        std::optional<bool> fetched;
        server.fetchText(privacy, &window, [&](const auto& text) { fetched = text.has_value(); });
        eventually([&] { return fetched.has_value(); });
        // If no reply came, `fetched` is still empty, which equals neither true nor false, so the
        // check fails for either host.
        EXPECT_EQ(fetched, host == own.url);
    }
}

} // namespace
} // namespace mp
