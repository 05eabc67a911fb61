#include "store/private_files.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace mp::server {
namespace {

// Says what went wrong, as the system says it, such as "No space left on device".
[[noreturn]] void fail(const QString& what, const QString& path, int error)
{
    const std::string said = QString("cannot %1 %2: %3").arg(what, path, std::strerror(error)).toStdString();
    if (error == EFBIG)
        throw FileSizeLimit(said);
    if (error == ENOSPC || error == EDQUOT)
        throw DiskFull(said);
    throw std::runtime_error(said);
}

// Every byte, or the reason why not.
int writeAll(int descriptor, const QByteArray& content)
{
    for (qsizetype done = 0; done < content.size();) {
        const ssize_t written = ::write(descriptor, content.constData() + done, size_t(content.size() - done));
        if (written < 0 && errno != EINTR)
            return errno;
        done += std::max<ssize_t>(written, 0);
    }
    return 0;
}

} // namespace

FileSizeLimit::FileSizeLimit(const std::string& what)
    : DiskFull([&] {
          rlimit limit{};
          getrlimit(RLIMIT_FSIZE, &limit);
          return what + ": past the limit of " + std::to_string(limit.rlim_cur) +
                 " bytes on the size of a file that the server runs under (ulimit -f)";
      }())
{
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
    return file.readAll();
}

void writePrivateFile(const QString& path, const QByteArray& content)
{
    // The content goes to a file of its own beside it, which replaces the old only once every byte is on the disk,
    // so that a full disk or a crash leaves the old file or none, never a part. A write that fails is often reported
    // only when the file is flushed or closed, so each step is checked.
    const QString folder = QFileInfo(path).absolutePath();
    QByteArray temporary = QFile::encodeName(path + ".XXXXXX");
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0)
        fail("write", path, errno);
    int error = fchmod(descriptor, 0600) == 0 ? writeAll(descriptor, content) : errno;
    if (error == 0 && fsync(descriptor) != 0)
        error = errno;
    if (::close(descriptor) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        fail("write", path, error);
    }
    // The new name itself is on the disk once the folder is synced.
    if (const int folderDescriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_CLOEXEC);
        folderDescriptor >= 0) {
        const bool synced = fsync(folderDescriptor) == 0;
        error = errno;
        ::close(folderDescriptor);
        if (!synced)
            fail("write", path, error);
    }
}

QByteArray keptFile(const QString& path, const std::function<QByteArray()>& make)
{
    if (!QFile::exists(path))
        writePrivateFile(path, make());
    return readFile(path);
}

qint64 freeBytes(const QString& path)
{
    struct statvfs disk {
    };
    return statvfs(QFile::encodeName(path).constData(), &disk) == 0 ? qint64(disk.f_bavail * disk.f_frsize) : -1;
}

bool isDiskFull(const QString& path)
{
    const qint64 room = freeBytes(path);
    return room >= 0 && room < (1 << 20);
}

QString privateFolder(const QString& path)
{
    const QDir folder(path);
    if (!folder.exists()) {
        if (!QDir().mkpath(path))
            fail("make the folder", path, errno);
        if (!QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            fail("make the folder", path, errno);
    }
    return folder.absolutePath();
}

} // namespace mp::server
