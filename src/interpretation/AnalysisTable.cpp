/*
 * A modal dialog that lists the interpretation rows of one section, filtered by the current
 * language, in a grid with a navigator and a memo for the TEXT field. All three share the data
 * module's source. Closing goes through done, which runs FormClose under a guard. FormClose saves
 * any pending edit, commits the transaction and closes the table.
 */
#include "interpretation/AnalysisTable.h"

#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/LanguageText.h"
#include "interpretation/AnalysisTransfer.h"
#include "model/TextIds.h"
#include "platform/CommandGuard.h"
#include "platform/DialogService.h"
#include "platform/FieldBinder.h"
#include "storage/Data.h"
#include "storage/Globals.h"
#include "storage/Language.h"
#include "storage/Options.h"

#include "ui_AnalysisTable.h"

namespace selvanta {

TAnalysisTable::TAnalysisTable(QWidget* AOwner, int32_t ASection)
    : QDialog(AOwner), SECTION(ASection), ui(std::make_unique<Ui::AnalysisTable>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    SetDialogFrame(*this, DialogBorder::Single, true);

    if (!Data->ValueTable.active())
        Data->ValueTable.open();
    FilterAnalysisTable(Data->AnaTable, AnalysisFilter(MainOptions->GetLanguage(), SECTION));

    ui->DBGrid1->setDataSource(&Data->AnaSource);
    ui->DBNavigator1->setDataSource(&Data->AnaSource);
    memo_ = std::make_unique<fb::FieldBinder>(ui->DBMemo1, &Data->AnaSource, QStringLiteral("TEXT"));
    connect(ui->OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    SetLanguage();
}

TAnalysisTable::~TAnalysisTable()
{
    memo_.reset();  // before the widgets it binds
}

void TAnalysisTable::ShowModal(QWidget* owner, int32_t section)
{
    execAndFree(new TAnalysisTable(owner, section));
}

void TAnalysisTable::SetLanguage()
{
    setWindowTitle(LanguageText(TEXT_ANALYSIS_FILES));
    SetupDialogButtons(*this, 108);
    if (LText)
        ui->DBNavigator1->setHints(LText->GetNavHints());
}

void TAnalysisTable::done(int result)
{
    // When FormClose fails, closed_ is still false, so the next attempt to close tries it again.
    if (!closed_ && !runGuarded(this, [this] { FormClose(); }))
        return;  // a row the table refuses stays in edit, with the editor open
    QDialog::done(result);
}

void TAnalysisTable::FormClose()
{
    TIBTable2& table = Data->AnaTable;
    if (table.active()) {
        // The memo's text must reach the record before checkBrowseMode posts it; otherwise an edit
        // still in the memo would not be committed.
        memo_->updateRecord();
        table.checkBrowseMode();
    }
    // The commit happens after the post, so the saved row is part of the transaction.
    Data->AnaTrans.commit();
    table.close();
    closed_ = true;
}

}  // namespace selvanta
