#include "store/private_files.h"

#include <QDir>
#include <QSaveFile>
#include <stdexcept>

namespace mp::server {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

void writePrivateFile(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    if (!file.open(QFile::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(content) != content.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QByteArray keptFile(const QString& path, const std::function<QByteArray()>& make)
{
    if (!QFile::exists(path))
        writePrivateFile(path, make());
    return readFile(path);
}

QString privateFolder(const QString& path)
{
    const QDir folder(path);
    if (!folder.exists() &&
        !(QDir().mkpath(path) && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)))
        throw std::runtime_error("cannot make the folder " + path.toStdString());
    return folder.absolutePath();
}

} // namespace mp::server
