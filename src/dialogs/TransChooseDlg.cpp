/*
 * Lists the transits of a collection, one line per transit in collection order, and turns the
 * selected line into an index in the caller's parameters when OK closes the dialog.
 */
#include "dialogs/TransChooseDlg.h"

#include "calc/TransitRec.h"
#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/LanguageText.h"
#include "model/Chart.h"
#include "model/DateFunctions.h"
#include "model/Parms.h"
#include "model/Planet.h"
#include "model/TextIds.h"
#include "storage/Globals.h"
#include "storage/Options.h"

#include "ui_TransChooseDlg.h"

namespace selvanta {

TTransChooseDlg::TTransChooseDlg(QWidget* AOwner, const tChart& Chart, const tTransitsCollection& Trans,
                                 tTransitParms& AParms)
    : QDialog(AOwner), PARMS(AParms), ui(std::make_unique<Ui::TransChooseDlg>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    SetDialogFrame(*this, DialogBorder::Single, true);
    setWindowTitle(LanguageText(TEXT_TRANSITS));
    SetupDialogButtons(*this, 511);
    connect(ui->OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->ListBox1, &QListWidget::itemDoubleClicked, ui->OkBtn, &QPushButton::click);
    const QString dash = QStringLiteral(" - ");
    for (const tTransitrec& t : Trans)
        ui->ListBox1->addItem(Chart.GetPlanetName(t.PLANET1) + dash + MainOptions->GetAspect((t.SORT + 1) / 2).NAME
                              + dash + Chart.GetPlanetName(t.PLANET2) + dash + DToC(t.DT) + dash + TToC(t.DT)
                              + QLatin1Char(' '));
}

TTransChooseDlg::~TTransChooseDlg() = default;

void TTransChooseDlg::done(int result)
{
    if (result == QDialog::Accepted) {
        const QList<QListWidgetItem*> chosen = ui->ListBox1->selectedItems();
        // Lines were added in collection order, so the row is also the transit's position in
        // Trans. With nothing selected, NUM becomes -1 and the close is turned into a rejection.
        PARMS.NUM = chosen.isEmpty() ? -1 : ui->ListBox1->row(chosen.first());
        if (PARMS.NUM < 0)
            result = QDialog::Rejected;
    }
    QDialog::done(result);
}

}  // namespace selvanta
