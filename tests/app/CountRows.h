#pragma once

#include "platform/FbDatabase.h"
#include "platform/FbStatement.h"
#include "platform/FbTransaction.h"
#include "storage/DatabaseSettings.h"

#include <QString>

namespace selvanta {

// The first value sql gives through an attachment of its own: what another
// program sees of the file, committed rows only.
inline int countRows(const QString& file, const QString& sql)
{
    fb::FbDatabase db;
    db.setDatabaseName(file);
    db.setParams({QStringLiteral("user_name=sysdba"), QStringLiteral("password=") + databasePassword(),
                  QStringLiteral("lc_ctype=UTF-8")});
    fb::FbTransaction tr(db);
    fb::FbStatement s(tr);
    s.setSql(sql);
    s.execute();
    return s.fetch() ? s.value(0).toInt() : -1;
}

}  // namespace selvanta
