#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace Firebird { class IAttachment; }

namespace selvanta::fb {

class FbTransaction;

// One attachment to a database file, opened in-process by the embedded engine.
class FbDatabase {
public:
    explicit FbDatabase(QString designName = {});
    ~FbDatabase();
    FbDatabase(const FbDatabase&) = delete;
    FbDatabase& operator=(const FbDatabase&) = delete;

    const QString& designName() const { return m_designName; }
    void setDatabaseName(const QString& path);
    const QString& databaseName() const { return m_path; }
    // Connection parameters as "name=value" lines: user_name, password, lc_ctype, sql_role_name.
    void setParams(const QStringList& params) { m_params = params; }
    const QStringList& params() const { return m_params; }

    void connect();
    // Commits every transaction still open (the components' default action), then detaches.
    void disconnect();
    bool connected() const { return m_attachment != nullptr; }

    Firebird::IAttachment* attachment();  // connects on first use

    // The names of the database's tables in name order; system tables and
    // views only when asked. Read in a transaction of its own.
    QStringList tableNames(bool systemTables = false);

    // Creates a new, empty database file: dialect 3, default character set UTF8.
    static void createDatabase(const QString& path, const QString& user, const QString& password);

private:
    friend class FbTransaction;
    void attachTransaction(FbTransaction* t);
    void detachTransaction(FbTransaction* t);

    QString m_designName;
    QString m_path;
    QStringList m_params;
    Firebird::IAttachment* m_attachment = nullptr;
    std::vector<FbTransaction*> m_transactions;
};

}  // namespace selvanta::fb
