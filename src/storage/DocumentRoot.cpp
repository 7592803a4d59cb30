/*
 * Resolves the program's document folder: normally a Selvanta9 folder under the user's Documents
 * location, unless a process-wide override is set. An override is stored with a trailing slash,
 * and an empty one is stored as a null string, so documentRoot falls back to Documents.
 */
#include "DocumentRoot.h"

#include <QStandardPaths>

namespace selvanta {

namespace {

QString& rootOverride()
{
    static QString folder;
    return folder;
}

QString withSlash(QString path)
{
    if (!path.endsWith(u'/'))
        path += u'/';
    return path;
}

}  // namespace

QString documentRoot()
{
    if (!rootOverride().isEmpty())
        return rootOverride();
    return withSlash(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        + QStringLiteral("Selvanta9/");
}

void setDocumentRootOverride(const QString& folder)
{
    rootOverride() = folder.isEmpty() ? QString() : withSlash(folder);
}

}  // namespace selvanta
