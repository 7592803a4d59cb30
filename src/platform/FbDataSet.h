#pragma once

#include "DataField.h"
#include "FbStatement.h"
#include "FbTransaction.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace selvanta::fb {

enum class DataSetState { Inactive, Browse, Edit, Insert };

enum class DataEvent {
    DataSetChanged,  // opened, closed, refreshed, rows added or removed, field layout
    RowsFetched,     // more rows arrived at the end of the buffer
    Scrolled,        // the current row moved
    RecordChanged,   // values of the current row changed
    StateChanged,
    UpdateRecord,    // about to post: bound editors write what they hold
};

// Told about what happens to a dataset (data sources, grids, bound edits).
class DataSetObserver {
public:
    virtual ~DataSetObserver() = default;
    virtual void dataSetEvent(DataEvent event) = 0;
    virtual void dataSetDestroyed() = 0;
};

struct LocateOptions {
    bool caseInsensitive = false;  // ASCII letters only, as the old library compared
    bool partialKey = false;       // text fields: the value begins with the key
};

// A scrollable, editable dataset over one select, buffering the rows it has
// fetched (lazily, as callers move on). Rows carry their 8-byte database key;
// posting runs the insert, modify and delete statements with parameters named
// after the fields and IBX_INTERNAL_DBKEY for the key. An update or delete
// that hits anything but exactly one row is an error.
// The dataset closes when its transaction commits or rolls back.
class FbDataSet : private TransactionListener {
public:
    static const QString dbKeyName;  // "IBX_INTERNAL_DBKEY"

    explicit FbDataSet(QString name = {});
    ~FbDataSet() override;
    FbDataSet(const FbDataSet&) = delete;
    FbDataSet& operator=(const FbDataSet&) = delete;

    const QString& name() const { return m_name; }

    void setTransaction(FbTransaction* tr);
    FbTransaction* transaction() const { return m_tr; }
    FbDatabase* database() const;

    // The statements; changing one requires a closed dataset.
    const QString& selectSql() const { return m_sql[Select]; }
    const QString& refreshSql() const { return m_sql[Refresh]; }
    const QString& insertSql() const { return m_sql[Insert]; }
    const QString& modifySql() const { return m_sql[Modify]; }
    const QString& deleteSql() const { return m_sql[Delete]; }
    void setSelectSql(const QString& sql);
    void setRefreshSql(const QString& sql);
    void setInsertSql(const QString& sql);
    void setModifySql(const QString& sql);
    void setDeleteSql(const QString& sql);

    // Values of the select's parameters, kept across opens.
    void setParam(const QString& name, const QVariant& value) { m_params[name.toUpper()] = value; }
    QVariant param(const QString& name) const { return m_params.value(name.toUpper()); }

    void open();
    void close();
    bool active() const { return m_state != DataSetState::Inactive; }
    void setActive(bool a) { a ? open() : close(); }
    DataSetState state() const { return m_state; }

    void first();
    void next();
    void prior();
    void last();  // fetches everything; sets EOF
    void moveTo(int row);
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    bool isEmpty() const { return m_rows.empty(); }
    int currentRow() const { return m_current; }  // -1 when empty or inactive

    int fetchedCount() const { return static_cast<int>(m_rows.size()); }
    bool allFetched() const { return m_allFetched; }
    // Whether rows found by their key or inserted stand after the rows read
    // so far, ahead of the cursor: out of the select's order until it reaches them.
    bool hasRowsOutOfOrder() const { return !m_rowsAhead.empty(); }
    int fetchMore(int count);  // returns how many arrived
    void fetchAll();

    void edit();
    void insert();
    void append();
    void post();
    void cancel();
    void deleteRecord();
    void refresh();  // re-runs the select and returns to the current row by its key
    // Posts a modified row, cancels an unmodified edit.
    void checkBrowseMode();
    bool modified() const { return m_modified; }
    // Whether a posted update reads its row back (on by default). A caller
    // that only writes rows and never looks at them again may turn it off.
    void setRereadAfterUpdate(bool reread) { m_rereadAfterUpdate = reread; }
    bool rereadAfterUpdate() const { return m_rereadAfterUpdate; }
    bool canModify() const { return getCanModify(); }

    // Keys separated by ";", one value per key.
    bool locate(const QString& keyFields, const QVariantList& values, LocateOptions options = {});
    bool locate(const QString& keyField, const QVariant& value, LocateOptions options = {})
    {
        return locate(keyField, QVariantList{value}, options);
    }
    // Moves to the row with this database key, fetching as far as needed;
    // false (and no move) when no row has it.
    bool locateKey(const QByteArray& key);

    int fieldCount() const { return static_cast<int>(m_columns.size()); }
    DataField* field(int i) const;
    DataField* findField(const QString& name) const;
    DataField& fieldByName(const QString& name) const;  // "Field 'X' not found"
    // A field kept whether or not the dataset is open (labels and formats set at design).
    DataField& declareField(const QString& name);

    QVariant valueAt(int row, int column) const;
    QByteArray dbKey() const { return m_current < 0 ? QByteArray() : m_rows[m_current].key; }
    QByteArray dbKeyAt(int row) const { return m_rows.at(row).key; }
    static bool keyPresent(const QByteArray& key) { return !key.isEmpty() && key.at(0) != 0; }

    void disableControls() { ++m_disabled; }
    void enableControls();

    using Handler = std::function<void(FbDataSet&)>;
    // Before a closed dataset opens (a re-select of an open one does not call it).
    void setBeforeOpen(Handler h) { m_beforeOpen = std::move(h); }
    void setAfterScroll(Handler h) { m_afterScroll = std::move(h); }
    void setBeforePost(Handler h) { m_beforePost = std::move(h); }
    void setOnNewRecord(Handler h) { m_onNewRecord = std::move(h); }
    // After a row entered edit state; before an insert or append (the handler
    // may move first) and after the new row exists.
    void setAfterEdit(Handler h) { m_afterEdit = std::move(h); }
    void setBeforeInsert(Handler h) { m_beforeInsert = std::move(h); }
    void setAfterInsert(Handler h) { m_afterInsert = std::move(h); }

    void addObserver(DataSetObserver* o);
    void removeObserver(DataSetObserver* o);

    // Used by the fields.
    QVariant currentValue(int column) const;
    void setCurrentValue(int column, const QVariant& value);
    void fieldLayoutChanged() { dataEvent(DataEvent::DataSetChanged); }

protected:
    enum Sql { Select, Refresh, Insert, Modify, Delete, SqlCount };

    // Open and close the cursor; overrides generate statements before the base opens.
    virtual void internalOpen();
    virtual void internalClose();
    virtual void internalRefresh();
    virtual void internalRefreshRow();
    virtual void doOnNewRecord();
    virtual bool getCanModify() const;

    void setSql(Sql which, const QString& sql);
    FbStatement& statement(Sql which);
    void releaseStatements();
    void checkActive() const;    // "Cannot perform this operation on a closed dataset"
    void checkInactive() const;  // "Cannot perform this operation on an open dataset"
    // Re-runs the select with controls disabled and returns to the row that was current.
    void reopenKeepingRow();
    void refreshRowWith(FbStatement& st);
    // Makes the row that st (parameters set) selects current without reading
    // the rows before it: the buffered row with its key, else the row goes
    // after the rows read so far and the cursor passes over it later. False,
    // with nothing moved, when st selects no row.
    bool goToRowSelectedBy(FbStatement& st);
    void dataEvent(DataEvent event);

private:
    struct Row {
        std::vector<QVariant> values;
        QByteArray key;
    };

    // How one prepared statement meets the open dataset's fields, worked out
    // once per statement and field layout rather than by name at every post.
    static constexpr int kKeyParam = -1;    // the row's database key
    static constexpr int kOtherParam = -2;  // a parameter value set on the dataset
    struct StatementMap {
        uint64_t statement = 0;    // FbStatement::preparedId
        std::vector<int> params;   // per parameter: a column, kKeyParam or kOtherParam
        std::vector<int> columns;  // per column: the statement's field, -1 when it has none
        int keyField = -1;
    };
    const StatementMap& statementMap(FbStatement& st);
    // The fetched values of st into row's columns and key.
    void copyFetched(FbStatement& st, const StatementMap& m, Row& row) const;

    void transactionEnding() override;
    void openCursor();
    void closeCursor();
    bool fetchOne();
    Row readRow(FbStatement& st) const;
    void bindFromRow(FbStatement& st, const Row& row);
    void returnToKey(const QByteArray& key);
    bool rowMatches(const Row& row, const std::vector<DataField*>& fields, const QVariantList& values,
                    LocateOptions options) const;
    void goTo(int row);
    void scrolled();
    void newRow(int at);
    void requireEditing() const;
    void checkRequired() const;
    void shutDown();

    QString m_name;
    FbTransaction* m_tr = nullptr;
    QString m_sql[SqlCount];
    std::unique_ptr<FbStatement> m_stmt[SqlCount];
    QMap<QString, QVariant> m_params;

    DataSetState m_state = DataSetState::Inactive;
    std::vector<Row> m_rows;
    Row m_saved;  // the row as it was before edit
    int m_current = -1;
    bool m_bof = true;
    bool m_eof = true;
    bool m_allFetched = true;
    std::vector<QByteArray> m_rowsAhead;  // keys of rows read ahead of the cursor
    bool m_modified = false;
    bool m_listening = false;
    bool m_rereadAfterUpdate = true;

    std::vector<std::unique_ptr<DataField>> m_fields;  // every field ever known
    QHash<QString, DataField*> m_fieldsByName;         // the same, by the name as declared
    std::vector<DataField*> m_columns;                 // the open select's fields, in order
    std::vector<int> m_statementColumn;                // select column of each field
    std::vector<StatementMap> m_statementMaps;         // for the current field layout
    int m_keyColumn = -1;

    int m_disabled = 0;
    bool m_pendingChange = false;
    Handler m_beforeOpen, m_afterScroll, m_beforePost, m_onNewRecord, m_afterEdit, m_beforeInsert, m_afterInsert;
    std::vector<DataSetObserver*> m_observers;
};

}  // namespace selvanta::fb
