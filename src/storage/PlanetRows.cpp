/*
 * Reads and edits option rows of a data set keyed by NUM, where rows from 1 up form the planet
 * list. Each fill method positions the table with skipBelow, then copies rows through currentItem
 * into tOptionItem values. PostValue changes one column of the row found by NUM.
 */
#include "PlanetRows.h"

#include "platform/FbDataSet.h"

namespace selvanta {

void PlanetRows::Open()
{
    if (!m_table.active())
        m_table.open();
}

tOptionItem PlanetRows::currentItem() const
{
    auto integer = [this](const char* column) {
        return m_table.fieldByName(QLatin1String(column)).asInteger();
    };
    auto text = [this](const char* column) {
        return m_table.fieldByName(QLatin1String(column)).asString();
    };
    tOptionItem item;
    item.NUM = integer("NUM");
    item.NAME = text("NAME");
    item.SHORTNAME = text("SHORTNAME");
    item.SHOWPLANET = integer("VISIBLE") != 0;
    item.SHOWASPECT = integer("ASPECTS") != 0;
    item.FONTCHAR = text("FONTCHAR");
    item.FONTNAME = text("FONTNAME");
    item.FONTSIZE = integer("FONTSIZE");
    // The three colours are stored as signed integers and reinterpreted as uint32_t.
    item.COLOR = {static_cast<uint32_t>(integer("COLORNATAL")),
                  static_cast<uint32_t>(integer("COLORUPPER")),
                  static_cast<uint32_t>(integer("COLORLOWER"))};
    item.LINEWIDTH = integer("LINEWIDTH");
    item.ORB = integer("ORB");
    item.COMPAREORB = integer("COMPAREORB");
    item.TRANSITORB = integer("TRANSITORB");
    return item;
}

// Stops at the first row whose NUM is at least limit, so all lower numbers are skipped only when
// the table is ordered by NUM.
void PlanetRows::skipBelow(int32_t limit)
{
    Open();
    m_table.first();
    while (!m_table.eof() && m_table.fieldByName(QStringLiteral("NUM")).asInteger() < limit)
        m_table.next();
}

void PlanetRows::FillOptionList(std::vector<tOptionItem>& list)
{
    list.clear();
    skipBelow(0);
    if (m_table.isEmpty())
        return;
    // Walks back from the row where skipBelow stopped to the first row, last first: NUMs -13, -12,
    // 0, 1 give the list 0, -12, -13.
    for (int row = m_table.currentRow(); row >= 0; --row) {
        m_table.moveTo(row);
        list.push_back(currentItem());
    }
}

void PlanetRows::FillPlanetList(std::vector<tOptionItem>& list)
{
    list.clear();
    skipBelow(1);
    while (!m_table.eof()) {
        list.push_back(currentItem());
        m_table.next();
    }
}

void PlanetRows::PostValue(int32_t NUM, const QString& column, int32_t value)
{
    Open();
    // A NUM with no row leaves the table unchanged and raises no error.
    if (!m_table.locate(QStringLiteral("NUM"), NUM))
        return;
    m_table.edit();
    m_table.fieldByName(column).setValue(value);
    m_table.post();
}

}  // namespace selvanta
