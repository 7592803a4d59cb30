/*
 * Lists the interpretation sections of the options' language and routes the dialog's commands to
 * the section held in SECTION. The constructor filters the analysis table to the language, fills
 * the section list from the sections' title rows, builds one radio button per module and restores
 * that module's stored section. Clicking a row stores it back for the checked module. Edit and Raw
 * edit open their editors on SECTION. Import and export filter the table to that section and lift
 * the filter afterwards, and closing commits the analysis transaction before the dialog may go.
 */
#include "interpretation/AnalyseDlg.h"

#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/LanguageText.h"
#include "interpretation/AnaEditDlg.h"
#include "interpretation/AnalysisTable.h"
#include "interpretation/AnalysisTextFile.h"
#include "interpretation/AnalysisTransfer.h"
#include "interpretation/HtmlText.h"
#include "model/TextIds.h"
#include "platform/BusyCursor.h"
#include "platform/CommandGuard.h"
#include "platform/DialogService.h"
#include "platform/MessageService.h"
#include "platform/WholeFile.h"
#include "storage/Data.h"
#include "storage/Globals.h"
#include "storage/Options.h"

#include "ui_AnalyseDlg.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalBlocker>

namespace selvanta {

namespace {

// The language texts of the analysis modules, in module order.
constexpr int32_t moduleTexts[TAnalyseDlg::ModuleCount] = {90, 75, 76, 78, 77, 80, 81, 83, 84, 82, 96, 85};

int32_t language()
{
    return MainOptions->GetLanguage();
}

// Runs a handler through the guard (errors are shown, the dialog stays).
template <class F>
auto guarded(QWidget* w, F f)
{
    // The returned lambda copies the widget pointer and the handler, so each connection holds its
    // own handler.
    return [w, f] { runGuarded(w, f); };
}

}  // namespace

TAnalyseDlg::TAnalyseDlg(QWidget* AOwner) : QDialog(AOwner), ui(std::make_unique<Ui::AnalyseDlg>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    auto* menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* file = menuBar->addMenu(QStringLiteral("File"));
    // SetLanguage finds this menu through findChild by this object name, so renaming it stops the
    // menu from being retitled.
    file->setObjectName(QStringLiteral("File1"));
    file->addActions({ui->Import1, ui->Export1, ui->Edit1});
    layout()->setMenuBar(menuBar);
    SetDialogFrame(*this, DialogBorder::Single, true);

    // The list is filled before the module buttons exist, so FillSectionLB skips its selection
    // step here because modules_ is still null. The stored section is selected only once the
    // buttons are made and the first one is checked.
    FilterAnalysisTable(Data->AnaTable, AnalysisFilter(language()));
    FillSectionLB();
    modules_ = new QButtonGroup(this);
    for (int i = 0; i < ModuleCount; ++i) {
        auto* b = new QRadioButton(ui->ModuleRG);
        b->setObjectName(QStringLiteral("ModuleRG%1").arg(i));
        ui->ModuleRG->layout()->addWidget(b);
        // The button id is the module index, the same index that moduleTexts and the options'
        // per-module section use.
        modules_->addButton(b, i);
    }
    // module() reads the checked id, so a button must be checked before selectStoredSection runs;
    // otherwise it returns at once.
    modules_->button(0)->setChecked(true);
    selectStoredSection();
    SetLanguage();

    connect(modules_, &QButtonGroup::idClicked, this, guarded(this, [this] { ModuleRGClick(); }));
    connect(ui->SectionLB, &QListWidget::currentRowChanged, this,
            [this](int row) { runGuarded(this, [this, row] { SectionLBClick(row); }); });
    connect(ui->OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->EditBtn, &QPushButton::clicked, this, guarded(this, [this] { Edit1Click(); }));
    connect(ui->Edit1, &QAction::triggered, this, guarded(this, [this] { Edit1Click(); }));
    connect(ui->Edit2btn, &QPushButton::clicked, this, guarded(this, [this] { Edit2btnClick(); }));
    connect(ui->Import1, &QAction::triggered, this, guarded(this, [this] { Import1Click(); }));
    connect(ui->Export1, &QAction::triggered, this, guarded(this, [this] { Export1Click(); }));
}

TAnalyseDlg::~TAnalyseDlg() = default;

void TAnalyseDlg::ShowModal(QWidget* owner)
{
    execAndFree(new TAnalyseDlg(owner));
}

void TAnalyseDlg::SetLanguage()
{
    setWindowTitle(LanguageText(TEXT_ANALYSIS_FILES));
    SetupDialogButtons(*this, 107);
    ui->ModuleRG->setTitle(LanguageText(TEXT_MODULE));
    for (int i = 0; i < ModuleCount; ++i)
        modules_->button(i)->setText(LanguageText(moduleTexts[i]));
    ui->EditBtn->setText(LanguageText(TEXT_EDIT));
    ui->Edit2btn->setText(LanguageText(TEXT_RAW_EDIT));
    findChild<QMenu*>(QStringLiteral("File1"))->setTitle(LanguageText(TEXT_FILE));
    ui->Import1->setText(LanguageText(TEXT_IMPORT));
    ui->Export1->setText(LanguageText(TEXT_EXPORT_TO_FILE));
    ui->Edit1->setText(LanguageText(TEXT_EDIT));
}

QString TAnalyseDlg::SectionName(int32_t n)
{
    TIBTable2& table = Data->AnaTable;
    if (!table.active())
        table.open();
    // A section's title row is its row with TYP 0 in the options' language; without that row the
    // section counts as absent.
    if (!table.locate(QStringLiteral("LANGUAGE;SECTION;TYP"), {language(), n, 0}))
        return {};
    QString name = HtmlToText(BrToLf(table.fieldByName(QStringLiteral("TEXT")).asString()));
    while (!name.isEmpty() && name.back().unicode() < 32)
        name.chop(2);
    name = name.left(40);
    // Only the text before the first carriage return is kept, after the cut to 40 characters; for
    // example "Love\rWork" gives "Love".
    name = name.left(name.indexOf(QLatin1Char('\r')));  // -1: all of it
    // A found title row never yields an empty name, so a blank title still keeps its section in
    // the list and does not stop FillSectionLB's loop.
    return name.isEmpty() ? QStringLiteral("Put name in 0.0.0") : name;
}

void TAnalyseDlg::FillSectionLB()
{
    // Blocking signals keeps clear and addItem from reaching SectionLBClick, which would overwrite
    // the stored section.
    const QSignalBlocker quiet(ui->SectionLB);
    ui->SectionLB->clear();
    // Sections are read from 0 upward until the first number without a title row, so sections
    // after a gap are not listed.
    for (int32_t n = 0;; ++n) {
        const QString name = SectionName(n);
        if (name.isEmpty())
            break;
        ui->SectionLB->addItem(name);
    }
    // The row of "<>" equals the number of named sections, so choosing it makes SECTION the first
    // unnamed number, where new texts can be edited or imported.
    ui->SectionLB->addItem(QStringLiteral("<>"));
    if (modules_)
        selectStoredSection();
}

int TAnalyseDlg::module() const
{
    // -1 while the button group is not yet built or no button is checked.
    return modules_ ? modules_->checkedId() : -1;
}

// A stored section beyond the list selects nothing; the commands then act on
// the stored number, so a section the list cannot reach can still be edited.
void TAnalyseDlg::selectStoredSection()
{
    if (module() < 0)
        return;
    // Example: the stored section is 7 while the list holds four names and "<>", five rows in all;
    // no row is selected and SECTION stays 7.
    SECTION = MainOptions->GetAnalysisSection(module());
    const QSignalBlocker quiet(ui->SectionLB);
    // The blocker keeps setCurrentRow from triggering SectionLBClick and writing the section back.
    ui->SectionLB->setCurrentRow(SECTION >= 0 && SECTION < ui->SectionLB->count() ? SECTION : -1);
}

void TAnalyseDlg::ModuleRGClick()
{
    selectStoredSection();
}

void TAnalyseDlg::SectionLBClick(int row)
{
    // Row -1 arrives when the list loses its selection; SECTION and the stored section are then
    // left as they are.
    if (row < 0 || module() < 0)
        return;
    SECTION = row;
    MainOptions->SetAnalysisSection(module(), SECTION);
}

void TAnalyseDlg::Edit1Click()
{
    // The editor gets this dialog's parent as its owner and SECTION as its section.
    TAnaEditDlg::ShowModal(parentWidget(), SECTION);
}

void TAnalyseDlg::Edit2btnClick()
{
    TAnalysisTable::ShowModal(parentWidget(), SECTION);
}

void TAnalyseDlg::Import1Click()
{
    // Confirmation is asked only when the section already has a title row; an empty section is
    // imported into without asking.
    if (!SectionName(SECTION).isEmpty() &&
        MessageService::current().ask(this, LanguageText(TEXT_CONFIRM), LanguageText(TEXT_IMPORT_REPLACES_TEXTS), MsgIcon::Question,
                                      mbOK | mbCancel) != mbOK)
        return;
    const auto fileName = DialogService::current().openFileName(
        this, QString(), QStringLiteral("Text & Selvanta (*.txt *.a*)"));
    // A cancelled file dialog gives no name, and the import ends with nothing changed.
    if (!fileName)
        return;
    QStringList skipped;
    qsizetype stored = 0;
    {
        // The busy cursor lasts only for this block, so it is gone before the report box appears.
        const BusyCursor busy;
        // A file the import refuses is refused before the table is touched.
        const std::vector<AnalysisRecord> records = ReadAnalysisFile(readWholeFile(*fileName), *fileName);
        TIBTable2& table = Data->AnaTable;
        FilterAnalysisTable(table, AnalysisFilter(language(), SECTION));
        skipped = ImportAnalysisSection(table, language(), SECTION, records);
        // Example: 120 records read with 3 skipped are reported as 117 stored.
        stored = qsizetype(records.size()) - skipped.size();
        // The box below says "stored": the rows must survive a crash while
        // it is up, as a saved chart does. Retaining keeps the table open.
        Data->AnaTrans.commitRetaining();
        // Reopening and unfiltering the table lets FillSectionLB read every section's title,
        // including one the import just added or renamed.
        table.close();
        table.open();
        table.SetFiltered(false);
        FillSectionLB();
    }
    // The report is shown as a warning whenever any record was skipped.
    showMessage(this, LanguageText(TEXT_ANALYSIS_FILES), ImportReport(*fileName, stored, skipped),
                skipped.isEmpty() ? MsgIcon::Information : MsgIcon::Warning);
}

void TAnalyseDlg::Export1Click()
{
    auto fileName = DialogService::current().saveFileName(this, QString(), QStringLiteral("Text Format (*.txt)"));
    if (!fileName)
        return;
    // A name without a suffix gets ".txt": "notes" becomes "notes.txt", while "notes.bak" is kept
    // as typed.
    if (QFileInfo(*fileName).suffix().isEmpty())
        *fileName += QStringLiteral(".txt");
    TIBTable2& table = Data->AnaTable;
    FilterAnalysisTable(table, AnalysisFilter(language(), SECTION));
    ExportAnalysisSection(table, *fileName);
    // The filter is lifted after writing, so later lookups see every section again.
    table.SetFiltered(false);
}

void TAnalyseDlg::done(int result)
{
    // Imports and editor posts become durable now, and the table is left
    // without this dialog's filter for the text windows' next lookup.
    const bool stored = runGuarded(this, [] {
        TIBTable2& table = Data->AnaTable;
        if (table.active())
            table.checkBrowseMode();
        Data->AnaTrans.commit();
        table.SetFiltered(false);
    });
    // When the commit or any step before it fails, done returns without closing, so the dialog
    // stays open and can be closed again.
    if (!stored)
        return;
    QDialog::done(result);
}

}  // namespace selvanta
