/*
 * Runs one engine transaction on the database's attachment. The constructor registers it with the
 * database and the destructor detaches it. start() or handle() begins the transaction only when it
 * is needed. commit() and rollback() both go through end(), which first tells every registered
 * listener so open cursors can be dropped while the transaction is still alive. commitRetaining()
 * keeps the handle and tells no one.
 */
#include "FbTransaction.h"

#include "FbApi.h"
#include "FbDatabase.h"

#include <algorithm>

namespace selvanta::fb {

FbTransaction::FbTransaction(FbDatabase& db, Access access) : m_db(db), m_access(access)
{
    m_db.attachTransaction(this);
}

FbTransaction::~FbTransaction()
{
    // A destructor must not throw, so any failure from the final commit is dropped and detaching
    // from the database still happens.
    try {
        if (inTransaction())
            commit();
    } catch (...) {
    }
    m_db.detachTransaction(this);
}

void FbTransaction::start()
{
    // Starting again while running does nothing, which lets handle() call start() on every use.
    if (m_handle)
        return;
    Firebird::IAttachment* att = m_db.attachment();
    m_handle = call([&](Firebird::ThrowStatusWrapper& st) {
        // read committed, record versions, wait: what the dataset components used by default
        const unsigned char tpb[] = {isc_tpb_version3,
                                     static_cast<unsigned char>(m_access == Access::ReadOnly ? isc_tpb_read
                                                                                             : isc_tpb_write),
                                     isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_wait};
        return att->startTransaction(&st, sizeof tpb, tpb);
    });
}

Firebird::ITransaction* FbTransaction::handle()
{
    start();
    return m_handle;
}

void FbTransaction::notifyEnding()
{
    // Loops over a copy because a listener may call removeListener from its callback, which would
    // break iteration over m_listeners itself.
    const auto listeners = m_listeners;
    for (TransactionListener* l : listeners)
        l->transactionEnding();
}

void FbTransaction::end(bool doCommit)
{
    if (!m_handle)
        return;
    // Listeners hear this before commit or rollback runs, while their cursors can still be closed
    // against a live transaction.
    notifyEnding();
    call([&](Firebird::ThrowStatusWrapper& st) {
        if (doCommit)
            m_handle->commit(&st);
        else
            m_handle->rollback(&st);
    });
    m_handle = nullptr;  // commit/rollback released the interface
}

void FbTransaction::commit()
{
    end(true);
}

void FbTransaction::commitRetaining()
{
    // Without a running transaction there is nothing to retain; listeners are not told because
    // cursors survive.
    if (!m_handle)
        return;
    call([&](Firebird::ThrowStatusWrapper& st) { m_handle->commitRetaining(&st); });
}

void FbTransaction::rollback()
{
    end(false);
}

void FbTransaction::addListener(TransactionListener* l)
{
    // Duplicates are ignored, so each listener hears about an ending once.
    if (std::find(m_listeners.begin(), m_listeners.end(), l) == m_listeners.end())
        m_listeners.push_back(l);
}

void FbTransaction::removeListener(TransactionListener* l)
{
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), l), m_listeners.end());
}

}  // namespace selvanta::fb
