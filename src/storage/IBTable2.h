#pragma once

#include "platform/FbDataSet.h"

#include <QString>
#include <QVariantMap>

#include <memory>
#include <vector>

namespace selvanta {

// A column as the system tables describe it.
struct TFieldDef {
    QString Name;
    fb::FieldType DataType = fb::FieldType::Unknown;
    int Size = 0;            // bytes for text
    bool Required = false;
    bool Computed = false;   // computed columns are read-only
};

struct TIndexDef {
    QString Name;
    QString Fields;  // ";"-separated, in segment order
    bool Primary = false;
    bool Unique = false;
    bool Descending = false;
};

// The dataset over one table that writes its own statements: the filter is the
// select's where clause, the order may carry a collation and the select a row
// limit, and LocateString narrows the where clause as the user types.
class TIBTable2 : public fb::FbDataSet {
public:
    explicit TIBTable2(QString name = {});
    ~TIBTable2() override;

    const QString& TableName() const { return m_tableName; }
    void SetTableName(const QString& Value);
    QString IndexFieldNames() const { return m_orderIsFields ? m_order : QString(); }
    void SetIndexFieldNames(const QString& Value) { SetOrder(Value, !Value.isEmpty()); }
    QString IndexName() const { return m_orderIsFields ? QString() : m_order; }
    void SetIndexName(const QString& Value) { SetOrder(Value, false); }
    bool DefaultIndex() const { return m_defaultIndex; }
    void SetDefaultIndex(bool Value) { m_defaultIndex = Value; }
    const QString& Collate() const { return m_collate; }
    void SetCollate(const QString& Value) { m_collate = Value; }
    int32_t Rows() const { return m_rows; }
    void SetRows(int32_t Value) { m_rows = Value; }
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool Value);

    // Opens the table; a filter the engine refuses is switched off, the table
    // opens without it and a DatabaseError says why.
    void open();

    const QString& Filter() const { return m_filter; }
    bool Filtered() const { return m_filtered; }
    void SetFilterText(const QString& Value);
    // A condition whose typed values are bound (":name" placeholders), so no
    // value can change the statement's shape. Re-runs the select when open and filtered.
    void SetFilterText(const QString& Value, const QVariantMap& Values);
    void SetFiltered(bool Value);
    enum FilterOption { foCaseInsensitive = 1, foNoPartialCompare = 2 };
    void SetFilterOptions(unsigned Options);  // only the empty set is supported

    // Incremental prefix search over KeyField, narrowing the where clause
    // only when the typed prefix is not among the selected rows. The
    // narrowing goes on top of the filter only while filtering is on.
    virtual bool LocateString(const QString& KeyField, const QString& KeyValue);

    // Goes to the row whose one-field primary key is Value, asking the server
    // for that row alone; false when the table has none.
    bool LocateByPrimaryKey(const QVariant& Value);

    // The i-th field (from 0) of the current order.
    fb::DataField& IndexField(int i);

    // These columns and the key of every row (no filter, no row limit), in
    // the order the table's own select reads them.
    QString WholeTableSelect(const QStringList& columns);

    const std::vector<TFieldDef>& FieldDefs() const { return m_fieldDefs; }
    const std::vector<TIndexDef>& IndexDefs() const { return m_indexDefs; }
    const QString& PrimaryKeyFields() const { return m_primaryKey; }
    const QString& RefreshByPrimaryKeySql() const { return m_pkRefreshSql; }
    const QString& RefreshByAllFieldsSql() const { return m_allRefreshSql; }

    // A property changed: definitions and statements are made again at the next open.
    void DefChanged();
    // Drops the table definitions kept for the run (after the schema changed).
    static void ForgetMetadata();

protected:
    void internalOpen() override;
    void internalClose() override;
    void internalRefreshRow() override;
    bool getCanModify() const override;

private:
    void SetOrder(const QString& Value, bool IsFieldNames);
    QString MetadataKey() const;
    void RefreshWithNewStatements();
    void OpenStatements();
    void ReportRefusedFilter();
    void EnsureDefs();
    void LoadFieldDefs();
    void LoadIndexDefs();
    void GenerateSelect();
    void GenerateEditStatements();
    bool Updatable();
    QStringList OrderFields() const;
    QStringList OrderLines() const;
    const TFieldDef* FindFieldDef(const QString& name) const;

    QString m_tableName;
    QString m_order;
    bool m_orderIsFields = true;
    bool m_defaultIndex = true;
    QString m_collate;
    int32_t m_rows = 0;
    bool m_readOnly = false;
    QString m_filter;
    bool m_filtered = false;
    QString m_refusedFilter;  // why the last open dropped the filter

    std::vector<TFieldDef> m_fieldDefs;
    std::vector<TIndexDef> m_indexDefs;
    QString m_primaryKey;
    bool m_defsCurrent = false;
    bool m_regenerate = true;
    bool m_switching = false;
    QString m_pkRefreshSql;
    QString m_allRefreshSql;
    std::unique_ptr<fb::FbStatement> m_pkRefresh;
    std::unique_ptr<fb::FbStatement> m_allRefresh;
};

// Identifiers in generated statements: between double quotes, unchanged
// (a name given already quoted stays as it is).
QString quotedIdentifier(const QString& name);
// The form the system tables store: quotes removed, doubled quotes made single.
QString storedIdentifier(const QString& name);

}  // namespace selvanta
