#pragma once

#include "app/local_server.h"
#include "maths/random_source.h"
#include "shell/app_shell.h"
#include "support/user.h"
#include "window/proxy.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace mp::test {

// The whole window, at its sign-in screen, before a real local server with a fresh copy of the demo school.
// Its clock stands at noon today, since the demo school's dates count from today. No web engine is started, unless
// `realPages` is set.
class AppTest : public testing::Test
{
protected:
    explicit AppTest(QDateTime now = QDateTime(QDate::currentDate(), QTime(12, 0)));
    void SetUp() override;

    // For a user of data/demo-school.json, such as "TEACHER" or "RUBY".
    static QString passwordOf(const QString& userid);
    // Types the three boxes; `signIn` also presses the button and finishes.
    void typeLogin(const QString& userid, const QString& password);
    void signIn(const QString& userid);
    void signOut();

    // Waits for every reply but the late ones, and times out the calls that get none. The clock stands still.
    void awaitReplies();
    // Lets replies come and motions end, until there are no more of either.
    void finish();
    // Clicks, and finishes.
    void choose(const QString& path) { choose(user.find(path)); }
    void choose(const ui::Item* item);
    // The child of that name, or null.
    static ui::Item* partOf(const ui::Item* row, const QString& name);
    // Awaits the replies and one second; says whether the banner is then on show; and finishes.
    bool flashes(const QString& banner = "connectionerror");

    void inject(const QString& script, Fault fault) { proxy.inject(script, std::move(fault)); }
    // Delivers the oldest late reply, and awaits its handler.
    void releaseLateReply();
    // The variables of each request to that script so far, posted or in the query of a page; and one variable of the
    // last.
    std::vector<Form> requests(const QString& script) const;
    QString sent(const QString& script, const QString& variable) const;

    // The script and query of the page last opened, and what the server answers to it.
    QString pageScript() const { return lastPage.fileName(); }
    Form pageQuery() const { return Form::decode(lastPage.query(QUrl::FullyEncoded).toUtf8()); }
    QString pageText();
    bool isPageOpen() const { return webView && webView->isVisible(); }
    void closePage();

    QUrl lastPage;
    std::function<void()> failPage; // as the web view does when it cannot load
    QPointer<QWidget> webView;
    bool realPages = false; // shown by the web engine itself, where a display is at hand, not by a stand-in
    QList<QUrl> openedInBrowser;

    QTemporaryDir folder; // the application's storage; the server's data are in server/
    Proxy proxy;
    std::optional<ServerAddress> realServer;
    LocalServer localServer;

    ui::Clock clock;
    RandomSource random{1}; // assign another for scripted draws
    AppShell app;
    Session& session = app.session;
    User user{app.canvas};

private:
    Desktop makeDesktop();
};

} // namespace mp::test
