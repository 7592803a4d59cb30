#include "dialogs/HelpEdit.h"

#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/LanguageText.h"
#include "model/TextIds.h"
#include "platform/CommandGuard.h"
#include "platform/DialogService.h"
#include "platform/FieldBinder.h"
#include "storage/Data.h"
#include "storage/Globals.h"
#include "storage/Language.h"
#include "storage/Options.h"

#include "ui_HelpEdit.h"

#include <QHeaderView>


namespace selvanta {

THelpEdit::THelpEdit(QWidget* AOwner) : QDialog(AOwner), ui(std::make_unique<Ui::HelpEdit>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    SetDialogFrame(*this, DialogBorder::Single, true);

    TIBTable2& table = Data->HelpTable;
    table.close();
    table.SetFilterText(QStringLiteral("Language=") + QString::number(MainOptions->GetLanguage()));
    table.SetFiltered(true);
    table.open();

    ui->DBGrid1->setDataSource(&Data->HelpSource);
    ui->DBGrid1->horizontalHeader()->setStretchLastSection(true);  // the page text
    ui->DBNavigator1->setDataSource(&Data->HelpSource);
    memo_ = std::make_unique<fb::FieldBinder>(ui->DBMemo1, &Data->HelpSource, QStringLiteral("TEXT"));
    connect(ui->OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    SetLanguage();
    ui->DBMemo1->setFocus();
}

THelpEdit::~THelpEdit()
{
    memo_.reset();  // before the widgets it binds
}

void THelpEdit::ShowModal(QWidget* owner)
{
    execAndFree(new THelpEdit(owner));
}

void THelpEdit::SetLanguage()
{
    setWindowTitle(LanguageText(TEXT_ANALYSIS_FILES));
    // The editor has no help context of its own: Help shows page 0.
    SetupDialogButtons(*this, 0);
    if (LText)
        ui->DBNavigator1->setHints(LText->GetNavHints());
}

void THelpEdit::done(int result)
{
    if (!closed_ && !runGuarded(this, [this] { FormClose(); }))
        return;  // the commit failed: the editor stays open with the user's work
    QDialog::done(result);
}

void THelpEdit::FormClose()
{
    // What the memo still holds is posted, not lost with the table.
    memo_->updateRecord();
    Data->HelpTable.checkBrowseMode();
    Data->HelpTrans.commit();
    Data->HelpTable.close();
    closed_ = true;
}

}  // namespace selvanta
