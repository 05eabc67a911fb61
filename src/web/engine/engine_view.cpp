// The module that holds the web engine. The program loads it only as the first page opens, since the engine alone
// takes more time and memory to load than all the rest of the program.
#include "ui/theme.h"
#include "web/web_page.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPdfDocument>
#include <QPdfView>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QWebEngineCertificateError>
#include <QWebEngineDownloadRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QWindow>

namespace mp {
namespace {

class QuietPage : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;

private:
    // Console messages would be logged with the page's address, which holds the session id.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {}
};

// A PDF document's pages, one below the other, as wide as the view. It scrolls by the keys that scroll a web page.
class DocumentView : public QPdfView
{
public:
    // The document is read from the bytes, which the view keeps, and onError hears if they cannot be read.
    DocumentView(QWidget* parent, const QByteArray& bytes, int margin, const std::function<void()>& onError)
        : QPdfView(parent)
    {
        setPageMode(PageMode::MultiPage);
        setZoomMode(ZoomMode::FitToWidth);
        setFrameShape(QFrame::NoFrame);
        setPageSpacing(margin);
        setDocumentMargins({margin, margin, margin, margin});
        file.setData(bytes);
        file.open(QIODevice::ReadOnly);
        connect(&document, &QPdfDocument::statusChanged, this, [onError](QPdfDocument::Status status) {
            if (status == QPdfDocument::Status::Error)
                onError();
        });
        document.load(&file);
        setDocument(&document);
    }
    // The document tells the view that it closes as it goes.
    ~DocumentView() override { setDocument(nullptr); }

private:
    void keyPressEvent(QKeyEvent* event) override
    {
        QScrollBar* bar = verticalScrollBar();
        if (event->key() == Qt::Key_Space)
            bar->triggerAction(event->modifiers() & Qt::ShiftModifier ? QAbstractSlider::SliderPageStepSub
                                                                      : QAbstractSlider::SliderPageStepAdd);
        else if (event->key() == Qt::Key_Home)
            bar->triggerAction(QAbstractSlider::SliderToMinimum);
        else if (event->key() == Qt::Key_End)
            bar->triggerAction(QAbstractSlider::SliderToMaximum);
        else
            return QPdfView::keyPressEvent(event);
        event->accept();
    }

    QBuffer file;
    QPdfDocument document; // reads the file, and so goes first
};

class WebView : public QStackedWidget
{
public:
    WebView(QWidget* parent, const WebPage& shown)
        : QStackedWidget(parent), address(shown.address), trusted(shown.trustedCertificate), onError(shown.onError)
    {
        // A PDF comes as a download, as a CSV file does, and the view shows it itself: the engine's own viewer takes
        // the keyboard only once it has been clicked, and then in its own time.
        page.settings()->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
        page.settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        connect(&page, &QWebEnginePage::certificateError, this, &WebView::judgeCertificate);
        connect(&page, &QWebEnginePage::loadingChanged, this, &WebView::loadingChanged);
        connect(&page, &QWebEnginePage::renderProcessTerminated, this, this->onError);
        connect(&profile, &QWebEngineProfile::downloadRequested, this, &WebView::downloadRequested);

        view.setPage(&page);
        view.setContextMenuPolicy(Qt::NoContextMenu);
        page.load(address);
        // As a plain child, the view would make Qt close the application's window and open another, fit for OpenGL.
        view.setAttribute(Qt::WA_QuitOnClose, false);
        view.winId();
        addWidget(createWindowContainer(view.windowHandle()));
        view.windowHandle()->installEventFilter(this);
        view.show();
        setFocus();
    }

    ~WebView() override { page.disconnect(this); }

private:
    void judgeCertificate(QWebEngineCertificateError error)
    {
        if (error.type() == QWebEngineCertificateError::CertificateAuthorityInvalid && !trusted.isNull() &&
            error.url().host() == address.host() && error.certificateChain().value(0) == trusted)
            error.acceptCertificate();
        else
            error.rejectCertificate();
    }

    void loadingChanged(const QWebEngineLoadingInfo& load)
    {
        // A load is aborted when it turns out to be a download.
        constexpr int aborted = -3;
        if (load.status() == QWebEngineLoadingInfo::LoadFailedStatus && load.errorCode() != aborted &&
            load.errorDomain() != QWebEngineLoadingInfo::HttpStatusCodeDomain)
            onError();
    }

    // The engine would save a CSV file or a PDF rather than show it. It has the file already, so it saves it where only
    // this view reads it, and the view shows it from there, rather than ask the server for it again.
    void downloadRequested(QWebEngineDownloadRequest* download)
    {
        if (!download->url().matches(address, QUrl::RemoveFragment) || !folder.isValid())
            return;
        const QString path = folder.filePath("page");
        download->setDownloadDirectory(folder.path());
        download->setDownloadFileName("page");
        connect(download, &QWebEngineDownloadRequest::isFinishedChanged, this, [this, download, path] {
            QFile file(path);
            if (download->state() != QWebEngineDownloadRequest::DownloadCompleted || !file.open(QIODevice::ReadOnly))
                onError();
            else if (download->mimeType() == "application/pdf")
                showDocument(file.readAll());
            else
                showText(QString::fromUtf8(file.readAll()));
            file.remove();
        });
        download->accept();
    }

    void showText(const QString& text)
    {
        auto* sheet = new QPlainTextEdit(text);
        QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPixelSize(qRound(ui::theme::body.size * width() / ui::theme::canvasSize));
        sheet->setFont(font);
        sheet->setReadOnly(true);
        sheet->setLineWrapMode(QPlainTextEdit::NoWrap);
        sheet->setFrameShape(QFrame::NoFrame);
        sheet->document()->setDocumentMargin(ui::theme::margin);
        showInstead(sheet);
    }

    void showDocument(const QByteArray& bytes)
    {
        const int margin = qRound(ui::theme::margin * width() / ui::theme::canvasSize);
        showInstead(new DocumentView(this, bytes, margin, onError));
    }

    // In place of the engine's view, with the keyboard if the view has it.
    void showInstead(QWidget* shown)
    {
        const bool hadFocus = hasFocus() || isAncestorOf(QApplication::focusWidget());
        setCurrentIndex(addWidget(shown));
        setFocusProxy(shown);
        if (hadFocus)
            shown->setFocus();
    }

    // Keys never reach a window within a window, so this widget takes the focus for it and hands them on.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            setFocus();
        return false;
    }
    void keyPressEvent(QKeyEvent* event) override { handOn(event); }
    void keyReleaseEvent(QKeyEvent* event) override { handOn(event); }
    void handOn(QEvent* event)
    {
        QWidget* content = view.focusProxy();
        if (!content)
            return;
        QCoreApplication::sendEvent(content, event);
    }

    void resizeEvent(QResizeEvent*) override { view.setZoomFactor(width() / ui::theme::canvasSize); }

    QUrl address;
    QSslCertificate trusted;
    std::function<void()> onError;
    QTemporaryDir folder;      // for a file that the view shows itself, until it is read
    QWebEngineProfile profile; // one without a name writes nothing to disk
    QuietPage page{&profile};
    QWebEngineView view;
};

} // namespace
} // namespace mp

extern "C" Q_DECL_EXPORT QWidget* makeEngineView(QWidget* parent, const mp::WebPage& page)
{
    // The engine's own messages may quote an address too. It reads its flags once, as the first view is made.
    static const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --log-level=3";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
    return new mp::WebView(parent, page);
}
static_assert(std::is_same_v<decltype(&makeEngineView), mp::MakeEngineView>);
