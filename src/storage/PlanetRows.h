#pragma once

#include "storage/OptionItem.h"

namespace selvanta {

namespace fb {
class FbDataSet;
}

// The options' display items read from and written to the PLANETS table
// (a dataset ordered by NUM).
class PlanetRows : public OptionRows {
public:
    explicit PlanetRows(fb::FbDataSet& planetTable) : m_table(planetTable) {}

    // Rows 0, -1, -2, ...: from the first row not below 0 back to the first
    // row, so position k holds row -k when the numbers have no gaps. Leaves
    // the table on its first row.
    void FillOptionList(std::vector<tOptionItem>& list) override;
    // Rows 1 and up in table order; leaves the table on its last row.
    void FillPlanetList(std::vector<tOptionItem>& list) override;
    // Opens the table when a dialog closed it, so a setter never fails on it.
    void PostValue(int32_t NUM, const QString& column, int32_t value) override;
    void Open() override;

private:
    tOptionItem currentItem() const;
    // Opens the table and moves past the rows whose NUM is below limit.
    void skipBelow(int32_t limit);

    fb::FbDataSet& m_table;
};

}  // namespace selvanta
