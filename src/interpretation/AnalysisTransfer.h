#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace selvanta {

class TIBTable2;
struct AnalysisRecord;

// Filters of the interpretation table: one language, or one section of it.
QString AnalysisFilter(int32_t language);
QString AnalysisFilter(int32_t language, int32_t section);

// Posts a pending change, then opens the table with filter on (closed first,
// so a table left closed and filtered takes the new filter).
void FilterAnalysisTable(TIBTable2& table, const QString& filter);

// Writes every row of the open table, in its order, as an analysis text file
// (UTF-8, no byte-order mark). Raises when the file cannot be written.
void ExportAnalysisSection(TIBTable2& table, const QString& fileName);

// Stores records (those of a file, ReadAnalysisFile) into the open table,
// which is filtered to language and section: a row with the same key is
// changed, else one is added. A row the database refuses is skipped and the
// rest go on; returns the keys ("TYP.PLANET1.PLANET2.ASPECT") of the skipped rows.
QStringList ImportAnalysisSection(TIBTable2& table, int32_t language, int32_t section,
                                  const std::vector<AnalysisRecord>& records);

// What an import says at its end: how many texts were stored and skipped,
// and the first ten keys skipped.
QString ImportReport(const QString& fileName, qsizetype stored, const QStringList& skipped);

}  // namespace selvanta
