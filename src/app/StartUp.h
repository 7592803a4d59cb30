#pragma once

#include <QString>
#include <QStringList>

namespace selvanta {

// The data files that must exist below the document root, in the order they are checked.
QStringList DBFILES();

// Sets DocumentRoot (ends with "/") and tells whether every data file exists;
// stops at the first missing one (named in missing) and shows
// "Data files are missing, please re-install".
bool CheckFiles(QString& DocumentRoot, QString* missing = nullptr);

// The embedded engine's lock folder: under the document root unless
// FIREBIRD_LOCK is set already (the default folder is root's own).
void EnsureLockFolder(const QString& DocumentRoot);

// Writes the default "style.css" into the document root when it is missing.
void WriteDefaultStyleSheet(const QString& DocumentRoot);

}  // namespace selvanta
