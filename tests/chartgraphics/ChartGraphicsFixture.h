#pragma once

#include "calc/AspectOptions.h"
#include "chartgraphics/WheelFormat.h"
#include "graphics/Drawing.h"
#include "graphics/Element.h"
#include "graphics/WheelGeometry.h"
#include "interpretation/ProgramAnalysis.h"
#include "calc/Calc2.h"
#include "model/Chart.h"
#include "model/Error.h"
#include "model/ChartOptions.h"
#include "model/Formats.h"
#include "model/PlanetNames.h"
#include "model/PlanetSource.h"
#include "storage/Data.h"
#include "storage/Globals.h"
#include "storage/Language.h"
#include "storage/Options.h"
#include "storage/PlanetRows.h"
#include "support/TestDocRoot.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <memory>
#include <variant>
#include <vector>

// Readable failures.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace selvanta::test {

// A few language texts; every other number reads "*" and the number.
class FewTexts : public LanguageSource {
public:
    std::vector<LanguageRow> ReadAllRows() override
    {
        std::vector<LanguageRow> rows;
        auto text = [&](int32_t typ, int32_t num, const char* s) { rows.push_back({1, typ, num, QString::fromUtf8(s)}); };
        const char* signs[] = {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo",
                               "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
        for (int s = 1; s <= 12; ++s)
            text(1, s, signs[s - 1]);
        text(1, 0, "in");
        text(1, 13, "R");
        text(1, 16, "Placidus");
        text(1, 53, "Time zone");
        text(1, 94, "Transit");
        text(1, 95, "Orb");
        text(1, 349, "Worth");
        text(1, 61, "Ari");
        text(1, 144, "Trine");
        text(2, 1, "Sun");
        text(2, 2, "Moon");
        text(2, 13, "Ascendant");
        text(2, 15, "House 3");
        text(3, 1, "Su");
        text(3, 13, "As");
        return rows;
    }
    QStringList LanguageNames() override { return {}; }
    void SetLanguageFilter(int32_t) override {}
    void OnRowsChanged(std::function<void()>) override {}
    void Activate() override {}
};

// The program's globals on freshly generated data files, shared by the tests
// of one suite: the data module, the options on its PLANETS rows, a few
// language texts, the interpretation texts; labels spaced for 96 dpi.
class ChartGraphicsTest : public ::testing::Test {
protected:
    struct Globals {
        TestDocRoot root;
        std::unique_ptr<TData> data;
        Formats formats;
        std::unique_ptr<PlanetRows> rows;
        std::unique_ptr<TPCOptions> options;
        FewTexts source;
        std::unique_ptr<tLanguage> texts;
        std::unique_ptr<TProgramAnalysis> interpretation;
    };
    static inline Globals* g = nullptr;
    static inline PlanetSource* previousSource = nullptr;

    static void SetUpTestSuite()
    {
        g = new Globals;
        g->data = std::make_unique<TData>();
        g->data->SetDatabaseFolder(g->root.dbDir());
        Data = g->data.get();
        previousSource = PlanetSource::install(Data);
        g->rows = std::make_unique<PlanetRows>(Data->PlanetTable);
        g->options = TPCOptions::Create(g->root.path(), g->formats, QLocale(QLocale::English), g->rows.get());
        MainOptions = g->options.get();
        ChartOptions::install(MainOptions);
        AspectOptions::install(MainOptions);
        g->texts = std::make_unique<tLanguage>(g->source, 1);
        LText = g->texts.get();
        MainOptions->SetLanguageTexts(LText);
        PlanetNames::install(LText);
        g->interpretation = std::make_unique<TProgramAnalysis>(*Data, *MainOptions, *LText);
        Interpretation = g->interpretation.get();
        PinScreenPixelsPerInch(96);
    }
    static void TearDownTestSuite()
    {
        PinScreenPixelsPerInch(0);
        Interpretation = nullptr;
        PlanetNames::install(nullptr);
        MainOptions->SetLanguageTexts(nullptr);
        LText = nullptr;
        ChartOptions::install(nullptr);
        AspectOptions::install(nullptr);
        MainOptions = nullptr;
        PlanetSource::install(previousSource);
        Data = nullptr;
        delete g;
        g = nullptr;
    }

    void SetUp() override
    {
        MainOptions->STARTGRAPHIC = 0;
        MainOptions->SHOWSYMBOL = true;
        MainOptions->SHOWDEGREE = false;
        MainOptions->HOUSEORB = 0;
        MainOptions->HOUSECENTERED = false;
    }

    // A natal chart "Doe" with Placidus houses: cusp h at 30 (h - 1) degrees,
    // every object shown at 0 degrees unless a test moves it, no aspects
    // unless a test turns them on.
    static std::unique_ptr<tChart> fixtureChart()
    {
        auto chart = std::make_unique<tChart>(*Data);
        chart->NAME = QStringLiteral("Doe");
        chart->HOUSETYPE = 0;
        for (auto& p : chart->LIST) {
            p->SetLong(0.0);
            p->FSHOWASPECT = false;
            p->SHOWPLANET = p->NUM <= 24;
        }
        for (int32_t h = 1; h <= 12; ++h)
            chart->SetHouseLG(h, 30.0 * (h - 1));
        chart->FASPECTTYPES = 15;  // every aspect the search knows
        return chart;
    }
    // The fixture chart as "Jane Doe", born in Paris on 15 March 1990 at
    // 14:05, zone -1.
    static std::unique_ptr<tChart> janeDoe()
    {
        auto chart = fixtureChart();
        chart->FIRSTNAME = QStringLiteral("Jane");
        chart->BIRTHPLACE = QStringLiteral("Paris");
        chart->DT = TDT{1990, 3, 15, 14, 5};
        chart->ADJUST = -1.0;
        return chart;
    }
    // A chart "Doe Jane" at dt in Paris, computed.
    static std::unique_ptr<tChart> computedChart(TDT dt)
    {
        auto chart = std::make_unique<tChart>(*Data);
        chart->NAME = QStringLiteral("Doe");
        chart->FIRSTNAME = QStringLiteral("Jane");
        chart->DT = dt;
        chart->ADJUST = -1.0;
        chart->LG = -2.20;
        chart->LT = 48.52;
        Compute.Calc_Chart(*chart);
        return chart;
    }
    // Month first, as the page texts of these tests read.
    static Formats usShortFormats()
    {
        Formats f;
        f.shortDateFormat = QStringLiteral("mm/dd/yyyy");
        f.shortTimeFormat = QStringLiteral("hh:nn");
        return f;
    }
    // Shows object num at lon, with its aspects.
    static void place(tChart& chart, int32_t num, double lon, bool aspects = true)
    {
        tPlanet& p = chart.RequirePlanet(num);
        p.SetLong(lon);
        p.SHOWPLANET = true;
        p.FSHOWASPECT = aspects;
    }
    // Hides every object but the cusps.
    static void hideObjects(tChart& chart)
    {
        for (auto& p : chart.LIST)
            if (p->NUM < 13 || p->NUM > 24)
                p->SHOWPLANET = false;
    }
};

// One recorded primitive as a line of text, for comparing lists.
QString describe(const Primitive& p);
QStringList describe(const std::vector<Primitive>& list);
// The children's class names in order.
QStringList childKinds(const tElement& e);

}  // namespace selvanta::test
