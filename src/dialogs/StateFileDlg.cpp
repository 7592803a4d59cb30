/*
 * Builds the state editor over the shared data module. The constructor opens the state and country
 * tables if needed, then points the grid, navigator, three field binders and the lookup list at
 * the state source. It also wires the search box and the Add button through runGuarded. Searching
 * moves the table's current row; adding appends a row and puts the caret in the code edit. The OK
 * and Cancel handling comes from BindTableEditorButtons.
 */
#include "dialogs/StateFileDlg.h"

#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/LanguageText.h"
#include "model/TextIds.h"
#include "platform/CommandGuard.h"
#include "platform/FieldBinder.h"
#include "storage/Data.h"
#include "storage/Globals.h"
#include "storage/Language.h"

#include "ui_StateFileDlg.h"

namespace selvanta {

TStateFileDlg::TStateFileDlg(QWidget* AOwner, EditorUse Use) : QDialog(AOwner), ui(std::make_unique<Ui::StateFileDlg>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Both tables must be open before any widget binds to their sources; a table that is already
    // open is left as it is, current row included.
    for (TIBTable2* t : {&Data->StateTable, &Data->CountryTable})
        if (!t->active())
            t->open();
    ui->setupUi(this);
    SetDialogFrame(*this, DialogBorder::Single, true);
    setWindowFlag(Qt::WindowStaysOnTopHint);

    ui->DBGrid1->setDataSource(&Data->StateSource);
    ui->DBGrid1->setColumns({{QStringLiteral("STATE"), 160}});
    // The grid only lists rows and moves between them; rows are edited through the bound edits
    // below.
    ui->DBGrid1->setReadOnly(true);
    ui->DBNavigator1->setDataSource(&Data->StateSource);
    ui->DBNavigator1->setVisibleButtons(0b111111);  // first, prior, next, last, insert, delete
    for (auto [edit, field] : {std::pair{ui->CodeDBEd, "CODE"}, std::pair{ui->CountryDBEd, "STATE"},
                               std::pair{ui->LanguageDBEd, "COUNTRY"}})
        binders_.push_back(std::make_unique<fb::FieldBinder>(edit, &Data->StateSource, QString::fromLatin1(field)));
    // The lookup list draws its choices from the country table and stores the pick in the state
    // row's COUNTRY field.
    ui->DBLookupListBox1->setListSource(&Data->CountrySource, QStringLiteral("CODE"), QStringLiteral("COUNTRY"));
    ui->DBLookupListBox1->setDataSource(&Data->StateSource, QStringLiteral("COUNTRY"));

    connect(ui->FindEd, &QLineEdit::textEdited, this,
            [this](const QString& t) { runGuarded(this, [&] { FindEdChange(t); }); });
    connect(ui->AddBtn, &QPushButton::clicked, this, [this] { runGuarded(this, [this] { AddBtnClick(); }); });
    BindTableEditorButtons(*this, Use, Data->StateTable);
    SetLanguage();
}

TStateFileDlg::~TStateFileDlg()
{
    binders_.clear();  // before the edits they bind
}

void TStateFileDlg::SetLanguage()
{
    setWindowTitle(LanguageText(TEXT_STATES));
    SetupDialogButtons(*this, 1084);
    static const Caption captions[] = {{"AddBtn", 218}};
    SetCaptions(*this, captions);
    if (LText)
        ui->DBNavigator1->setHints(LText->GetNavHints());
}

// Among the rows the table holds, by the beginning of the name in any case.
void TStateFileDlg::FindEdChange(const QString& text)
{
    // An empty box is skipped, so clearing the search leaves the current row where it was.
    if (!text.isEmpty())
        Data->StateTable.locate(QStringLiteral("STATE"), text, fb::LocateOptions{true, true});
}

void TStateFileDlg::AddBtnClick()
{
    Data->StateTable.append();
    // The focus goes to the code edit so the appended row can be typed in at once.
    ui->CodeDBEd->setFocus();
}

}  // namespace selvanta
