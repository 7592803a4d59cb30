#pragma once

#include <QByteArray>
#include <QString>

namespace selvanta {

// Replaces the file at path with bytes, all or nothing: on any failure (a full
// disk, a size limit, no write access) the old file stays as it was and a
// SelvantaError says "Cannot write <path>: <reason>".
void writeWholeFile(const QString& path, const QByteArray& bytes);

// Removes what writeWholeFile leaves beside path when the process is killed
// between its temporary file and the rename (on a file system that cannot
// create the temporary file unnamed): files named as path, a dot and six
// letters or digits. Only for a file that no other process writes.
void removeWriteLeftovers(const QString& path);

}  // namespace selvanta
