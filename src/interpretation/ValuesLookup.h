#pragma once

#include <array>
#include <cstdint>

namespace selvanta {

// The VAL table lookup of the data module: the first row with a section and
// key, then its eight scores (INTELLECT, ACT, SENSIBILITY, LOVE, HEALTH,
// SOCIAL, JOB, MONEY). Database errors are raised, not swallowed.
class ValuesLookup {
public:
    virtual ~ValuesLookup() = default;
    virtual bool ValuesLocate(int32_t Section, int32_t Typ, int32_t P1, int32_t P2, int32_t Asp) = 0;
    // The scores of the row found by the last successful ValuesLocate.
    virtual void ValuesFill(std::array<int32_t, 8>& V) = 0;
};

// Wraps the data module (any object with these two operations; the scores
// may be taken as a span) without making it depend on this library.
template <class Data>
class ValuesLookupOf final : public ValuesLookup {
public:
    explicit ValuesLookupOf(Data& data) : data_(data) {}
    bool ValuesLocate(int32_t Section, int32_t Typ, int32_t P1, int32_t P2, int32_t Asp) override
    {
        return data_.ValuesLocate(Section, Typ, P1, P2, Asp);
    }
    void ValuesFill(std::array<int32_t, 8>& V) override { data_.ValuesFill(V); }

private:
    Data& data_;
};

}  // namespace selvanta
