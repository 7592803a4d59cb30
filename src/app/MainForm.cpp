#include "app/MainForm.h"

#include "app/BusyNote.h"
#include "app/DataChartStore.h"
#include "app/FirstRun.h"
#include "app/StartUp.h"
#include "calc/AspectOptions.h"
#include "calc/Calc2.h"
#include "commands/MenuCommands.h"
#include "graphwindows/GraphWindowKinds.h"
#include "interpretation/ProgramAnalysis.h"
#include "model/Chart.h"
#include "model/ChartOptions.h"
#include "model/ChartParm.h"
#include "model/DateFunctions.h"
#include "model/Formats.h"
#include "model/PlanetNames.h"
#include "platform/DataErrorMessages.h"
#include "platform/MessageService.h"
#include "platform/WholeFile.h"
#include "storage/Data.h"
#include "storage/Globals.h"
#include "storage/Language.h"
#include "storage/LanguageTables.h"
#include "storage/Options.h"
#include "storage/PlanetRows.h"
#include "windows/NatalWindow.h"
#include "windows/ServiceAdapters.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLocale>

namespace selvanta {

TMainForm::TMainForm(QString DocumentRoot) : m_documentRoot(std::move(DocumentRoot))
{
    setObjectName(QStringLiteral("MainForm"));
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &TMainForm::CloseWindow);
}

TMainForm::~TMainForm()
{
    if (Data)
        Data->LongWork = nullptr;
    // The windows go first: they use the texts and options freed below.
    destroyOwnedWindows();
    if (!m_closed)
        FormClose();
    if (!m_released)
        ReleaseServices();
    if (MainFormAccess::current() == this)
        MainFormAccess::install(nullptr);
}

bool TMainForm::Start()
{
    WriteDefaultStyleSheet(m_documentRoot);
    PlanetSource::install(Data);
    m_planetRows = std::make_unique<PlanetRows>(Data->PlanetTable);
    try {
        m_options = TPCOptions::Create(m_documentRoot, Formats::current(), QLocale::system(), m_planetRows.get());
    } catch (const std::exception& e) {
        // Every later step needs the options: say why and stop.
        showMessage(nullptr, QStringLiteral("Error"), QString::fromUtf8(e.what()), MsgIcon::Critical);
        return false;
    }
    MainOptions = m_options.get();
    ChartOptions::install(m_options.get());
    AspectOptions::install(m_options.get());

    m_dataErrors = std::make_unique<fb::DataErrorMessages>();
    // A chart file from before the name index gets it when its table first
    // opens, an atlas from before the search key its index: seconds for a
    // long file, with no window on the screen yet.
    Data->LongWork = [this](bool busy) {
        if (busy)
            m_busyNote = std::make_unique<BusyNote>(
                QStringLiteral("Preparing the files for faster searches (once, a few seconds)..."));
        else
            m_busyNote.reset();
    };
    // The chart table opens with the others under the name the options give,
    // and only then: a long table is read once on the way to the first window.
    Data->ChartTable.SetTableName(MainOptions->GetDBCharts());
    Data->ActivateTables();
    // The files are this program's alone now (a second one is refused when it
    // attaches them): a configuration file's temporary copy left by a killed
    // write is no one's.
    removeWriteLeftovers(MainOptions->INIFILENAME());
    m_languageTables = std::make_unique<LanguageTables>(*Data);
    m_language = std::make_unique<tLanguage>(*m_languageTables, MainOptions->GetLanguage());
    LText = m_language.get();
    m_options->SetLanguageTexts(LText);
    PlanetNames::install(LText);
    Data->SetLanguage(*LText);
    if (const auto& refused = MainOptions->RefusedHomeCoordinate())
        showMessage(nullptr, QStringLiteral("Error"),
                    PlaceRangeRefusal(refused->quantity,
                                      refused->key + QStringLiteral(" in ") + QFileInfo(MainOptions->INIFILENAME()).fileName(),
                                      refused->value.trimmed().isEmpty() ? QStringLiteral("empty") : refused->value,
                                      Data->PlaceTexts())
                        + QStringLiteral(" The home place is asked for again."),
                    MsgIcon::Warning);

    if (!OpenChartTable())
        return false;
    Data->DateFormat(Formats::current().shortDateFormat);
    LText->UpdateList_DB();
    m_interpretation = std::make_unique<TProgramAnalysis>(*Data, *m_options, *m_language);
    Interpretation = m_interpretation.get();

    m_windowOptions = std::make_unique<WindowOptionsOf<TPCOptions>>(*m_options);
    m_windowTexts = std::make_unique<WindowTextsOf<tLanguage>>(*m_language);
    m_chartStore = std::make_unique<DataChartStore>(*Data);
    WindowOptions::install(m_windowOptions.get());
    WindowTexts::install(m_windowTexts.get());
    ChartStore::install(m_chartStore.get());
    InstallFirstRunFlow();
    InstallGraphWindows();
    InstallMenuCommands();

    if (MainOptions->LASTCHART != 0)
        LastChart();
    else
        FirstPage();
    // From here on new windows cascade; the first one stays at (0, 0).
    MainFormAccess::install(this);
    Timer1.start();
    return true;
}

bool TMainForm::OpenChartTable()
{
    TIBTable2& t = Data->ChartTable;
    if (t.active())
        return true;
    try {
        t.close();
        t.SetTableName(MainOptions->GetDBCharts());
        t.open();
        return true;
    } catch (const std::exception&) {
    }
    try {
        MainOptions->SetDBCharts(QStringLiteral("CHARTS"));
        t.close();
        t.SetTableName(MainOptions->GetDBCharts());
        t.open();
        return true;
    } catch (const std::exception& e) {
        showMessage(nullptr, QStringLiteral("Error"),
                    QStringLiteral("The chart table CHARTS in %1 cannot be opened: %2\nThe file is damaged: move it "
                                   "aside and run \"selvanta-datagen --if-missing\" to create a new one.")
                        .arg(Data->ChartDatabase.databaseName(), QString::fromUtf8(e.what())),
                    MsgIcon::Critical);
        return false;
    }
}

void TMainForm::LastChart()
{
    try {
        if (Data->LocateChartRow(MainOptions->LASTCHART)) {
            tChart chart;
            Data->LoadChart(chart);
            CreateNatal(chart, false);
            return;
        }
    } catch (const std::exception& e) {
        // One bad row must not stop every start: say so, and forget it.
        MainOptions->LASTCHART = -1;
        showMessage(nullptr, QStringLiteral("Error"),
                    QString::fromUtf8(e.what()) + QStringLiteral(" The chart of the moment opens instead."),
                    MsgIcon::Warning);
    }
    FirstPage();
}

void TMainForm::FirstPage()
{
    tChart chart;
    const TDT now = NowTDT();
    chart.DT = now;
    chart.SEX = true;
    chart.BIRTHPLACE = MainOptions->GetBirthPlace();
    chart.LT = MainOptions->LAT;
    chart.LG = MainOptions->LONG;
    chart.COUNTRY = MainOptions->COUNTRY;
    chart.STATE = MainOptions->STATE;
    chart.ZODIAC = MainOptions->ZODIAC;
    chart.HOUSETYPE = MainOptions->HOUSETYPE;
    Data->FindAdjust(chart);
    Compute.Calc_Chart(chart);
    CreateNatal(chart, false);
}

void TMainForm::CreateNatal(tChart& Chart, bool Modified)
{
    Compute.Calc_Chart(Chart);
    CreateNatalWindow(*this, TChartParm{&Chart, nullptr}, Modified);
}

void TMainForm::CloseWindow()
{
    if (ownedWindows().isEmpty())
        Close();
}

namespace {

void endModal(QWidget* modal)
{
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
        dialog->hide();  // a dialog that refuses to close still leaves its loop
    } else {
        modal->close();
    }
}

}  // namespace

void TMainForm::Close()
{
    if (m_closed)
        return;
    if (m_ending) {
        End();
        return;
    }
    // A signal can come while a dialog or box runs its own event loop inside
    // a window's command: the window must outlive that command. End the
    // dialog, and try again once its loop has returned.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        endModal(modal);
        QTimer::singleShot(0, this, &TMainForm::Close);
        return;
    }
    if (!FormCloseQuery())
        return;
    FormClose();
}

void TMainForm::End()
{
    m_ending = true;
    if (m_closed)
        return;
    // A box or dialog open inside a command (a close query's question among
    // them) is answered with Cancel first, as for Quit.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        endModal(modal);
        QTimer::singleShot(0, this, &TMainForm::End);
        return;
    }
    RecordLastChart(*this);
    FormClose();
}

bool TMainForm::FormCloseQuery()
{
    return QueryCloseNatalWindows(*this);
}

void TMainForm::FormClose()
{
    m_closed = true;
    Timer1.stop();
    // Every window of every owner goes out of sight at once, so none is
    // activated or painted once the services below are gone. They are
    // deleted when the event that chose Quit is over (it may come from a
    // window's own menu); the services go after the last of them.
    hideOwnedWindows();
    closeOwnedWindows();
    auto* afterWindows = new QObject(this);
    connect(afterWindows, &QObject::destroyed, this, [this] {
        if (!m_released)
            ReleaseServices();
    });
    afterWindows->deleteLater();
}

void TMainForm::ReleaseServices()
{
    m_released = true;
    destroyOwnedWindows();
    MainFormAccess::install(nullptr);
    UninstallFirstRunFlow();
    WindowOptions::install(nullptr);
    WindowTexts::install(nullptr);
    ChartStore::install(nullptr);
    PlanetNames::install(nullptr);
    Interpretation = nullptr;
    m_interpretation.reset();
    if (m_options)
        m_options->SetLanguageTexts(nullptr);
    LText = nullptr;
    m_language.reset();
    m_languageTables.reset();
    if (m_options) {
        ChartOptions::install(nullptr);
        AspectOptions::install(nullptr);
        MainOptions = nullptr;
        try {
            m_options->Free();  // writes the configuration file
        } catch (const std::exception& e) {
            showMessage(nullptr, QStringLiteral("Error"), QString::fromUtf8(e.what()), MsgIcon::Critical);
        }
        m_options.reset();
    }
    PlanetSource::install(nullptr);
    m_dataErrors.reset();
    emit finished();
}

}  // namespace selvanta
