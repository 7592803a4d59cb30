#include "dialogs/LanguageDlg.h"

#include "dialogs/AtlasEditor.h"
#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/LanguageText.h"
#include "model/Formats.h"
#include "model/TextIds.h"
#include "platform/CommandGuard.h"
#include "storage/Data.h"
#include "storage/Globals.h"
#include "storage/Language.h"
#include "storage/Options.h"

#include "ui_LanguageDlg.h"

#include <QHeaderView>

namespace selvanta {

namespace {

const QString kNameKeys = QStringLiteral("LANGUAGE;TYP;NUM");

// The text takes what the grid has left beside the numbers: a column wider
// than the grid scrolled itself out of view on a click.
void showTextColumns(fb::DbGrid& grid)
{
    grid.setColumns({{QStringLiteral("TYP"), 34}, {QStringLiteral("NUM"), 40}, {QStringLiteral("TEXT")}});
    grid.horizontalHeader()->setStretchLastSection(true);
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

}  // namespace

TLanguageDlg::TLanguageDlg(QWidget* AOwner) : QDialog(AOwner), ui(std::make_unique<Ui::LanguageDlg>())
{
    ui->setupUi(this);
    SetDialogFrame(*this, DialogBorder::Single, true);
    for (TIBTable2* t : {&Data->LangTable, &Data->LangEnTable})
        if (!t->active())
            t->open();
    showTextColumns(*ui->DBGrid1);
    ui->DBGrid1->setDataSource(&Data->LangEnSource);
    ui->DBGrid1->setReadOnly(true);
    showTextColumns(*ui->DBGrid2);
    ui->DBGrid2->setDataSource(&Data->LangSource);

    connect(ui->LanguageNamesLB, &QListWidget::itemClicked, this,
            [this] { runGuarded(this, [this] { LanguageNamesLBClick(); }); });
    connect(ui->DBGrid1, &QAbstractItemView::clicked, this,
            [this] { runGuarded(this, [this] { DBGrid1CellClick(); }); });
    connect(ui->OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    SetLanguage();
    ui->LanguageNamesLB->setFocus();
}

TLanguageDlg::~TLanguageDlg() = default;

void TLanguageDlg::SetLanguage()
{
    setWindowTitle(LanguageText(TEXT_LANGUAGE_AND_NATIONAL));
    SetupDialogButtons(*this, 620);
    static const Caption captions[] = {{"DateLB", 255}, {"TimeLB", 256}, {"MeasureLB", 257}};
    SetCaptions(*this, captions);
}

void TLanguageDlg::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    runGuarded(this, [this] { FormShow(); });
}

void TLanguageDlg::FormShow()
{
    TPCOptions& o = *MainOptions;
    SetLanguage();
    ui->LanguageNamesLB->clear();
    ui->LanguageNamesLB->addItems(LText->GetLanguageNames());
    TIBTable2& t = Data->LangTable;
    // Only the options' language shows as chosen: a row the search left
    // behind would look chosen without being so.
    const bool named = t.locate(kNameKeys, {0, 0, o.GetLanguage()});
    const QString name = named ? t.fieldByName(QStringLiteral("TEXT")).asString() : QString();
    const QList<QListWidgetItem*> found = ui->LanguageNamesLB->findItems(name, Qt::MatchExactly);
    ui->LanguageNamesLB->setCurrentItem(found.isEmpty() ? nullptr : found.first());
    if (found.isEmpty())
        ui->LanguageNamesLB->clearSelection();
    // No format number of the items (after a reset there is none): the
    // formats dates and times are shown in, so that OK stores those, not -1.
    const Formats& inUse = o.FormatsInUse();
    const auto item = [](int number, const QComboBox& box, int shown) {
        return number >= 0 && number < box.count() ? number : shown;
    };
    ui->DateFormatCB->setCurrentIndex(
        item(o.GetDateFormat(), *ui->DateFormatCB, ui->DateFormatCB->findText(inUse.shortDateFormat)));
    const QChar sep = o.GetDateSep();
    ui->DateSepCB->setCurrentIndex(sep == QLatin1Char('/') ? 0 : sep == QLatin1Char('-') ? 1 : 2);
    ui->TimeFormatCB->setCurrentIndex(
        item(o.GetTimeFormat(), *ui->TimeFormatCB, inUse.shortTimeFormat == QLatin1String("hh:nn") ? 0 : 1));
    // A number outside the items leaves a box without a selection.
    ui->MeasureCB->setCurrentIndex(o.GetMeasureUnit() < ui->MeasureCB->count() ? o.GetMeasureUnit() : -1);
}

void TLanguageDlg::LanguageNamesLBClick()
{
    QListWidgetItem* item = ui->LanguageNamesLB->currentItem();
    if (!item || !item->isSelected())
        return;
    TIBTable2& t = Data->LangTable;
    t.locate(QStringLiteral("LANGUAGE;TYP;TEXT"), {0, 0, item->text()});
    if (t.isEmpty())
        return;
    const int32_t language = t.fieldByName(QStringLiteral("NUM")).asInteger();
    MainOptions->SetLanguage(language);
    LText->SetLanguage(language);
    SetLanguage();
}

void TLanguageDlg::DBGrid1CellClick()
{
    TIBTable2& en = Data->LangEnTable;
    if (!en.active() || en.isEmpty())
        return;
    Data->LangTable.locate(QStringLiteral("TYP;NUM"), {en.fieldByName(QStringLiteral("TYP")).value(),
                                                      en.fieldByName(QStringLiteral("NUM")).value()});
}

void TLanguageDlg::done(int result)
{
    // A text typed into the grid is kept however the dialog is left, and
    // committed, as the other editors keep theirs. A text the field refused
    // (that was said once) keeps the dialog open with the text in its cell.
    if (!ui->DBGrid2->commitEdit())
        return;
    if (!runGuarded(this, [] {
            PostPending(Data->LangTable);
            Data->LangTrans.commitRetaining();
        }))
        return;  // a refused post keeps the dialog open with the text
    if (result == QDialog::Accepted)
        runGuarded(this, [this] {
            TPCOptions& o = *MainOptions;
            // OK takes the language shown as chosen, clicked or not: after a
            // reset none is set, and the one shown must not just look chosen.
            if (const QListWidgetItem* item = ui->LanguageNamesLB->currentItem(); item && item->isSelected()) {
                TIBTable2& t = Data->LangTable;
                if (t.locate(QStringLiteral("LANGUAGE;TYP;TEXT"), {0, 0, item->text()})
                    && (!o.LanguageSet() || t.fieldByName(QStringLiteral("NUM")).asInteger() != o.GetLanguage()))
                    LanguageNamesLBClick();
            }
            o.SetDateFormat(ui->DateFormatCB->currentIndex());
            const int sep = ui->DateSepCB->currentIndex();
            o.SetDateSep(sep == 0 ? QLatin1Char('/') : sep == 1 ? QLatin1Char('-') : QLatin1Char('.'));
            o.SetTimeFormat(ui->TimeFormatCB->currentIndex());
            o.FMEASUREUNIT = ui->MeasureCB->currentIndex();
            o.WriteIniFile();
        });
    QDialog::done(result);
}

}  // namespace selvanta
