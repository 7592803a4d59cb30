#pragma once

#include <array>
#include <cstdint>

namespace selvanta {

// The option items the aspect searches, weights and the transit search read:
// orbs (whole degrees) and the transit flags of aspects. The options
// implement it; tests install fixtures. Non-const because the options fill
// their item lists on first use.
class AspectOptions {
public:
    virtual ~AspectOptions() = default;
    // Orb of aspect A when P is 0, of object P when A is 0, else object orb
    // times aspect orb divided by 10, truncated.
    virtual int32_t GetOrb(int32_t P, int32_t A) = 0;
    virtual int32_t GetCompareOrb(int32_t P, int32_t A) = 0;
    virtual int32_t GetTransitOrb(int32_t P, int32_t A) = 0;
    // Whether aspect A is used in transit searches.
    virtual bool GetShowTransit(int32_t A) = 0;

    // The installed options; FixedAspectOptions' defaults until some are installed.
    static AspectOptions& current();
    // Installs options (not owned; nullptr restores the defaults) and returns
    // the ones installed before.
    static AspectOptions* install(AspectOptions* options);
};

// Plain tables, for defaults and tests. Objects 1..kObjects, aspects 1..21;
// a number outside the tables has orb 0 and no transit flag. Starts with the
// values the options reset to.
class FixedAspectOptions : public AspectOptions {
public:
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

    FixedAspectOptions();

    int32_t GetOrb(int32_t P, int32_t A) override { return combined(natal, P, A); }
    int32_t GetCompareOrb(int32_t P, int32_t A) override { return combined(compare, P, A); }
    int32_t GetTransitOrb(int32_t P, int32_t A) override { return combined(transit, P, A); }
    bool GetShowTransit(int32_t A) override;

    // Every object and aspect orb of one kind set to the same value.
    static void fill(Orbs& orbs, int32_t objectOrb, int32_t aspectOrb);

private:
    static int32_t combined(const Orbs& orbs, int32_t P, int32_t A);
};

}  // namespace selvanta
