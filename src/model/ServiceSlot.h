#pragma once

#include <utility>

namespace selvanta {

// One process-wide, replaceable pointer to a service of type T (not owned):
// start-up installs the real one, tests install fixtures.
template <class T>
class ServiceSlot {
public:
    static T* get() { return slot_; }
    // Installs p and returns the pointer installed before.
    static T* exchange(T* p) { return std::exchange(slot_, p); }

private:
    static inline T* slot_ = nullptr;
};

}  // namespace selvanta
