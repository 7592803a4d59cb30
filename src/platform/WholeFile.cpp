/*
 * Reads and writes whole files and phrases their errors for a user. Writing goes through
 * QSaveFile, so the target is replaced only by a successful commit. Reading checks the path, opens
 * it without waiting, and checks the opened descriptor again before reading to the end. Both turn
 * errno into text with fileErrorReason.
 */
#include "platform/WholeFile.h"

#include "model/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace selvanta {

namespace {

QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("it is a folder, not a file");
    if (S_ISFIFO(mode))
        return QStringLiteral("it is a named pipe (FIFO), not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("it is a device, not a file");
    if (S_ISSOCK(mode))
        return QStringLiteral("it is a socket, not a file");
    return QStringLiteral("it is not a regular file");
}

// The reason of a call that failed with the system's error number error, or
// Qt's text when the call left none.
QString reasonOf(int error, const QString& qtText)
{
    // errno 0 means the failing call set no system error, so Qt's error string is the only reason
    // left.
    return error != 0 ? fileErrorReason(error) : qtText;
}

struct Descriptor {
    int fd;
    // Closes the descriptor on every exit from readWholeFile, including each throw after the open.
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

}  // namespace

QString fileErrorReason(int error)
{
    switch (error) {
    case ENOSPC: return QStringLiteral("the disk is full");
    case EDQUOT: return QStringLiteral("your disk quota is used up");
    case EROFS: return QStringLiteral("the disk or folder is read-only");
    case EACCES:
    case EPERM: return QStringLiteral("permission denied");
    case EFBIG: return QStringLiteral("the file would be larger than the system allows");
    case EIO: return QStringLiteral("the disk reported an input/output error");
    case ENOENT: return QStringLiteral("there is no such file or folder");
    case ENOTDIR: return QStringLiteral("a part of the path is not a folder");
    case EISDIR: return QStringLiteral("it is a folder, not a file");
    case ENAMETOOLONG: return QStringLiteral("the name is too long");
    default: return qt_error_string(error);
    }
}

void writeWholeFile(const QString& path, const QByteArray& bytes)
{
    if (path.contains(QChar(0)))
        throw SelvantaError(QStringLiteral("Cannot write %1: a file name cannot hold a NUL character.").arg(path));
    QSaveFile file(path);
    // Unbuffered: a buffered write reports a full disk as a short write with
    // "Unknown error", and commit() could take data that never reached the disk.
    errno = 0;
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (written) {
        errno = 0;
        written = file.write(bytes) == bytes.size();
    }
    if (written) {
        errno = 0;
        if (file.commit())
            return;
    }
    const int error = errno;
    const QString reason = reasonOf(error, file.errorString());
    // Discards the temporary file, so the old file is left as it was before the error is raised.
    file.cancelWriting();
    throw SelvantaError(QStringLiteral("Cannot write %1: %2.").arg(path, reason));
}

QString notARegularFile(const QString& path)
{
    struct stat st {};
    // A failed stat, such as for a missing path, returns empty; readWholeFile's open then reports
    // the real reason.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || S_ISREG(st.st_mode))
        return {};
    return kindOf(st.st_mode);
}

QByteArray readWholeFile(const QString& path)
{
    const auto refuse = [&path](const QString& why) {
        return SelvantaError(QStringLiteral("Cannot read %1: %2.").arg(path, why));
    };
    if (path.contains(QChar(0)))
        throw refuse(QStringLiteral("a file name cannot hold a NUL character"));
    const QByteArray name = QFile::encodeName(path);
    // Checked before the open, so no device is opened; the open does not
    // wait for a writer, and the check on what it opened closes the race
    // with a file swapped in between.
    if (const QString kind = notARegularFile(path); !kind.isEmpty())
        throw refuse(kind);
    // O_NONBLOCK keeps the open from waiting for a writer if a pipe is swapped in after the check.
    // O_NOCTTY keeps a terminal from becoming the controlling one.
    const Descriptor d{::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (d.fd < 0)
        throw refuse(fileErrorReason(errno));
    struct stat st {};
    if (::fstat(d.fd, &st) != 0)
        throw refuse(fileErrorReason(errno));
    if (!S_ISREG(st.st_mode))
        throw refuse(kindOf(st.st_mode));
    QByteArray bytes;
    // The size is only a capacity hint: reading goes on until read returns 0.
    bytes.reserve(qsizetype(st.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(d.fd, buffer, sizeof buffer);
        if (n == 0)
            return bytes;
        if (n > 0)
            bytes.append(buffer, qsizetype(n));
        else if (errno != EINTR)
            throw refuse(fileErrorReason(errno));
    }
}

void removeWriteLeftovers(const QString& path)
{
    const QFileInfo target(path);
    const QRegularExpression leftover(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(target.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    QDir folder = target.dir();
    // The wildcard finds six-character suffixes and the pattern keeps only letters and digits.
    // Beside charts.dat, charts.dat.Ab12Cd is removed but charts.dat.Ab-2Cd stays. Hidden is
    // included so that leftovers of a dot-named file are found.
    for (const QString& name : folder.entryList({target.fileName() + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden))
        if (leftover.match(name).hasMatch())
            folder.remove(name);
}

}  // namespace selvanta
