/*
 * A modal editor for the analysis texts of one section in the current language. AnaTable, filtered
 * to that language and section, drives the key grid, the type and key lists and the text memo;
 * ValueTable follows with the scores of the row shown. attach hooks the data source's change
 * signals, which refill the controls through GetRecord in browse state, and the table's edit and
 * insert events; detach undoes them and runs from both done and the destructor. quiet_ hides
 * programmatic memo fills from MemoEdited, and memoTyped_ marks user typing that done stores
 * before closing.
 */
#include "interpretation/AnaEditDlg.h"

#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/LanguageText.h"
#include "interpretation/AnalysisTransfer.h"
#include "interpretation/HtmlTag.h"
#include "interpretation/HtmlText.h"
#include "model/TextIds.h"
#include "platform/CommandGuard.h"
#include "platform/DialogService.h"
#include "platform/StoredColor.h"
#include "storage/Data.h"
#include "storage/Globals.h"
#include "storage/Language.h"
#include "storage/Options.h"

#include "ui_AnaEditDlg.h"

#include <QHeaderView>
#include <QSignalBlocker>

namespace selvanta {

namespace {

// The language texts of the types 1 to 6.
constexpr int32_t typeTexts[] = {321, 322, 74, 324, 325, 323};

// The memo keeps lines with LF; the stored text has "<br>" where the
// conversions put CR LF.
QString memoText(const QPlainTextEdit* memo)
{
    // Example: "a\nb" becomes "a\r\nb" before LfToBr.
    return LfToBr(memo->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
}

int32_t language()
{
    return MainOptions->GetLanguage();
}

fb::DataField& field(const char* name)
{
    return Data->AnaTable.fieldByName(QLatin1String(name));
}

int32_t intField(const char* name)
{
    // A closed table reads 0 for every key, which selects no type and no key.
    return Data->AnaTable.active() ? field(name).asInteger() : 0;
}

QStringList markers()
{
    // Eight fixed markers, then each of the four patterns numbered 1 to 13 and 22: 8 + 4 × 14 = 64
    // entries.
    QStringList m = {"[|]", "[$N]", "[$F]", "[$B]", "[$C]", "[$S]", "[$D]", "[$T]"};
    for (const char* pattern : {"[$PS%1]", "[$HS%1]", "[?PS%1,1 text]", "[?HS%1,1 text]"}) {
        for (int i = 1; i <= 13; ++i)
            m << QString::fromLatin1(pattern).arg(i);
        m << QString::fromLatin1(pattern).arg(22);
    }
    return m;
}

// Selects entry k - 1 for key value k; a value outside the list selects
// nothing when keepOtherwise is false, else leaves the selection.
void selectKey(QComboBox* list, int32_t k, bool keepOtherwise)
{
    // Key 3 selects entry 2; key 0 selects index -1, nothing, even when keepOtherwise is true;
    // only a key past the list's count is governed by keepOtherwise.
    if (k >= 0 && k <= list->count())
        list->setCurrentIndex(k - 1);
    else if (!keepOtherwise)
        list->setCurrentIndex(-1);
}

void setHint(QWidget* w, int32_t shortText, int32_t longText)
{
    w->setToolTip(LanguageText(shortText));
    w->setStatusTip(LanguageText(longText));
}

}  // namespace

TAnaEditDlg::TAnaEditDlg(QWidget* AOwner, int32_t ASection)
    : QDialog(AOwner), SECTION(ASection), ui(std::make_unique<Ui::AnaEditDlg>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    SetDialogFrame(*this, DialogBorder::Single, true);

    // The score table is opened only when not open already, and the analysis table is filtered
    // before any grid is bound to it.
    if (!Data->ValueTable.active())
        Data->ValueTable.open();
    FilterAnalysisTable(Data->AnaTable, AnalysisFilter(language(), SECTION));

    ui->DBGrid2->setColumns({{QStringLiteral("INTELLECT")}, {QStringLiteral("ACT")}, {QStringLiteral("SENSIBILITY")},
                             {QStringLiteral("LOVE")}, {QStringLiteral("HEALTH")}, {QStringLiteral("SOCIAL")},
                             {QStringLiteral("JOB")}, {QStringLiteral("MONEY")}});
    ui->DBGrid2->setDataSource(&Data->ValueSource);
    ui->DBGrid2->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);  // all eight scores in view
    ui->DBGrid1->setColumns({{QStringLiteral("TYP")}, {QStringLiteral("PLANET1")}, {QStringLiteral("PLANET2")},
                             {QStringLiteral("ASPECT")}});
    ui->DBGrid1->setReadOnly(true);
    ui->DBGrid1->setDataSource(&Data->AnaSource);
    // The mask sets one bit for each navigator button numbered below Refresh.
    ui->DBNavigator1->setVisibleButtons((1u << fb::DbNavigator::Refresh) - 1);
    ui->DBNavigator1->setDataSource(&Data->AnaSource);
    ui->ComboBox1->addItems(markers());
    // No marker starts selected, so choosing any one fires activated.
    ui->ComboBox1->setCurrentIndex(-1);

    SetLanguage();
    for (int32_t t : typeTexts)
        ui->TypeCB->addItem(LanguageText(t));
    for (int32_t i = 1; i <= 12; ++i)
        ui->AspectCB->addItem(MainOptions->GetAspect(i).NAME);
    GetRecord();
    attach();

    const auto guard = [this](auto f) { return [this, f] { runGuarded(this, [this, f] { (this->*f)(); }); }; };
    connect(ui->TypeCB, &QComboBox::activated, this, guard(&TAnaEditDlg::TypeCBChange));
    for (QComboBox* list : {ui->Planet1CB, ui->Planet2CB, ui->AspectCB})
        connect(list, &QComboBox::activated, this, guard(&TAnaEditDlg::CrtlsChanged));
    connect(ui->ComboBox1, &QComboBox::activated, this, &TAnaEditDlg::ComboBox1Change);
    connect(ui->CutBtn, &QToolButton::clicked, ui->Edit, &QPlainTextEdit::cut);
    connect(ui->CopyBtn, &QToolButton::clicked, ui->Edit, &QPlainTextEdit::copy);
    connect(ui->PasteBtn, &QToolButton::clicked, ui->Edit, &QPlainTextEdit::paste);
    connect(ui->FontBtn, &QToolButton::clicked, this, guard(&TAnaEditDlg::FontBtnClick));
    connect(ui->BoldBtn, &QToolButton::clicked, this,
            [this] { WrapSelection(QStringLiteral("<b>"), QStringLiteral("</b>")); });
    connect(ui->ItalicBtn, &QToolButton::clicked, this,
            [this] { WrapSelection(QStringLiteral("<i>"), QStringLiteral("</i>")); });
    // The key grid stays read-only until double-clicked, or until an insert opens it.
    connect(ui->DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { ui->DBGrid1->setReadOnly(false); });
    connect(ui->AcceptBtn, &QPushButton::clicked, this, guard(&TAnaEditDlg::AcceptBtnClick));
    connect(ui->OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->Edit, &QPlainTextEdit::textChanged, this, [this] { runGuarded(this, [this] { MemoEdited(); }); });
}

TAnaEditDlg::~TAnaEditDlg()
{
    // Unhooks the table callbacks that capture this; attached_ keeps it from running twice after
    // done.
    detach();
}

void TAnaEditDlg::ShowModal(QWidget* owner, int32_t section)
{
    execAndFree(new TAnaEditDlg(owner, section));
}

void TAnaEditDlg::SetLanguage()
{
    setWindowTitle(LanguageText(TEXT_ANALYSIS_FILES));
    SetupDialogButtons(*this, 108, {173, 0, 45});
    ui->AcceptBtn->setText(LanguageText(TEXT_ACCEPT));
    setHint(ui->CutBtn, 46, 49);
    setHint(ui->CopyBtn, 47, 50);
    setHint(ui->PasteBtn, 48, 132);
    ui->FontBtn->setText(LanguageText(TEXT_FONT));
    setHint(ui->FontBtn, 192, 192);
    setHint(ui->BoldBtn, 212, 212);
    setHint(ui->ItalicBtn, 214, 214);
    if (LText)
        ui->DBNavigator1->setHints(LText->GetNavHints());
}

bool TAnaEditDlg::inserting() const
{
    return Data->AnaTable.state() == fb::DataSetState::Insert;
}

// ---- showing a row ----

void TAnaEditDlg::fillKeyList(QComboBox* list, int32_t typ, bool first)
{
    list->clear();
    QStringList names;
    const auto objects = [] { return MainOptions->PlanetNames(); };
    const auto houses = [] {
        QStringList n;
        // House names are the names of planets 13 to 24.
        for (int32_t i = 1; i <= 12; ++i)
            n << MainOptions->GetPlanet(12 + i).NAME;
        return n;
    };
    const auto signs = [] {
        QStringList n;
        for (int32_t i = 1; i <= 12; ++i)
            n << LanguageText(i);
        return n;
    };
    // Type 1: points then signs; 2: points then houses; 3: points in both; 4: houses then signs;
    // 5: signs in both; any other type leaves both lists empty.
    switch (typ) {
    case 1: names = first ? objects() : signs(); break;
    case 2: names = first ? objects() : houses(); break;
    case 3: names = objects(); break;
    case 4: names = first ? houses() : signs(); break;
    case 5: names = signs(); break;
    default: break;
    }
    list->addItems(names);
}

void TAnaEditDlg::GetRecord()
{
    const int32_t typ = intField("TYP");
    // Signals are blocked so setting the selections does not fire activated and locate another
    // row.
    const QSignalBlocker b1(ui->TypeCB), b2(ui->Planet1CB), b3(ui->Planet2CB), b4(ui->AspectCB);
    selectKey(ui->TypeCB, typ, true);
    fillKeyList(ui->Planet1CB, typ, true);
    selectKey(ui->Planet1CB, intField("PLANET1"), false);
    fillKeyList(ui->Planet2CB, typ, false);
    selectKey(ui->Planet2CB, intField("PLANET2"), false);
    // Only type 3 rows have an aspect; other types clear and disable its list.
    if (typ == 3) {
        selectKey(ui->AspectCB, intField("ASPECT"), true);
        ui->AspectCB->setEnabled(true);
    } else {
        ui->AspectCB->setCurrentIndex(-1);
        ui->AspectCB->setEnabled(false);
    }
    // quiet_ keeps setPlainText from reaching MemoEdited, which would start an edit of the row.
    quiet_ = true;
    // Stored "<br>" turns back into line breaks, and CR LF into the memo's LF.
    ui->Edit->setPlainText(Data->AnaTable.active() ? BrToLf(field("TEXT").asString()).replace(
                                                         QStringLiteral("\r\n"), QStringLiteral("\n"))
                                                   : QString());
    quiet_ = false;
    memoTyped_ = false;
    showValues(typ, intField("PLANET1"), intField("PLANET2"), intField("ASPECT"));
}

// The score grid goes to the scores of the row shown, when there are any.
void TAnaEditDlg::showValues(int32_t typ, int32_t p1, int32_t p2, int32_t asp)
{
    TIBTable2& values = Data->ValueTable;
    // Skipped when the section has no analysis rows.
    if (values.active() && !Data->AnaTable.isEmpty())
        values.locate(QStringLiteral("SECTION;TYP;PLANET1;PLANET2;ASPECT"), {SECTION, typ, p1, p2, asp});
}

void TAnaEditDlg::DataChange()
{
    // In edit or insert state the controls are left as the user set them.
    if (Data->AnaTable.state() == fb::DataSetState::Browse)
        GetRecord();
}

// ---- key lists ----

void TAnaEditDlg::CrtlsChanged()
{
    // During an insert the key lists describe the new row: a change posts it instead of moving to
    // another row.
    if (inserting()) {
        EditExit();
        return;
    }
    // An empty selection gives index -1 and so key 0; the aspect stays 0 for any type but 3.
    const int32_t typ = ui->TypeCB->currentIndex() + 1;
    const int32_t p1 = ui->Planet1CB->currentIndex() + 1;
    const int32_t p2 = ui->Planet2CB->currentIndex() + 1;
    int32_t asp = 0;
    if (typ == 3) {
        asp = ui->AspectCB->currentIndex() + 1;
        ui->AspectCB->setEnabled(true);
    }
    // Language and section are not in the key; the table is already filtered to them.
    Data->AnaTable.locate(QStringLiteral("TYP;PLANET1;PLANET2;ASPECT"), {typ, p1, p2, asp});
}

void TAnaEditDlg::TypeCBChange()
{
    // Cleared without signals, so the locate below searches for the new type with keys 0.
    for (QComboBox* list : {ui->Planet1CB, ui->Planet2CB, ui->AspectCB}) {
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(-1);
    }
    CrtlsChanged();
}

// ---- the text ----

void TAnaEditDlg::MemoEdited()
{
    if (quiet_)
        return;
    memoTyped_ = true;
    // Typing starts an edit of the row, so moving on stores the text.
    TIBTable2& table = Data->AnaTable;
    // Only a browsed, non-empty table goes into edit; an empty one or one already editing is left
    // as is.
    if (table.active() && table.state() == fb::DataSetState::Browse && !table.isEmpty())
        table.edit();
}

void TAnaEditDlg::updateRecord()
{
    TIBTable2& table = Data->AnaTable;
    // Writes the memo only after typing and only into a row being edited or inserted.
    if (memoTyped_ && (table.state() == fb::DataSetState::Edit || inserting()))
        field("TEXT").setValue(memoText(ui->Edit));
}

void TAnaEditDlg::EditExit()
{
    // Taken first: starting an insert on an empty section clears the memo.
    const QString text = memoText(ui->Edit);
    TIBTable2& table = Data->AnaTable;
    // An inserted row is already writable; any other row is put into edit first.
    if (!inserting())
        table.edit();
    field("TEXT").setValue(text);
    memoTyped_ = false;
    table.post();
}

void TAnaEditDlg::AcceptBtnClick()
{
    EditExit();
    Data->AnaTable.next();
    ui->Edit->setFocus();
}

void TAnaEditDlg::ComboBox1Change(int index)
{
    ui->Edit->insertPlainText(ui->ComboBox1->itemText(index));
    ui->Edit->setFocus();
}

void TAnaEditDlg::WrapSelection(const QString& open, const QString& close)
{
    QTextCursor c = ui->Edit->textCursor();
    // Nothing selected: nothing is wrapped.
    if (!c.hasSelection())
        return;
    c.insertText(open + c.selectedText() + close);
}

void TAnaEditDlg::FontBtnClick()
{
    const OptionFont options = MainOptions->GetFont();
    const auto chosen = DialogService::current().chooseFontAndColor(
        this, {QFont(options.name, options.size), QColor(Qt::black)});
    if (!chosen)
        return;
    // The options' font has no colour: the text windows show black.
    tHtmlTagFont tag({options.name, options.size, 0});
    tag.SetFont({chosen->font.family(), chosen->font.pointSize(), colorToStored(chosen->color)});
    QTextCursor c = ui->Edit->textCursor();
    tag.SetText(c.selectedText());
    const QString tagged = tag.GetText();
    // An empty result inserts nothing and leaves the selection as it was.
    if (!tagged.isEmpty())
        c.insertText(tagged);
}

// ---- the table's events ----

void TAnaEditDlg::AfterEdit()
{
    // Each edited row is stamped with the current language and this section, so it stays inside
    // the filter.
    field("LANGUAGE").setValue(language());
    field("SECTION").setValue(SECTION);
}

void TAnaEditDlg::BeforeInsert()
{
    VALUES = {intField("TYP"), intField("PLANET1"), intField("PLANET2"), intField("ASPECT")};
    // Proposes the key after the current row's: for type 3 the aspect grows by one, otherwise
    // PLANET2. Example: type 1 with planets 2 and 5 proposes type 1 with planets 2 and 6.
    if (VALUES[0] == 3)
        ++VALUES[3];
    else
        ++VALUES[2];
    Data->AnaTable.next();  // the new row follows the one it was proposed from
}

void TAnaEditDlg::AfterInsert()
{
    field("LANGUAGE").setValue(language());
    field("SECTION").setValue(SECTION);
    field("TYP").setValue(VALUES[0]);
    field("PLANET1").setValue(VALUES[1]);
    field("PLANET2").setValue(VALUES[2]);
    field("ASPECT").setValue(VALUES[3]);
    ui->DBGrid1->setReadOnly(false);
    ui->DBGrid1->setFocus();
    // Cleared quietly so the empty memo does not count as typing.
    quiet_ = true;
    ui->Edit->clear();
    quiet_ = false;
    memoTyped_ = false;
}

void TAnaEditDlg::attach()
{
    fb::DataSource& source = Data->AnaSource;
    for (auto signal : {&fb::DataSource::dataSetChanged, &fb::DataSource::scrolled, &fb::DataSource::recordChanged,
                        &fb::DataSource::stateChanged})
        dataChange_ << connect(&source, signal, this, [this] { DataChange(); });
    source.addEditor(this);
    TIBTable2& table = Data->AnaTable;
    // These hooks capture this, so detach must clear them before the dialog goes.
    table.setAfterEdit([this](fb::FbDataSet&) { AfterEdit(); });
    table.setBeforeInsert([this](fb::FbDataSet&) { BeforeInsert(); });
    table.setAfterInsert([this](fb::FbDataSet&) { AfterInsert(); });
    attached_ = true;
}

void TAnaEditDlg::detach()
{
    if (!attached_)
        return;
    for (const auto& c : dataChange_)
        disconnect(c);
    dataChange_.clear();
    Data->AnaSource.removeEditor(this);
    TIBTable2& table = Data->AnaTable;
    table.setAfterEdit({});
    table.setBeforeInsert({});
    table.setAfterInsert({});
    attached_ = false;
}

// ---- closing ----

void TAnaEditDlg::done(int result)
{
    const bool closed = runGuarded(this, [this, result] {
        TIBTable2& table = Data->AnaTable;
        TIBTable2& values = Data->ValueTable;
        if (result == QDialog::Accepted) {
            // Accepted: typed text is posted first, then both tables are brought back to browse
            // mode.
            if (memoTyped_ && table.active())
                EditExit();
            if (table.active())
                table.checkBrowseMode();
            if (values.active())
                values.checkBrowseMode();
        } else {
            // Rejected: pending edits of both tables are dropped, yet the commits below still run.
            table.cancel();
            values.cancel();
        }
        // Posted texts and scores become durable with the editor's close. The
        // settings transaction is shared with editors that may be open beside
        // this one (stars, chart objects): retaining keeps their tables open
        // and their unposted edits in place.
        Data->AnaTrans.commit();
        Data->SettingsTrans.commitRetaining();
    });
    if (!closed && result == QDialog::Accepted)
        return;  // a row the table refuses stays open for the user to mend
    // A rejected close detaches and closes whether or not the guarded body completed.
    detach();
    QDialog::done(result);
}

}  // namespace selvanta
