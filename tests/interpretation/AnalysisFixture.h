/*
 * Test doubles for the interpretation code. FixtureAnalysis answers lookups from an in-memory map
 * of rows, records every ShowSection call, and can be made to throw DatabaseError on either lookup
 * step. EnglishNames returns fixed English sign, aspect and label texts. OneDegreeOrb installs
 * chart options with a house orb of one for as long as it lives. FixedAspects hands back whatever
 * list a test puts in it.
 */
#pragma once

#include "interpretation/AnalysisLookup.h"
#include "interpretation/ChartAspects.h"
#include "interpretation/LanguageNames.h"
#include "model/ChartOptions.h"
#include "model/Error.h"

#include <QMap>
#include <QString>

#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace selvanta::test {

// ANALYSIS rows in memory, keyed (language, section, typ, p1, p2, aspect).
class FixtureAnalysis : public AnalysisLookup {
public:
    using Key = std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t, int32_t>;
    std::map<Key, QString> rows;
    std::vector<std::pair<int32_t, int32_t>> shown;  // ShowSection calls
    // Set either flag to make the matching call throw, so tests can exercise how database failures
    // are handled.
    bool failLocate = false;
    bool failText = false;

    void ShowSection(int32_t language, int32_t section) override { shown.emplace_back(language, section); }
    // The last hit is kept as a pointer into rows. std::map nodes do not move on insertion, so the
    // pointer stays valid unless its row is erased.
    bool Locate(int32_t l, int32_t s, int32_t t, int32_t p1, int32_t p2, int32_t a) override
    {
        if (failLocate)
            throw DatabaseError("connection lost");
        const auto it = rows.find({l, s, t, p1, p2, a});
        found_ = it == rows.end() ? nullptr : &it->second;
        return found_ != nullptr;
    }
    // Returns the row found by the latest Locate, which must have returned true; after a miss
    // found_ is null.
    QString Text() override
    {
        if (failText)
            throw DatabaseError("cannot read the row");
        return *found_;
    }
    QString StateName(int32_t, int32_t) override { return {}; }

private:
    const QString* found_ = nullptr;
};

class EnglishNames : public LanguageNames {
public:
    QString GetSignName(int32_t s) const override
    {
        static const char* names[] = {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra",
                                      "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
        // The number runs from 1 to 12; for example, 1 gives names[0], "Aries", and 0 or 13 gives
        // an empty string.
        return s >= 1 && s <= 12 ? QString::fromLatin1(names[s - 1]) : QString();
    }
    QString GetAspectName(int32_t a) const override
    {
        static const char* names[] = {"Conjunction", "Sextile", "Square", "Trine", "Opposition"};
        // Numbers outside 1 to 5 still give a readable name, for example 7 gives "Aspect7".
        return a >= 1 && a <= 5 ? QString::fromLatin1(names[a - 1]) : QStringLiteral("Aspect%1").arg(a);
    }
    QString GetChineseAnimal(int32_t) const override { return {}; }
    QString GetChineseSignType(int32_t) const override { return {}; }
    QString GetPlanetName(int32_t n) const override { return QStringLiteral("P%1").arg(n); }
    QString GetString(int32_t n) const override
    {
        // The label texts as shipped, so a label reads as the user sees it.
        static const QMap<int32_t, QString> labels = {
            {349, QStringLiteral("Worth")},         {982, QStringLiteral("%1 of %2 and %3")},
            {983, QStringLiteral("your %1")},       {984, QStringLiteral("transiting %1")},
            {985, QStringLiteral("progressed %1")}, {986, QStringLiteral("natal %1")},
            {987, QStringLiteral("solar return %1")}, {988, QStringLiteral("lunar return %1")},
            {989, QStringLiteral("the day's %1")},  {990, QStringLiteral("%1's %2")},
            {991, QStringLiteral("the unnamed chart's %1")}, {993, QStringLiteral("(%1 and %2: %3 %4, %5 %6)")}};
        // An unknown number n fills only %1, giving "{T5 %2 %3 %4}" for 5, so later arg calls
        // still have places to fill.
        return labels.value(n, QStringLiteral("{T%1 %2 %3 %4}").arg(n));
    }
};

// Cusps move back one degree, so a cusp lies inside the house it opens.
class OneDegreeOrb {
public:
    // install returns the options it replaces; they are kept so the destructor can put them back.
    OneDegreeOrb() { options_.houseOrb = 1; previous_ = ChartOptions::install(&options_); }
    ~OneDegreeOrb() { ChartOptions::install(previous_); }
    // Copying is deleted so the previous options are restored exactly once.
    OneDegreeOrb(const OneDegreeOrb&) = delete;
    OneDegreeOrb& operator=(const OneDegreeOrb&) = delete;

private:
    FixedChartOptions options_;
    const ChartOptions* previous_ = nullptr;
};

class FixedAspects : public ChartAspects {
public:
    tAspectsCollection list;
    tAspectsCollection Aspects(const tChart&) const override { return list; }
};

}  // namespace selvanta::test
