#pragma once

#include <QString>

#include <firebird/Interface.h>

namespace selvanta::fb {

// The client library's master interface, fetched once.
Firebird::IMaster* master();
Firebird::IUtil* util();

// The client library ends the engine on SIGINT and SIGTERM on its own; the
// program ends itself instead (TerminationSignals), with its databases open
// until it has committed. Refuses every shutdown the library starts on a signal.
void refuseEngineShutdownOnSignal();

// Formats a Firebird status vector as the engine's own message text.
QString statusText(const Firebird::IStatus* status);

// Runs f with a throwing status wrapper; a Firebird error leaves as DatabaseError,
// since FbException is not a std::exception and the command guard would miss it.
template <class F>
auto call(F&& f) -> decltype(f(std::declval<Firebird::ThrowStatusWrapper&>()));

[[noreturn]] void raiseFromFirebird(const Firebird::FbException& e);

// The engine returns with the upper halves of the processor's vector
// registers in use; until they are cleared every SSE instruction of the
// program (and Qt) waits on them, which made chart arithmetic between
// database calls five times slower. Called after each engine call.
void clearUpperVectorState();

template <class F>
auto call(F&& f) -> decltype(f(std::declval<Firebird::ThrowStatusWrapper&>()))
{
    Firebird::ThrowStatusWrapper status(master()->getStatus());
    struct Dispose {
        Firebird::ThrowStatusWrapper& s;
        ~Dispose()
        {
            s.dispose();
            clearUpperVectorState();
        }
    } dispose{status};
    try {
        return f(status);
    } catch (const Firebird::FbException& e) {
        raiseFromFirebird(e);
    }
}

}  // namespace selvanta::fb
