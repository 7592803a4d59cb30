/*
 * Wraps the Firebird client's process-wide entry points. The master and util interfaces are
 * fetched once, on first use. The shutdown callback is registered once. Engine status vectors
 * become message text, and engine exceptions are rethrown as DatabaseError. After engine calls,
 * the upper vector register state is cleared.
 */
#include "FbApi.h"

#include "model/Error.h"

#include <ibase.h>

namespace selvanta::fb {

Firebird::IMaster* master()
{
    static Firebird::IMaster* m = Firebird::fb_get_master_interface();
    return m;
}

Firebird::IUtil* util()
{
    static Firebird::IUtil* u = master()->getUtilInterface();
    return u;
}

namespace {

int refuseSignalShutdown(const int reason, const int, void*)
{
    return reason == fb_shutrsn_signal ? 1 : 0;  // non-zero cancels the shutdown
}

}  // namespace

void refuseEngineShutdownOnSignal()
{
    // The lambda runs once. If it throws, the static stays uninitialised and the next call tries
    // the registration again.
    static const bool registered = [] {
        ISC_STATUS_ARRAY status{};
        fb_shutdown_callback(status, refuseSignalShutdown, fb_shut_confirmation, nullptr);
        // In an ISC status vector, 1 in the first slot followed by a non-zero code marks an error.
        if (status[0] == 1 && status[1] != 0)
            throw DatabaseError(QStringLiteral("The database engine's signal handling cannot be changed"));
        return true;
    }();
    (void)registered;
}

QString statusText(const Firebird::IStatus* status)
{
    char buf[2048];
    // formatStatus writes at most sizeof buf bytes.
    util()->formatStatus(buf, sizeof buf, const_cast<Firebird::IStatus*>(status));
    return QString::fromUtf8(buf).trimmed();
}

void raiseFromFirebird(const Firebird::FbException& e)
{
    throw DatabaseError(statusText(e.getStatus()));
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
namespace {
// The target attribute lets the compiler emit this one AVX instruction without enabling AVX for
// the rest of the file.
__attribute__((target("avx"))) void zeroUpper() { __builtin_ia32_vzeroupper(); }
}  // namespace

void clearUpperVectorState()
{
    // vzeroupper exists only on AVX processors, so the check runs once and the clear is skipped
    // elsewhere.
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx)
        zeroUpper();
}
#else
void clearUpperVectorState() {}
#endif

}  // namespace selvanta::fb
