#pragma once

#include "support/StoredRows.h"

#include <QString>

namespace selvanta {

// The first value sql gives through an attachment of its own: what another
// program sees of the file, committed rows only.
inline int countRows(const QString& file, const QString& sql)
{
    test::StoredRows rows(file, sql);
    return rows.next() ? rows.value(0).toInt() : -1;
}

}  // namespace selvanta
