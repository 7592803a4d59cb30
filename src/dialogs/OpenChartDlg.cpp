/*
 * Runs the chart picker over the chart table's data source: a read-only grid with a navigator, a
 * search edit, a chart-type filter list, and header clicks that re-sort the table. Every entry
 * after All in the filter list was added together with its type in ListedTypes, so list row i maps
 * to ListedTypes[i - 1]. The event filter applies the type filter when the list loses focus as
 * well as on a click. OK and double-click close as accepted only when the table has a current row.
 */
#include "dialogs/OpenChartDlg.h"

#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/LanguageText.h"
#include "model/TextIds.h"
#include "platform/CommandGuard.h"
#include "storage/Data.h"
#include "storage/Globals.h"
#include "storage/Language.h"

#include "ui_OpenChartDlg.h"

#include <QHeaderView>

namespace selvanta {

TOpenChartDlg::TOpenChartDlg(QWidget* AOwner) : QDialog(AOwner), ui(std::make_unique<Ui::OpenChartDlg>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    SetDialogFrame(*this, DialogBorder::Sizeable, true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);  // no title-bar buttons

    ui->DBGrid1->setDataSource(&Data->ChartSource);
    ui->DBGrid1->setReadOnly(true);
    ui->DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->DBGrid1->horizontalHeader()->setSectionsClickable(true);
    ui->DBNavigator1->setDataSource(&Data->ChartSource);
    ui->DBNavigator1->setVisibleButtons(0b101111);  // first, prior, next, last, delete

    // TypeList starts with All, and each chart type that has a name text adds one entry here and
    // its type to ListedTypes, in the same order.
    TypeList << LanguageText(TEXT_ALL);
    for (const ChartTypeName& row : kChartTypeNames)
        if (row.nameText != 0) {
            TypeList << LanguageText(row.nameText);
            ListedTypes.push_back(row.type);
        }
    ui->TypeLB->addItems(TypeList);
    ui->TypeLB->setCurrentRow(0);
    // The filter watches the list's focus: entering resets it to All and leaving applies the
    // chosen type.
    ui->TypeLB->installEventFilter(this);

    auto guarded = [this](auto handler) { return [this, handler] { runGuarded(this, handler); }; };
    connect(ui->OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->FindEd, &QLineEdit::textChanged, this, guarded([this] { FindEdChange(); }));
    connect(ui->TypeLB, &QListWidget::itemClicked, this, guarded([this] { TypeLBExit(); }));
    // A double-click on a row accepts, just like OK.
    connect(ui->DBGrid1, &QAbstractItemView::doubleClicked, this, &QDialog::accept);
    connect(ui->DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { runGuarded(this, [this, column] { DBGrid1TitleClick(column); }); });
    SetLanguage();
    ui->FindEd->setFocus();
}

TOpenChartDlg::~TOpenChartDlg()
{
    ui->TypeLB->removeEventFilter(this);  // its focus leaves while the children go
}

void TOpenChartDlg::SetLanguage()
{
    setWindowTitle(LanguageText(TEXT_OPEN) + QLatin1Char(' ') + Data->ChartTable.TableName());
    SetupDialogButtons(*this, 102);
    // The navigator hints are set only when the language texts are loaded.
    if (LText)
        ui->DBNavigator1->setHints(LText->GetNavHints());
}

void TOpenChartDlg::FindEdChange()
{
    TIBTable2& t = Data->ChartTable;
    const QString s = ui->FindEd->text();
    // When the table is sorted by reference, the search runs on REFERENCE; otherwise it runs on
    // NAME.
    if (t.IndexFieldNames() == QLatin1String("REFERENCE"))
        t.locate(QStringLiteral("REFERENCE"), s, fb::LocateOptions{true, true});
    else
        t.LocateString(QStringLiteral("NAME"), s);
}

void TOpenChartDlg::TypeLBEnter()
{
    // Entering the list resets it to All; the filter itself changes only when the list is left or
    // clicked.
    ui->TypeLB->setCurrentRow(0);
}

void TOpenChartDlg::TypeLBExit()
{
    TIBTable2& t = Data->ChartTable;
    const int i = ui->TypeLB->currentRow();
    // Row 0 (All) and no selection (-1) both turn the filter off.
    if (i < 1) {
        t.SetFiltered(false);
        return;
    }
    // Row i filters on the code of ListedTypes[i - 1], so row 2 gives the second named type.
    t.SetFilterText(QStringLiteral("CHARTTYPE=") + QString::number(chartTypeCode(ListedTypes.at(i - 1))));
    t.SetFiltered(true);
}

void TOpenChartDlg::DBGrid1TitleClick(int column)
{
    const fb::DataField* f = ui->DBGrid1->dataModel()->columnField(column);
    // Columns without a field are ignored.
    if (!f)
        return;
    const QString name = f->fieldName();
    const bool text = f->dataType() == fb::FieldType::String || f->dataType() == fb::FieldType::TextBlob;
    TIBTable2& t = Data->ChartTable;
    // The table is closed so that its sort and collation can change, and it is reopened with them.
    t.close();
    t.SetIndexFieldNames(name);
    // Firebird refuses a collation on a column that is not text.
    t.SetCollate(text ? QStringLiteral("unicode_ci_ai") : QString());
    t.open();
}

bool TOpenChartDlg::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == ui->TypeLB) {
        if (e->type() == QEvent::FocusIn)
            runGuarded(this, [this] { TypeLBEnter(); });
        else if (e->type() == QEvent::FocusOut)
            runGuarded(this, [this] { TypeLBExit(); });
    }
    return QDialog::eventFilter(watched, e);
}

void TOpenChartDlg::done(int result)
{
    // OK opens the current row whenever there is one, also right after the
    // navigator's Last (which leaves the table at its end).
    const TIBTable2& t = Data->ChartTable;
    // A closed or empty table, or one without a current row, turns OK into Rejected.
    if (result == QDialog::Accepted && (!t.active() || t.isEmpty() || t.currentRow() < 0))
        result = QDialog::Rejected;
    QDialog::done(result);
}

}  // namespace selvanta
