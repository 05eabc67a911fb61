/*
 * Shows an empty window until it is closed.
 */
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
#ifdef SHARED_OPENGL_CONTEXTS
    // Qt needs this set before the application object is made.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
#endif
    const QApplication application(argc, argv);
    QWidget window;
    window.resize(800, 800);
    window.show();
    return QApplication::exec();
}
