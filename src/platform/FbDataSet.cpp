/*
 * Buffers the rows of one select, fetching lazily as navigation moves past the rows read so far.
 * Inserts, updates and deletes run separate statements, with parameters bound from the current row
 * through per-statement maps that are rebuilt when the field layout changes. Each row carries its
 * database key, so refreshes, locates and rows placed ahead of the cursor can be matched again.
 * m_rowsAhead lists keys already buffered, so the cursor drops those rows when it reaches them.
 * Navigation first posts or cancels a pending edit. Events go to observers, and while controls are
 * disabled they collapse into one DataSetChanged.
 */
#include "FbDataSet.h"

#include "model/Error.h"

#include <algorithm>

namespace selvanta::fb {

const QString FbDataSet::dbKeyName = QStringLiteral("IBX_INTERNAL_DBKEY");

namespace {

bool isTextField(FieldType t)
{
    return t == FieldType::String || t == FieldType::TextBlob;
}

// The old library's case-insensitive compare upper-cased ASCII letters only.
QString asciiUpper(QString s)
{
    // Only 'a' to 'z' change: 'a' (0x61) minus 32 is 'A' (0x41). Accented letters keep their case.
    for (QChar& c : s)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return s;
}

// Controls stay quiet while a dataset moves internally; one change event follows.
struct ControlsDisabled {
    FbDataSet& ds;
    // disableControls counts, so guards nest, and events resume only when the outermost guard
    // ends.
    explicit ControlsDisabled(FbDataSet& d) : ds(d) { ds.disableControls(); }
    ~ControlsDisabled() { ds.enableControls(); }
};

}  // namespace

FbDataSet::FbDataSet(QString name) : m_name(std::move(name)) {}

FbDataSet::~FbDataSet()
{
    // Setting the state to Inactive first keeps close logic from firing events. Errors are
    // swallowed because a destructor must not throw.
    try {
        if (active()) {
            m_state = DataSetState::Inactive;
            closeCursor();
        }
    } catch (...) {
    }
    // If closeCursor threw before unregistering, this still detaches the dataset so the
    // transaction never calls a destroyed object.
    if (m_listening && m_tr)
        m_tr->removeListener(this);
    // Copied because an observer may remove itself from m_observers inside the callback.
    const auto observers = m_observers;
    for (DataSetObserver* o : observers)
        o->dataSetDestroyed();
}

void FbDataSet::setTransaction(FbTransaction* tr)
{
    checkInactive();
    // Statements are built on the transaction, so they are dropped here and rebuilt lazily by
    // statement() on the new one.
    releaseStatements();
    m_tr = tr;
}

FbDatabase* FbDataSet::database() const
{
    return m_tr ? &m_tr->database() : nullptr;
}

void FbDataSet::setSelectSql(const QString& sql) { checkInactive(); setSql(Select, sql); }
void FbDataSet::setRefreshSql(const QString& sql) { checkInactive(); setSql(Refresh, sql); }
void FbDataSet::setInsertSql(const QString& sql) { checkInactive(); setSql(Insert, sql); }
void FbDataSet::setModifySql(const QString& sql) { checkInactive(); setSql(Modify, sql); }
void FbDataSet::setDeleteSql(const QString& sql) { checkInactive(); setSql(Delete, sql); }

void FbDataSet::setSql(Sql which, const QString& sql)
{
    // Identical text keeps the prepared statement. Changed text drops it so the next statement()
    // call builds it anew.
    if (m_sql[which] == sql)
        return;
    m_sql[which] = sql;
    m_stmt[which].reset();
}

FbStatement& FbDataSet::statement(Sql which)
{
    if (!m_tr)
        throw DatabaseError(QStringLiteral("Transaction not assigned"));
    // Statements are built on first use. Any "returning" anywhere in the insert text, in any case,
    // suppresses the appended key clause.
    if (!m_stmt[which]) {
        QString sql = m_sql[which];
        // A new row learns its key from the insert itself, so it can be edited,
        // refreshed and deleted at once (a trigger may have filled its primary key).
        if (which == Insert && !sql.contains(QLatin1String("returning"), Qt::CaseInsensitive))
            sql += QStringLiteral("\nreturning RDB$DB_KEY");
        m_stmt[which] = std::make_unique<FbStatement>(*m_tr);
        m_stmt[which]->setSql(sql);
    }
    return *m_stmt[which];
}

void FbDataSet::releaseStatements()
{
    for (auto& s : m_stmt)
        s.reset();
}

void FbDataSet::checkActive() const
{
    if (!active())
        throw DatabaseError(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

void FbDataSet::checkInactive() const
{
    if (active())
        throw DatabaseError(QStringLiteral("Cannot perform this operation on an open dataset"));
}

// ---- open and close ----

void FbDataSet::open()
{
    // A call on an open dataset does nothing, so the beforeOpen handler runs only for a closed
    // one.
    if (active())
        return;
    if (m_beforeOpen)
        m_beforeOpen(*this);
    try {
        internalOpen();
    } catch (...) {
        // shutDown leaves the dataset inactive with its cursor closed, and no events are sent for
        // the failed open.
        shutDown();
        throw;
    }
    m_state = DataSetState::Browse;
    dataEvent(DataEvent::StateChanged);
    dataEvent(DataEvent::DataSetChanged);
    // afterScroll fires only when a first row exists.
    if (!isEmpty() && m_afterScroll)
        m_afterScroll(*this);
}

void FbDataSet::close()
{
    if (!active())
        return;
    // Unposted changes are discarded.
    try {
        // On failure the state is still forced to Inactive by shutDown before the error
        // propagates.
        internalClose();
    } catch (...) {
        shutDown();
        throw;
    }
    m_state = DataSetState::Inactive;
    m_modified = false;
    dataEvent(DataEvent::StateChanged);
    dataEvent(DataEvent::DataSetChanged);
}

void FbDataSet::shutDown()
{
    // Error-path cleanup: the state goes inactive first, and a second failure while closing the
    // cursor is ignored.
    m_state = DataSetState::Inactive;
    m_modified = false;
    try {
        closeCursor();
    } catch (...) {
    }
}

void FbDataSet::internalOpen()
{
    openCursor();
}

void FbDataSet::internalClose()
{
    closeCursor();
}

void FbDataSet::openCursor()
{
    FbStatement& st = statement(Select);
    st.prepare();
    const QStringList& names = st.paramNames();
    for (int i = 0; i < names.size(); ++i)
        st.setParam(i, m_params.value(names[i].toUpper()));
    st.execute();

    std::vector<DataField*> columns;
    // Cached maps hold column positions of the old layout, so they must go whenever the select is
    // reopened.
    m_statementMaps.clear();
    m_statementColumn.clear();
    m_keyColumn = -1;
    for (int i = 0; i < st.fieldCount(); ++i) {
        const FieldInfo& info = st.field(i);
        // The key column becomes no field. Its statement index is kept in m_keyColumn so readRow
        // stores it as the row's key.
        if (info.name.compare(dbKeyName, Qt::CaseInsensitive) == 0) {
            m_keyColumn = i;
            continue;
        }
        DataField& f = declareField(info.name);
        // The bound index counts visible columns only. For example, with the key at column 0 and
        // fields A and B at 1 and 2, A binds 0 and B binds 1, and m_statementColumn becomes {1,
        // 2}.
        f.bind(info, static_cast<int>(columns.size()));
        columns.push_back(&f);
        m_statementColumn.push_back(i);
    }
    // Fields this select lacks stay declared but unbound, keeping labels and formats for a later
    // open.
    for (auto& f : m_fields)
        if (std::find(columns.begin(), columns.end(), f.get()) == columns.end())
            f->unbind();
    m_columns = std::move(columns);

    // Registered once per open so transactionEnding can close the dataset on commit or rollback.
    if (!m_listening) {
        m_tr->addListener(this);
        m_listening = true;
    }
    m_rows.clear();
    m_rowsAhead.clear();
    m_allFetched = false;
    // Only the first row is read, so opening a large result costs one fetch.
    fetchOne();
    m_current = m_rows.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.empty();
    m_modified = false;
}

void FbDataSet::closeCursor()
{
    if (m_stmt[Select])
        m_stmt[Select]->close();
    if (m_listening && m_tr) {
        m_tr->removeListener(this);
        m_listening = false;
    }
    m_rows.clear();
    m_rowsAhead.clear();
    m_current = -1;
    m_allFetched = true;
    m_bof = m_eof = true;
}

void FbDataSet::transactionEnding()
{
    try {
        // close errors fall back to shutDown so the transaction's end is never interrupted by this
        // dataset.
        close();
    } catch (...) {
        shutDown();
    }
}

// ---- fetching ----

FbDataSet::Row FbDataSet::readRow(FbStatement& st) const
{
    Row r;
    r.values.reserve(m_statementColumn.size());
    for (int c : m_statementColumn)
        r.values.push_back(st.value(c));
    if (m_keyColumn >= 0)
        r.key = st.value(m_keyColumn).toByteArray();
    return r;
}

bool FbDataSet::fetchOne()
{
    // Returns false both after the end of the cursor and before a select statement exists.
    if (m_allFetched || !m_stmt[Select])
        return false;
    FbStatement& st = *m_stmt[Select];
    for (;;) {
        if (!st.fetch()) {
            m_allFetched = true;
            return false;
        }
        Row row = readRow(st);
        const auto ahead = std::find(m_rowsAhead.begin(), m_rowsAhead.end(), row.key);
        // A fetched row whose key is in m_rowsAhead was already buffered by goToRowSelectedBy or
        // post. Its key is dropped and the loop fetches the next row. Rows without a key are
        // always kept.
        if (ahead == m_rowsAhead.end() || row.key.isEmpty()) {
            m_rows.push_back(std::move(row));
            return true;
        }
        m_rowsAhead.erase(ahead);  // in the buffer already
    }
}

bool FbDataSet::goToRowSelectedBy(FbStatement& st)
{
    checkActive();
    checkBrowseMode();
    const StatementMap& m = statementMap(st);
    st.execute();
    if (!st.fetch()) {
        st.close();
        return false;
    }
    Row row;
    // Columns the statement does not return stay null; copyFetched fills the rest by name.
    row.values.assign(m_columns.size(), QVariant());
    copyFetched(st, m, row);
    st.close();
    // A buffered row with the same key just becomes current. A keyless row is always appended.
    for (size_t i = 0; i < m_rows.size() && !row.key.isEmpty(); ++i) {
        if (m_rows[i].key == row.key) {
            goTo(static_cast<int>(i));
            return true;
        }
    }
    // The key is remembered only while the cursor still has rows to read, so the row is not
    // buffered twice.
    if (!m_allFetched && !row.key.isEmpty())
        m_rowsAhead.push_back(row.key);
    m_rows.push_back(std::move(row));
    dataEvent(DataEvent::RowsFetched);
    goTo(static_cast<int>(m_rows.size()) - 1);
    return true;
}

void FbDataSet::goTo(int row)
{
    m_current = row;
    // The row exists, so EOF is cleared. BOF holds only at the first buffered row.
    m_bof = row == 0;
    m_eof = false;
    scrolled();
}

int FbDataSet::fetchMore(int count)
{
    int n = 0;
    // Stops early when the cursor runs out. The count says how many actually arrived.
    while (n < count && fetchOne())
        ++n;
    if (n > 0)
        dataEvent(DataEvent::RowsFetched);
    return n;
}

void FbDataSet::fetchAll()
{
    const size_t before = m_rows.size();
    while (fetchOne()) {
    }
    if (m_rows.size() > before)
        dataEvent(DataEvent::RowsFetched);
}

// ---- moving ----

void FbDataSet::scrolled()
{
    dataEvent(DataEvent::Scrolled);
    if (m_afterScroll)
        m_afterScroll(*this);
}

void FbDataSet::first()
{
    checkActive();
    checkBrowseMode();
    // Goes to the buffer's start without fetching anything.
    m_current = m_rows.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.empty();
    scrolled();
}

void FbDataSet::last()
{
    checkActive();
    checkBrowseMode();
    fetchAll();
    // On an empty result m_current becomes -1, and BOF and EOF are both true.
    m_current = static_cast<int>(m_rows.size()) - 1;
    m_eof = true;
    m_bof = m_rows.empty();
    scrolled();
}

void FbDataSet::next()
{
    checkActive();
    checkBrowseMode();
    const size_t before = m_rows.size();
    // A buffered row is used first. Only at the buffer's end is one more row fetched. Past the
    // last row, EOF is set and no Scrolled event is sent.
    if (m_current + 1 < static_cast<int>(m_rows.size()) || fetchOne()) {
        if (m_rows.size() > before)
            dataEvent(DataEvent::RowsFetched);
        ++m_current;
        m_bof = m_eof = false;
        scrolled();
    } else {
        m_eof = true;
    }
}

void FbDataSet::prior()
{
    checkActive();
    checkBrowseMode();
    if (m_current > 0) {
        --m_current;
        m_bof = m_eof = false;
        scrolled();
    } else {
        // At the first row (or with none), only BOF is set and the position stays.
        m_bof = true;
    }
}

void FbDataSet::moveTo(int row)
{
    checkActive();
    checkBrowseMode();
    const size_t before = m_rows.size();
    // Fetches until the row exists or the cursor runs out, then clamps. For example, moveTo(100)
    // on 40 rows lands on 39, and a negative row lands on 0.
    while (row >= static_cast<int>(m_rows.size()) && fetchOne()) {
    }
    if (m_rows.size() > before)
        dataEvent(DataEvent::RowsFetched);
    if (m_rows.empty())
        return;
    row = std::clamp(row, 0, static_cast<int>(m_rows.size()) - 1);
    // Moving to the current row sends no Scrolled event.
    if (row == m_current)
        return;
    m_current = row;
    m_bof = m_eof = false;
    scrolled();
}

bool FbDataSet::locate(const QString& keyFields, const QVariantList& values, LocateOptions options)
{
    checkActive();
    checkBrowseMode();
    std::vector<DataField*> fields;
    for (const QString& name : keyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        fields.push_back(&fieldByName(name.trimmed()));
    if (fields.empty() || static_cast<qsizetype>(fields.size()) != values.size())
        throw DatabaseError(QStringLiteral("Locate needs one value per key field"));
    // Keys in the form the rows hold them, converted once for the whole scan.
    QVariantList keys;
    // Fields outside the open select have no column to compare.
    for (size_t k = 0; k < fields.size(); ++k) {
        const DataField* f = fields[k];
        if (f->index() < 0)
            throw DatabaseError(QStringLiteral("Field '%1' not found").arg(f->fieldName()));
        const QVariant& v = values[static_cast<qsizetype>(k)];
        // Nulls and text keys stay strings. With caseInsensitive the key is upper-cased once here,
        // and each row value in rowMatches.
        if (v.isNull() || isTextField(f->dataType())) {
            const QString text = v.toString();
            keys << (v.isNull() ? QVariant() : QVariant(options.caseInsensitive ? asciiUpper(text) : text));
            continue;
        }
        try {
            keys << f->convert(v);
        } catch (const ConvertError&) {
            // A value that cannot convert to the field's type matches nothing, so locate returns
            // false without moving.
            return false;  // no row can hold it
        }
    }

    const size_t before = m_rows.size();
    int found = -1;
    {
        // Events during the scan are deferred, and observers get at most one change once the guard
        // ends.
        ControlsDisabled quiet(*this);
        // The scan checks buffered rows first and fetches one at a time past them. It stops at the
        // first match, so later rows stay unread.
        for (size_t i = 0;; ++i) {
            if (i >= m_rows.size() && !fetchOne())
                break;
            if (rowMatches(m_rows[i], fields, keys, options)) {
                found = static_cast<int>(i);
                break;
            }
        }
    }
    if (m_rows.size() > before)
        dataEvent(DataEvent::RowsFetched);
    if (found < 0)
        return false;
    m_current = found;
    m_bof = m_eof = false;
    scrolled();
    return true;
}

bool FbDataSet::rowMatches(const Row& row, const std::vector<DataField*>& fields, const QVariantList& keys,
                           LocateOptions options) const
{
    for (size_t k = 0; k < fields.size(); ++k) {
        const DataField* f = fields[k];
        const QVariant& key = keys[static_cast<qsizetype>(k)];
        const QVariant& v = row.values[f->index()];
        // Null matches only null. For example, a null key finds rows where that field is null.
        if (key.isNull() || v.isNull()) {
            if (key.isNull() != v.isNull())
                return false;
            continue;
        }
        if (isTextField(f->dataType())) {
            const QString s = options.caseInsensitive ? asciiUpper(v.toString()) : v.toString();
            const QString t = key.toString();
            // With partialKey a key "AB" matches "ABC" but not "XAB". Without it, the texts must
            // be equal.
            if (options.partialKey ? !s.startsWith(t) : s != t)
                return false;
        } else if (key != v) {
            return false;
        }
    }
    return true;
}

// ---- editing ----

void FbDataSet::requireEditing() const
{
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert)
        throw DatabaseError(QStringLiteral("Dataset not in edit or insert mode"));
}

QVariant FbDataSet::currentValue(int column) const
{
    // Out of range, and on an empty or closed dataset, this yields a null QVariant.
    if (m_current < 0 || column < 0 || column >= static_cast<int>(m_rows[m_current].values.size()))
        return QVariant();
    return m_rows[m_current].values[column];
}

void FbDataSet::setCurrentValue(int column, const QVariant& value)
{
    requireEditing();
    // at() throws on a bad column. Edit and insert states guarantee a current row.
    m_rows[m_current].values.at(column) = value;
    m_modified = true;
    dataEvent(DataEvent::RecordChanged);
}

QVariant FbDataSet::valueAt(int row, int column) const
{
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return QVariant();
    const auto& values = m_rows[row].values;
    return column >= 0 && column < static_cast<int>(values.size()) ? values[column] : QVariant();
}

bool FbDataSet::getCanModify() const
{
    return !m_sql[Insert].isEmpty() || !m_sql[Modify].isEmpty() || !m_sql[Delete].isEmpty();
}

void FbDataSet::edit()
{
    checkActive();
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert)
        return;
    // Editing an empty dataset starts an insert instead.
    if (m_rows.empty()) {
        insert();
        return;
    }
    if (!canModify())
        throw DatabaseError(QStringLiteral("Cannot modify a read-only dataset"));
    // The snapshot lets cancel, or a delete during edit, restore the row as it was.
    m_saved = m_rows[m_current];
    m_modified = false;
    m_state = DataSetState::Edit;
    dataEvent(DataEvent::StateChanged);
    if (m_afterEdit)
        m_afterEdit(*this);
}

void FbDataSet::insert()
{
    checkActive();
    // checkBrowseMode posts or cancels a pending edit first. The new row goes at the current
    // position, or at 0 when empty.
    checkBrowseMode();
    if (!canModify())
        throw DatabaseError(QStringLiteral("Cannot modify a read-only dataset"));
    if (m_beforeInsert)
        m_beforeInsert(*this);
    newRow(m_current < 0 ? 0 : m_current);
}

void FbDataSet::append()
{
    checkActive();
    checkBrowseMode();
    if (!canModify())
        throw DatabaseError(QStringLiteral("Cannot modify a read-only dataset"));
    if (m_beforeInsert)
        m_beforeInsert(*this);
    // After the rows read so far: reading a long table to its end first would
    // cost every save time and memory.
    newRow(static_cast<int>(m_rows.size()));
}

void FbDataSet::newRow(int at)
{
    Row r;
    r.values.assign(m_columns.size(), QVariant());
    // The new row exists only in the buffer, full of nulls, until post runs the insert statement.
    m_rows.insert(m_rows.begin() + at, std::move(r));
    m_current = at;
    m_bof = m_eof = false;
    m_state = DataSetState::Insert;
    dataEvent(DataEvent::StateChanged);
    dataEvent(DataEvent::DataSetChanged);
    doOnNewRecord();
    m_modified = false;  // values set on a new record alone do not make it worth posting
    scrolled();
    if (m_afterInsert)
        m_afterInsert(*this);
}

void FbDataSet::doOnNewRecord()
{
    if (m_onNewRecord)
        m_onNewRecord(*this);
}

const FbDataSet::StatementMap& FbDataSet::statementMap(FbStatement& st)
{
    // Prepared first, because the prepared id is what identifies the cached map.
    st.prepare();
    for (const StatementMap& m : m_statementMaps)
        if (m.statement == st.preparedId())
            return m;
    StatementMap m;
    m.statement = st.preparedId();
    const QStringList names = st.paramNames();
    for (const QString& name : names) {
        // A parameter named like the key binds the row's key. One named like an open field binds
        // that column. Any other is resolved from m_params at bind time.
        if (name.compare(dbKeyName, Qt::CaseInsensitive) == 0)
            m.params.push_back(kKeyParam);
        else if (const DataField* f = findField(name); f && f->index() >= 0)
            m.params.push_back(f->index());
        else
            m.params.push_back(kOtherParam);
    }
    // Column mapping is built only for statements that return fields, which copyFetched uses to
    // read rows back.
    if (st.fieldCount() > 0) {
        for (const DataField* c : m_columns)
            m.columns.push_back(st.fieldIndex(c->fieldName()));
        m.keyField = st.fieldIndex(dbKeyName);
    }
    m_statementMaps.push_back(std::move(m));
    // The reference stays valid only until another map is added to m_statementMaps.
    return m_statementMaps.back();
}

void FbDataSet::bindFromRow(FbStatement& st, const Row& row)
{
    const StatementMap& m = statementMap(st);
    for (int i = 0; i < static_cast<int>(m.params.size()); ++i) {
        const int source = m.params[static_cast<size_t>(i)];
        if (source == kKeyParam) {
            st.setParam(i, row.key);
        } else if (source >= 0) {
            st.setParam(i, row.values[static_cast<size_t>(source)]);
        } else {
            const QString& name = st.paramNames()[i];
            // Unlike the select in openCursor, an unmatched parameter here is an error, not a
            // null.
            const auto it = m_params.constFind(name.toUpper());
            if (it == m_params.constEnd())
                throw DatabaseError(QStringLiteral("Parameter '%1' matches no field").arg(name));
            st.setParam(i, *it);
        }
    }
}

void FbDataSet::post()
{
    checkActive();
    requireEditing();
    // Sent first so bound editors write their values before beforePost and the binding read the
    // row.
    dataEvent(DataEvent::UpdateRecord);
    if (m_beforePost)
        m_beforePost(*this);
    Row& row = m_rows[m_current];
    if (m_state == DataSetState::Insert) {
        if (m_sql[Insert].isEmpty())
            throw DatabaseError(QStringLiteral("Cannot modify a read-only dataset"));
        FbStatement& st = statement(Insert);
        bindFromRow(st, row);
        st.execute();
        // Only a bytes first field is taken as the key. It is what the appended "returning
        // RDB$DB_KEY" yields.
        if (st.fieldCount() > 0 && st.field(0).type == FieldType::Bytes)
            row.key = st.value(0).toByteArray();
        // A cursor that reads along an index sees the transaction's own new
        // row when it gets there; the row is in the buffer already.
        if (!m_allFetched && !row.key.isEmpty())
            m_rowsAhead.push_back(row.key);
    } else {
        if (m_sql[Modify].isEmpty())
            throw DatabaseError(QStringLiteral("Cannot modify a read-only dataset"));
        FbStatement& st = statement(Modify);
        bindFromRow(st, row);
        st.execute();
        st.requireOneRow("update");
    }
    const bool inserted = m_state == DataSetState::Insert;
    m_state = DataSetState::Browse;
    m_modified = false;
    dataEvent(DataEvent::StateChanged);
    // Inserted rows are always read back, so defaults and trigger values show. Updates are read
    // back only when rereadAfterUpdate is on.
    if (inserted || m_rereadAfterUpdate)
        internalRefreshRow();
    dataEvent(DataEvent::RecordChanged);
}

void FbDataSet::cancel()
{
    if (m_state == DataSetState::Edit) {
        // Restores the snapshot taken by edit.
        m_rows[m_current] = m_saved;
    } else if (m_state == DataSetState::Insert) {
        // The unposted row is dropped from the buffer. If it was last, the previous row becomes
        // current: with rows 0 to 4 and a new row at 5, current becomes 4.
        m_rows.erase(m_rows.begin() + m_current);
        if (m_current >= static_cast<int>(m_rows.size()))
            m_current = static_cast<int>(m_rows.size()) - 1;
        m_eof = m_bof = m_rows.empty();
    } else {
        return;
    }
    m_state = DataSetState::Browse;
    m_modified = false;
    dataEvent(DataEvent::StateChanged);
    dataEvent(DataEvent::DataSetChanged);
}

void FbDataSet::checkBrowseMode()
{
    // Throws on a closed dataset, so every navigation method also rejects closed datasets.
    checkActive();
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert)
        return;
    // Editors flush first, since they may be what sets m_modified.
    dataEvent(DataEvent::UpdateRecord);
    if (m_modified)
        post();
    else
        cancel();
}

void FbDataSet::deleteRecord()
{
    checkActive();
    if (m_state == DataSetState::Insert) {
        // A row being inserted was never posted, so deleting it only cancels the insert.
        cancel();
        return;
    }
    if (m_rows.empty())
        throw DatabaseError(QStringLiteral("Cannot perform this operation on an empty dataset"));
    if (!canModify() || m_sql[Delete].isEmpty())
        throw DatabaseError(QStringLiteral("Cannot modify a read-only dataset"));
    if (m_state == DataSetState::Edit) {
        // The delete binds the saved values and key, not unposted edits.
        m_rows[m_current] = m_saved;
        m_state = DataSetState::Browse;
        m_modified = false;
        dataEvent(DataEvent::StateChanged);
    }
    FbStatement& st = statement(Delete);
    bindFromRow(st, m_rows[m_current]);
    st.execute();
    st.requireOneRow("delete");
    m_rows.erase(m_rows.begin() + m_current);
    // When the last buffered row went, one more is fetched to take its place. If none comes, the
    // new last row becomes current, e.g. deleting row 2 of 3 leaves row 1.
    if (m_current >= static_cast<int>(m_rows.size()) && !fetchOne())
        m_current = static_cast<int>(m_rows.size()) - 1;
    m_eof = m_bof = m_rows.empty();
    dataEvent(DataEvent::DataSetChanged);
    scrolled();
}

// ---- refreshing ----

void FbDataSet::refresh()
{
    checkActive();
    checkBrowseMode();
    internalRefresh();
}

void FbDataSet::internalRefresh()
{
    reopenKeepingRow();
}

void FbDataSet::reopenKeepingRow()
{
    // The key is read before closing, since closing empties the buffer.
    const QByteArray key = dbKey();
    // The close, reopen and return run with events deferred, so observers see a single
    // DataSetChanged.
    ControlsDisabled quiet(*this);
    try {
        m_state = DataSetState::Inactive;
        closeCursor();
        // internalOpen does not call the beforeOpen handler, unlike open().
        internalOpen();
        m_state = DataSetState::Browse;
        if (keyPresent(key))
            returnToKey(key);
    } catch (...) {
        // Any deferred events still go out when the guard ends; the dataset stays inactive.
        shutDown();
        dataEvent(DataEvent::StateChanged);
        throw;
    }
    dataEvent(DataEvent::DataSetChanged);
}

bool FbDataSet::locateKey(const QByteArray& key)
{
    checkActive();
    checkBrowseMode();
    // Empty keys, and keys whose first byte is zero, are rejected without fetching.
    if (!keyPresent(key))
        return false;
    const size_t before = m_rows.size();
    for (size_t i = 0;; ++i) {
        if (i >= m_rows.size() && !fetchOne())
            break;
        if (m_rows[i].key == key) {
            if (m_rows.size() > before)
                dataEvent(DataEvent::RowsFetched);
            m_current = static_cast<int>(i);
            m_bof = i == 0;
            m_eof = false;
            scrolled();
            return true;
        }
    }
    if (m_rows.size() > before)
        dataEvent(DataEvent::RowsFetched);
    return false;
}

void FbDataSet::returnToKey(const QByteArray& key)
{
    for (size_t i = 0;; ++i) {
        if (i >= m_rows.size() && !fetchOne())
            break;
        // No Scrolled event here; the caller announces one DataSetChanged. If the key is not
        // found, the first row becomes current.
        if (m_rows[i].key == key) {
            m_current = static_cast<int>(i);
            m_bof = i == 0;
            m_eof = false;
            return;
        }
    }
    m_current = m_rows.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.empty();
}

void FbDataSet::internalRefreshRow()
{
    // Skipped when no refresh statement is set or the current row has no usable key, e.g. a new
    // row whose insert returned none.
    if (!m_sql[Refresh].isEmpty() && keyPresent(dbKey()))
        refreshRowWith(statement(Refresh));
}

void FbDataSet::refreshRowWith(FbStatement& st)
{
    Row& row = m_rows[m_current];
    bindFromRow(st, row);
    st.execute();
    // If the statement finds no row, the buffered values stay as they were.
    if (st.fetch())
        copyFetched(st, statementMap(st), row);
    st.close();
}

void FbDataSet::copyFetched(FbStatement& st, const StatementMap& m, Row& row) const
{
    for (size_t c = 0; c < m.columns.size(); ++c)
        if (m.columns[c] >= 0)
            row.values[c] = st.value(m.columns[c]);
    if (m.keyField >= 0)
        row.key = st.value(m.keyField).toByteArray();
}

// ---- fields ----

DataField* FbDataSet::field(int i) const
{
    if (i < 0 || i >= static_cast<int>(m_columns.size()))
        throw RangeError(QStringLiteral("Field index %1 out of range").arg(i));
    return m_columns[i];
}

DataField* FbDataSet::findField(const QString& name) const
{
    // No two fields differ in case alone, so a name spelt as declared is the one.
    if (DataField* f = m_fieldsByName.value(name))
        return f;
    for (const auto& f : m_fields)
        if (f->fieldName().compare(name, Qt::CaseInsensitive) == 0)
            return f.get();
    return nullptr;
}

DataField& FbDataSet::fieldByName(const QString& name) const
{
    DataField* f = findField(name);
    if (!f)
        throw DatabaseError(QStringLiteral("Field '%1' not found").arg(name));
    return *f;
}

DataField& FbDataSet::declareField(const QString& name)
{
    // A name known in any spelling returns the existing field. New fields persist across opens and
    // layouts.
    if (DataField* f = findField(name))
        return *f;
    m_fields.push_back(std::make_unique<DataField>(*this, name));
    m_fieldsByName.insert(name, m_fields.back().get());
    return *m_fields.back();
}

// ---- notification ----

void FbDataSet::addObserver(DataSetObserver* o)
{
    // An observer added twice is still notified once.
    if (std::find(m_observers.begin(), m_observers.end(), o) == m_observers.end())
        m_observers.push_back(o);
}

void FbDataSet::removeObserver(DataSetObserver* o)
{
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), o), m_observers.end());
}

void FbDataSet::enableControls()
{
    // Extra calls at zero do nothing. When the count reaches zero, deferred events are replayed as
    // one DataSetChanged.
    if (m_disabled > 0 && --m_disabled == 0 && m_pendingChange) {
        m_pendingChange = false;
        dataEvent(DataEvent::DataSetChanged);
    }
}

void FbDataSet::dataEvent(DataEvent event)
{
    // UpdateRecord is never deferred, because post and checkBrowseMode read values right after
    // sending it.
    if (m_disabled > 0 && event != DataEvent::UpdateRecord) {
        m_pendingChange = true;
        return;
    }
    const auto observers = m_observers;
    for (DataSetObserver* o : observers)
        o->dataSetEvent(event);
}

}  // namespace selvanta::fb
