/*
 * Each of the three window services sits in its own service slot: install swaps in the given
 * object and returns the one it replaces, and current dereferences the slot, raising SelvantaError
 * with the service's name when nothing is installed.
 */
#include "windows/WindowServices.h"

#include "model/Error.h"
#include "model/ServiceSlot.h"

namespace selvanta {

namespace {

template <class T>
T& installed(const char* what)
{
    T* p = ServiceSlot<T>::get();
    if (!p)
        throw SelvantaError(std::string("No ") + what + " installed");
    return *p;
}

}  // namespace

WindowOptions& WindowOptions::current() { return installed<WindowOptions>("options"); }
WindowOptions* WindowOptions::install(WindowOptions* p) { return ServiceSlot<WindowOptions>::exchange(p); }

WindowTexts& WindowTexts::current() { return installed<WindowTexts>("language texts"); }
WindowTexts* WindowTexts::install(WindowTexts* p) { return ServiceSlot<WindowTexts>::exchange(p); }

ChartStore& ChartStore::current() { return installed<ChartStore>("data module"); }
ChartStore* ChartStore::install(ChartStore* p) { return ServiceSlot<ChartStore>::exchange(p); }

}  // namespace selvanta
