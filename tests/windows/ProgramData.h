#pragma once

#include "interpretation/ProgramAnalysis.h"
#include "model/PlanetSource.h"
#include "platform/FbTransaction.h"
#include "storage/Data.h"
#include "storage/Globals.h"
#include "storage/Language.h"
#include "storage/Options.h"
#include "support/ProgramEnv.h"

#include <QVariantList>

#include <memory>
#include <utility>

namespace selvanta::test {

// A LANGUAGE table without rows: every text reads "*" and its number.
struct EmptyLanguage : LanguageSource {
    std::vector<LanguageRow> ReadAllRows() override { return {}; }
    QStringList LanguageNames() override { return {}; }
    void SetLanguageFilter(int32_t) override {}
    void OnRowsChanged(std::function<void()>) override {}
    void Activate() override {}
};

// The program's data module, options and interpretation texts on fresh
// fixture files, with an empty LANGUAGE table, for the sections that read
// them directly. Declare it before the WindowEnv, whose windows go first.
class ProgramData {
public:
    ProgramData()
        : previousTexts_(std::exchange(LText, &texts_)),
          analysis_(std::make_unique<TProgramAnalysis>(*Data, *MainOptions, texts_))
    {
        Interpretation = analysis_.get();
    }
    ~ProgramData()
    {
        Interpretation = nullptr;
        LText = previousTexts_;
    }
    ProgramData(const ProgramData&) = delete;
    ProgramData& operator=(const ProgramData&) = delete;

    // Replaces the life-area scores of a values section with the given rows
    // (TYP, PLANET1, PLANET2, ASPECT, then the eight scores).
    void setValues(int32_t section, const QList<QVariantList>& rows)
    {
        ProgramEnv::exec(Data->SettingsTrans, QStringLiteral("delete from VAL where SECTION = ?"), {section});
        for (const QVariantList& r : rows) {
            QVariantList values{r[0], section};
            values.append(r.mid(1));
            ProgramEnv::exec(Data->SettingsTrans,
                             QStringLiteral("insert into VAL (TYP, SECTION, PLANET1, PLANET2, ASPECT, INTELLECT, ACT, "
                                            "SENSIBILITY, LOVE, HEALTH, SOCIAL, JOB, MONEY) "
                                            "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                             values);
        }
    }
    // Replaces the English interpretation texts of a section with the given
    // rows (TYP, PLANET1, PLANET2, ASPECT, TEXT).
    void setTexts(int32_t section, const QList<QVariantList>& rows)
    {
        Data->AnaTable.close();
        ProgramEnv::exec(Data->AnaTrans, QStringLiteral("delete from ANALYSIS where SECTION = ?"), {section});
        for (const QVariantList& r : rows) {
            QVariantList values{1, section};
            values.append(r);
            ProgramEnv::exec(Data->AnaTrans,
                             QStringLiteral("insert into ANALYSIS (LANGUAGE, SECTION, TYP, PLANET1, PLANET2, ASPECT, "
                                            "TEXT) values (?, ?, ?, ?, ?, ?, ?)"),
                             values);
        }
    }

    ProgramEnv program;

private:
    EmptyLanguage source_;
    tLanguage texts_{source_, 1};
    tLanguage* previousTexts_;
    std::unique_ptr<TProgramAnalysis> analysis_;
};

// The data file's chart objects (shown, taking part in aspects) instead of
// the window fixture's bare numbers, for the searches and series that need
// them. Declare it after the WindowEnv.
class DataPlanets {
public:
    DataPlanets() : previous_(PlanetSource::install(Data)) {}
    ~DataPlanets() { PlanetSource::install(previous_); }
    DataPlanets(const DataPlanets&) = delete;
    DataPlanets& operator=(const DataPlanets&) = delete;

private:
    PlanetSource* previous_;
};

}  // namespace selvanta::test
