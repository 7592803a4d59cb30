#pragma once

#include <QString>
#include <QStringList>

namespace selvanta {

// The statements that create a chart table, its key generator, its insert
// trigger and the index of its name order; "$$$" stands for the table name in
// any letter case.
QStringList chartTableStatementTemplates();
QStringList chartTableStatements(const QString& table);
// The name-order index alone, for a table made before it existed.
QString chartNameIndexName(const QString& table);
QString chartNameIndexStatement(const QString& table);

// Chart-table names go unquoted into DDL and into generator and trigger names
// ("TRIG" or "NAME" + name must fit 31 characters): trimmed, upper case, ^[A-Z][A-Z0-9_]{0,26}$.
// Returns the normalised name, or an empty string when the name is refused.
QString normalizedChartTableName(const QString& name);

// What to tell the user when the engine refused to create chart table name
// (engineText: its own words), and to choose another name when the name was
// the cause.
QString chartTableCreateFailure(const QString& name, const QString& engineText);

}  // namespace selvanta
