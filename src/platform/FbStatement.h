#pragma once

#include "FbTransaction.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <vector>

namespace Firebird {
class IStatement;
class IResultSet;
class IMessageMetadata;
}

namespace selvanta::fb {

enum class FieldType { Unknown, String, SmallInt, Integer, BigInt, Float, Double, Date, Time, Timestamp, TextBlob, Blob, Boolean, Bytes };

struct FieldInfo {
    QString name;      // alias as the select names it
    QString relation;  // table it comes from, empty for expressions
    FieldType type = FieldType::Unknown;
    int size = 0;      // bytes for text (four per character in UTF8)
    int charLength = 0;  // characters a text column holds; 0 for other types
    int scale = 0;
    bool required = false;
};

// One SQL statement with named (:name) or positional (?) parameters.
// A select keeps an open cursor; its rows are fetched one by one.
class FbStatement : private TransactionListener {
public:
    explicit FbStatement(FbTransaction& transaction);
    ~FbStatement() override;
    FbStatement(const FbStatement&) = delete;
    FbStatement& operator=(const FbStatement&) = delete;

    FbTransaction& transaction() const { return m_tr; }

    void setSql(const QString& sql);
    const QString& sql() const { return m_sql; }

    void prepare();
    bool prepared() const { return m_stmt != nullptr; }
    // Names this prepared form among all statements of the run: its
    // parameters and fields stay as they are until it changes (0 unprepared).
    uint64_t preparedId() const { return m_preparedId; }
    bool isSelect();
    // The engine's plan ("PLAN (CHARTS ORDER NAMECHARTS)"): which indexes it uses.
    QString plan();

    int paramCount();
    const QStringList& paramNames() const { return m_paramNames; }  // names in order of appearance
    void setParam(int index, const QVariant& value);
    void setNamedParam(const QString& name, const QVariant& value);  // every occurrence of the name
    void clearParams();

    // Runs the statement. A select opens its cursor; anything else runs at once
    // (and fills the current row when it returns values, as INSERT ... RETURNING does).
    void execute();
    // Next row of an open select; false at the end (and then eof() is true).
    bool fetch();
    bool eof() const { return m_eof; }
    bool cursorOpen() const { return m_cursor != nullptr; }
    void close();  // closes the cursor, keeps the prepared statement
    void free();   // drops everything

    uint64_t affectedRows();
    // After an update or delete by key: anything but exactly one row is an error.
    void requireOneRow(const char* what);

    int fieldCount();
    const FieldInfo& field(int i);
    int fieldIndex(const QString& name);  // -1 when missing; case-insensitive
    bool isNull(int i) const;
    QVariant value(int i) const;
    QVariant valueOf(const QString& name);  // by field name
    QVariantList row() const;

    // Every statement text sent to the engine goes through this hook (tests record them).
    using TraceHook = std::function<void(const QString&)>;
    static void setTraceHook(TraceHook hook);

private:
    void transactionEnding() override;
    void releaseCursor();
    void ensurePrepared();
    void buildInput();
    QVariant decode(int i) const;

    FbTransaction& m_tr;
    QString m_sql;
    QByteArray m_sqlSent;            // text with named parameters turned into '?'
    QStringList m_paramNames;        // one entry per '?', empty for positional ones
    Firebird::IStatement* m_stmt = nullptr;
    Firebird::IResultSet* m_cursor = nullptr;
    Firebird::IMessageMetadata* m_inMeta = nullptr;
    Firebird::IMessageMetadata* m_outMeta = nullptr;
    std::vector<unsigned char> m_inBuf;
    std::vector<unsigned char> m_outBuf;
    std::vector<QVariant> m_params;
    struct Slot { unsigned offset, nullOffset, sqlType; };
    std::vector<FieldInfo> m_fields;
    std::vector<Slot> m_outSlots;  // cached so decoding a row needs no engine calls
    struct InSlot {
        unsigned offset, nullOffset, sqlType, length;
        int scale;
        bool octets;
    };
    std::vector<InSlot> m_inSlots;  // the same for the parameters
    bool m_hasCursor = false;
    std::vector<QVariant> m_row;
    bool m_rowValid = false;
    bool m_eof = true;
    uint64_t m_preparedId = 0;
};

}  // namespace selvanta::fb
