#pragma once

#include <QString>
#include <functional>
#include <stdexcept>

// Files that only their owner may read. Any failure throws std::runtime_error.
namespace mp::server {

// Thrown for a write that the disk has no room for, by the database as well, so that the user can be told what to do.
struct DiskFull : std::runtime_error {
    using std::runtime_error::runtime_error;
};

QByteArray readFile(const QString& path);
// Writes the whole file or nothing.
void writePrivateFile(const QString& path, const QByteArray& content);
// The file's content, which is made first if there is no such file.
QByteArray keptFile(const QString& path, const std::function<QByteArray()>& make);
// The room left on the disk that holds the path, in bytes, or -1 when that cannot be told.
qint64 freeBytes(const QString& path);
// Whether the disk that holds the path has next to no room left.
bool isDiskFull(const QString& path);
// Makes the folder if need be, and gives its absolute path.
QString privateFolder(const QString& path);

} // namespace mp::server
