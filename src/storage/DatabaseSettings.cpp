/*
 * Supplies the engine connection's fixed user name and its password, which the environment
 * variable can override.
 */
#include "DatabaseSettings.h"

#include <QtGlobal>

namespace selvanta {

QString databasePassword()
{
    const QString v = qEnvironmentVariable("SELVANTA_DB_PASSWORD");
    return v.isEmpty() ? QStringLiteral("plumtrove") : v;
}

QString databaseUser()
{
    return QStringLiteral("sysdba");
}

}  // namespace selvanta
