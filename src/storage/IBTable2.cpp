/*
 * Builds and runs the SQL behind a dataset over one table. Column, index and updatability
 * definitions come from the system tables into a run-wide cache keyed by file and table, filled
 * for a whole file at its first open. From them come the select (with filter, order, collation and
 * row limit), a refresh by db key and, for updatable tables, the insert, update, delete and
 * refresh-by-key statements. Opening rebuilds definitions and statements only after a property
 * change or a close has cleared the flags. A filter the engine refuses is dropped and reported
 * after the open. LocateString rewrites a "starting with" condition in the filter as the user
 * types.
 */
#include "IBTable2.h"

#include "model/Error.h"
#include "platform/FbDatabase.h"

#include <map>
#include <optional>
#include <set>
#include <utility>

namespace selvanta {

using fb::FieldType;
using fb::FbStatement;
using fb::FbTransaction;

// An already quoted name passes through; otherwise inner quotes are doubled and the whole is
// wrapped, so ab"c becomes "ab""c".
QString quotedIdentifier(const QString& name)
{
    if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')))
        return name;
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// Undoes quotedIdentifier for quoted input, so "ab""c" gives ab"c; an unquoted name is returned
// unchanged, case included.
QString storedIdentifier(const QString& name)
{
    if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')))
        return name.mid(1, name.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
    return name;
}

namespace {

// %1 occurs twice, so one arg() call fills both the column prefix and the from clause with the
// quoted table name.
const QString kSelectHead = QStringLiteral("select %1.*, RDB$DB_KEY as IBX_INTERNAL_DBKEY from %1");
const QString kByKey = QStringLiteral(" where RDB$DB_KEY = :IBX_INTERNAL_DBKEY");
// LocateString finds its own earlier condition by searching the filter for the key field followed
// by this text, so the two must match exactly.
const QString kLocateCondition = QStringLiteral(" collate unicode_ci_ai starting with '");

// A nonzero scale turns any of the integer-stored codes into Double; unlisted codes give Unknown,
// and GenerateEditStatements leaves such columns out.
FieldType typeOf(int stored, int scale, int subType)
{
    switch (stored) {
    case 7: return scale == 0 ? FieldType::SmallInt : FieldType::Double;  // BCD(4) read as a double
    case 8: return scale == 0 ? FieldType::Integer : FieldType::Double;
    case 16: return scale == 0 ? FieldType::BigInt : FieldType::Double;
    case 10: case 11: case 27: return FieldType::Double;
    case 12: return FieldType::Date;
    case 13: return FieldType::Time;
    case 14: case 37: return FieldType::String;
    case 35: return FieldType::Timestamp;
    case 261: return subType == 1 ? FieldType::TextBlob : FieldType::Blob;
    default: return FieldType::Unknown;
    }
}

bool isBlob(FieldType t)
{
    return t == FieldType::Blob || t == FieldType::TextBlob;
}

// Position of the quote that closes a literal starting at 'from' ('' stands for one quote).
qsizetype closingQuote(const QString& s, qsizetype from)
{
    // Example: in it''s' x, searched from 0, the pair at 2 is skipped and 5 is returned; without a
    // closing quote the string's size is returned.
    qsizetype i = from;
    while (i < s.size()) {
        if (s[i] == QLatin1Char('\'')) {
            if (i + 1 < s.size() && s[i + 1] == QLatin1Char('\'')) {
                i += 2;
                continue;
            }
            return i;
        }
        ++i;
    }
    return s.size();
}

template <class F>
void forEachRow(FbTransaction& tr, const QString& sql, const QString* relation, F&& onRow)
{
    // :relation is bound only when a name is given, because the all-tables forms of the queries
    // have no such parameter.
    FbStatement st(tr);
    st.setSql(sql);
    if (relation)
        st.setNamedParam(QStringLiteral("relation"), *relation);
    st.execute();
    while (st.fetch())
        onRow(st);
}

// Metadata queries run in a transaction of their own, committed at once; the
// table's name is bound, never pasted into the text.
template <class F>
void forEachMetadataRow(fb::FbDatabase& db, const QString& sql, const QString& relation, F&& onRow)
{
    FbTransaction tr(db);
    forEachRow(tr, sql, &relation, std::forward<F>(onRow));
    tr.commit();
}

// The same queries for one table, or (without the relation condition) for
// every user table of the file, the table's name first in each row.
QString fieldDefsSql(bool oneTable)
{
    // Both forms order by field position, so each table's columns are appended in definition
    // order.
    return QStringLiteral(
               "Select R.RDB$RELATION_NAME, R.RDB$FIELD_NAME, R.RDB$FIELD_POSITION, F.RDB$COMPUTED_BLR, "
               "F.RDB$DEFAULT_VALUE, F.RDB$NULL_FLAG, F.RDB$FIELD_LENGTH, F.RDB$FIELD_SCALE, F.RDB$FIELD_TYPE, "
               "F.RDB$FIELD_SUB_TYPE, F.RDB$EXTERNAL_LENGTH, F.RDB$EXTERNAL_SCALE, F.RDB$EXTERNAL_TYPE "
               "from RDB$RELATION_FIELDS R, RDB$FIELDS F where ")
           + (oneTable ? QStringLiteral("R.RDB$RELATION_NAME = :relation and R.RDB$FIELD_SOURCE = F.RDB$FIELD_NAME "
                                        "order by R.RDB$FIELD_POSITION")
                       : QStringLiteral("R.RDB$FIELD_SOURCE = F.RDB$FIELD_NAME and R.RDB$RELATION_NAME in "
                                        "(select RDB$RELATION_NAME from RDB$RELATIONS where RDB$SYSTEM_FLAG = 0) "
                                        "order by R.RDB$RELATION_NAME, R.RDB$FIELD_POSITION"));
}

QString indexDefsSql(bool oneTable)
{
    // Ordering by index name, then segment position, puts the segments of one index next to each
    // other, which addIndexSegment needs in order to join them.
    return QStringLiteral(
               "Select I.RDB$RELATION_NAME, I.RDB$INDEX_NAME, I.RDB$UNIQUE_FLAG, I.RDB$INDEX_TYPE, "
               "I.RDB$SEGMENT_COUNT, S.RDB$FIELD_NAME "
               "from RDB$INDICES I, RDB$INDEX_SEGMENTS S where I.RDB$INDEX_NAME = S.RDB$INDEX_NAME and ")
           + (oneTable ? QStringLiteral("I.RDB$RELATION_NAME = :relation order by I.RDB$INDEX_NAME, S.RDB$FIELD_POSITION")
                       : QStringLiteral("I.RDB$RELATION_NAME in "
                                        "(select RDB$RELATION_NAME from RDB$RELATIONS where RDB$SYSTEM_FLAG = 0) "
                                        "order by I.RDB$RELATION_NAME, I.RDB$INDEX_NAME, S.RDB$FIELD_POSITION"));
}

QString updatableSql(bool oneTable)
{
    return QStringLiteral("Select RDB$RELATION_NAME, RDB$SYSTEM_FLAG, RDB$DBKEY_LENGTH from RDB$RELATIONS where ")
           + (oneTable ? QStringLiteral("RDB$RELATION_NAME = :relation") : QStringLiteral("RDB$SYSTEM_FLAG = 0"));
}

TFieldDef fieldDefOf(const FbStatement& st)
{
    TFieldDef d;
    // Column numbers follow fieldDefsSql's select list; the name is trimmed so that it compares
    // with the storedIdentifier form of a name.
    d.Name = st.value(1).toString().trimmed();
    d.DataType = typeOf(st.value(8).toInt(), st.value(7).toInt(), st.value(9).toInt());
    d.Size = d.DataType == FieldType::String ? st.value(6).toInt() : 0;
    d.Computed = !st.value(3).isNull();
    // Required holds only for a column that is not computed, has no default value and has a null
    // flag of 1.
    d.Required = !d.Computed && st.value(4).isNull() && st.value(5).toInt() == 1;
    return d;
}

// Adds an index row (one per segment) to defs.
void addIndexSegment(std::vector<TIndexDef>& defs, const FbStatement& st)
{
    const QString name = st.value(1).toString().trimmed();
    const QString field = st.value(5).toString().trimmed();
    // A row of the same index as the last entry is one more segment: rows A/X, A/Y, B/Z give A
    // with Fields "X;Y" and B with "Z".
    if (!defs.empty() && defs.back().Name == name) {
        defs.back().Fields += QLatin1Char(';') + field;
        return;
    }
    TIndexDef d;
    d.Name = name;
    d.Fields = field;
    // The primary key is recognised by the name prefix of its index.
    d.Primary = name.startsWith(QLatin1String("RDB$PRIMARY"));
    d.Unique = st.value(2).toInt() == 1;
    d.Descending = st.value(3).toInt() == 2;
    defs.push_back(std::move(d));
}

bool updatableOf(const FbStatement& st)
{
    // A table is updatable only when its system flag is 0 and its db key length is 8; otherwise
    // GenerateEditStatements makes the dataset read-only.
    return st.value(1).toInt() == 0 && st.value(2).toInt() == 8;
}

// Table definitions read from the system tables, kept per database file and
// table for the run: the schema does not change under the program, and reading
// them at every open made each open cost several system-table queries.
struct TableMetadata {
    std::vector<TFieldDef> fields;
    std::vector<TIndexDef> indexes;
    // Unset until known. LoadIndexDefs trusts an entry's indexes only when it has fields and this
    // value.
    std::optional<bool> updatable;
};

std::map<QString, TableMetadata>& metadataCache()
{
    // Shared by every TIBTable2 for the run; only ForgetMetadata empties it.
    static std::map<QString, TableMetadata> cache;
    return cache;
}

// Files whose user tables were all read into the cache at once. Every query
// and every transaction start (a synchronous header page write) counted at
// start-up, where a dozen tables open one after the other.
std::set<QString>& filesRead()
{
    static std::set<QString> files;
    return files;
}

QString metadataKey(const QString& file, const QString& table)
{
    // The table goes in its stored, unquoted form, as MetadataKey passes it.
    return file + QLatin1Char('|') + table;
}

// Read in the opening table's transaction, already started: read committed,
// it sees what a transaction of its own would, without another transaction
// start and commit.
void readAllUserTables(FbTransaction& tr)
{
    const QString file = tr.database().databaseName();
    // The file is marked before any query runs, so later calls return here even if a query below
    // throws.
    if (!filesRead().insert(file).second)
        return;
    // Rows are gathered apart from the cache and copied in at the end, so only tables with both
    // fields and updatability reach it.
    std::map<QString, TableMetadata> read;
    auto tableOf = [&](const FbStatement& st) -> TableMetadata& {
        return read[metadataKey(file, st.value(0).toString().trimmed())];
    };
    // tableOf keys on each row's first column, so the three queries fill one entry per table.
    forEachRow(tr, fieldDefsSql(false), nullptr, [&](FbStatement& st) { tableOf(st).fields.push_back(fieldDefOf(st)); });
    forEachRow(tr, indexDefsSql(false), nullptr, [&](FbStatement& st) { addIndexSegment(tableOf(st).indexes, st); });
    forEachRow(tr, updatableSql(false), nullptr, [&](FbStatement& st) { tableOf(st).updatable = updatableOf(st); });
    // A table without fields is left to the one-table queries, as before.
    for (auto& [key, m] : read)
        if (!m.fields.empty() && m.updatable.has_value())
            metadataCache().insert_or_assign(key, std::move(m));
}

}  // namespace

TIBTable2::TIBTable2(QString name) : FbDataSet(std::move(name)) {}

TIBTable2::~TIBTable2() = default;

void TIBTable2::DefChanged()
{
    // EnsureDefs sets m_defsCurrent again, and OpenStatements clears m_regenerate, at the next
    // open.
    m_defsCurrent = false;
    m_regenerate = true;
}

void TIBTable2::SetTableName(const QString& Value)
{
    checkInactive();
    if (Value == m_tableName)
        return;
    // All five statements are emptied and the refresh statements dropped, since each one names the
    // old table.
    for (Sql s : {Select, Refresh, Insert, Modify, Delete})
        setSql(s, QString());
    m_pkRefresh.reset();
    m_allRefresh.reset();
    m_regenerate = true;
    m_tableName = Value;
    // The order goes back to empty field names, so the new table is ordered by its primary key
    // while DefaultIndex is on.
    m_order.clear();
    m_orderIsFields = true;
    m_primaryKey.clear();
    DefChanged();
}

void TIBTable2::SetReadOnly(bool Value)
{
    checkInactive();
    m_readOnly = Value;
}

void TIBTable2::SetOrder(const QString& Value, bool IsFieldNames)
{
    // An open table reopens for the new order, so it must be in browse mode; a closed one only
    // stores the order.
    if (active())
        checkBrowseMode();
    if (Value == m_order && IsFieldNames == m_orderIsFields)
        return;
    m_order = Value;
    m_orderIsFields = IsFieldNames;
    if (active()) {
        // m_switching makes EnsureDefs keep the loaded field definitions and reread only the
        // indexes; the Reset guard clears it even when the reopen throws.
        m_switching = true;
        struct Reset { bool& b; ~Reset() { b = false; } } reset{m_switching};
        m_regenerate = true;
        reopenKeepingRow();
    }
}

void TIBTable2::SetFiltered(bool Value)
{
    if (Value == m_filtered)
        return;
    m_filtered = Value;
    if (active())
        RefreshWithNewStatements();
}

void TIBTable2::SetFilterText(const QString& Value)
{
    // Only a changed text on a filtered table refreshes; an unfiltered table stores the text for
    // when filtering is switched on.
    if (m_filtered && Value != m_filter) {
        m_filter = Value;
        RefreshWithNewStatements();  // a closed table raises the closed-dataset error
    } else {
        m_filter = Value;
    }
}

void TIBTable2::SetFilterText(const QString& Value, const QVariantMap& Values)
{
    // The values are bound before either branch, so both the reopen and a new select use them.
    for (auto it = Values.begin(); it != Values.end(); ++it)
        setParam(it.key(), it.value());
    if (m_filtered && Value == m_filter && active()) {
        checkBrowseMode();
        reopenKeepingRow();  // same statement, new values
    } else {
        SetFilterText(Value);
    }
}

void TIBTable2::SetFilterOptions(unsigned Options)
{
    // A nonzero option set throws; zero does nothing.
    if (Options != 0)
        throw DatabaseError(QStringLiteral("Unsupported feature"));
}

void TIBTable2::RefreshWithNewStatements()
{
    checkActive();
    checkBrowseMode();
    m_regenerate = true;
    reopenKeepingRow();
    ReportRefusedFilter();
}

void TIBTable2::open()
{
    FbDataSet::open();
    ReportRefusedFilter();
}

void TIBTable2::ReportRefusedFilter()
{
    if (m_refusedFilter.isEmpty())
        return;
    // The message is cleared before the throw, so each refused filter is reported once.
    const QString why = std::exchange(m_refusedFilter, QString());
    throw DatabaseError(why);
}

bool TIBTable2::getCanModify() const
{
    // Only the name and the read-only flag count; GenerateEditStatements sets the flag for tables
    // that are not updatable.
    return !m_tableName.isEmpty() && !m_readOnly;
}

// ---- opening ----

void TIBTable2::internalOpen()
{
    if (m_tableName.isEmpty())
        throw DatabaseError(QStringLiteral("No Table Name assigned"));
    if (!transaction())
        throw DatabaseError(QStringLiteral("Transaction not assigned"));
    // The transaction is started before OpenStatements, whose metadata reads run in it.
    transaction()->database().connect();
    transaction()->start();
    m_refusedFilter.clear();
    try {
        OpenStatements();
    } catch (const std::exception& e) {
        // Without a filter the failure belongs to the table, and it passes through unchanged.
        if (!m_filtered)
            throw;
        // Left on, the filter would fail every later use of the table.
        m_filtered = false;
        m_regenerate = true;
        try {
            OpenStatements();
        } catch (...) {
            m_filtered = true;  // the table itself fails: the filter is not to blame
            m_regenerate = true;
            throw;
        }
        // The open has succeeded; open() or RefreshWithNewStatements throws this message only
        // after it.
        m_refusedFilter = QStringLiteral("The filter \"%1\" cannot be used on %2: %3\nFiltering is switched off.")
                              .arg(m_filter, m_tableName, QString::fromUtf8(e.what()));
    }
}

void TIBTable2::OpenStatements()
{
    if (m_regenerate) {
        // Statements whose text comes out the same keep their prepared form.
        m_pkRefresh.reset();
        m_allRefresh.reset();
        EnsureDefs();
        GenerateSelect();
        // A read-only table gets no edit statements, and GenerateEditStatements may itself switch
        // a table to read-only.
        if (!m_readOnly)
            GenerateEditStatements();
        m_regenerate = false;
    }
    FbDataSet::internalOpen();
}

void TIBTable2::internalClose()
{
    DefChanged();  // every close makes the next open build its statements again
    FbDataSet::internalClose();
}

void TIBTable2::EnsureDefs()
{
    if (m_defsCurrent)
        return;
    // A reopen for a new order keeps the loaded fields, unless there are none yet.
    if (!m_switching || m_fieldDefs.empty())
        LoadFieldDefs();
    LoadIndexDefs();
    m_defsCurrent = true;
}

QString TIBTable2::MetadataKey() const
{
    return metadataKey(database()->databaseName(), storedIdentifier(m_tableName));
}

void TIBTable2::ForgetMetadata()
{
    metadataCache().clear();
    // Clearing filesRead as well makes the next open read all tables of each file again.
    filesRead().clear();
}

void TIBTable2::LoadFieldDefs()
{
    if (m_tableName.isEmpty())
        throw DatabaseError(QStringLiteral("No Table Name assigned"));
    // At the first open of any table in this file, all user tables are read in one pass; later
    // calls return at once.
    readAllUserTables(*transaction());
    if (auto it = metadataCache().find(MetadataKey()); it != metadataCache().end() && !it->second.fields.empty()) {
        m_fieldDefs = it->second.fields;
        return;
    }
    std::vector<TFieldDef> defs;
    forEachMetadataRow(*database(), fieldDefsSql(true), storedIdentifier(m_tableName),
                       [&](FbStatement& st) { defs.push_back(fieldDefOf(st)); });
    // A query that finds no columns is not cached, so the next open asks again.
    if (!defs.empty())
        metadataCache()[MetadataKey()].fields = defs;
    m_fieldDefs = std::move(defs);
}

void TIBTable2::LoadIndexDefs()
{
    auto cached = metadataCache().find(MetadataKey());
    const bool known = cached != metadataCache().end() && !cached->second.fields.empty();
    std::vector<TIndexDef> defs;
    // Cached indexes are used only from a complete entry; otherwise the one-table query runs, and
    // its result is kept only if the entry has fields.
    if (known && cached->second.updatable.has_value()) {
        defs = cached->second.indexes;
    } else {
        forEachMetadataRow(*database(), indexDefsSql(true), storedIdentifier(m_tableName),
                           [&](FbStatement& st) { addIndexSegment(defs, st); });
        if (known)
            cached->second.indexes = defs;
    }
    m_indexDefs = std::move(defs);
    // With no primary index the key stays empty, and neither the default order nor the refresh by
    // primary key has anything to use.
    m_primaryKey.clear();
    for (const TIndexDef& d : m_indexDefs)
        if (d.Primary)
            m_primaryKey = d.Fields;
}

const TFieldDef* TIBTable2::FindFieldDef(const QString& name) const
{
    // Comparison is in stored form, so a quoted and an unquoted spelling of a name find the same
    // definition.
    const QString stored = storedIdentifier(name);
    for (const TFieldDef& d : m_fieldDefs)
        if (d.Name == stored)
            return &d;
    return nullptr;
}

QStringList TIBTable2::OrderFields() const
{
    QString list;
    // Precedence: explicit field names, then the named index's fields, then the primary key while
    // DefaultIndex is on; an unknown index name gives no order.
    if (!IndexFieldNames().isEmpty()) {
        list = IndexFieldNames();
    } else if (!IndexName().isEmpty()) {
        for (const TIndexDef& d : m_indexDefs)
            if (d.Name == IndexName())
                list = d.Fields;
    } else if (m_defaultIndex) {
        list = m_primaryKey;
    }
    return list.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

fb::DataField& TIBTable2::IndexField(int i)
{
    const QStringList fields = OrderFields();
    // Any i outside the order throws, including every i when there is no order.
    if (i < 0 || i >= fields.size())
        throw DatabaseError(QStringLiteral("Index Field Missing"));
    return fieldByName(storedIdentifier(fields[i].trimmed()));
}

void TIBTable2::GenerateSelect()
{
    const QString T = quotedIdentifier(m_tableName);
    QStringList lines{kSelectHead.arg(T)};
    // The filter goes into the where clause as written; an empty filter adds none, even while
    // filtering is on.
    if (m_filtered && !m_filter.isEmpty())
        lines << QStringLiteral(" where ") + m_filter;
    lines << OrderLines();
    // A row limit of 0 or less selects every row.
    if (m_rows > 0)
        lines << QStringLiteral(" rows ") + QString::number(m_rows);
    setSql(Select, lines.join(QLatin1Char('\n')));
    setSql(Refresh, kSelectHead.arg(T) + kByKey);
    // Only the select is prepared here.
    statement(Select).prepare();
}

QStringList TIBTable2::OrderLines() const
{
    const QStringList fields = OrderFields();
    if (fields.isEmpty())
        return {};
    QStringList quoted;
    for (const QString& f : fields)
        quoted << quotedIdentifier(f.trimmed());
    QStringList lines{QStringLiteral(" order by ") + quoted.join(QLatin1String(", "))};
    // A collation after a non-text column makes the select fail: write it
    // only when the last order field is text.
    const TFieldDef* last = FindFieldDef(fields.last().trimmed());
    // Example: ordering by NAME;AGE with a collation set writes no collate line when AGE is not a
    // String column.
    if (!m_collate.isEmpty() && last && last->DataType == FieldType::String)
        lines << QStringLiteral(" collate ") + m_collate;
    return lines;
}

QString TIBTable2::WholeTableSelect(const QStringList& columns)
{
    if (m_tableName.isEmpty())
        throw DatabaseError(QStringLiteral("No Table Name assigned"));
    EnsureDefs();
    QStringList quoted;
    for (const QString& c : columns)
        quoted << quotedIdentifier(c);
    // No filter or row limit is applied, but OrderLines gives the same order and collation as the
    // table's select.
    QStringList lines{QStringLiteral("select %1, RDB$DB_KEY as %2 from %3")
                          .arg(quoted.join(QLatin1String(", ")), dbKeyName, quotedIdentifier(m_tableName))};
    lines << OrderLines();
    return lines.join(QLatin1Char('\n'));
}

bool TIBTable2::Updatable()
{
    auto cached = metadataCache().find(MetadataKey());
    // Without a cached answer one query runs; its result is stored only in an entry that already
    // has fields.
    if (cached != metadataCache().end() && cached->second.updatable.has_value())
        return *cached->second.updatable;
    bool updatable = false;
    forEachMetadataRow(*database(), updatableSql(true), storedIdentifier(m_tableName),
                       [&](FbStatement& st) { updatable = updatableOf(st); });
    if (cached != metadataCache().end() && !cached->second.fields.empty())
        cached->second.updatable = updatable;
    return updatable;
}

void TIBTable2::GenerateEditStatements()
{
    if (!Updatable()) {
        // The flag stays set until SetReadOnly changes it, so later opens make no edit statements.
        m_readOnly = true;
        return;
    }
    const QString T = quotedIdentifier(m_tableName);
    QString insertFields, insertParams, updateList, whereAll;
    for (const TFieldDef& d : m_fieldDefs) {
        // Computed columns and columns of Unknown type are left out of insert, update and the
        // all-fields refresh.
        if (d.Computed || d.DataType == FieldType::Unknown)
            continue;
        const QString Q = quotedIdentifier(d.Name);
        if (!insertFields.isEmpty()) {
            insertFields += QLatin1String(", ");
            insertParams += QLatin1String(", ");
            updateList += QLatin1String(", ");
            // Blob columns go into insert and update, but never into the all-fields refresh
            // condition.
            if (!isBlob(d.DataType))
                whereAll += QLatin1String(" AND ");
        }
        insertFields += Q;
        insertParams += QLatin1Char(':') + Q;
        updateList += Q + QLatin1String(" = :") + Q;
        if (!isBlob(d.DataType))
            whereAll += Q + QLatin1String(" = :") + Q;
    }
    // Delete and update find their row by db key.
    setSql(Delete, QStringLiteral("delete from ") + T + kByKey);
    setSql(Insert, QStringLiteral("insert into %1 (%2) values (%3)").arg(T, insertFields, insertParams));
    setSql(Modify, QStringLiteral("update %1 set %2").arg(T, updateList) + kByKey);
    m_allRefreshSql = kSelectHead.arg(T) + QStringLiteral(" where ") + whereAll;
    m_pkRefreshSql.clear();
    if (!m_primaryKey.isEmpty()) {
        QStringList wherePk;
        // Example: a primary key of "ID;LINE" gives the condition "ID" = :"ID" AND "LINE" =
        // :"LINE".
        for (const QString& f : m_primaryKey.split(QLatin1Char(';'))) {
            const QString Q = quotedIdentifier(f);
            wherePk << Q + QLatin1String(" = :") + Q;
        }
        m_pkRefreshSql = kSelectHead.arg(T) + QStringLiteral(" where ") + wherePk.join(QLatin1String(" AND "));
    }
    // The edit statements are prepared when first used: most tables opened at
    // start-up are only read.
}

void TIBTable2::internalRefreshRow()
{
    if (currentRow() < 0)
        return;
    // A row with a db key is reread by it; otherwise by its primary key when the table has one,
    // else by all its non-blob fields.
    if (keyPresent(dbKey())) {
        refreshRowWith(statement(Refresh));
        return;
    }
    std::unique_ptr<FbStatement>& st = m_pkRefreshSql.isEmpty() ? m_allRefresh : m_pkRefresh;
    const QString& sql = m_pkRefreshSql.isEmpty() ? m_allRefreshSql : m_pkRefreshSql;
    // With no edit statements there is no refresh text, and the row stays as it is.
    if (sql.isEmpty())
        return;
    // The statement is made on first use and kept until the next regeneration or change of table
    // drops it.
    if (!st) {
        st = std::make_unique<FbStatement>(*transaction());
        st->setSql(sql);
    }
    refreshRowWith(*st);
}

bool TIBTable2::LocateByPrimaryKey(const QVariant& Value)
{
    checkActive();
    // A table with a composite key (which contains ';') is refused, as is one with no primary-key
    // refresh text.
    if (m_pkRefreshSql.isEmpty() || m_primaryKey.contains(QLatin1Char(';')))
        throw DatabaseError(QStringLiteral("%1 has no one-field primary key").arg(m_tableName));
    if (!m_pkRefresh) {
        m_pkRefresh = std::make_unique<FbStatement>(*transaction());
        m_pkRefresh->setSql(m_pkRefreshSql);
    }
    m_pkRefresh->prepare();
    // The one parameter, the key field's placeholder, is bound by position.
    m_pkRefresh->setParam(0, Value);
    return goToRowSelectedBy(*m_pkRefresh);
}

// ---- incremental search ----

bool TIBTable2::LocateString(const QString& KeyField, const QString& KeyValue)
{
    // An empty prefix neither searches nor changes the filter.
    if (KeyValue.isEmpty())
        return false;
    QString literal = KeyValue;
    // Quotes are doubled only for the filter text; locate gets the raw value.
    literal.replace(QLatin1Char('\''), QLatin1String("''"));
    const fb::LocateOptions options{true, true};
    const bool found = locate(KeyField, KeyValue, options);

    // A filter text that is switched off is stale: the search starts afresh
    // instead of bringing it back.
    const QString base = m_filtered ? m_filter : QString();
    const QString marker = KeyField + kLocateCondition;
    qsizetype start = -1;
    qsizetype end = -1;
    if (!base.isEmpty()) {
        // Finds this key field's own "starting with" condition in the filter and the span of its
        // literal.
        const qsizetype at = base.indexOf(marker);
        if (at >= 0) {
            start = at + marker.size();
            end = closingQuote(base, start);
        }
    }
    const bool hasCurrent = start >= 0;
    // Example: with the filter at 'Sm', typing Smi (2 <= 3) and finding it just locates; going
    // back to S (2 > 1) rewrites the filter even when S is found.
    if (found && (!hasCurrent || end - start <= literal.size()))
        return locate(KeyField, KeyValue, options);

    QString filter;
    if (hasCurrent) {
        // The old literal is replaced in place, and the rest of the filter is kept.
        filter = base.left(start) + literal + base.mid(end);
    } else {
        // Bracketed, so a base filter with "or" keeps its meaning.
        const QString condition = marker + literal + QLatin1Char('\'');
        filter = base.isEmpty() ? condition : QLatin1Char('(') + base + QLatin1String(") and ") + condition;
    }
    // The text is set before filtering is switched on, so the table reopens only once: in
    // SetFiltered when filtering was off, in SetFilterText when it was on.
    SetFilterText(filter);
    SetFiltered(true);
    return locate(KeyField, KeyValue, options);
}

}  // namespace selvanta
