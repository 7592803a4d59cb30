/*
 * Holds the installed command table in a function-local static pointer that starts as nullptr.
 * Installing swaps it and returns the previous table.
 */
#include "windows/CommandTable.h"

#include <utility>

namespace selvanta {

namespace {

const CommandTable*& installed()
{
    static const CommandTable* table = nullptr;
    return table;
}

}  // namespace

const CommandTable* InstallCommandTable(const CommandTable* table)
{
    return std::exchange(installed(), table);
}

const CommandTable* InstalledCommandTable()
{
    return installed();
}

}  // namespace selvanta
