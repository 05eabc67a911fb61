/*
 * Runs the whole application window against a local server, with a proxy between them that can
 * leave calls unanswered or hold replies back. The constructor starts the server, and `SetUp`
 * connects the application once the address is known; sign-in has to wait for that. Most actions
 * end in `finish`, which leaves the window at rest, and the proxy's record of requests then tells
 * what was sent.
 */
#include "window/app_test.h"

#include "web/web_view.h"
#include "wire/json.h"

#include <QFile>
#include <QTest>

namespace mp::test {
namespace {

// Stands for a page of the web view. Like a page, it keeps every key that it is given.
class PageStandIn : public QWidget
{
public:
    using QWidget::QWidget;

private:
    // An event handled here counts as accepted; QWidget's own handler would ignore it and pass the
    // key on to the parent.
    void keyPressEvent(QKeyEvent*) override {}
};

} // namespace

// Members are initialised in the order of the header: `folder` and `realServer` must exist before
// `localServer`, which uses the one and fills the other.
AppTest::AppTest(QDateTime now)
    : localServer(
          folder.filePath("server"), [this](ServerAddress address) { realServer = address; },
          [](const QString& reason) { ADD_FAILURE() << reason.toStdString(); }),
      clock(now), app(clock, random, makeDesktop())
{
}

Desktop AppTest::makeDesktop()
{
    return {.storageFolder = folder.path(),
            .socialMedia = QUrl("https://social.example"),
            .userAdministration = QUrl("https://administration.example"),
            .openInBrowser = [this](const QUrl& url) { openedInBrowser.append(url); },
            .makeWebView =
                [this](QWidget* window, Server& server, const QUrl& page, std::function<void()> onError) {
                    lastPage = page;
                    failPage = onError;
                    // `webView` is a guarded pointer that turns null when the view is deleted,
                    // which `isPageOpen` relies on. `realPages` is read at each opening, so a test
                    // may set it after the window is made.
                    return (webView = realPages ? makeWebView(window, server, page, onError) : new PageStandIn(window))
                        .data();
                }};
}

void AppTest::SetUp()
{
    // A failure reported by the server ends the wait early, and the second test of `realServer`
    // then stops the set-up.
    ASSERT_TRUE(QTest::qWaitFor([this] { return realServer || HasFailure(); }, 60'000) && realServer);
    app.server.connectTo(proxy.standBefore(*realServer));
    user.settle();
    finish();
}

QString AppTest::passwordOf(const QString& userid)
{
    QFile file(LocalServer::demoSchoolFile());
    file.open(QIODevice::ReadOnly);
    const QJsonValue school = json::parse(file.readAll()).value();
    for (const char* role : {"staff", "students"})
        for (const QJsonValue person : school[role].toArray())
            if (person["id"] == userid)
                return person["password"].toString();
    throw std::runtime_error("the demo school has no " + userid.toStdString());
}

void AppTest::typeLogin(const QString& userid, const QString& password)
{
    user.type("loginscreen.schoolname", "DEMO");
    user.type("loginscreen.username", userid);
    user.type("loginscreen.passwordid", password);
}

void AppTest::signIn(const QString& userid)
{
    typeLogin(userid, passwordOf(userid));
    choose("loginscreen.loginbutton");
    // Thrown, since an ASSERT would only leave this helper and let the test go on without a user.
    if (session.username != userid)
        throw std::runtime_error("not signed in: " + user.text("loginscreen.card.message").toStdString());
}

void AppTest::signOut()
{
    user.click("logout");
    choose("logoutoptions.yesbutton");
}

void AppTest::awaitReplies()
{
    while (true) {
        // Suppose three calls are pending, one late and two unanswered: 3 <= 1 + 2 ends the wait.
        // The count of unanswered calls is taken and reset, and the active deadlines are set to
        // run out at once. The next round waits until only the late call is pending, then returns.
        ASSERT_TRUE(user.waitFor([this] { return app.server.pending() <= proxy.lateReplies() + proxy.unanswered; }));
        if (std::exchange(proxy.unanswered, 0) == 0)
            return;
        for (QTimer* deadline : app.server.findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
            if (deadline->isActive())
                deadline->start(0);
    }
}

void AppTest::finish()
{
    do {
        awaitReplies();
        // Motions that end may send new calls, hence the loop. A fatal failure in `awaitReplies`
        // only returns from there, so it is checked here to keep the loop from running on.
        user.settle();
    } while (app.server.pending() > proxy.lateReplies() && !HasFatalFailure());
}

void AppTest::choose(const ui::Item* item)
{
    user.click(item);
    finish();
}

ui::Item* AppTest::partOf(const ui::Item* row, const QString& name)
{
    for (ui::Item* child : row->children())
        if (child->objectName() == name)
            return child;
    return nullptr;
}

bool AppTest::flashes(const QString& banner)
{
    // Not `finish`, which would let the banner's motion run out before it is looked for.
    awaitReplies();
    user.wait(1000);
    const bool seen = user.sees(banner);
    finish();
    return seen;
}

void AppTest::releaseLateReply()
{
    awaitReplies();
    proxy.release();
    awaitReplies();
}

std::vector<Form> AppTest::requests(const QString& script) const
{
    std::vector<Form> found;
    for (const Proxy::Request& request : proxy.requests)
        if (request.script == script)
            found.push_back(request.variables);
    return found;
}

QString AppTest::sent(const QString& script, const QString& variable) const
{
    const std::vector<Form> all = requests(script);
    // The two texts in brackets tell a script that was never called from a call that lacked the
    // variable.
    return all.empty() ? "(no request)" : all.back().find(variable).value_or("(no such variable)");
}

QString AppTest::pageText()
{
    QObject owner;
    std::optional<QString> text;
    app.server.fetchText(lastPage, &owner, [&](auto fetched) { text = fetched.value_or("(refused)"); });
    user.waitFor([&] { return text.has_value(); });
    return text.value_or("(no reply)");
}

void AppTest::closePage()
{
    choose(user.sees("closewebviewview") ? "closewebviewview" : "closewebview2.closewebview");
}

} // namespace mp::test
