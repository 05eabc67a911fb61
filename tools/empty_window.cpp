#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QApplication application(argc, argv);
    QWidget window;
    window.resize(800, 800);
    window.show();
    return QApplication::exec();
}
