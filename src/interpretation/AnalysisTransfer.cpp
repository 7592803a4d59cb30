/*
 * Builds the interpretation table's filter strings, reopens the table under a filter, writes its
 * rows out as an analysis text file, stores parsed records back by key and words the closing
 * report. Export and import both work on whatever rows the open table holds, so
 * FilterAnalysisTable with the language and section filter should come before them. Import either
 * updates or appends each record and collects the keys of the failed ones for ImportReport.
 */
#include "interpretation/AnalysisTransfer.h"

#include "interpretation/AnalysisTextFile.h"
#include "model/Error.h"
#include "platform/WholeFile.h"
#include "storage/IBTable2.h"

#include <algorithm>

namespace selvanta {

namespace {

// Field names for locate, in the same order as the key values passed with them.
const QString keyFields = QStringLiteral("TYP;PLANET1;PLANET2;ASPECT");

int32_t intField(const TIBTable2& table, const char* name)
{
    return table.fieldByName(QLatin1String(name)).asInteger();
}

}  // namespace

QString AnalysisFilter(int32_t language)
{
    return QStringLiteral("Language=") + QString::number(language);
}

QString AnalysisFilter(int32_t language, int32_t section)
{
    return AnalysisFilter(language) + QStringLiteral(" and Section=") + QString::number(section);
}

void FilterAnalysisTable(TIBTable2& table, const QString& filter)
{
    // Posts any pending edit before close, so it is not dropped.
    if (table.active())
        table.checkBrowseMode();
    table.close();
    table.SetFiltered(false);
    table.SetFilterText(filter);
    table.SetFiltered(true);
    table.open();
}

void ExportAnalysisSection(TIBTable2& table, const QString& fileName)
{
    QString text;
    // Rows go out in the table's current order; an empty table writes an empty file.
    for (table.first(); !table.eof(); table.next()) {
        AnalysisRecord r;
        r.TYP = intField(table, "TYP");
        r.PLANET1 = intField(table, "PLANET1");
        r.PLANET2 = intField(table, "PLANET2");
        r.ASPECT = intField(table, "ASPECT");
        r.TEXT = table.fieldByName(QStringLiteral("TEXT")).asString();
        text += AnalysisRecordText(r);
    }
    writeWholeFile(fileName, text.toUtf8());
}

QStringList ImportAnalysisSection(TIBTable2& table, int32_t language, int32_t section,
                                  const std::vector<AnalysisRecord>& records)
{
    QStringList skipped;
    for (const AnalysisRecord& r : records) {
        try {
            // The table is filtered to language and section, so a match is that section's row with
            // this key.
            if (table.locate(keyFields, {r.TYP, r.PLANET1, r.PLANET2, r.ASPECT}))
                table.edit();
            else
                table.append();
            // Language and section are written too, so an appended row falls within the table's
            // filter.
            table.fieldByName(QStringLiteral("LANGUAGE")).setValue(language);
            table.fieldByName(QStringLiteral("SECTION")).setValue(section);
            table.fieldByName(QStringLiteral("TYP")).setValue(r.TYP);
            table.fieldByName(QStringLiteral("PLANET1")).setValue(r.PLANET1);
            table.fieldByName(QStringLiteral("PLANET2")).setValue(r.PLANET2);
            table.fieldByName(QStringLiteral("ASPECT")).setValue(r.ASPECT);
            table.fieldByName(QStringLiteral("TEXT")).setValue(r.TEXT);
            table.post();
        } catch (const std::exception&) {
            // Drops the half-made edit or append, so the next record starts from browse mode.
            table.cancel();
            skipped << QStringLiteral("%1.%2.%3.%4").arg(r.TYP).arg(r.PLANET1).arg(r.PLANET2).arg(r.ASPECT);
        }
    }
    return skipped;
}

QString ImportReport(const QString& fileName, qsizetype stored, const QStringList& skipped)
{
    QString text = QStringLiteral("%1: %2 texts stored, %3 skipped.")
                       .arg(fileName, QString::number(stored), QString::number(skipped.size()));
    if (skipped.isEmpty())
        return text;
    constexpr qsizetype named = 10;
    // With 13 keys skipped, the first 10 are listed, then " and 3 more".
    text += QStringLiteral(" These could not be stored: ") + skipped.first(std::min(named, skipped.size())).join(QStringLiteral(", "));
    if (skipped.size() > named)
        text += QStringLiteral(" and %1 more").arg(skipped.size() - named);
    return text + QLatin1Char('.');
}

}  // namespace selvanta
