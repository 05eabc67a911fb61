#include "app/local_server.h"
#include "app/settings.h"
#include "maths/random_source.h"
#include "shell/app_shell.h"
#include "shell/emblem.h"
#include "ui/clock.h"
#include "ui/theme.h"
#include "web/web_view.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>
#include <fontconfig/fontconfig.h>
#include <iostream>
#include <thread>

namespace {

using namespace mp;

QIcon windowIcon()
{
    QPixmap picture(128, 128);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    drawEmblem(painter, picture.rect());
    painter.end();
    return picture;
}

void reportFatal(const QString& message)
{
    std::cerr << message.toStdString() << std::endl;
    if (QGuiApplication::platformName() == "offscreen")
        return;
    if (QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(windowIcon());
    QMessageBox box(QMessageBox::Critical, {}, message);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// Draws a letter of the splash's heading where nobody sees it. Fonts may be used on any thread.
void prepareText()
{
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(ui::theme::font(ui::theme::TextStyle{40, QFont::Bold}));
    painter.drawText(image.rect(), "M");
}

// Shows the window with what it holds so far, which is the splash, and paints it at once.
void showToFit(QWidget& window)
{
    constexpr int titleBar = 48;
    const QSize room = window.screen()->availableSize();
    const int side = std::min({window.width(), room.width(), room.height() - titleBar});
    window.setWindowTitle(QApplication::applicationDisplayName());
    window.resize(side, side);
    window.show();
    // Nothing can be painted until the display has mapped the window. The timer wakes the wait if it never does.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    giveUp.start(250);
    while (!window.windowHandle()->isExposed() && giveUp.isActive())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    window.repaint();
    // The icon is drawn and handed to the display only now: before, it held up the first frame, which does not show it.
    QApplication::setWindowIcon(windowIcon());
}

int run(const Settings& settings)
{
    const QString storageFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ui::Clock clock;
    RandomSource random = RandomSource::unpredictable();
    AppShell shell(clock, random,
                   {storageFolder, settings.socialMedia, settings.userAdministration, QDesktopServices::openUrl,
                    makeWebView, showToFit});
    // Nothing reaches the server without the network module, which is loaded now that the window shows.
    if (Module& network = Server::installedTransport(); !network.load()) {
        reportFatal(network.unloaded("Maths Practice cannot reach its server", "reaches it"));
        return 1;
    }

    std::optional<LocalServer> localServer;
    const auto connect = [&](ServerAddress address) {
        if (!settings.server.videoUrl.isEmpty())
            address.videoUrl = settings.server.videoUrl;
        shell.server.connectTo(address);
    };
    const auto giveUp = [](const QString& reason) {
        reportFatal(reason);
        QCoreApplication::exit(1);
    };
    if (settings.server.url.isEmpty())
        clock.after(0, &shell.canvas, [&] { localServer.emplace(storageFolder + "/server", connect, giveUp); });
    else
        connect(settings.server);

    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    // The first paint would wait for the system's font configuration to be read, and then for the font database and
    // the tables that smooth text to be made. Each is done on a thread of its own, as soon as it can be, while the
    // application connects to the display and maps the window.
    const std::jthread fontConfiguration(FcInit);
    QApplication application(argc, argv);
    const std::jthread text(prepareText);
    QApplication::setApplicationName("maths-practice");
    QApplication::setApplicationDisplayName("Maths Practice");
    QApplication::setDesktopFileName("maths-practice");

    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/settings.conf";
    try {
        return run(loadSettings(path, QProcessEnvironment::systemEnvironment()));
    } catch (const SettingsError& error) {
        reportFatal(error.what() + ("\nSettings are read from " + path + " and from the environment."));
        return 2;
    }
}
