/*
 * Lays a web page over the whole canvas, with a plain close bar or an e-mail bar beneath it. The
 * ways to open a page meet in load, which closes the page on show, sets up the bar, takes over
 * input and makes the web view once the server is connected. Each close raises the counter
 * closings. A callback keeps the number it started with and does nothing if that has changed, so a
 * late answer for an earlier page cannot touch the present one.
 */
#include "shell/report_viewer.h"

#include "net/account_calls.h"
#include "screen/gap_flow.h"
#include "screen/staff_flow.h"
#include "ui/canvas.h"
#include "ui/label.h"
#include "ui/overlays.h"
#include "ui/paint.h"

#include <QFocusEvent>

namespace mp {

using namespace ui;

// The two areas meet at footerTop and together fill the canvas, so a change to that one value
// moves both.
constexpr QRectF pageArea(0, 0, theme::canvasSize, theme::footerTop);
constexpr QRectF barArea(0, theme::footerTop, theme::canvasSize, theme::canvasSize - theme::footerTop);

namespace {

// Stands for the page in the Tab order: given the keyboard by Tab, it hands it to the page.
class PageStop : public Item
{
public:
    PageStop(Item* parent, std::function<QWidget*()> page) : Item(parent, "webpage", pageArea), page(std::move(page))
    {
        setFlag(ItemIsFocusable);
    }

    QWidget* keyboardWidget() const override { return page(); }
    // There is no target until the web view exists, as while the server is still being reached.
    QGraphicsItem* focusTarget() override { return page() ? this : nullptr; }

private:
    void focusInEvent(QFocusEvent* event) override
    {
        // Only by a key. The window gets the keyboard back from the page by a click on one of its bars too, and the
        // page would keep what is then typed into the e-mail box.
        const bool byKey = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
        if (QWidget* view = page(); view && byKey)
            view->setFocus();
    }

    std::function<QWidget*()> page;
};

} // namespace

ReportViewer::ReportViewer(Context& context, const Desktop& desktop)
    : Item(context.root, "reportviewer", context.root->rect()), context(context), desktop(desktop)
{
    const auto close = [this] { closewebviewbuttonpress(); };
    // The stop is made once but views come and go, so it asks for the current one at each call.
    // The QPointer gives null once a view is deleted.
    webpage = new PageStop(this, [this]() -> QWidget* { return webViewresults; });
    closewebviewview = new Button(this, "closewebviewview", barArea, "✕   Close", Button::MenuLink, close);
    closewebviewview->pressedByEscape();
    closewebviewview->ringInside = true;

    closewebview2 = new Item(this, "closewebview2", barArea);
    closewebview =
        new Button(closewebview2, "closewebview", {theme::margin, 6, 110, 38}, "✕   Close", Button::Menu, close);
    closewebview->pressedByEscape();
    emailform = new Item(closewebview2, "emailform");
    new Label(emailform, "caption", {180, 6, 168, 38}, "E-mail this to", {16, QFont::Medium, Ink::Paper},
              Qt::AlignRight | Qt::AlignVCenter);
    emailittome = new TextBox(emailform, "emailittome", {360, 6, 324, 38});
    emailittome->setPrompt("Your e-mail address");
    emailme = new Button(emailform, "emailme", {694, 6, 90, 38}, "Send", Button::Menu,
                         [this] { emailmewebviewbuttonpress(); });

    setMouseTarget(true);
    floatOnTop();
    hide();
    // The web view is a widget over the canvas and not an item in its scene, so it does not scale
    // with the scene and must be fitted again at each resize.
    canvas().whenResized([this] { fitWebView(); });
}

void ReportViewer::transitiontoonscreen()
{
    // This is a reference into the session, so the assignment at the end changes what other
    // screens read. Two values are handed to their own flows, and no page is opened here for them.
    QString& menuscreen = context.session.selection.menuscreen;
    if (menuscreen == "Scoreboard")
        return context.staff->showstaffscoreboard();
    if (menuscreen == "Gap analysis")
        return context.gap->showexamboards();

    const bool isConsultation = menuscreen == "consultationsummary";
    if (const auto page = onScreenPage(context.session))
        open(*page, isConsultation ? PageBar::Email : PageBar::Close);
    if (isConsultation)
        emailittome->setText({});
    // The reset comes after open, because the address is worked out from menuscreen. A load that
    // still waits for the server is not affected, as open has copied the page.
    if (isConsultation || menuscreen == "effortquadrant" || menuscreen == "revisionplanmonitor")
        menuscreen = "Class analysis";
}

void ReportViewer::transitiontoexporttopdf()
{
    open(pdfPage(context.session), PageBar::Email);
    const Selection& chosen = context.session.selection;
    // This must follow open, since load shows the form again for each page.
    if (chosen.menuscreen == "Gap analysis" && chosen.therapygapshow)
        emailform->hide();
}

bool ReportViewer::openPage(const QString& script, const Form& query, PageBar bar)
{
    // A page already on show is kept, and the caller learns from false that its own was not
    // opened.
    if (isVisible())
        return false;
    open({script, query}, bar);
    return true;
}

void ReportViewer::keepOnTop()
{
    if (isVisible())
        surface();
}

void ReportViewer::privacypolicybuttonpress()
{
    const auto address = [this] {
        // The path brings its own slash, so one at the end of the server's address is cut off to
        // avoid two in a row.
        return QUrl(context.server.address().url.toString(QUrl::StripTrailingSlash) + "/Privacypolicy.php");
    };
    if (!isVisible())
        load(address, PageBar::Close);
}

void ReportViewer::signedOut()
{
    // Closing also cancels a page that still waits for the connection, because the counter moves
    // on.
    closewebviewbuttonpress();
    emailittome->setText({});
}

void ReportViewer::open(const ReportPage& page, PageBar bar)
{
    load([this, page] { return context.server.scriptUrl(page.script, page.query); }, bar);
}

void ReportViewer::load(std::function<QUrl()> address, PageBar bar)
{
    // This runs even when nothing is open, and before closings is copied below. From 0, the load
    // makes it 1 and the callback keeps 1. If the user closes before the server answers, it
    // becomes 2 and no view is made.
    closewebviewbuttonpress();
    closewebviewview->setVisible(bar == PageBar::Close);
    closewebview2->setVisible(bar == PageBar::Email);
    emailform->show();
    emailme->show();
    raise();
    show();
    canvas().setModal(this, true);
    canvas().openDialog(this, bar == PageBar::Close ? closewebviewview : closewebview);

    context.server.whenConnected([=, this, own = closings] {
        if (own != closings)
            return;
        webViewresults = desktop.makeWebView(&canvas(), context.server, address(), [this, own] {
            if (own == closings)
                onErroronscreenwebview();
        });
        fitWebView();
        webViewresults->show();
        // The page has the keyboard, so that its keys scroll it.
        webpage->setFocus(Qt::TabFocusReason);
    });
}

void ReportViewer::fitWebView()
{
    // The page area is in scene units, while a widget needs viewport pixels, so the current view
    // transform converts it.
    if (webViewresults)
        webViewresults->setGeometry(canvas().viewportTransform().mapRect(pageArea).toRect());
}

void ReportViewer::closewebviewbuttonpress()
{
    ++closings;
    canvas().dropFocus();
    // The member is emptied at once, so nothing reaches the old view through it. Deletion waits
    // for the event loop, because this can run inside the view's own error callback.
    if (QWidget* view = std::exchange(webViewresults, nullptr)) {
        view->hide();
        view->deleteLater();
        // The page may have had the keyboard, so the window takes it back.
        canvas().activateWindow();
        canvas().setFocus();
    }
    hide();
    canvas().setModal(this, false);
    canvas().closeDialog(this);
}

void ReportViewer::onErroronscreenwebview()
{
    closewebviewbuttonpress();
    context.overlays.unblock();
    context.overlays.flash(context.overlays.connectionerror);
}

void ReportViewer::emailmewebviewbuttonpress()
{
    canvas().dropFocus();
    if (emailittome->text().isEmpty())
        return;
    // The button stays hidden until the answer comes, so one press sends one request. After a
    // close the answer is ignored, and load shows the button for the next page.
    emailme->hide();
    context.server.post(emailItToMeCall(context.session, emailittome->text(), [this, own = closings] {
        if (own == closings)
            emailme->show();
    }));
}

void ReportViewer::draw(QPainter& painter)
{
    painter.fillRect(pageArea, theme::colour(Ink::Paper));
    painter.fillRect(barArea, theme::colour(Ink::Banner));
    // The view covers this text once it is shown, so it is seen only while the page has no view
    // yet.
    drawText(painter, pageArea, "Loading…", theme::note, Qt::AlignCenter);
}

} // namespace mp
