#include "app/local_server.h"
#include "support/user.h"
#include "web/web_view.h"

#include <QApplication>
#include <QHttpServer>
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
        pages.route("/export", [] { return QHttpServerResponse("text/csv", "Name,Score\r\n<b>Zoë</b>,3\r\n"); });
        pages.route("/missing", [] {
            return QHttpServerResponse("text/html", "<p>No such worksheet</p>",
                                       QHttpServerResponse::StatusCode::NotFound);
        });
        pages.route("/broken", [] { return QHttpServerResponse::StatusCode::InternalServerError; });
        site = "http://127.0.0.1:" + QString::number(pages.listen(QHostAddress::LocalHost));
        window.show();
    }

    static bool eventually(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 60'000); }

    void open(const QString& address)
    {
        view.reset();
        failed = false;
        view.reset(makeWebView(&window, server, address, [this] { failed = true; }));
        view->setGeometry(0, 0, 800, 750);
        view->show();
    }

    static QString pageText()
    {
        const QWebEngineView* engine = nullptr;
        for (QWidget* widget : QApplication::allWidgets())
            engine = engine ? engine : qobject_cast<QWebEngineView*>(widget);
        if (engine->page()->isLoading())
            return {};
        std::optional<QString> text;
        engine->page()->toPlainText([&](const QString& plain) { text = plain; });
        eventually([&] { return text.has_value(); });
        return text.value_or("");
    }

    bool shows(const QString& words)
    {
        return eventually([&] { return failed || pageText().contains(words); }) && !failed;
    }

    QHttpServer pages;
    QString site;
    Server server;
    QWidget window;
    bool failed = false;
    std::unique_ptr<QWidget> view;
};

TEST_F(WebViewTest, ShowsTheTextOfACsvFile)
{
    open(site + "/export");
    ASSERT_TRUE(eventually([this] { return failed || view->findChild<QPlainTextEdit*>(); }));
    ASSERT_FALSE(failed);
    EXPECT_EQ(view->findChild<QPlainTextEdit*>()->toPlainText(), "Name,Score\n<b>Zoë</b>,3\n");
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

TEST_F(WebViewTest, PagesAndCallsTrustOnlyTheCertificateThatIsSet)
{
    const QTemporaryDir folder;
    ServerAddress own, other;
    const LocalServer first(
        folder.filePath("1"), [&](auto address) { own = address; }, [](auto) {});
    const LocalServer second(
        folder.filePath("2"), [&](auto address) { other = address; }, [](auto) {});
    ASSERT_TRUE(eventually([&] { return !own.url.isEmpty() && !other.url.isEmpty(); }));
    server.connectTo(own);

    for (const QUrl& host : {own.url, other.url}) {
        const QString privacy = host.toString() + "/Privacypolicy.php";
        open(privacy);
        EXPECT_EQ(shows("Privacy policy"), host == own.url);

        std::optional<bool> fetched;
        server.fetchText(privacy, &window, [&](const auto& text) { fetched = text.has_value(); });
        eventually([&] { return fetched.has_value(); });
        EXPECT_EQ(fetched, host == own.url);
    }
}

} // namespace
} // namespace mp
