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

// Thrown for a write past the limit on the size of a file that the server runs under (`ulimit -f`): refused as a write
// to a full disk is, and told in words of its own, since room on the disk would not help.
struct FileSizeLimit : DiskFull {
    explicit FileSizeLimit(const std::string& what);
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
