// The module that holds the web engine. The program loads it only as the first page opens, since the engine alone
// takes more time and memory to load than all the rest of the program.
#include "ui/theme.h"
#include "web/web_page.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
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

class WebView : public QStackedWidget
{
public:
    WebView(QWidget* parent, const WebPage& shown)
        : QStackedWidget(parent), address(shown.address), trusted(shown.trustedCertificate), onError(shown.onError)
    {
        page.settings()->setAttribute(QWebEngineSettings::PluginsEnabled, true);
        page.settings()->setAttribute(QWebEngineSettings::PdfViewerEnabled, true);
        page.settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        connect(&page, &QWebEnginePage::certificateError, this, &WebView::judgeCertificate);
        connect(&page, &QWebEnginePage::loadingChanged, this, &WebView::loadingChanged);
        connect(&page, &QWebEnginePage::renderProcessTerminated, this, this->onError);
        connect(&page, &QWebEnginePage::loadFinished, this, [this] {
            page.runJavaScript("document.contentType", [this](const QVariant& type) {
                isPdf = type.isValid() && type.toString() == "application/pdf";
            });
        });
        connect(&profile, &QWebEngineProfile::downloadRequested, this, &WebView::downloadRequested);

        view.setPage(&page);
        view.setContextMenuPolicy(Qt::NoContextMenu);
        // Only the PDF viewer reads this. Its side bar would leave the document too small to read.
        page.load(address.resolved(QUrl("#toolbar=0&view=FitH")));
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

    // The engine would save a CSV file rather than show it. It has the file already, so it saves it where only this
    // view reads it, and the view shows it from there, rather than ask the server for it again.
    void downloadRequested(QWebEngineDownloadRequest* download)
    {
        if (!download->url().matches(address, QUrl::RemoveFragment) || !folder.isValid())
            return;
        const QString path = folder.filePath("page");
        download->setDownloadDirectory(folder.path());
        download->setDownloadFileName("page");
        connect(download, &QWebEngineDownloadRequest::isFinishedChanged, this, [this, download, path] {
            QFile file(path);
            if (download->state() == QWebEngineDownloadRequest::DownloadCompleted && file.open(QIODevice::ReadOnly))
                showText(QString::fromUtf8(file.readAll()));
            else
                onError();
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
        setCurrentIndex(addWidget(sheet));
        sheet->setFocus();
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
    // The engine shows a PDF in a frame of its own, which takes keys only once it has been clicked. As the view takes
    // the keyboard, the engine hands it to the page round the frame, in its own time. So the view clicks the frame, at
    // the very edge beside the pages, as it takes the keyboard and with every key, and holds the keys that come in the
    // first moments until it has clicked the frame once more.
    void focusInEvent(QFocusEvent*) override
    {
        focused.start();
        if (isPdf)
            clickDocument();
    }
    void clickDocument()
    {
        QWidget* content = view.focusProxy();
        if (!content)
            return;
        const QPointF edge(1, content->height() / 2.0);
        for (const auto& [type, buttons] : {std::pair{QEvent::MouseButtonPress, Qt::LeftButton},
                                            std::pair{QEvent::MouseButtonRelease, Qt::NoButton}}) {
            QMouseEvent click(type, edge, content->mapToGlobal(edge), Qt::LeftButton, buttons, Qt::NoModifier);
            QCoreApplication::sendEvent(content, &click);
        }
    }
    void handOn(QEvent* event)
    {
        QWidget* content = view.focusProxy();
        if (!content)
            return;
        if (isPdf && event->type() == QEvent::KeyPress)
            clickDocument();
        const qint64 settling = isPdf && focused.isValid() ? settles - focused.elapsed() : 0;
        if (settling <= 0 && waiting.empty())
            return static_cast<void>(QCoreApplication::sendEvent(content, event));
        waiting.emplace_back(event->clone());
        if (waiting.size() > 1)
            return;
        QTimer::singleShot(std::max<qint64>(settling, 0), this, [this] {
            clickDocument();
            QTimer::singleShot(clickTakes, this, [this] {
                for (const std::unique_ptr<QEvent>& held : std::exchange(waiting, {}))
                    if (QWidget* now = view.focusProxy())
                        QCoreApplication::sendEvent(now, held.get());
            });
        });
    }

    void resizeEvent(QResizeEvent*) override { view.setZoomFactor(width() / ui::theme::canvasSize); }

    QUrl address;
    QSslCertificate trusted;
    std::function<void()> onError;
    bool isPdf = false;                           // what the page shows, once it has loaded
    static constexpr int settles = 800;           // milliseconds from taking the keyboard to the engine handing it on
    static constexpr int clickTakes = 150;        // milliseconds
    QElapsedTimer focused;                        // since the view took the keyboard
    std::vector<std::unique_ptr<QEvent>> waiting; // keys held for it meanwhile, in order
    QTemporaryDir folder;                         // for a file that is shown as text, until it is read
    QWebEngineProfile profile;                    // one without a name writes nothing to disk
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
