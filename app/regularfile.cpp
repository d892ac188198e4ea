// Regular files only, read without blocking and within a bound, over POSIX: QFile would open a
// pipe and wait for a writer, and read a device for as long as it gives.
#include "app/regularfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane {

namespace {

QString errnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString sizeText(qint64 bytes)
{
    return bytes >= 1024 * 1024 ? QCoreApplication::translate("RegularFile", "%1 MB").arg(bytes / (1024 * 1024)) : QCoreApplication::translate("RegularFile", "%1 bytes").arg(bytes);
}

QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QCoreApplication::translate("RegularFile", "it is a folder, not a file");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("RegularFile", "it is a named pipe, not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("RegularFile", "it is a device, not a file");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("RegularFile", "it is a socket, not a file");
    return QCoreApplication::translate("RegularFile", "it is not a regular file");
}

} // namespace

QString notRegularFile(const QString& path)
{
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0 || S_ISREG(st.st_mode))
        return {};
    return kindOf(st.st_mode);
}

RegularFileRead readRegularFile(const QString& path, qint64 maxBytes)
{
    RegularFileRead read;
    if (path.isEmpty())
        return read;
    // O_NONBLOCK: opening a pipe with no writer returns at once instead of waiting for one.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        read.found = error != ENOENT && error != ENOTDIR;
        read.error = errnoText(error);
        return read;
    }
    read.found = true;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        read.error = errnoText(errno);
    } else if (!S_ISREG(st.st_mode)) {
        read.error = kindOf(st.st_mode);
    } else if (st.st_size > maxBytes) {
        read.error = QCoreApplication::translate("RegularFile", "it is larger than %1").arg(sizeText(maxBytes));
    } else {
        // The file may grow while it is read: never more than the bound.
        read.bytes.reserve(static_cast<qsizetype>(st.st_size));
        char chunk[65536];
        for (;;) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                read.error = errnoText(errno);
                break;
            }
            if (n == 0)
                break;
            read.bytes.append(chunk, static_cast<qsizetype>(n));
            if (read.bytes.size() > maxBytes) {
                read.error = QCoreApplication::translate("RegularFile", "it is larger than %1").arg(sizeText(maxBytes));
                break;
            }
        }
        if (!read.error.isEmpty())
            read.bytes.clear();
    }
    ::close(fd);
    return read;
}

QString setAside(const QString& path)
{
    constexpr int kNames = 9;
    for (int n = 1; n <= kNames; ++n) {
        const QString aside = path + QStringLiteral(".damaged") + (n > 1 ? QStringLiteral(".%1").arg(n) : QString());
        const QFileInfo there(aside);
        if (there.isDir() && !there.isSymLink())
            continue; // a folder is the player's, not ours to replace
        if ((there.exists() || there.isSymLink()) && !QFile::remove(aside))
            continue;
        // rename(2) itself: QFile::rename falls back to copying, which would read a pipe.
        if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) == 0)
            return aside;
        return {};
    }
    return {};
}

} // namespace orvane
