/*
 * Edits the atlas country table in a grid with bound edits, a navigator and two language
 * selectors. The combo box LanguageCB filters the table by language. The list LanguageDBLB shows
 * the current row's language and, when clicked, sets it. Both map list positions to codes through
 * kLanguageCodes. A row's language change is put in edit mode on click and posted when the list
 * loses focus, which the event filter catches.
 */
#include "dialogs/CountryDlg.h"

#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/LanguageText.h"
#include "model/TextIds.h"
#include "platform/CommandGuard.h"
#include "platform/FieldBinder.h"
#include "storage/Data.h"

#include "ui_CountryDlg.h"

#include <QSignalBlocker>

#include <algorithm>
#include <iterator>

namespace selvanta {

namespace {

// Returns the position of code in kLanguageCodes, or -1 when it is not there; for example, 33
// gives 2.
int indexOfCode(int32_t code)
{
    const auto* codes = std::begin(TCountryDlg::kLanguageCodes);
    const auto* it = std::find(codes, std::end(TCountryDlg::kLanguageCodes), code);
    return it == std::end(TCountryDlg::kLanguageCodes) ? -1 : static_cast<int>(it - codes);
}

}  // namespace

TCountryDlg::TCountryDlg(QWidget* AOwner, int32_t ALanguage, EditorUse Use)
    : QDialog(AOwner), ui(std::make_unique<Ui::CountryDlg>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Both tables are opened before the grid, the navigator and the binders attach to the country
    // source.
    for (TIBTable2* t : {&Data->CountryTable, &Data->StateTable})
        if (!t->active())
            t->open();
    ui->setupUi(this);
    SetDialogFrame(*this, DialogBorder::Single, true);

    ui->DBGrid1->setDataSource(&Data->CountrySource);
    ui->DBGrid1->setColumns({{QStringLiteral("COUNTRY"), 160}});
    ui->DBGrid1->setReadOnly(true);
    ui->DBNavigator1->setDataSource(&Data->CountrySource);
    // The low six bits select the navigator buttons named here.
    ui->DBNavigator1->setVisibleButtons(0b111111);  // first, prior, next, last, insert, delete
    for (auto [edit, field] : {std::pair{ui->CodeDBEd, "CODE"}, std::pair{ui->CountryDBEd, "COUNTRY"},
                               std::pair{ui->LangDBEd, "LANGUAGE"}})
        binders_.push_back(std::make_unique<fb::FieldBinder>(edit, &Data->CountrySource, QString::fromLatin1(field)));

    FLanguage = ALanguage;
    if (FLanguage != 0) {
        // The English names and those of the chosen language.
        Data->CountryTable.SetFilterText(QStringLiteral("Language=1 or Language=") + QString::number(FLanguage));
        Data->CountryTable.SetFiltered(true);
    }
    const int item = indexOfCode(FLanguage);
    {
        const QSignalBlocker quiet(ui->LanguageCB);
        // A language that is not among kLanguageCodes selects item 1, whose code is 1. The blocker
        // keeps this start-up selection from raising the box's signals.
        ui->LanguageCB->setCurrentIndex(item < 0 ? 1 : item);
    }

    connect(ui->FindEd, &QLineEdit::textEdited, this,
            [this](const QString& t) { runGuarded(this, [&] { FindEdChange(t); }); });
    connect(ui->AddBtn, &QPushButton::clicked, this, [this] { runGuarded(this, [this] { AddBtnClick(); }); });
    connect(ui->LanguageCB, &QComboBox::activated, this,
            [this](int i) { runGuarded(this, [&] { LanguageCBChange(i); }); });
    connect(ui->LanguageDBLB, &QListWidget::itemClicked, this,
            [this] { runGuarded(this, [this] { LanguageDBLBClick(); }); });
    ui->LanguageDBLB->installEventFilter(this);
    // ShowRowLanguage runs on every change of the current row, so the list follows the grid.
    Data->CountrySource.connectCurrentRow(this, &TCountryDlg::ShowRowLanguage);
    BindTableEditorButtons(*this, Use, Data->CountryTable);
    // SetLanguage runs after the buttons are bound, because SetupDialogButtons looks the buttons
    // up by object name.
    SetLanguage();
    ShowRowLanguage();
}

TCountryDlg::~TCountryDlg()
{
    binders_.clear();  // before the edits they bind
}

void TCountryDlg::SetLanguage()
{
    setWindowTitle(LanguageText(TEXT_COUNTRIES));
    SetupDialogButtons(*this, 1082);
    static const Caption captions[] = {{"AddBtn", 218}};
    SetCaptions(*this, captions);
}

void TCountryDlg::FindEdChange(const QString& text)
{
    // Moves the current row to the match of the typed text; the row stays where it was when
    // nothing matches.
    Data->CountryTable.LocateString(QStringLiteral("COUNTRY"), text);
}

void TCountryDlg::AddBtnClick()
{
    // The new row is left pending; the OK/Cancel handling of BindTableEditorButtons decides
    // whether it is posted.
    Data->CountryTable.append();
    ui->CodeDBEd->setFocus();
}

void TCountryDlg::LanguageCBChange(int index)
{
    // An index outside the combo box's items falls back to code 1. Code 0 (item 0) shows every
    // row, unfiltered.
    FLanguage = index >= 0 && index < static_cast<int>(std::size(kLanguageCodes)) ? kLanguageCodes[index] : 1;
    TIBTable2& t = Data->CountryTable;
    if (FLanguage == 0) {
        t.SetFiltered(false);
        return;
    }
    // The language-neutral names and those of the chosen language.
    t.SetFilterText(QStringLiteral("Language=0 or LANGUAGE=") + QString::number(FLanguage));
    t.SetFiltered(true);
}

// Choosing a name sets the row's language; leaving the list posts the row.
void TCountryDlg::LanguageDBLBClick()
{
    const int row = ui->LanguageDBLB->currentRow();
    TIBTable2& t = Data->CountryTable;
    if (row < 0 || !t.active() || t.isEmpty())
        return;
    // edit() puts the current row in edit mode; the value is posted later, when the list loses
    // focus (LanguageDBLBExit).
    t.edit();
    t.fieldByName(QStringLiteral("LANGUAGE")).setValue(kLanguageCodes[row]);
}

void TCountryDlg::LanguageDBLBExit()
{
    PostPending(Data->CountryTable);
}

void TCountryDlg::ShowRowLanguage()
{
    TIBTable2& t = Data->CountryTable;
    int item = -1;
    if (t.active() && !t.isEmpty())
        item = indexOfCode(t.fieldByName(QStringLiteral("LANGUAGE")).value().toInt());
    // The blocker keeps this selection from raising the list's signals.
    const QSignalBlocker quiet(ui->LanguageDBLB);
    ui->LanguageDBLB->setCurrentRow(item);
}

bool TCountryDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed, not consumed: the base filter's result lets the focus change go
    // on normally.
    if (watched == ui->LanguageDBLB && event->type() == QEvent::FocusOut)
        runGuarded(this, [this] { LanguageDBLBExit(); });
    return QDialog::eventFilter(watched, event);
}

}  // namespace selvanta
