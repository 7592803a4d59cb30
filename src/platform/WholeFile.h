#pragma once

#include <QByteArray>
#include <QString>

namespace selvanta {

// Replaces the file at path with bytes, all or nothing: on any failure (a full
// disk, a size limit, no write access) the old file stays as it was and a
// SelvantaError says "Cannot write <path>: <reason>".
void writeWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace selvanta
