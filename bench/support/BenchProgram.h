/*
 * Builds the program's globals on a fresh data folder and computes one chart, for benchmarks that
 * need the whole program in place. The BenchProgram constructor assigns Data, MainOptions and
 * LText and installs PlanetSource, ChartOptions, AspectOptions and PlanetNames right after each
 * object they use is made, so each install sees an object already built. runBenchmarks creates the
 * application, then one program object, publishes it through the caller's pointer while the
 * benchmarks run, and clears that pointer once they end.
 */
#pragma once

#include "calc/AspectOptions.h"
#include "calc/Calc2.h"
#include "chartgraphics/WheelFormat.h"
#include "model/Chart.h"
#include "model/ChartOptions.h"
#include "model/Formats.h"
#include "model/PlanetNames.h"
#include "storage/Data.h"
#include "storage/Globals.h"
#include "storage/Language.h"
#include "storage/LanguageTables.h"
#include "storage/Options.h"
#include "storage/PlanetRows.h"
#include "support/TestDocRoot.h"

#include "BenchMain.h"

#include <QLocale>

#include <benchmark/benchmark.h>

#include <memory>

namespace selvanta::bench {

// The program's globals on fresh data files, and a computed chart with every
// object and every aspect shown.
struct BenchProgram {
    test::TestDocRoot root;
    TData data;
    Formats formats;
    // These are made in the constructor once the data folder is set; members are destroyed in
    // reverse order, chart first.
    std::unique_ptr<PlanetRows> rows;
    std::unique_ptr<TPCOptions> options;
    std::unique_ptr<LanguageTables> tables;
    std::unique_ptr<tLanguage> texts;
    std::unique_ptr<tChart> chart;

    BenchProgram()
    {
        data.SetDatabaseFolder(root.dbDir());
        // Set before PlanetSource::install and the option objects, which are built on this data.
        Data = &data;
        PlanetSource::install(&data);
        rows = std::make_unique<PlanetRows>(data.PlanetTable);
        options = TPCOptions::Create(root.path(), formats, QLocale(QLocale::English), rows.get());
        MainOptions = options.get();
        ChartOptions::install(MainOptions);
        AspectOptions::install(MainOptions);
        tables = std::make_unique<LanguageTables>(data);
        texts = std::make_unique<tLanguage>(*tables, 1);
        LText = texts.get();
        PlanetNames::install(LText);
        MainOptions->SHOWDEGREE = true;
        PinScreenPixelsPerInch(96);

        chart = std::make_unique<tChart>(data);
        chart->NAME = QStringLiteral("Doe");
        chart->DT = TDT{1975, 5, 3, 14, 30};
        chart->ADJUST = -1.0;
        chart->LG = -2.20;
        chart->LT = 48.52;
        chart->FASPECTTYPES = 15;
        // Every object and its aspects are switched on before Calc_Chart, so the computed chart
        // holds them all.
        for (auto& p : chart->LIST) {
            p->SHOWPLANET = true;
            p->FSHOWASPECT = true;
        }
        Compute.Calc_Chart(*chart);
    }
};

// Runs the registered benchmarks inside an application of type App (offscreen
// unless the environment chooses a platform) with the program set up once.
template <class App, class P>
int runBenchmarks(int argc, char** argv, P*& program)
{
    // Offscreen unless the environment already names a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    dropOffscreenSizeHints();
    // The program lives inside the application's scope and is destroyed before it; program is
    // reset to nullptr so it never points at the destroyed object.
    P p;
    program = &p;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    program = nullptr;
    return 0;
}

}  // namespace selvanta::bench
