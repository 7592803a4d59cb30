#pragma once

#include "../windows/WindowFixture.h"

#include "calc/AspectOptions.h"
#include "chartgraphics/WheelFormat.h"
#include "commands/MenuCommands.h"
#include "graphwindows/GraphWindowKinds.h"
#include "graphwindows/WheelWindows.h"
#include "dialogs/HtmlPanel.h"
#include "storage/Data.h"
#include "interpretation/ProgramAnalysis.h"
#include "model/ChartOptions.h"
#include "storage/Data.h"
#include "storage/Globals.h"
#include "storage/Language.h"
#include "storage/Options.h"
#include "support/PdfText.h"
#include "support/ProgramEnv.h"
#include "dialogs/HtmlPanel.h"
#include "windows/BaseForm.h"
#include "windows/NatalWindow.h"
#include "windows/ServiceAdapters.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPrinter>
#include <QWidget>

#include <memory>

namespace selvanta::test {

// The program's globals on fresh data files (options, English texts, the
// interpretation texts), the windows' services over them, a chart table in
// memory, and the graphic windows installed. Windows owned by `owner` go
// before the globals do.
class GraphWindowEnv {
public:
    ProgramEnv program;
    FixtureStore store;
    WindowOwner owner;

    GraphWindowEnv()
        : options_(*MainOptions), texts_(*LText), clock_(clock_value_)
    {
        ChartOptions::install(MainOptions);
        AspectOptions::install(MainOptions);
        interpretation_ = std::make_unique<TProgramAnalysis>(*Data, *MainOptions, *LText);
        Interpretation = interpretation_.get();
        previousPpi_ = PinScreenPixelsPerInch(96);
        prev_ = {WindowOptions::install(&options_), WindowTexts::install(&texts_), ChartStore::install(&store)};
        InstallGraphWindows();
        prevCommands_ = InstallMenuCommands();
        MainOptions->ZOOM = 1.0;
        MainOptions->GRAPHICBAR = true;
    }
    ~GraphWindowEnv()
    {
        owner.destroyOwnedWindows();
        InstallCommandTable(prevCommands_);
        UninstallGraphWindows();
        WindowOptions::install(prev_.options);
        WindowTexts::install(prev_.texts);
        ChartStore::install(prev_.store);
        PinScreenPixelsPerInch(previousPpi_);
        Interpretation = nullptr;
        ChartOptions::install(nullptr);
        AspectOptions::install(nullptr);
    }

    // A computed-on-open chart of 1990-03-15 14:05 in Paris.
    std::unique_ptr<tChart> chart() const
    {
        auto c = std::make_unique<tChart>(*Data);
        WindowEnv::fillChart(*c);
        return c;
    }
    TNatalWindow* openNatal(const tChart& c) { return CreateNatalWindow(owner, TChartParm{const_cast<tChart*>(&c), nullptr}, false); }

private:
    WindowOptionsOf<TPCOptions> options_;
    WindowTextsOf<tLanguage> texts_;
    FixedClock clock_value_{QDateTime(QDate(2026, 12, 12), QTime(14, 30))};
    ScopedClock clock_;
    std::unique_ptr<TProgramAnalysis> interpretation_;
    int32_t previousPpi_ = 0;
    const CommandTable* prevCommands_ = nullptr;
    struct Prev {
        WindowOptions* options;
        WindowTexts* texts;
        ChartStore* store;
    } prev_{};
};

// The shared printer writes a PDF file for one test and is put back after.
class PdfPrinter {
public:
    explicit PdfPrinter(const QString& file)
        : printer_(tHtmlPanel::currentPrinter()), format_(printer_.outputFormat()), name_(printer_.outputFileName())
    {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(file);
    }
    ~PdfPrinter()
    {
        printer_.setOutputFileName(name_);
        printer_.setOutputFormat(format_);
    }

private:
    QPrinter& printer_;
    QPrinter::OutputFormat format_;
    QString name_;
};

// Saves a picture of the widget when SELVANTA_SHOTS names a folder (for
// looking at the windows under a real X server); otherwise does nothing.
inline void saveShot(QWidget& w, const QString& name)
{
    const QString dir = qEnvironmentVariable("SELVANTA_SHOTS");
    if (dir.isEmpty())
        return;
    // The menus a window shows once active (no window manager under Xvfb).
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&w, &activation);
    QCoreApplication::processEvents();
    w.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Keeps a copy of an output file beside the pictures when SELVANTA_SHOTS is set.
inline void keepFile(const QString& file, const QString& name)
{
    const QString dir = qEnvironmentVariable("SELVANTA_SHOTS");
    if (!dir.isEmpty())
        QFile::copy(file, dir + QLatin1Char('/') + name);
}

}  // namespace selvanta::test
