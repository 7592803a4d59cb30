/*
 * Edits the page margins, the header flag and the footer of MainOptions. The constructor shows
 * each margin through MarginText, in the unit that GetMeasureUnit gives. On any close, done runs
 * FormClose, which stores the header and footer and the margins, reading back with MarginValue
 * only the margin edits the user changed.
 */
#include "dialogs/PageSetupDlg.h"

#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/LanguageText.h"
#include "model/Error.h"
#include "model/TextIds.h"
#include "platform/CommandGuard.h"
#include "storage/Globals.h"
#include "storage/Options.h"

#include "ui_PageSetupDlg.h"

#include <cmath>
#include <limits>

namespace selvanta {

namespace {

// Measure unit 0 is inches; any other value is taken as centimetres.
constexpr int32_t kInches = 0;

// Edits in the order of the stored rectangle: left, top, right, bottom.
std::array<QLineEdit*, 4> marginEdits(Ui::PageSetupDlg& ui)
{
    return {ui.LeftED, ui.TopED, ui.RightED, ui.BottomED};
}

}  // namespace

TPageSetupDlg::TPageSetupDlg(QWidget* AOwner) : QDialog(AOwner), ui(std::make_unique<Ui::PageSetupDlg>())
{
    // The dialog deletes itself after closing, so it must not be used once it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    SetDialogFrame(*this, DialogBorder::Single, true);
    SetupDialogButtons(*this, 110);
    connect(ui->OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    const int32_t unit = MainOptions->GetMeasureUnit();
    const QMargins& m = MainOptions->MARGINS;
    const int32_t values[] = {m.left(), m.top(), m.right(), m.bottom()};
    const auto edits = marginEdits(*ui);
    for (size_t i = 0; i < edits.size(); ++i)
        edits[i]->setText(MarginText(values[i], unit));  // the mask's blank is a space: " 1.50"
    for (QLabel* l : {ui->LeftUnitLbl, ui->TopUnitLbl, ui->RightUnitLbl, ui->BottomUnitLbl})
        l->setText(LanguageText(unit == kInches ? TEXT_INCHES_ABBREV : TEXT_CM));
    ui->FooterED->setText(MainOptions->FOOTER);
    ui->HeaderCB->setChecked(MainOptions->HEADER);

    setWindowTitle(LanguageText(TEXT_PAGE_SETUP));
    ui->HeaderCB->setText(LanguageText(TEXT_HEADER));
    ui->Label1->setText(LanguageText(TEXT_FOOTER));
    ui->GroupBox1->setTitle(LanguageText(TEXT_MARGINS));
    ui->Label3->setText(LanguageText(TEXT_LEFT));
    ui->Label4->setText(LanguageText(TEXT_RIGHT));
    ui->Label5->setText(LanguageText(TEXT_BOTTOM));
    ui->Label6->setText(LanguageText(TEXT_TOP));
    ui->HeaderCB->setFocus();
}

TPageSetupDlg::~TPageSetupDlg() = default;

// Hundredths of a millimetre become text padded to five places: 2540 in inches gives 2540 ×
// 0.000394 = 1.00076, shown as " 1.00", and 1500 in centimetres gives " 1.50".
QString TPageSetupDlg::MarginText(int32_t value, int32_t unit)
{
    // The factor for inches is the one the settings have always been shown
    // with, not 1/2540 exactly.
    const double factor = unit == kInches ? 0.000394 : 0.001;
    return QString::asprintf("%5.2f", value * factor);
}

// Drops the mask's underscores and blanks, then rounds to hundredths of a millimetre: " 1.00" in
// inches gives 2540, and " 1.50" in centimetres gives 1500. A round trip can move a value: 1000 in
// inches shows " 0.39" and reads back as 991.
int32_t TPageSetupDlg::MarginValue(const QString& text, int32_t unit)
{
    QString digits = text;
    digits.remove(QLatin1Char('_')).remove(QLatin1Char(' '));
    bool ok = false;
    const double shown = digits.toDouble(&ok);
    if (!ok)
        return 0;
    const double value = std::nearbyint(shown * (unit == kInches ? 2540.0 : 1000.0));
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        throw RangeError(QStringLiteral("The margin %1 is out of range").arg(text));
    return static_cast<int32_t>(value);
}

// Starts from the stored margins and replaces only those whose edit reports isModified. The
// constructor's setText leaves that flag clear, so an untouched margin keeps its exact stored
// value.
void TPageSetupDlg::FormClose()
{
    MainOptions->FOOTER = ui->FooterED->text();
    MainOptions->HEADER = ui->HeaderCB->isChecked();
    const int32_t unit = MainOptions->GetMeasureUnit();
    const QMargins& m = MainOptions->MARGINS;
    int32_t values[] = {m.left(), m.top(), m.right(), m.bottom()};
    const auto edits = marginEdits(*ui);
    for (size_t i = 0; i < edits.size(); ++i) {
        if (edits[i]->isModified())
            values[i] = MarginValue(edits[i]->text(), unit);
    }
    MainOptions->SetMargins(QMargins(values[0], values[1], values[2], values[3]));
}

// If FormClose throws a RangeError, runGuarded takes it and the dialog closes anyway; by then the
// header and footer are stored but the margins are not.
void TPageSetupDlg::done(int result)
{
    // Every way out stores what is shown, Cancel too.
    runGuarded(this, [this] { FormClose(); });
    QDialog::done(result);
}

}  // namespace selvanta
