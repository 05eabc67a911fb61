#include "web/web_view.h"

#include "net/server.h"
#include "ui/theme.h"

#include <QCoreApplication>
#include <QLabel>
#include <QOpenGLContext>
#include <QStackedLayout>
#include <QTimer>

QT_BEGIN_NAMESPACE
// Qt's own, exported for its modules but declared in none of its public headers.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace mp {
namespace {

std::unique_ptr<QOpenGLContext> sharedContext;

// The engine hands what it draws to Qt through OpenGL, in a context that shares with one that stands for all, and it
// crashes as its first view is made when there is none. Qt makes that one as the application starts, when
// Qt::AA_ShareOpenGLContexts is set, and doing so alone triples the time to the first window; so it is made here,
// before the engine is loaded. What the engine reads is the context itself: the attribute cannot be set so late.
void shareOpenGLContexts()
{
    if (QOpenGLContext::globalShareContext())
        return;
    sharedContext = std::make_unique<QOpenGLContext>();
    if (!sharedContext->create())
        return sharedContext.reset();
    qt_gl_set_global_share_context(sharedContext.get());
    // After the engine's own clean-up, which is added later and so runs first, and while Qt can still free a context.
    qAddPostRoutine([] {
        qt_gl_set_global_share_context(nullptr);
        sharedContext.reset();
    });
}

// Holds the engine's view of a page, or the words that say why there is none.
class PageFrame : public QWidget
{
public:
    PageFrame(QWidget* window, WebModule& module, WebPage page) : QWidget(window), module(module), page(std::move(page))
    {
        setLayout(new QStackedLayout);
        layout()->setContentsMargins({});
        // Loading the module the first time takes a moment, so the window first shows the page's frame and its bars.
        QTimer::singleShot(0, this, &PageFrame::fill);
    }

private:
    void fill()
    {
        if (!module.hasTried())
            window()->repaint();
        if (const MakeEngineView make = module.load()) {
            QWidget* view = make(this, page);
            layout()->addWidget(view);
            setFocusProxy(view);
            if (isVisible())
                view->setFocus();
            return;
        }
        explain();
    }

    void explain()
    {
        auto* words = new QLabel(module.unloaded("This page cannot be shown", "shows pages"));
        words->setWordWrap(true);
        words->setAlignment(Qt::AlignCenter);
        words->setTextFormat(Qt::PlainText);
        words->setTextInteractionFlags(Qt::TextSelectableByMouse);
        QPalette palette = words->palette();
        palette.setColor(QPalette::Window, ui::theme::colour(Ink::Paper));
        palette.setColor(QPalette::WindowText, ui::theme::colour(Ink::Text));
        words->setPalette(palette);
        words->setAutoFillBackground(true);
        layout()->addWidget(words);
        fitWords();
    }

    // The words scale with the window, as the canvas's own do.
    void fitWords()
    {
        if (auto* words = findChild<QLabel*>()) {
            const double scale = width() / ui::theme::canvasSize;
            QFont font = ui::theme::font(ui::theme::body);
            font.setPixelSize(qMax(1, qRound(ui::theme::body.size * scale)));
            words->setFont(font);
            words->setMargin(qRound(ui::theme::inset * scale));
        }
    }
    void resizeEvent(QResizeEvent*) override { fitWords(); }

    WebModule& module;
    WebPage page;
};

} // namespace

WebModule& WebModule::installed()
{
    static WebModule module(Module::installed("web-engine.so"));
    return module;
}

MakeEngineView WebModule::load()
{
    return reinterpret_cast<MakeEngineView>(module.load(shareOpenGLContexts));
}

QWidget* WebModule::makeView(QWidget* window, Server& server, const QUrl& page, std::function<void()> onError)
{
    return new PageFrame(window, *this, {page, server.address().certificate, std::move(onError)});
}

QWidget* makeWebView(QWidget* window, Server& server, const QUrl& page, std::function<void()> onError)
{
    return WebModule::installed().makeView(window, server, page, std::move(onError));
}

} // namespace mp
