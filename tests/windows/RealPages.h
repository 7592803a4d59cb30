#pragma once

#include "ProgramData.h"
#include "WindowFixture.h"

#include "storage/Language.h"
#include "storage/Options.h"
#include "windows/NatalWindow.h"
#include "windows/ServiceAdapters.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace selvanta::test {

// The program's own options, English texts, readings and style sheet
// instead of the fixture's stand-ins: the pages as a user gets them, from a
// natal window's commands. The style sheet is read from dataDir.
class RealPages {
public:
    explicit RealPages(const QString& dataDir)
    {
        WindowEnv::fillChart(chart);
        WindowOptions::install(&options_);
        WindowTexts::install(&texts_);
        LText = &english_;
        PlanetNames::install(&english_);
        Interpretation = &analysis_;
        const QString sheet = QDir(options_.GetDocumentRoot()).filePath(QStringLiteral("style.css"));
        QFile::remove(sheet);
        if (!QFile::copy(QDir(dataDir).filePath(QStringLiteral("style.css")), sheet))
            throw std::runtime_error("the style sheet cannot be copied");
        natal = CreateNatalWindow(env.owner, TChartParm{&chart, nullptr}, false);
    }
    ~RealPages()
    {
        env.owner.destroyOwnedWindows();
        WindowOptions::install(&env.options);
        WindowTexts::install(&env.texts);
        PlanetNames::install(&env.texts);
    }
    RealPages(const RealPages&) = delete;
    RealPages& operator=(const RealPages&) = delete;

    ProgramData program;
    WindowEnv env;
    DataPlanets planets;
    tChart chart;
    TNatalWindow* natal = nullptr;

private:
    tLanguage& english_ = program.program.texts();
    WindowOptionsOf<TPCOptions> options_{program.program.options()};
    WindowTextsOf<tLanguage> texts_{english_};
    TProgramAnalysis analysis_{program.program.data(), program.program.options(), english_};
};

}  // namespace selvanta::test
