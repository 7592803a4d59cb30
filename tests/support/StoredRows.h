#pragma once

#include "platform/FbDatabase.h"
#include "platform/FbStatement.h"
#include "platform/FbTransaction.h"
#include "storage/DatabaseSettings.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

namespace selvanta::test {

// sql on a data file through an attachment of its own: what another program
// sees of the file, committed rows only.
class StoredRows {
public:
    StoredRows(const QString& file, const QString& sql, const QVariantList& values = {}) : tr_(db_), s_(tr_)
    {
        db_.setDatabaseName(file);
        db_.setParams({QStringLiteral("user_name=") + databaseUser(), QStringLiteral("password=") + databasePassword(),
                       QStringLiteral("lc_ctype=UTF-8")});
        s_.setSql(sql);
        for (int i = 0; i < values.size(); ++i)
            s_.setParam(i, values[i]);
        s_.execute();
    }
    bool next() { return s_.fetch(); }
    QVariant value(int column) const { return s_.value(column); }

private:
    fb::FbDatabase db_;
    fb::FbTransaction tr_;
    fb::FbStatement s_;
};

// The first column of the first row; invalid when there is no row.
inline QVariant storedValue(const QString& file, const QString& sql, const QVariantList& values = {})
{
    StoredRows rows(file, sql, values);
    return rows.next() ? rows.value(0) : QVariant();
}

}  // namespace selvanta::test
