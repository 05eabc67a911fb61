#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <utility>
#include <vector>

namespace mp::test {

// Modules that will not load, made in the folder: a file that is missing, and one that is no library. Each comes with
// the reason that the loader gives.
inline std::vector<std::pair<QString, QString>> unloadableModules(const QDir& folder)
{
    const QString missing = folder.filePath("missing.so");
    QFile text(folder.filePath("text.so"));
    if (!text.open(QIODevice::WriteOnly) || text.write("not a library\n") <= 0)
        return {};
    return {{missing, "There is no file at " + missing + '.'},
            {text.fileName(), QString("Cannot load library %1: (%1: file too short)").arg(text.fileName())}};
}

} // namespace mp::test
