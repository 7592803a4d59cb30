/*
 * Dialog for editing the star catalogue: a grid and navigator on the shared star source, an edit
 * bound to VAL, and three object lists tied to PLUS1, PLUS2 and MINUS of the current row. Each row
 * change on the source calls ShowFormula to move the list selections. A double click in a list
 * writes that object's number back through ListClick. The type group and find edit hand off to the
 * catalogue helpers. Closing goes through finish, which commits the settings transaction on OK and
 * Cancel alike.
 */
#include "dialogs/StarFileDlg.h"

#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/LanguageText.h"
#include "dialogs/StarCatalogue.h"
#include "model/TextIds.h"
#include "platform/CommandGuard.h"
#include "platform/FieldBinder.h"
#include "storage/Data.h"
#include "storage/Globals.h"
#include "storage/Language.h"
#include "storage/Options.h"

#include "ui_StarFileDlg.h"

#include <QSignalBlocker>

namespace selvanta {

namespace {

constexpr int kFormulaObjects = 24;  // Sun .. the twelfth house cusp

TIBTable2& stars()
{
    return Data->StarTable;
}

}  // namespace

TStarFileDlg::TStarFileDlg(QWidget* AOwner, EditorUse Use) : QDialog(AOwner), ui(std::make_unique<Ui::StarFileDlg>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    // The table is opened if needed before the grid and navigator are bound to its source.
    if (!stars().active())
        stars().open();
    ui->setupUi(this);
    SetDialogFrame(*this, DialogBorder::Single, true);

    fb::DataSource* source = &Data->StarSource;
    ui->DBGrid1->setDataSource(source);
    ui->DBGrid1->setColumns(StarColumns());
    ui->DBNavigator1->setDataSource(source);
    ui->DBNavigator1->setVisibleButtons(0b111111111);  // first .. cancel
    ui->DBNavigator1->setConfirmDelete(true);
    valBinder_ = std::make_unique<fb::FieldBinder>(ui->DBEdit1, source, QStringLiteral("VAL"));

    QStringList objects;
    // List entry i stands for object i+1, so a stored 0 selects nothing in ShowFormula.
    for (int n = 1; n <= kFormulaObjects; ++n)
        objects << MainOptions->GetPlanet(n).NAME;
    const std::pair<QListWidget*, const char*> lists[] = {
        {ui->ListBox1, "PLUS1"}, {ui->ListBox2, "PLUS2"}, {ui->ListBox3, "MINUS"}};
    for (auto [list, column] : lists) {
        list->addItems(objects);
        // list and column are captured by value, so each list writes its own column; column points
        // at a string literal that outlives the connection.
        connect(list, &QListWidget::itemDoubleClicked, this, [this, list, column](QListWidgetItem* item) {
            runGuarded(this, [&] { ListClick(column, list->row(item)); });
        });
    }

    ui->TypeRG->setItems(StarTypeItems());
    ui->TypeRG->setItemIndex(0);
    // Item 0 is shown as selected, so the filter is cleared to match it.
    stars().SetFiltered(false);
    connect(ui->TypeRG, &RadioGroup::itemClicked, this,
            [this](int item) { runGuarded(this, [&] { TypeRGClick(item); }); });
    connect(ui->FindEd, &QLineEdit::textChanged, this,
            [this](const QString& t) { runGuarded(this, [&] { FindEdChange(t); }); });
    BindEditorButtons(*this, Use, [this] { OkBtnClick(); }, [this] { CancelBtnClick(); });

    SetLanguage();
    // Connected only after the lists are filled; the direct call brings the lists in line with the
    // row already current.
    source->connectCurrentRow(this, &TStarFileDlg::ShowFormula);
    ShowFormula();
    ui->FindEd->setFocus();
}

TStarFileDlg::~TStarFileDlg()
{
    // When Data is gone, the disconnect through it is skipped.
    if (Data)
        disconnect(&Data->StarSource, nullptr, this, nullptr);
    valBinder_.reset();  // before the edit it binds
}

void TStarFileDlg::SetLanguage()
{
    setWindowTitle(LanguageText(TEXT_FIXED_STARS_AND_EXTRA_POINTS));
    SetupDialogButtons(*this, 1085);
    if (LText)
        ui->DBNavigator1->setHints(LText->GetNavHints());
}

void TStarFileDlg::FindEdChange(const QString& text)
{
    FindStar(stars(), text);
}

void TStarFileDlg::TypeRGClick(int item)
{
    SetStarTypeFilter(stars(), item);
}

void TStarFileDlg::ShowFormula()
{
    const bool row = stars().active() && !stars().isEmpty();
    const std::pair<QListWidget*, const char*> lists[] = {
        {ui->ListBox1, "PLUS1"}, {ui->ListBox2, "PLUS2"}, {ui->ListBox3, "MINUS"}};
    for (auto [list, column] : lists) {
        // Blocking the list's signals keeps these selection changes from reaching its handlers.
        const QSignalBlocker quiet(list);
        const int n = row ? stars().fieldByName(QLatin1String(column)).asInteger() : 0;
        // 0 is no object; a number beyond the lists has no entry either.
        if (n >= 1 && n <= kFormulaObjects) {
            list->setCurrentRow(n - 1);
        } else {
            list->clearSelection();
            list->setCurrentRow(-1);
        }
    }
}

void TStarFileDlg::ListClick(const char* column, int index)
{
    if (index < 0 || stars().isEmpty())
        return;
    TIBTable2& t = stars();
    try {
        t.edit();
        // A double click on list row 2 stores 3, the 1-based number ShowFormula reads back.
        t.fieldByName(QLatin1String(column)).setValue(index + 1);
        t.post();
    } catch (...) {
        // On failure the edit is cancelled and the lists are reset to the row's stored values
        // before the error is passed on.
        if (t.active())
            t.cancel();
        ShowFormula();
        throw;
    }
}

void TStarFileDlg::OkBtnClick()
{
    finish(true);
}

void TStarFileDlg::CancelBtnClick()
{
    finish(false);
}

// The catalogue is a setting: what was posted stays, on Cancel too, and is
// committed with the settings transaction alone, so no atlas edit open
// elsewhere is committed or rolled back with it.
void TStarFileDlg::finish(bool post)
{
    TIBTable2& t = stars();
    if (post)
        PostPending(t);
    else if (t.active())
        t.cancel();
    Data->SettingsTrans.commitRetaining();
    post ? accept() : reject();
}

}  // namespace selvanta
