/*
 * Manages one attachment, made in-process through the engine's dispatcher, to a database file. The
 * path and the "name=value" parameters are stored first. connect() turns the parameters into a DPB
 * and attaches, and attachment() connects lazily for statements that need the handle. Each
 * FbTransaction registers itself through attachTransaction and detachTransaction, so disconnect()
 * can commit those still running before it detaches, and the destructor can clear their handles.
 * Attach failures are rewritten into messages that name an unwritable folder or file, a file
 * already held by another process, or a possibly damaged file. A static helper creates a fresh
 * file and detaches at once.
 */
#include "FbDatabase.h"

#include "FbApi.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "model/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <unistd.h>
#include <utility>

namespace selvanta::fb {

namespace {

// Firebird's own character set name; the stored connection parameters say "UTF-8".
QByteArray charsetName(const QString& v)
{
    // Trimming and upper-casing come first, so " utf-8" becomes "UTF-8" and then "UTF8". Any other
    // name, such as "win1252", passes through upper-cased as "WIN1252".
    QString s = v.trimmed().toUpper();
    if (s == QLatin1String("UTF-8"))
        s = QStringLiteral("UTF8");
    return s.toUtf8();
}

// Each entry is split at its first '=' only, so a password that contains '=' keeps the rest of its
// text. An entry with no '=' gets an empty value. An unknown key throws part way through, leaving
// the builder partly filled; the caller's scope guard still disposes it.
void fillDpb(Firebird::ThrowStatusWrapper& st, Firebird::IXpbBuilder* dpb, const QStringList& params)
{
    for (const QString& p : params) {
        const qsizetype eq = p.indexOf(QLatin1Char('='));
        // Keys are trimmed and lower-cased but values are not. For " User_Name =abc" the key is
        // "user_name" and the value is "abc".
        const QString key = (eq < 0 ? p : p.left(eq)).trimmed().toLower();
        const QString val = eq < 0 ? QString() : p.mid(eq + 1);
        if (key == QLatin1String("user_name"))
            dpb->insertString(&st, isc_dpb_user_name, val.toUtf8().constData());
        else if (key == QLatin1String("password"))
            dpb->insertString(&st, isc_dpb_password, val.toUtf8().constData());
        else if (key == QLatin1String("lc_ctype"))
            dpb->insertString(&st, isc_dpb_lc_ctype, charsetName(val).constData());
        else if (key == QLatin1String("sql_role_name"))
            dpb->insertString(&st, isc_dpb_sql_role_name, val.toUtf8().constData());
        else
            throw DatabaseError(QStringLiteral("Unknown connection parameter: %1").arg(key));
    }
}

}  // namespace

FbDatabase::FbDatabase(QString designName) : m_designName(std::move(designName)) {}

FbDatabase::~FbDatabase()
{
    // A destructor must not throw, so any failure to commit or detach is swallowed here.
    try {
        disconnect();
    } catch (...) {
        // nothing sensible to do at destruction; the engine rolls back what it could not commit
    }
    // Any transaction object still registered is left without a handle from this attachment once
    // this object is gone.
    for (FbTransaction* t : m_transactions)
        t->m_handle = nullptr;
}

void FbDatabase::setDatabaseName(const QString& path)
{
    // Setting the same path again while connected is accepted. Only a different path is refused,
    // because the open attachment stays bound to the file it opened.
    if (connected() && path != m_path)
        throw DatabaseError(QStringLiteral("Cannot change the file of a connected database"));
    m_path = path;
}

namespace {

// The first of the places the engine writes for path (its lock folder, the
// file's folder, the file) that the system refuses to let us write, and
// why; nothing when all can be written.
std::optional<std::pair<QString, int>> unwritablePlace(const QString& path)
{
    // Places are checked in order: the FIREBIRD_LOCK folder when that variable is set, then the
    // file's folder, then the file itself. The first refusal wins.
    const QFileInfo file(path);
    QStringList places;
    if (const QString lock = qEnvironmentVariable("FIREBIRD_LOCK"); !lock.isEmpty())
        places << lock;
    places << file.absolutePath() << file.absoluteFilePath();
    for (const QString& place : places) {
        if (::access(QFile::encodeName(place).constData(), W_OK) == 0)
            continue;
        // Only refusals count. ENOENT, for a file that does not exist yet, moves on to the next
        // place instead of being reported.
        if (errno == EROFS || errno == EACCES || errno == EPERM)
            return std::pair{QDir::cleanPath(place), errno};
    }
    return std::nullopt;
}

// Chooses among three messages. An unwritable place comes first, then the engine texts that mean
// the file is locked by another process, then the general advice about damage. The engine's text
// is kept in every message.
QString attachFailure(const QString& path, const QString& engineText)
{
    // A file that cannot be written is not damaged: advice to move it aside
    // would hide the user's data, and could not work on a read-only disk.
    if (const auto place = unwritablePlace(path))
        return QStringLiteral("The data file %1 cannot be opened: %2 %3, and Selvanta writes its data and lock files "
                              "there. Make it writable and start again.\n(%4)")
            .arg(path,
                 (QFileInfo(place->first).isDir() ? QStringLiteral("the folder ") : QStringLiteral("the file "))
                     + place->first,
                 place->second == EROFS ? QStringLiteral("is read-only") : QStringLiteral("cannot be written by you"),
                 engineText);
    // The engine's own words name neither the cause a user can act on nor, always, the file.
    if (engineText.contains(QLatin1String("already opened with engine instance"))
        || engineText.contains(QLatin1String("\"lock\" operation")))
        return QStringLiteral("The data file %1 is already in use by another Selvanta. Close that one and start "
                              "again.\n(%2)")
            .arg(path, engineText);
    return QStringLiteral("The data file %1 cannot be opened: %2\nIf it is damaged, move it aside and run "
                          "\"selvanta-datagen --if-missing\" to create a new one.")
        .arg(path, engineText);
}

}  // namespace

// Does nothing when already attached, and refuses an empty path before calling the engine. The Rel
// and PRel guards dispose the builder and release the provider even when fillDpb or attachDatabase
// throws inside the lambda. A DatabaseError from that call is rethrown carrying the explanation
// built by attachFailure.
void FbDatabase::connect()
{
    if (m_attachment)
        return;
    if (m_path.isEmpty())
        throw DatabaseError(QStringLiteral("Database name is missing"));
    try {
        m_attachment = call([&](Firebird::ThrowStatusWrapper& st) {
            Firebird::IXpbBuilder* dpb = util()->getXpbBuilder(&st, Firebird::IXpbBuilder::DPB, nullptr, 0);
            struct Rel { Firebird::IXpbBuilder* b; ~Rel() { b->dispose(); } } rel{dpb};
            fillDpb(st, dpb, m_params);
            Firebird::IProvider* prov = master()->getDispatcher();
            struct PRel { Firebird::IProvider* p; ~PRel() { p->release(); } } prel{prov};
            const QByteArray path = m_path.toUtf8();
            return prov->attachDatabase(&st, path.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
        });
    } catch (const DatabaseError& e) {
        throw DatabaseError(attachFailure(m_path, QString::fromUtf8(e.what())));
    }
}


// Without system tables, only rows whose RDB$SYSTEM_FLAG is null or 0 and that have no view BLR
// remain, so views are left out too. trim strips the padding of the fixed-length name column. The
// read-only transaction is committed after the last fetch.
QStringList FbDatabase::tableNames(bool systemTables)
{
    FbTransaction tr(*this, Access::ReadOnly);
    FbStatement s(tr);
    s.setSql(systemTables ? QStringLiteral("select trim(RDB$RELATION_NAME) from RDB$RELATIONS order by 1")
                          : QStringLiteral("select trim(RDB$RELATION_NAME) from RDB$RELATIONS "
                                           "where coalesce(RDB$SYSTEM_FLAG, 0) = 0 and RDB$VIEW_BLR is null order by 1"));
    s.execute();
    QStringList names;
    while (s.fetch())
        names << s.value(0).toString();
    tr.commit();
    return names;
}

// Registered transactions still in progress are committed, never rolled back, before the detach.
// If detach throws, m_attachment keeps its value, so connected() still reports true.
void FbDatabase::disconnect()
{
    if (!m_attachment)
        return;
    // Commit in a copy of the list: committing does not unregister, but be safe.
    const auto transactions = m_transactions;
    for (FbTransaction* t : transactions)
        if (t->inTransaction())
            t->commit();
    call([&](Firebird::ThrowStatusWrapper& st) { m_attachment->detach(&st); });
    m_attachment = nullptr;
}

// Connects first, so a statement prepared on a database that is not yet connected triggers the
// attach here, along with any attach error.
Firebird::IAttachment* FbDatabase::attachment()
{
    connect();
    return m_attachment;
}

// Touches no member state. The file gets dialect 3, UTF8 as both its default and connection
// character set, and a fixed page size. It is detached at once and left closed, for a later
// FbDatabase to attach with its own parameters. Failures here are not rewritten by attachFailure.
void FbDatabase::createDatabase(const QString& path, const QString& user, const QString& password)
{
    Firebird::IAttachment* att = call([&](Firebird::ThrowStatusWrapper& st) {
        Firebird::IXpbBuilder* dpb = util()->getXpbBuilder(&st, Firebird::IXpbBuilder::DPB, nullptr, 0);
        struct Rel { Firebird::IXpbBuilder* b; ~Rel() { b->dispose(); } } rel{dpb};
        dpb->insertString(&st, isc_dpb_user_name, user.toUtf8().constData());
        dpb->insertString(&st, isc_dpb_password, password.toUtf8().constData());
        dpb->insertInt(&st, isc_dpb_sql_dialect, 3);
        dpb->insertString(&st, isc_dpb_set_db_charset, "UTF8");
        dpb->insertString(&st, isc_dpb_lc_ctype, "UTF8");
        dpb->insertInt(&st, isc_dpb_page_size, 8192);
        Firebird::IProvider* prov = master()->getDispatcher();
        struct PRel { Firebird::IProvider* p; ~PRel() { p->release(); } } prel{prov};
        const QByteArray p = path.toUtf8();
        return prov->createDatabase(&st, p.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
    });
    call([&](Firebird::ThrowStatusWrapper& st) { att->detach(&st); });
}

void FbDatabase::attachTransaction(FbTransaction* t)
{
    // No check for duplicates is made; detachTransaction removes every copy of the pointer.
    m_transactions.push_back(t);
}

void FbDatabase::detachTransaction(FbTransaction* t)
{
    // Erase-remove drops every entry equal to t. A pointer that was never registered leaves the
    // list unchanged.
    m_transactions.erase(std::remove(m_transactions.begin(), m_transactions.end(), t), m_transactions.end());
}

}  // namespace selvanta::fb
