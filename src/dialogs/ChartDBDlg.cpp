/*
 * The chart table editor. A grid and a navigator show the data module's chart source, while field
 * binders and data labels show the current row. Buttons open, recompute, adjust the time zone of,
 * or re-place the current chart. The constructor removes the filter, orders the table by NAME and
 * re-reads it. done() posts and commits before any close. The source's signals keep lastKey_ and
 * lastTable_ on the current row; when the table closes under the editor, ReopenTable is queued to
 * reopen it and return to that row, unless the editor is closing.
 */
#include "dialogs/ChartDBDlg.h"

#include "calc/Calc2.h"
#include "dialogs/CityFileDlg.h"
#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/FilterFieldDlg.h"
#include "dialogs/LanguageText.h"
#include "model/Chart.h"
#include "model/TextIds.h"
#include "platform/CommandGuard.h"
#include "platform/DialogService.h"
#include "platform/FieldBinder.h"
#include "platform/MessageService.h"
#include "storage/Data.h"
#include "storage/Globals.h"
#include "storage/Language.h"

#include "ui_ChartDBDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QTimer>

namespace selvanta {

TChartDBDlg::TChartDBDlg(QWidget* AOwner, EditorUse Use) : QDialog(AOwner), ui(std::make_unique<Ui::ChartDBDlg>())
{
    TIBTable2& t = Data->ChartTable;
    // The filter is removed and the order set to NAME before the grid is bound.
    t.SetFiltered(false);
    t.SetIndexFieldNames(QStringLiteral("NAME"));
    // The last chart located at start-up, or a chart saved since, stands after
    // the rows read so far: the grid lists the table in name order, so read it
    // again, in order, up to that row.
    if (t.active() && t.state() == fb::DataSetState::Browse && t.hasRowsOutOfOrder() && !t.isEmpty()) {
        // The key is saved before the refresh, which may move the current row.
        const int32_t key = t.fieldByName(QStringLiteral("IDX")).asInteger();
        t.refresh();
        if (t.isEmpty() || t.fieldByName(QStringLiteral("IDX")).asInteger() != key)
            Data->LocateChartRow(key);  // past the row limit: found by its key again
    }

    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    layout()->setMenuBar(ui->ChartDBMenu);
    SetDialogFrame(*this, DialogBorder::Sizeable, true);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // Columns: four text fields 100 wide and IDX 64 wide with the flag set; then fourteen fields
    // of width 0 except BIRTHPLACE at 100; then P1, R1 through P12, R12 interleaved; then P13 to
    // P24; then IDX again. That makes 4 + 1 + 14 + 24 + 12 + 1 = 56 columns.
    QList<fb::GridColumn> columns;
    for (const char* f : {"NAME", "FIRSTNAME", "COMMENT", "REFERENCE"})
        columns.append({QLatin1String(f), 100});
    columns.append({QStringLiteral("IDX"), 64, true});
    for (const char* f : {"ZODIAC", "BIRTHPLACE", "CHARTTYPE", "HOUSETYPE", "SEX", "JULIANDAY", "COUNTRY", "STATE", "DT",
                          "TM", "ADJUST", "LONGITUDE", "LATITUDE", "SIDERAL_T"})
        columns.append({QLatin1String(f), QLatin1String(f) == QLatin1String("BIRTHPLACE") ? 100 : 0});
    for (int i = 1; i <= 12; ++i)
        columns << fb::GridColumn{QStringLiteral("P%1").arg(i)} << fb::GridColumn{QStringLiteral("R%1").arg(i)};
    for (int i = 13; i <= 24; ++i)
        columns << fb::GridColumn{QStringLiteral("P%1").arg(i)};
    columns.append({QStringLiteral("IDX"), 0, true});
    ui->DBGrid1->setColumns(columns);
    ui->DBGrid1->setDataSource(&Data->ChartSource);
    ui->DBNavigator1->setDataSource(&Data->ChartSource);
    ui->DBNavigator1->setConfirmDelete(true);

    // Each edit is found by field name plus "Ed", for example NAMEEd.
    for (const char* f : {"NAME", "FIRSTNAME", "COMMENT", "REFERENCE", "TM", "DT", "ADJUST", "SEX"}) {
        auto* edit = findChild<QWidget*>(QLatin1String(f) + QLatin1String("Ed"));
        binders_.push_back(std::make_unique<fb::FieldBinder>(edit, &Data->ChartSource, QLatin1String(f)));
    }
    // The length is capped at 160, but a smaller limit already set is kept.
    for (QLineEdit* e : {ui->COMMENTEd, ui->REFERENCEEd})
        e->setMaxLength(std::min(e->maxLength(), 160));
    // The labels are dereferenced without a check, so the form must contain each of these Txt
    // labels, as well as P1Txt to P24Txt.
    for (const char* f : {"BIRTHPLACE", "LATITUDE", "LONGITUDE", "COUNTRY", "STATE", "JULIANDAY", "SIDERAL_T", "ZODIAC",
                          "HOUSETYPE"})
        findChild<fb::DataLabel*>(QLatin1String(f) + QLatin1String("Txt"))->setDataSource(&Data->ChartSource, QLatin1String(f));
    for (int i = 1; i <= 24; ++i)
        findChild<fb::DataLabel*>(QStringLiteral("P%1Txt").arg(i))->setDataSource(&Data->ChartSource, QStringLiteral("P%1").arg(i));
    // The check boxes R1CB to R12CB edit the fields R1 to R12.
    for (int i = 1; i <= 12; ++i)
        binders_.push_back(std::make_unique<fb::FieldBinder>(findChild<QCheckBox*>(QStringLiteral("R%1CB").arg(i)),
                                                             &Data->ChartSource, QStringLiteral("R%1").arg(i)));

    // Wraps a member handler so that it runs through runGuarded on this dialog.
    auto guarded = [this](void (TChartDBDlg::*handler)()) {
        return [this, handler] { runGuarded(this, [this, handler] { (this->*handler)(); }); };
    };
    // Both buttons end in done(), which posts and commits, so even Cancel stores what was typed.
    BindEditorButtons(*this, Use, [this] { OkBtnClick(); }, [this] { reject(); });
    connect(ui->FindEd, &QLineEdit::textChanged, this, guarded(&TChartDBDlg::FindEdChange));
    connect(ui->OpenBtn, &QPushButton::clicked, this, guarded(&TChartDBDlg::OpenBtnClick));
    connect(ui->ReCalcBtn, &QPushButton::clicked, this, guarded(&TChartDBDlg::ReCalcBtnClick));
    connect(ui->AdjustBtn, &QPushButton::clicked, this, guarded(&TChartDBDlg::AdjustBtnClick));
    connect(ui->CityBtn, &QPushButton::clicked, this, guarded(&TChartDBDlg::CityBtnClick));
    connect(ui->ByField, &QAction::triggered, this, guarded(&TChartDBDlg::ByFieldClick));
    connect(ui->Byplanet, &QAction::triggered, this, guarded(&TChartDBDlg::ByplanetClick));
    connect(ui->Remove1, &QAction::triggered, this, guarded(&TChartDBDlg::Remove1Click));
    connect(ui->Delete1, &QAction::triggered, this, guarded(&TChartDBDlg::Delete1Click));
    SetLanguage();

    fb::DataSource& source = Data->ChartSource;
    // The remembered row follows every data change, scroll and fetch.
    for (auto signal : {&fb::DataSource::dataSetChanged, &fb::DataSource::scrolled, &fb::DataSource::rowsFetched})
        connect(&source, signal, this, [this] { RememberRow(); });
    // A state change that leaves the table inactive means the table was closed. A single reopen is
    // queued with a zero delay so that it runs after the current event, and reopenPending_ stops a
    // second one from being queued.
    connect(&source, &fb::DataSource::stateChanged, this, [this] {
        if (Data->ChartTable.active())
            RememberRow();
        else if (!closing_ && !reopenPending_) {
            reopenPending_ = true;
            QTimer::singleShot(0, this, [this] { ReopenTable(); });
        }
    });
    RememberRow();
}

TChartDBDlg::~TChartDBDlg()
{
    binders_.clear();  // before the edits they bind
}

void TChartDBDlg::SetLanguage()
{
    setWindowTitle(Data->ChartTable.TableName());
    SetupDialogButtons(*this, 106);
    static const Caption captions[] = {{"OpenBtn", 163}, {"AdjustBtn", 267}, {"Label25", 208}};
    SetCaptions(*this, captions);
    ui->Database1->setTitle(LanguageText(TEXT_DATABASE));
    ui->Add1->setText(LanguageText(TEXT_ADD));
    ui->Remove1->setText(LanguageText(TEXT_REMOVE_ALL));
    ui->Delete1->setText(LanguageText(TEXT_DELETE));
    ui->Filters1->setTitle(LanguageText(TEXT_FILTERS));
    ui->ByField->setText(LanguageText(TEXT_BY_FIELD));
    ui->Byplanet->setText(LanguageText(TEXT_BY_PLANET));
    ui->Byaspect->setText(LanguageText(TEXT_BY_ASPECT));
    // The navigator hints are set only when language text is loaded.
    if (LText)
        ui->DBNavigator1->setHints(LText->GetNavHints());
}

void TChartDBDlg::OkBtnClick()
{
    PostPending(Data->ChartTable);
    // close() leads to done(), which commits.
    close();
}

void TChartDBDlg::done(int result)
{
    // Closing by any way stores what was typed and commits it.
    if (!closing_) {
        closing_ = true;  // the commit closes the table: no re-opening
        bool stored = false;
        // stored becomes true only when both the post and the commit finish without an error being
        // caught.
        runGuarded(this, [&stored] {
            PostPending(Data->ChartTable);
            if (Data->ChartTrans.inTransaction())
                Data->ChartTrans.commit();
            stored = true;
        });
        if (!stored) {
            // Resetting closing_ lets a later close, or a reopen, run again.
            closing_ = false;
            return;  // a refused post keeps the editor open with the edit
        }
    }
    QDialog::done(result);
}

void TChartDBDlg::RememberRow()
{
    const TIBTable2& t = Data->ChartTable;
    // Nothing is remembered while a reopen is pending, while the table is inactive, editing or
    // empty, or while there is no current row. lastKey_ therefore keeps the last chart that was
    // browsed.
    if (reopenPending_ || !t.active() || t.state() != fb::DataSetState::Browse || t.isEmpty() || t.currentRow() < 0)
        return;
    lastKey_ = t.fieldByName(QStringLiteral("IDX")).asInteger();
    lastTable_ = t.TableName();
}

void TChartDBDlg::ReopenTable()
{
    if (closing_)
        return;
    // Not under another dialog that is working on the table (File Open's).
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this) {
        // While another modal dialog is active, the reopen is retried every 100 ms.
        QTimer::singleShot(100, this, [this] { ReopenTable(); });
        return;
    }
    runGuarded(this, [this] {
        TIBTable2& t = Data->ChartTable;
        if (!t.active())
            t.open();
        // Select chart file may have switched tables: a key of the old one means nothing here.
        if (t.TableName() == lastTable_)
            Data->LocateChartRow(lastKey_);
        setWindowTitle(t.TableName());
    });
    reopenPending_ = false;  // only now: opening passes the first row
    RememberRow();
}

void TChartDBDlg::FindEdChange()
{
    // Every change to the find text locates on the name field.
    Data->ChartTable.LocateString(QStringLiteral("name"), ui->FindEd->text());
}

void TChartDBDlg::OpenBtnClick()
{
    // The current row is loaded, handed to OpenChart when that is set, and the editor closes,
    // which commits.
    tChart chart;
    Data->LoadChart(chart);
    if (OpenChart)
        OpenChart(chart);
    close();
}

// Recomputes the chart and writes it into the current row, which is left in edit state.
// PostPending in done() posts it when the editor closes.
void TChartDBDlg::WriteBack(tChart& chart)
{
    Compute.Calc_Chart(chart);
    Data->ChartTable.edit();
    Data->UnloadChart(chart);
}

void TChartDBDlg::ReCalcBtnClick()
{
    tChart chart;
    Data->LoadChart(chart);
    WriteBack(chart);
}

void TChartDBDlg::AdjustBtnClick()
{
    tChart chart;
    Data->LoadChart(chart);
    // When the zone is uncertain, the user is warned, but the chart is still recomputed and
    // written.
    if (!Data->FindAdjust(chart))
        showMessage(this, windowTitle(), LanguageText(TEXT_ZONE_UNCERTAIN), MsgIcon::Warning);
    WriteBack(chart);
    ui->ADJUSTEd->setFocus();
}

void TChartDBDlg::CityBtnClick()
{
    TIBTable2& cities = Data->CityTable;
    // An open locality editor keeps its table.
    const bool wasOpen = cities.active();
    if (!wasOpen)
        cities.open();
    // Restores the city table's open or closed state on every return path.
    struct Close {
        TIBTable2& t;
        bool keep;
        ~Close()
        {
            if (!keep)
                t.close();
        }
    } closeAfter{cities, wasOpen};
    // The editor continues only when the city dialog returns 1.
    if (TCityFileDlg::ShowModal(this, QString(), 0) != 1)
        return;
    TIBTable2& t = Data->ChartTable;
    t.edit();
    // Copies a city field into a chart field: CITY goes to BIRTHPLACE, and the other fields go to
    // fields of the same name.
    auto copy = [&](const char* to, const char* from) {
        t.fieldByName(QLatin1String(to)).setValue(cities.fieldByName(QLatin1String(from)).value());
    };
    copy("BIRTHPLACE", "CITY");
    for (const char* f : {"COUNTRY", "STATE", "LATITUDE", "LONGITUDE"})
        copy(f, f);
    // The place is posted first, and then the chart is recomputed from the row, which WriteBack
    // puts into edit state again.
    t.post();
    ReCalcBtnClick();
}

void TChartDBDlg::ByFieldClick()
{
    // The filter dialogs are owned by the editor's parent rather than by the editor.
    execAndFree(new TFilterFieldDlg(parentWidget()));
}

void TChartDBDlg::ByplanetClick()
{
    execAndFree(new TFilterPlanetDlg(parentWidget()));
}

void TChartDBDlg::Remove1Click()
{
    // Cancel is the default answer; only OK removes the charts.
    if (MessageService::current().ask(this, LanguageText(TEXT_REMOVE_ALL_CHARTS), LanguageText(TEXT_CONFIRM), MsgIcon::Warning, mbOK | mbCancel,
                                      mbCancel)
        != mbOK)
        return;
    // Every row the filter selects, not only those within the row limit.
    Data->DeleteFilteredCharts();
}

void TChartDBDlg::Delete1Click()
{
    if (MessageService::current().ask(this, LanguageText(TEXT_DELETE_CHART), LanguageText(TEXT_CONFIRM), MsgIcon::Warning, mbOK | mbCancel,
                                      mbCancel)
        != mbOK)
        return;
    // After confirmation, the current row is deleted.
    Data->ChartTable.deleteRecord();
}

}  // namespace selvanta
