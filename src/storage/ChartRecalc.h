#pragma once

#include "platform/FbStatement.h"
#include "storage/ChartColumns.h"

#include <QString>

#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace selvanta {

class TIBTable2;
class tCalc;
class tChart;

// Recomputes every row of a chart table (no filter, no row limit, in the
// table's own order) with statements of its own. The engine's cost grows with
// every column it moves, so a row is read with its inputs only, and its update
// names only the columns whose stored value changes: the computed ones, the
// time, and the inputs the row holds otherwise than UnloadChart writes them.
// What is stored comes out as a post of the whole row would leave it.
class ChartRecalc {
public:
    ChartRecalc(TIBTable2& table, fb::FbTransaction& trans);
    ~ChartRecalc();
    ChartRecalc(const ChartRecalc&) = delete;
    ChartRecalc& operator=(const ChartRecalc&) = delete;

    // Reads the table's layout and starts reading its rows; false, with
    // nothing written, when the table cannot be walked this way.
    bool start();
    // A row that cannot be loaded, computed or unloaded stays as it is;
    // errors of writing a row are not caught.
    void run(const tCalc& calc);

private:
    struct Column {
        fb::FieldType type = fb::FieldType::Unknown;
        int charLength = 0;
        QString format;  // the field's display format, as its conversion reads text
    };
    // One row on its way: read, computed (on another thread), written.
    struct Pending {
        std::array<QVariant, C_P1> stored;  // IDX .. SIDERAL_T as read
        QVariant key;
        std::array<QVariant, C_COUNT> written;
        uint64_t changed = 0;  // the columns its update names
        bool write = false;
        std::exception_ptr error;  // anything but a row's own error
    };

    void compute(Pending& row, tChart& chart, const tCalc& calc) const;
    void write(Pending& row);

    // Whether writing 'written' over 'stored' would leave the same value.
    static bool sameStored(const QVariant& stored, const QVariant& written);
    // The update of these columns; past the sets kept, the update of every
    // column UnloadChart writes (and columns says so).
    fb::FbStatement& updateFor(uint64_t& columns);

    TIBTable2& table_;
    fb::FbTransaction& trans_;
    fb::FbStatement select_;
    std::array<Column, C_COUNT> columns_;
    std::array<fb::FieldType, C_P1> inputTypes_;
    std::vector<std::pair<uint64_t, std::unique_ptr<fb::FbStatement>>> updates_;
};

}  // namespace selvanta
