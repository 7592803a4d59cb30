#pragma once

#include <vector>

namespace Firebird { class ITransaction; }

namespace selvanta::fb {

class FbDatabase;

// Told before its transaction commits or rolls back: open cursors die with it.
class TransactionListener {
public:
    virtual ~TransactionListener() = default;
    virtual void transactionEnding() = 0;
};

enum class Access { ReadWrite, ReadOnly };

// A transaction on one database; several may run side by side on one attachment.
class FbTransaction {
public:
    explicit FbTransaction(FbDatabase& db, Access access = Access::ReadWrite);
    ~FbTransaction();  // commits what is still open
    FbTransaction(const FbTransaction&) = delete;
    FbTransaction& operator=(const FbTransaction&) = delete;

    FbDatabase& database() const { return m_db; }

    void start();
    void commit();
    // Commits and goes on in a new transaction context: cursors stay open.
    void commitRetaining();
    void rollback();
    bool inTransaction() const { return m_handle != nullptr; }

    // The running transaction, started when needed.
    Firebird::ITransaction* handle();

    void addListener(TransactionListener* l);
    void removeListener(TransactionListener* l);

private:
    friend class FbDatabase;
    void notifyEnding();
    void end(bool commit);

    FbDatabase& m_db;
    Access m_access;
    Firebird::ITransaction* m_handle = nullptr;
    std::vector<TransactionListener*> m_listeners;
};

}  // namespace selvanta::fb
