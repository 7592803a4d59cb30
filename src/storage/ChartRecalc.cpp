#include "storage/ChartRecalc.h"

#include "calc/Calc.h"
#include "model/Chart.h"
#include "platform/DataField.h"
#include "platform/FbDatabase.h"
#include "storage/IBTable2.h"
#include "storage/PlaceColumns.h"

#include <QDate>
#include <QThread>

#include <algorithm>
#include <cfenv>
#include <cstring>
#include <thread>

namespace selvanta {

namespace {

constexpr uint64_t bit(int column) { return uint64_t{1} << column; }

// Every column UnloadChart writes; a statement for other sets is kept for
// this many sets, past them a row takes this one.
constexpr uint64_t kAllWritten = (uint64_t{1} << C_COUNT) - 1 - bit(C_IDX);
constexpr size_t kKeptUpdates = 8;

// Rows computed together, and the most threads computing them.
constexpr int kBlockRows = 256;
constexpr int kMaxTasks = 4;

// The columns the computation fills, and the time (whose stored fraction of
// a second the read value does not show), are always written.
constexpr uint64_t kAlwaysWritten = (kAllWritten & ~((uint64_t{1} << C_P1) - 1)) | bit(C_TM);

// The fetched inputs of one row, as the table's fields would hold them.
class FetchedRow : public ChartRowValues {
public:
    FetchedRow(const std::array<QVariant, C_P1>& values, const std::array<fb::FieldType, C_P1>& types)
        : values_(values), types_(types) {}
    QVariant value(int column) const override { return values_[static_cast<size_t>(column)]; }
    fb::FieldType type(int column) const override { return types_[static_cast<size_t>(column)]; }

private:
    const std::array<QVariant, C_P1>& values_;
    const std::array<fb::FieldType, C_P1>& types_;
};

}  // namespace

ChartRecalc::ChartRecalc(TIBTable2& table, fb::FbTransaction& trans) : table_(table), trans_(trans), select_(trans) {}

ChartRecalc::~ChartRecalc() = default;

bool ChartRecalc::start()
{
    const QStringList& names = chartColumnNames();
    try {
        trans_.database().connect();
        // The columns' types as the table's select gives them to its fields.
        fb::FbStatement layout(trans_);
        layout.setSql(table_.WholeTableSelect(names));
        layout.prepare();
        if (layout.fieldCount() != C_COUNT + 1)
            return false;
        for (int c = 0; c < C_COUNT; ++c) {
            const fb::FieldInfo& f = layout.field(c);
            const fb::DataField* field = table_.findField(names[c]);
            columns_[static_cast<size_t>(c)] = {f.type, f.charLength, field ? field->displayFormat() : QString()};
        }
        for (int c = 0; c < C_P1; ++c)
            inputTypes_[static_cast<size_t>(c)] = columns_[static_cast<size_t>(c)].type;
        select_.setSql(table_.WholeTableSelect(names.mid(0, C_P1)));
        uint64_t all = kAllWritten;
        updateFor(all);
        select_.execute();
        return true;
    } catch (const std::exception&) {
        select_.free();
        updates_.clear();
        return false;
    }
}

bool ChartRecalc::sameStored(const QVariant& stored, const QVariant& written)
{
    const bool storedNull = !stored.isValid() || stored.isNull();
    const bool writtenNull = !written.isValid() || written.isNull();
    if (storedNull || writtenNull)
        return storedNull == writtenNull;
    const int type = stored.metaType().id();
    if (type != written.metaType().id())
        return false;
    switch (type) {
    case QMetaType::Double: {
        // Bit for bit: 0.0 written over -0.0 would change the row.
        const double a = stored.toDouble();
        const double b = written.toDouble();
        return std::memcmp(&a, &b, sizeof a) == 0;
    }
    case QMetaType::Int: return stored.toInt() == written.toInt();
    case QMetaType::QString: return stored.toString() == written.toString();  // the engine keeps UTF8 text well formed
    case QMetaType::QDate: return stored.toDate() == written.toDate();
    default: return false;
    }
}

fb::FbStatement& ChartRecalc::updateFor(uint64_t& columns)
{
    for (auto& [set, st] : updates_)
        if (set == columns)
            return *st;
    if (updates_.size() >= kKeptUpdates && columns != kAllWritten) {
        columns = kAllWritten;
        return updateFor(columns);
    }
    const QStringList& names = chartColumnNames();
    QStringList assignments;
    for (int c = 0; c < C_COUNT; ++c)
        if (columns & bit(c))
            assignments << quotedIdentifier(names[c]) + QStringLiteral(" = ?");
    auto st = std::make_unique<fb::FbStatement>(trans_);
    st->setSql(QStringLiteral("update %1 set %2 where RDB$DB_KEY = ?")
                   .arg(quotedIdentifier(table_.TableName()), assignments.join(QLatin1String(", "))));
    st->prepare();
    updates_.emplace_back(columns, std::move(st));
    return *updates_.back().second;
}

void ChartRecalc::compute(Pending& row, tChart& chart, const tCalc& calc) const
{
    const QStringList& names = chartColumnNames();
    row.write = false;
    row.error = nullptr;
    try {
        try {
            loadChartRow(chart, FetchedRow(row.stored, inputTypes_));
            if (!ChartPlaceFits(chart.LT, chart.LG, chart.ADJUST))
                return;  // a post would refuse the row: it stays as it is
            calc.Calc_Chart(chart);
        } catch (const std::exception&) {
            return;  // a row that cannot be computed stays as it is
        }
        uint64_t changed = kAlwaysWritten;
        try {
            unloadChartRow(chart, [&](int c, const QVariant& v) {
                const Column& column = columns_[static_cast<size_t>(c)];
                QVariant value = fb::DataField::convertTo(column.type, column.format, names[c], v);
                fb::DataField::checkLength(column.type, column.charLength, names[c], value);
                if (c < C_P1 && !sameStored(row.stored[static_cast<size_t>(c)], value))
                    changed |= bit(c);
                row.written[static_cast<size_t>(c)] = std::move(value);
            });
        } catch (const std::exception&) {
            return;  // a half-written row is never written
        }
        row.changed = changed;
        row.write = true;
    } catch (...) {
        row.error = std::current_exception();  // raised when the walk reaches the row
    }
}

void ChartRecalc::write(Pending& row)
{
    if (row.error)
        std::rethrow_exception(row.error);
    if (!row.write)
        return;
    uint64_t columns = row.changed;
    fb::FbStatement& update = updateFor(columns);
    int p = 0;
    for (int c = 0; c < C_COUNT; ++c)
        if (columns & bit(c))
            update.setParam(p++, row.written[static_cast<size_t>(c)]);
    update.setParam(p, row.key);
    update.execute();
    update.requireOneRow("update");
}

void ChartRecalc::run(const tCalc& calc)
{
    // The charts are computed on other threads in blocks of rows while this
    // one reads the next block and writes the last; each thread's rows go
    // through one chart in turn, as the walk's single chart did.
    const int tasks = std::clamp(QThread::idealThreadCount() - 1, 1, kMaxTasks);
    struct Block {
        std::vector<Pending> rows = std::vector<Pending>(kBlockRows);
        int count = 0;
        std::vector<std::unique_ptr<tChart>> charts;
        std::vector<std::jthread> computing;  // joined before the block is written or read again
    };
    Block blocks[2];
    for (Block& b : blocks)
        for (int t = 0; t < tasks; ++t)
            b.charts.push_back(std::make_unique<tChart>());
    fenv_t environment;
    fegetenv(&environment);  // the computing threads round as this one does

    const auto read = [&](Block& b) {
        b.count = 0;
        while (b.count < kBlockRows && select_.fetch()) {
            Pending& row = b.rows[static_cast<size_t>(b.count++)];
            for (int c = 0; c < C_P1; ++c)
                row.stored[static_cast<size_t>(c)] = select_.value(c);
            row.key = select_.value(C_P1);
        }
    };
    const auto startComputing = [&](Block& b) {
        for (int t = 0; t < tasks; ++t) {
            b.computing.emplace_back([this, &b, &calc, &environment, t, tasks] {
                fesetenv(&environment);
                for (int i = t * b.count / tasks; i < (t + 1) * b.count / tasks; ++i)
                    compute(b.rows[static_cast<size_t>(i)], *b.charts[static_cast<size_t>(t)], calc);
            });
        }
    };
    struct Wait {
        Block* blocks;
        ~Wait()
        {
            // Leaving early (an error) must not leave threads on the blocks.
            for (int i = 0; i < 2; ++i)
                blocks[i].computing.clear();
        }
    } wait{blocks};

    read(blocks[0]);
    startComputing(blocks[0]);
    for (int current = 0; blocks[current].count > 0; current = 1 - current) {
        Block& now = blocks[current];
        Block& next = blocks[1 - current];
        std::exception_ptr readError;
        try {
            read(next);
        } catch (...) {
            readError = std::current_exception();  // after the rows read before it are written
            next.count = 0;
        }
        if (next.count > 0)
            startComputing(next);
        now.computing.clear();  // joins
        for (int i = 0; i < now.count; ++i)
            write(now.rows[static_cast<size_t>(i)]);
        if (readError)
            std::rethrow_exception(readError);
    }
}

}  // namespace selvanta
