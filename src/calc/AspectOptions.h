#pragma once

#include <array>
#include <cstdint>

namespace selvanta {

class AspectOptions;

// The orbs (whole degrees) and transit flags of aspects as a plain value. The
// caller takes it from the options once and passes it to the aspect
// searches, weights and the transit search, so a computation never reads a
// setting that may change under it. Objects 1..kObjects, aspects
// 1..kAspects; a number outside the tables has orb 0 and no transit flag.
struct AspectOrbs {
    static constexpr int32_t kObjects = 64;
    static constexpr int32_t kAspects = 21;

    struct Orbs {
        std::array<int32_t, kObjects + 1> object{};
        std::array<int32_t, kAspects + 1> aspect{};
    };
    Orbs natal;
    Orbs compare;
    Orbs transit;
    std::array<bool, kAspects + 1> showTransit{};

    // Orb of aspect A when P is 0, of object P when A is 0, else object orb
    // times aspect orb divided by 10, truncated.
    int32_t GetOrb(int32_t P, int32_t A) const { return combined(natal, P, A); }
    int32_t GetCompareOrb(int32_t P, int32_t A) const { return combined(compare, P, A); }
    int32_t GetTransitOrb(int32_t P, int32_t A) const { return combined(transit, P, A); }
    // Whether aspect A is used in transit searches.
    bool GetShowTransit(int32_t A) const;

    // Every object and aspect orb of one kind set to the same value.
    static void fill(Orbs& orbs, int32_t objectOrb, int32_t aspectOrb);
    // The values the options reset to.
    static AspectOrbs defaults();
    // What the options give for every object and aspect of the tables.
    static AspectOrbs of(AspectOptions& options);

private:
    static int32_t combined(const Orbs& orbs, int32_t P, int32_t A);
};

// The option items behind AspectOrbs: the options implement it; tests
// install fixtures. Non-const because the options fill their item lists on
// first use. Only the program's upper floors read the installed one; the
// computations get an AspectOrbs value.
class AspectOptions {
public:
    virtual ~AspectOptions() = default;
    // As AspectOrbs' readers.
    virtual int32_t GetOrb(int32_t P, int32_t A) = 0;
    virtual int32_t GetCompareOrb(int32_t P, int32_t A) = 0;
    virtual int32_t GetTransitOrb(int32_t P, int32_t A) = 0;
    virtual bool GetShowTransit(int32_t A) = 0;

    // The installed options; FixedAspectOptions' defaults until some are installed.
    static AspectOptions& current();
    // Installs options (not owned; nullptr restores the defaults) and returns
    // the ones installed before.
    static AspectOptions* install(AspectOptions* options);
};

// Plain tables, for defaults and tests. Starts with the values the options
// reset to.
class FixedAspectOptions : public AspectOptions, public AspectOrbs {
public:
    FixedAspectOptions() : AspectOrbs(AspectOrbs::defaults()) {}

    int32_t GetOrb(int32_t P, int32_t A) override { return AspectOrbs::GetOrb(P, A); }
    int32_t GetCompareOrb(int32_t P, int32_t A) override { return AspectOrbs::GetCompareOrb(P, A); }
    int32_t GetTransitOrb(int32_t P, int32_t A) override { return AspectOrbs::GetTransitOrb(P, A); }
    bool GetShowTransit(int32_t A) override { return AspectOrbs::GetShowTransit(A); }
};

}  // namespace selvanta
