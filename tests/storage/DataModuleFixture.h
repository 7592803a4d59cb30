/*
 * Shared test support: DataModuleTest builds a fresh TData on the database folder of a temporary
 * document root for each test and points the global Data at it, and drops both in TearDown. Its
 * helpers run positional statements on a data module transaction and insert cities with defaults
 * of country 9991 and state 1. StatementLog captures every statement text passed to FbStatement's
 * trace hook while it lives, so tests can count or inspect the selects issued on a table.
 */
#pragma once

#include "platform/FbStatement.h"
#include "storage/Data.h"
#include "support/TestDocRoot.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>

namespace selvanta::test {

// Records every statement text sent to the engine while it lives.
class StatementLog {
public:
    StatementLog()
    {
        // The hook captures this, so the log must stay at one address while it is installed.
        fb::FbStatement::setTraceHook([this](const QString& sql) { m_texts << sql; });
    }
    ~StatementLog() { fb::FbStatement::setTraceHook({}); }
    const QStringList& texts() const { return m_texts; }
    void clear() { m_texts.clear(); }
    // Selects that read a table's rows (not the one-row refresh by key).
    int selectsOn(const QString& table) const
    {
        int n = 0;
        for (const QString& t : m_texts)
            if (t.startsWith(QStringLiteral("select \"%1\".*").arg(table)) && !t.contains(QLatin1String("RDB$DB_KEY =")))
                ++n;
        return n;
    }
    QString lastSelectOn(const QString& table) const
    {
        // Scans newest first with the same match as selectsOn and returns an empty string when
        // nothing matches.
        for (auto it = m_texts.rbegin(); it != m_texts.rend(); ++it)
            if (it->startsWith(QStringLiteral("select \"%1\".*").arg(table)) && !it->contains(QLatin1String("RDB$DB_KEY =")))
                return *it;
        return {};
    }

private:
    QStringList m_texts;
};

// A data module on freshly generated files in a temporary document root.
class DataModuleTest : public ::testing::Test {
protected:
    void SetUp() override { makeData(); }
    void TearDown() override { dropData(); }
    void makeData()
    {
        data = std::make_unique<TData>();
        data->SetDatabaseFolder(root.dbDir());
        // The global Data points at the same module so code reading the global sees this test's
        // data.
        Data = data.get();
    }
    void dropData()
    {
        // The global is cleared before the module is destroyed, so it never points at a freed
        // module.
        Data = nullptr;
        data.reset();
    }
    // Runs a statement with positional values on a transaction of the data module.
    void exec(fb::FbTransaction& tr, const QString& sql, const QVariantList& values = {})
    {
        fb::FbStatement s(tr);
        s.setSql(sql);
        for (int i = 0; i < values.size(); ++i)
            s.setParam(i, values[i]);
        s.execute();
    }
    void insertCity(const QString& name, int country = 9991, int state = 1, double lat = 0.0, double lng = 0.0)
    {
        exec(data->AstroTrans,
             QStringLiteral("insert into CITY (CITY, COUNTRY, STATE, LATITUDE, LONGITUDE) values (?, ?, ?, ?, ?)"),
             {name, country, state, lat, lng});
    }
    void insertFillerCities(const QString& prefix, int count)
    {
        fb::FbStatement s(data->AstroTrans);
        s.setSql(QStringLiteral("insert into CITY (CITY, COUNTRY, STATE) values (?, 9991, 1)"));
        for (int i = 0; i < count; ++i) {
            // Numbers are padded to four digits: prefix "Qüx" and i = 7 give "Qüx0007".
            s.setParam(0, prefix + QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')));
            s.execute();
        }
    }
    // Reads CITY from the table's current row.
    QString city() const { return data->CityTable.fieldByName(QStringLiteral("CITY")).asString(); }

    TestDocRoot root;
    std::unique_ptr<TData> data;
};

}  // namespace selvanta::test
