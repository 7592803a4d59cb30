// selvanta-atlas-check: checks a generated astro.adb the way the program uses it:
// the names people type through the locality search, the named time-zone cases
// through the time-zone lookup, and how long a keystroke of the search takes.
#include "AtlasCheck.h"
#include "CsvReader.h"
#include "model/Chart.h"
#include "storage/Data.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace selvanta;

namespace {

// Checks each typed name and returns the number that failed. Faults are tested in order (not in
// the atlas, not listed, not first when required, shown as other text), so each name reports only
// its first fault.
int checkNames(TData& data, const QString& csv, bool small)
{
    int failed = 0, firsts = 0;
    const auto table = readTypedNames(csv, small);
    for (const TypedName& t : table) {
        const SearchOutcome o = searchTypedName(data, t);
        QString fault;
        if (!o.placeInAtlas)
            fault = QStringLiteral("is not in the atlas");
        else if (!o.found)
            fault = QStringLiteral("not among the %1 rows listed").arg(o.rowsListed);
        else if (t.first && !o.listedFirst)
            fault = QStringLiteral("not first (%1 is)").arg(o.firstRow);
        else if (!t.shown.isEmpty() && o.foundAs != t.shown)
            fault = QStringLiteral("shown as %1, not %2").arg(o.foundAs, t.shown);
        if (!fault.isEmpty()) {
            ++failed;
            std::printf("FAIL name %s: %s (%d) %s\n", qPrintable(t.typed), qPrintable(t.place), t.country,
                        qPrintable(fault));
        }
        // firsts counts only the passing names that had to be listed first; the bool adds 0 or 1.
        firsts += t.first && fault.isEmpty();
    }
    // Passed is the table size minus the failures: 40 names with 3 failures print 37 passed.
    std::printf("names: %d passed (%d of them listed first as required), %d failed\n", int(table.size()) - failed,
                firsts, failed);
    return failed;
}

// Checks the time-zone lookup against the cases table and returns the number of failed cases.
// Every column is found by header name through col.
int checkCases(TData& data, const QString& path, bool small)
{
    CsvReader csv = CsvReader::fromFile(path);
    const QStringList header = *csv.next();
    auto col = [&header](const char* n) { return header.indexOf(QString::fromLatin1(n)); };
    int passed = 0, failed = 0;
    while (auto rec = csv.next()) {
        const QString atlas = rec->at(col("ATLAS"));
        // The same ATLAS filter as the names table: "both", or the kind of atlas being checked.
        if (atlas != QLatin1String("both") && atlas != (small ? QLatin1String("small") : QLatin1String("full")))
            continue;
        const QDate d = QDate::fromString(rec->at(col("DATE")), Qt::ISODate);
        // TIME is read as hours and minutes split at the colon: "06:40" gives 6 and 40.
        const QStringList hm = rec->at(col("TIME")).split(QLatin1Char(':'));
        tChart c;
        c.COUNTRY = rec->at(col("COUNTRY")).toInt();
        c.STATE = rec->at(col("STATE")).toInt();
        c.DT = TDT::fromFields(d.year(), d.month(), d.day(), hm[0].toInt(), hm[1].toInt());
        c.LG = rec->at(col("LONGITUDE")).toDouble();
        // c.ADJUST is read after this call as the lookup's result. The returned flag is compared
        // with CERTAIN and printed as "ask" when false.
        const bool certain = data.FindAdjust(c);
        // A case passes only if the adjustment is within 1e-4 of ADJUST and the flag equals
        // CERTAIN being "1". An expected 1 against a result of 1.00005 passes.
        const bool ok = std::fabs(c.ADJUST - rec->at(col("ADJUST")).toDouble()) < 1e-4
                        && certain == (rec->at(col("CERTAIN")) == QLatin1String("1"));
        if (ok) {
            ++passed;
        } else {
            ++failed;
            std::printf("FAIL case %s %s %s: expected %s, got %.4f %s\n", qPrintable(rec->at(col("PLACE"))),
                        qPrintable(rec->at(col("DATE"))), qPrintable(rec->at(col("TIME"))),
                        qPrintable(rec->at(col("ADJUST"))), c.ADJUST, certain ? "certain" : "ask");
        }
    }
    std::printf("cases: %d passed, %d failed\n", passed, failed);
    return failed;
}

// ms is taken by value because it is sorted here. The median is the element at size/2 and the 90%
// figure the one at size*9/10: with 10 timings, indexes 5 and 9. An empty list prints nothing.
void report(const char* what, std::vector<double> ms)
{
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    std::printf("%s: %zu keystrokes, median %.2f ms, 90%% %.2f ms, slowest %.2f ms\n", what, ms.size(),
                ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms.back());
}

// Each typed name letter by letter from the second letter on: the place pickers'
// search (a new select each time), and the localities editor's, which filters
// its table by the same name condition, runs that search and moves to the
// row it lists first.
void timeKeystrokes(TData& data, const QString& csv)
{
    std::vector<double> picker, atlasDialog;
    QElapsedTimer clock;
    // Timings use the rows for the full atlas (both and full) whatever --small says.
    for (const TypedName& t : readTypedNames(csv, false)) {
        TIBTable2& table = data.CityTable;
        // The table is reopened unfiltered for each name, so the previous name's filter does not
        // carry over.
        table.close();
        table.SetFiltered(false);
        table.SetFilterText(QString());
        table.open();
        // Prefixes start at two letters: "Paris" times "Pa", "Par", "Pari" and "Paris", four
        // keystrokes. A one-letter name times none.
        for (qsizetype n = 2; n <= t.typed.size(); ++n) {
            const QString prefix = t.typed.left(n);
            clock.start();
            data.CitySelQuery.close();
            data.CitySelQuery.setParam(QStringLiteral("city"), prefix);
            data.CitySelQuery.open();
            data.CitySelQuery.fetchAll();
            // Nanoseconds divided by 1e6 give milliseconds with a fraction.
            picker.push_back(clock.nsecsElapsed() / 1e6);
            clock.start();
            // The filter wraps the name condition in parentheses and binds city to the prefix, the
            // same parameter the search query has bound.
            table.SetFilterText(QLatin1Char('(') + TData::CityNameCondition(QStringLiteral("CITY")) + QLatin1Char(')'),
                                {{QStringLiteral("city"), prefix}});
            table.SetFiltered(true);
            // The query is reopened with the prefix still bound from above. The table then moves
            // to the query's first row by ROWKEY, if there is one.
            data.CitySelQuery.close();
            data.CitySelQuery.open();
            if (!data.CitySelQuery.isEmpty())
                table.locateKey(data.CitySelQuery.fieldByName(QStringLiteral("ROWKEY")).value().toByteArray());
            atlasDialog.push_back(clock.nsecsElapsed() / 1e6);
        }
    }
    // Leaves the shared search query closed after the last keystroke.
    data.CitySelQuery.close();
    report("locality search of the place pickers", picker);
    report("localities editor search", atlasDialog);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Checks the atlas of a generated astro.adb through the program's own search and lookup."));
    p.addHelpOption();
    p.addOption({QStringLiteral("small"), QStringLiteral("The files hold the small test atlas.")});
    p.addOption({QStringLiteral("names"), QStringLiteral("Table of typed names."), QStringLiteral("csv"),
                 QStringLiteral(SELVANTA_DATA_DIR "/tools/atlas/typed_names.csv")});
    p.addOption({QStringLiteral("cases"), QStringLiteral("Table of time-zone cases."), QStringLiteral("csv"),
                 QStringLiteral(SELVANTA_DATA_DIR "/tools/atlas/cases.csv")});
    p.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("Folder with astro.adb and the other data files."));
    p.process(app);
    // Exactly one folder must be given; otherwise help is shown and the exit code is 2.
    if (p.positionalArguments().size() != 1)
        p.showHelp(2);
    const QString folder = QDir(p.positionalArguments().first()).absolutePath();
    // When FIREBIRD_LOCK is unset, a .firebird folder next to the data folder (in its parent) is
    // created and set as the lock folder for this process.
    if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK")) {
        const QString lock = QDir(folder).absoluteFilePath(QStringLiteral("../.firebird"));
        QDir().mkpath(lock);
        qputenv("FIREBIRD_LOCK", QDir::cleanPath(lock).toLocal8Bit());
    }
    try {
        TData data;
        data.SetDatabaseFolder(folder);
        const bool small = p.isSet(QStringLiteral("small"));
        // Both checks run even when names fail. Their failures are summed to decide the exit code.
        int failed = checkNames(data, p.value(QStringLiteral("names")), small);
        failed += checkCases(data, p.value(QStringLiteral("cases")), small);
        // The timings are only printed and never change the result.
        timeKeystrokes(data, p.value(QStringLiteral("names")));
        // Commits AstroTrans, the transaction the name search's statements ran in.
        data.AstroTrans.commit();
        std::printf("atlas check: %s\n", failed ? "failed" : "passed");
        return failed ? 1 : 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "selvanta-atlas-check: %s\n", e.what());
        return 1;
    }
}
