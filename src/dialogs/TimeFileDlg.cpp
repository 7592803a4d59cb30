/*
 * Edits the two time-zone tables inside one atlas transaction. The constructor opens both tables
 * and binds a grid and a navigator to each. It also watches the application's focus, so leaving
 * the TIME1 grid refilters TIME2 on that row's TAB. Every close goes through done, which runs
 * FormClose once to post or cancel each open table and end the transaction. closed_ records that
 * this has happened.
 */
#include "dialogs/TimeFileDlg.h"

#include "dialogs/AtlasEditor.h"
#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/LanguageText.h"
#include "model/TextIds.h"
#include "platform/CommandGuard.h"
#include "storage/Data.h"
#include "storage/Globals.h"
#include "storage/Language.h"

#include "ui_TimeFileDlg.h"

#include <QApplication>

namespace selvanta {

TTimeFileDlg::TTimeFileDlg(QWidget* AOwner) : QDialog(AOwner), ui(std::make_unique<Ui::TimeFileDlg>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    SetDialogFrame(*this, DialogBorder::Single, true);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // The tables are opened before the grids get their sources; a table that is already open keeps
    // its state.
    for (TIBTable2* t : {&Data->Time1Table, &Data->Time2Table})
        if (!t->active())
            t->open();
    ui->Time1DBGrid->setDataSource(&Data->Time1Source);
    ui->Time1DBGrid->setColumns({{QStringLiteral("COUNTRY"), 60}, {QStringLiteral("STATE"), 90},
                                 {QStringLiteral("DT"), 90}, {QStringLiteral("ADJUST"), 80},
                                 {QStringLiteral("TAB"), 50}});
    ui->Time1DBNavigator->setDataSource(&Data->Time1Source);
    ui->Time2DBGrid->setDataSource(&Data->Time2Source);
    ui->Time2DBGrid->setColumns({{QStringLiteral("TAB"), 50}, {QStringLiteral("DT"), 90}, {QStringLiteral("TM")},
                                 {QStringLiteral("ADJUST"), 80}, {QStringLiteral("ASK"), 80}});
    ui->Time2DBNavigator->setDataSource(&Data->Time2Source);
    connect(ui->OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Focus moving between cells inside the TIME1 grid counts as staying in it, so only a move
        // out of the grid refilters.
        auto inGrid = [this](QWidget* w) { return w && (w == ui->Time1DBGrid || ui->Time1DBGrid->isAncestorOf(w)); };
        if (inGrid(old) && !inGrid(now))
            runGuarded(this, [this] { Time1DBGridExit(); });
    });
    SetLanguage();
    ui->Time1DBGrid->setFocus();
}

TTimeFileDlg::~TTimeFileDlg()
{
    // The focus leaves the grids while the widgets go: the handler must not see it.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void TTimeFileDlg::SetLanguage()
{
    setWindowTitle(LanguageText(TEXT_TIME_FILES));
    SetupDialogButtons(*this, 1083);
    if (LText) {
        ui->Time1DBNavigator->setHints(LText->GetNavHints());
        ui->Time2DBNavigator->setHints(LText->GetNavHints());
    }
}

// The changeovers of the table in force in the TIME1 row just left.
void TTimeFileDlg::Time1DBGridExit()
{
    TIBTable2& time1 = Data->Time1Table;
    TIBTable2& time2 = Data->Time2Table;
    // Nothing is refiltered without an open, non-empty TIME1 to read from or an open TIME2 to
    // filter.
    if (!time1.active() || time1.isEmpty() || !time2.active())
        return;
    // With TAB 7 in the current TIME1 row, TIME2 gets the filter TAB=7.
    time2.SetFilterText(QStringLiteral("TAB=") + QString::number(time1.fieldByName(QStringLiteral("TAB")).asInteger()));
    time2.SetFiltered(true);
}

void TTimeFileDlg::done(int result)
{
    // closed_ keeps the transaction from being ended twice if done is reached again after a
    // FormClose that succeeded.
    if (!closed_ && !runGuarded(this, [&] { FormClose(result == QDialog::Accepted); }))
        return;  // the commit failed: the editor stays open with the user's work
    QDialog::done(result);
}

// OK posts what the grids still hold and commits; anything else rolls back.
void TTimeFileDlg::FormClose(bool Commit)
{
    for (TIBTable2* t : {&Data->Time1Table, &Data->Time2Table}) {
        if (!t->active())
            continue;
        // Posting pending edits before the commit keeps the rows still being typed; a rollback
        // cancels them first.
        if (Commit)
            PostPending(*t);
        else
            t->cancel();
    }
    Data->EndAtlasTransaction(Commit);
    // This is set only after the transaction ended without throwing, so a failed commit leaves
    // done free to try again.
    closed_ = true;
}

}  // namespace selvanta
