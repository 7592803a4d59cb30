#include "dialogs/Content.h"

#include "model/Error.h"

#include <QSaveFile>

namespace selvanta {

void tContent::SaveToFile(const QString& FileName) const
{
    QSaveFile file(FileName);
    const QByteArray bytes = TEXT.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw SelvantaError(QStringLiteral("Cannot write \"%1\": %2").arg(FileName, file.errorString()));
}

}  // namespace selvanta
