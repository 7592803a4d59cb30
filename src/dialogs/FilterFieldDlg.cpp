/*
 * Two modal dialogs that build a ChartFilter and install it on Data->ChartTable when OK is
 * accepted. The field dialog reads each numbered row's operator, value and upper bound from its
 * widgets by name and passes them to chartFieldFilter. A ChartFilterValueError keeps that dialog
 * open with the offending edit focused. The planet dialog offers 24 objects and, after a
 * placeholder row, 12 signs, and builds its filter from the selected rows. Both apply their filter
 * in done before closing.
 */
#include "dialogs/FilterFieldDlg.h"

#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/LanguageText.h"
#include "model/TextIds.h"
#include "platform/CommandGuard.h"
#include "platform/MessageService.h"
#include "storage/ChartFilter.h"
#include "storage/Data.h"
#include "storage/Globals.h"
#include "storage/Options.h"

#include "ui_FilterFieldDlg.h"
#include "ui_FilterPlanetDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace selvanta {

namespace {

// Filtering is switched off before the new text and values are set, and switched back on only for
// a non-empty text, so all-empty rows leave the table unfiltered.
void setFilter(const ChartFilter& f)
{
    TIBTable2& t = Data->ChartTable;
    t.SetFiltered(false);
    t.SetFilterText(f.text, f.values);
    if (!f.text.isEmpty())
        t.SetFiltered(true);
}

// The shared frame of both dialogs; help is the context their Help button opens, 1087 for fields
// and 1088 for planets.
void setupFrame(QDialog& d, int32_t help)
{
    SetDialogFrame(d, DialogBorder::Single, true);
    d.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);  // no title-bar buttons
    d.setWindowTitle(LanguageText(TEXT_FILTERS));
    SetupDialogButtons(d, help);
}

}  // namespace

TFilterFieldDlg::TFilterFieldDlg(QWidget* AOwner) : QDialog(AOwner), ui(std::make_unique<Ui::FilterFieldDlg>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    // No column stands behind this row.
    for (const char* name : {"Label", "OpCB", "ValueEd", "UpperLbl", "UpperEd"})
        findChild<QWidget*>(QLatin1String(name) + QString::number(kUnusedFilterRow))->hide();
    setupFrame(*this, 1087);
    connect(ui->OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    ui->ValueEd1->setFocus();
}

TFilterFieldDlg::~TFilterFieldDlg() = default;

bool TFilterFieldDlg::ApplyFilter()
{
    // Widget names count from 1 and the array from 0: row 3 reads OpCB3, ValueEd3 and UpperEd3
    // into rows[2].
    std::array<ChartFilterRow, kChartFilterRows> rows;
    for (int i = 1; i <= kChartFilterRows; ++i) {
        const QString n = QString::number(i);
        ChartFilterRow& r = rows[static_cast<size_t>(i - 1)];
        r.op = findChild<QComboBox*>(QStringLiteral("OpCB") + n)->currentText();
        r.value = findChild<QLineEdit*>(QStringLiteral("ValueEd") + n)->text();
        r.upper = findChild<QLineEdit*>(QStringLiteral("UpperEd") + n)->text();
    }
    ChartFilter f;
    try {
        // On a bad value chartFieldFilter throws an error that names the row and says whether its
        // upper bound is at fault.
        f = chartFieldFilter(rows);
    } catch (const ChartFilterValueError& e) {
        showMessage(this, windowTitle(), QString::fromStdString(e.what()), MsgIcon::Warning);
        // For example, e.row 2 with e.upper set selects the text of UpperEd2, ready to be typed
        // over.
        const QString edit = QLatin1String(e.upper ? "UpperEd" : "ValueEd") + QString::number(e.row);
        if (auto* w = findChild<QLineEdit*>(edit)) {
            w->setFocus();
            w->selectAll();
        }
        // False makes done return without closing, so the typed rows are kept.
        return false;
    }
    setFilter(f);
    return true;
}

void TFilterFieldDlg::done(int result)
{
    // Only OK applies anything; Cancel closes with the table's filter as it was.
    if (result == QDialog::Accepted) {
        bool applied = false;
        // If the filter code throws some other error, applied is never set and the dialog stays
        // open.
        runGuarded(this, [this, &applied] { applied = ApplyFilter(); });
        if (!applied)
            return;
    }
    QDialog::done(result);
}

TFilterPlanetDlg::TFilterPlanetDlg(QWidget* AOwner) : QDialog(AOwner), ui(std::make_unique<Ui::FilterPlanetDlg>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    // Objects 1 to 24 fill rows 0 to 23, which is why their row number gets +1 below.
    for (int i = 1; i <= 24; ++i)
        ui->ListBox1->addItem(MainOptions->GetPlanet(i).NAME);
    // The placeholder takes row 0, so sign s sits on row s and the chosen row is the sign number
    // itself.
    ui->ListBox2->addItem(QStringLiteral("<---->"));
    for (int s = 1; s <= 12; ++s)
        ui->ListBox2->addItem(MainOptions->GetSign(s).NAME);
    setupFrame(*this, 1088);
    connect(ui->OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

TFilterPlanetDlg::~TFilterPlanetDlg() = default;

void TFilterPlanetDlg::done(int result)
{
    if (result == QDialog::Accepted) {
        // Without an object or a sign the filter stays as it was.
        // Selected rows only: a list's current row moves to its first row on focus alone.
        auto chosen = [](const QListWidget* list) {
            const QList<QListWidgetItem*> s = list->selectedItems();
            return s.isEmpty() ? -1 : list->row(s.first());
        };
        // With the third object and the first sign selected this passes 3 and 1; with nothing
        // selected it passes 0 and -1.
        const ChartFilter f = chartPlanetFilter(chosen(ui->ListBox1) + 1, chosen(ui->ListBox2));
        // An empty text (no object or no sign) leaves the current filter on, unlike setFilter,
        // which would clear it.
        if (!f.text.isEmpty())
            runGuarded(this, [&f] {
                TIBTable2& t = Data->ChartTable;
                t.SetFiltered(false);
                t.SetFilterText(f.text);
                t.SetFiltered(true);
            });
    }
    QDialog::done(result);
}

}  // namespace selvanta
