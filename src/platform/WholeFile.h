#pragma once

#include <QByteArray>
#include <QString>

namespace selvanta {

// Replaces the file at path with bytes, all or nothing: on any failure (a full
// disk, a size limit, no write access) the old file stays as it was and a
// SelvantaError says "Cannot write <path>: <reason>".
void writeWholeFile(const QString& path, const QByteArray& bytes);

// The bytes of the file at path, or a SelvantaError "Cannot read <path>:
// <reason>". Anything but a regular file is refused at once: a named pipe
// would hold the program until another process writes to it, and a device
// such as /dev/zero never ends.
QByteArray readWholeFile(const QString& path);

// Why path is no file to read ("it is a named pipe (FIFO), not a file");
// empty when it is a regular file or when nothing is there.
QString notARegularFile(const QString& path);

// A failed file operation's cause in a user's words ("the disk is full"),
// from the system's error number.
QString fileErrorReason(int error);

// Removes what writeWholeFile leaves beside path when the process is killed
// between its temporary file and the rename (on a file system that cannot
// create the temporary file unnamed): files named as path, a dot and six
// letters or digits. Only for a file that no other process writes.
void removeWriteLeftovers(const QString& path);

}  // namespace selvanta
