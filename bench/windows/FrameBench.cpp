// Printing a long text window to a PDF file, and File > Page setup from the
// command to the dialog shown.
#include "../../tests/windows/RealPages.h"

#include "dialogs/HtmlPanel.h"
#include "windows/NatalWindow.h"

#include <QAction>
#include <QDialog>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace selvanta::test {
namespace {

// Per page of a text window of about 20 pages, Print > Window to a PDF file.
void BM_PrintTextWindowToPdf(benchmark::State& state)
{
    WindowEnv env;
    env.options.header = true;
    env.options.footer = QStringLiteral("foot");
    tChart chart;
    WindowEnv::fillChart(chart);
    TNatalWindow* w = CreateNatalWindow(env.owner, TChartParm{&chart, nullptr}, false);
    QString body;
    for (int i = 0; i < 750; ++i)
        body += QStringLiteral("<p>Line %1 of a long page: Sun in Aries, Moon in Cancer, trine.</p>").arg(i);
    auto* panel = w->findChild<tHtmlPanel*>(QStringLiteral("HtmlPanel"));
    if (!panel)
        panel = w->findChildren<tHtmlPanel*>().constLast();
    panel->SetHtmlFromStr(body, QString(), QStringLiteral("DejaVu Sans"), 12);
    QTemporaryDir dir;
    QPrinter& printer = tHtmlPanel::currentPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("long.pdf")));
    const int pages = panel->GetPrintPageCount(printer);
    for (auto _ : state)
        w->item("PrintWindowItem")->trigger();
    state.SetItemsProcessed(state.iterations() * pages);
    state.counters["pages"] = pages;
    state.counters["s_per_page"] =
        benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
    printer.setOutputFormat(QPrinter::NativeFormat);
}
BENCHMARK(BM_PrintTextWindowToPdf)->Unit(benchmark::kMillisecond);

// File > Page setup until the dialog is shown and painted.
void BM_PageSetupShown(benchmark::State& state)
{
    RealPages pages(QStringLiteral(SELVANTA_DATA_DIR));
    WindowEnv& env = pages.env;
    env.dialogs.onExec = [](QDialog& d) {
        d.show();
        QImage image(d.size(), QImage::Format_ARGB32_Premultiplied);
        d.render(&image);
        benchmark::DoNotOptimize(image.constBits());
        return 0;
    };
    tChart chart;
    WindowEnv::fillChart(chart);
    TBaseForm* w = makeWindow<TBaseForm>(&env.owner, TChartParm{&chart, nullptr});
    for (auto _ : state)
        w->item("Pagesetup")->trigger();
}
BENCHMARK(BM_PageSetupShown)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace selvanta::test
