#include "platform/TerminationSignals.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

namespace selvanta {
namespace {

// A signal may land between a failed call and the caller's look at errno, so
// the handler leaves errno as it found it, also when its own write fails:
// here the socket is full of signals the event loop has not read yet.
TEST(TerminationSignals, HandlerKeepsErrnoWhenItsWriteFails)
{
    TerminationSignals taken;
    for (int i = 0; i < 10000; ++i)
        std::raise(SIGHUP);
    errno = EDOM;  // a value no write gives
    std::raise(SIGHUP);
    EXPECT_EQ(errno, EDOM);
}

}  // namespace
}  // namespace selvanta
