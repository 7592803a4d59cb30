/*
 * Start-up checks and preparations around the document root. CheckFiles sets the root and verifies
 * the four data files in DBFILES order, warning and stopping at the first problem.
 * EnsureLockFolder then fixes the engine's lock folder through FIREBIRD_LOCK before any database
 * is attached. WriteDefaultStyleSheet is used later by the main form.
 */
#include "app/StartUp.h"

#include "platform/MessageService.h"
#include "platform/WholeFile.h"
#include "storage/DocumentRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace selvanta {

QStringList DBFILES()
{
    return {QStringLiteral("dbfiles-2.5/astro.adb"), QStringLiteral("dbfiles-2.5/charts.adb"),
            QStringLiteral("dbfiles-2.5/analysis.adb"), QStringLiteral("dbfiles-2.5/language.adb")};
}

bool CheckFiles(QString& DocumentRoot, QString* missing)
{
    DocumentRoot = documentRoot();
    QString failed;
    // documentRoot() ends with "/", so an empty root or a bare "/" fails here and no file is
    // checked.
    bool Result = DocumentRoot.size() > 1;  // no Documents folder known
    if (Result) {
        for (const QString& f : DBFILES()) {
            // The engine would wait on a named pipe for good.
            if (const QString kind = notARegularFile(DocumentRoot + f); !kind.isEmpty()) {
                showMessage(nullptr, QString(),
                            QStringLiteral("The data file %1%2 cannot be opened: %3.").arg(DocumentRoot, f, kind),
                            MsgIcon::Warning);
                return false;
            }
            // The loop stops at the first missing file, so later files are not checked or
            // reported.
            if (!QFileInfo::exists(DocumentRoot + f)) {
                failed = f;
                if (missing)
                    *missing = f;
                Result = false;
                break;
            }
        }
    }
    if (!Result) {
        QString text = QStringLiteral("Data files are missing, please re-install");
        // The "--if-missing" hint needs both a known root and a missing file; a failed root gets
        // only the generic sentence.
        if (!DocumentRoot.isEmpty() && !failed.isEmpty())
            text += QStringLiteral("\n%1%2 is missing: \"selvanta-datagen --if-missing\" creates it.").arg(DocumentRoot, failed);
        showMessage(nullptr, QString(), text, MsgIcon::Warning);
    }
    return Result;
}

void EnsureLockFolder(const QString& DocumentRoot)
{
    // A lock folder already given in the environment always wins over the document root's.
    if (!qEnvironmentVariableIsEmpty("FIREBIRD_LOCK"))
        return;
    const QString lock = DocumentRoot + QStringLiteral(".firebird");
    QDir().mkpath(lock);
    qputenv("FIREBIRD_LOCK", QDir::cleanPath(lock).toLocal8Bit());
}

void WriteDefaultStyleSheet(const QString& DocumentRoot)
{
    const QString target = DocumentRoot + QStringLiteral("style.css");
    // An existing style.css is never overwritten, so edits to it survive.
    if (QFileInfo::exists(target))
        return;
    // A copy out of Qt resources is read-only; the permissions make it writable by its owner.
    if (QFile::copy(QStringLiteral(":/selvanta/style.css"), target))
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

}  // namespace selvanta
