/*
 * Looks up window kinds and opens them. Text window kinds come from TextWindowKinds, other kinds
 * from a span installed at run time. A fixed table lists the wheel graphics by code. Lookups are
 * linear and return the first matching row.
 */
#include "windows/WindowKind.h"

#include "platform/CommandGuard.h"
#include "windows/BaseForm.h"

namespace selvanta {

namespace {

std::span<const WindowKindRow>& installedRows()
{
    // Empty until InstallWindowKinds runs; only the span is kept, so the rows must outlive every
    // lookup.
    static std::span<const WindowKindRow> rows;
    return rows;
}

}  // namespace

using K = WindowKind;

// The last field maps each Wheel1x kind to its Wheel2x counterpart; every other row maps to its
// own kind.
const std::array<WheelRow, 12> kWheels{{
    {K::Wheel01, "Daisywheel01", nullptr, 178, K::Wheel01},
    {K::Wheel02, "Daisywheel02", nullptr, 179, K::Wheel02},
    {K::Wheel03, "Daisywheel03", nullptr, 394, K::Wheel03},
    {K::Wheel04, "Daisywheel04", nullptr, 395, K::Wheel04},
    {K::Wheel11, "Daisywheel11", "SMGraphic11", 178, K::Wheel21},
    {K::Wheel12, "Daisywheel12", "SMGraphic12", 179, K::Wheel22},
    {K::Wheel13, "Daisywheel13", "SMGraphic13", 394, K::Wheel23},
    {K::Wheel14, "Daisywheel14", "SMGraphic14", 395, K::Wheel24},
    {K::Wheel21, "Daisywheel21", nullptr, 178, K::Wheel21},
    {K::Wheel22, "Daisywheel22", nullptr, 179, K::Wheel22},
    {K::Wheel23, "Daisywheel23", nullptr, 394, K::Wheel23},
    {K::Wheel24, "Daisywheel24", nullptr, 395, K::Wheel24},
}};

const WheelRow* FindWheel(int32_t code)
{
    for (const WheelRow& wheel : kWheels) {
        // The first row whose kind has the given graphic code wins; a code matching no row gives
        // nullptr.
        if (graphicCode(wheel.kind) == code)
            return &wheel;
    }
    return nullptr;
}

const WheelRow& DefaultWheel(int32_t code)
{
    const WheelRow* wheel = FindWheel(code);
    // Any unknown code falls back to the Wheel11 row, which the table contains, so the fallback
    // lookup always succeeds.
    return wheel ? *wheel : *FindWheel(graphicCode(K::Wheel11));
}

const WindowKindRow* FindWindowKind(std::span<const WindowKindRow> rows, WindowKind kind)
{
    for (const WindowKindRow& row : rows) {
        if (row.kind == kind)
            return &row;
    }
    return nullptr;
}

void InstallWindowKinds(std::span<const WindowKindRow> rows)
{
    installedRows() = rows;
}

const WindowKindRow& InstalledWindowKind(WindowKind kind)
{
    // Text kinds are searched first, so an installed row for the same kind is never reached.
    const WindowKindRow* row = FindWindowKind(TextWindowKinds(), kind);
    if (!row)
        row = FindWindowKind(installedRows(), kind);
    // A kind in neither table throws NotAvailableError rather than returning null.
    if (!row)
        throw NotAvailableError();
    return *row;
}

TBaseForm& OpenWindowKind(WindowKind kind, const WindowRequest& request)
{
    // Unlike ShowWindowKind, this does not call show on the new window.
    return *InstalledWindowKind(kind).open(request);
}

TBaseForm& ShowWindowKind(const WindowKindRow& row, const WindowRequest& request)
{
    TBaseForm* w = row.open(request);
    // Shown here, so wheels and other installed kinds appear without showing themselves.
    w->show();
    return *w;
}

void OpenPairWheel(WindowOwner* owner, const TChartParm& pair, WindowKind kind)
{
    ShowWindowKind(InstalledWindowKind(kind), WindowRequest{.owner = owner, .pair = pair});
}

}  // namespace selvanta
