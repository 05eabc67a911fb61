#include "modules/module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace mp {

QString Module::installed(const QString& file)
{
    // The build folder has the shape of an installation, so the program finds its modules in the same place in both.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../lib/maths-practice/" + file);
}

QFunctionPointer Module::load(const std::function<void()>& beforeLoading)
{
    if (std::exchange(tried, true))
        return loaded;
    // Of a file that is missing, the loader would name another that it tried in its place.
    if (!QFileInfo::exists(path)) {
        why = "There is no file at " + path + '.';
        return loaded;
    }
    if (beforeLoading)
        beforeLoading();
    QLibrary library(path);
    loaded = library.resolve(function);
    if (!loaded)
        why = library.errorString();
    return loaded;
}

QString Module::unloaded(const QString& cannot, const QString& part) const
{
    return cannot + ": the part of Maths Practice that " + part +
           " did not load, and may need to be installed again.\n\n" + why;
}

} // namespace mp
