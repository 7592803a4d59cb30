#include "platform/WholeFile.h"

#include "model/Error.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace selvanta {

void writeWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // commit() alone can report success for data still in Qt's buffer that
    // never reached the disk: flush first, so a full disk shows here.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
    if (written && file.commit())
        return;
    const QString reason = file.errorString();
    file.cancelWriting();
    throw SelvantaError(QStringLiteral("Cannot write %1: %2").arg(path, reason));
}

void removeWriteLeftovers(const QString& path)
{
    const QFileInfo target(path);
    const QRegularExpression leftover(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(target.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    QDir folder = target.dir();
    for (const QString& name : folder.entryList({target.fileName() + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden))
        if (leftover.match(name).hasMatch())
            folder.remove(name);
}

}  // namespace selvanta
