#include "windows/WindowKind.h"

#include "platform/CommandGuard.h"
#include "windows/BaseForm.h"

namespace selvanta {

namespace {

std::span<const WindowKindRow>& installedRows()
{
    static std::span<const WindowKindRow> rows;
    return rows;
}

}  // namespace

bool IsWheelCode(int32_t code)
{
    return (code >= 1 && code <= 4) || (code >= 11 && code <= 14) || (code >= 21 && code <= 24);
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
    const WindowKindRow* row = FindWindowKind(TextWindowKinds(), kind);
    if (!row)
        row = FindWindowKind(installedRows(), kind);
    if (!row)
        throw NotAvailableError();
    return *row;
}

TBaseForm& OpenWindowKind(WindowKind kind, const WindowRequest& request)
{
    return *InstalledWindowKind(kind).open(request);
}

TBaseForm& ShowWindowKind(const WindowKindRow& row, const WindowRequest& request)
{
    TBaseForm* w = row.open(request);
    w->show();
    return *w;
}

void OpenPairWheel(WindowOwner* owner, const TChartParm& pair, WindowKind kind)
{
    ShowWindowKind(InstalledWindowKind(kind), WindowRequest{.owner = owner, .pair = pair});
}

}  // namespace selvanta
