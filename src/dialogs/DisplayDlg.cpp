/*
 * Lets the user choose and order the sections of a display page in two lists: available sections
 * (ListBox1) and chosen ones (ListBox2). Items show a language text and carry their keyword as
 * data. Buttons and double-clicks move the selected item between the lists or one place up or down
 * in ListBox2. done writes the ListBox2 keywords, in their order, back to the display options.
 */
#include "dialogs/DisplayDlg.h"

#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/LanguageText.h"
#include "model/TextIds.h"
#include "platform/CommandGuard.h"
#include "storage/Globals.h"
#include "storage/Options.h"

#include "ui_DisplayDlg.h"

namespace selvanta {

namespace {

// Sections are stored by keyword but shown by name; the keyword rides along
// as the item's data. A keyword of no known section shows as it is.
constexpr int kFirstSectionName = 998;

void addSection(QListWidget& list, const QString& key)
{
    const qsizetype i = TDisplayDlg::Keywords().indexOf(key);
    // A keyword's position in Keywords() picks its text id; for example, "header" at position 1
    // shows text 998 + 1 = 999.
    auto* item = new QListWidgetItem(i < 0 ? key : LanguageText(kFirstSectionName + static_cast<int32_t>(i)));
    item->setData(Qt::UserRole, key);
    list.addItem(item);
}

QString keyOf(const QListWidgetItem& item)
{
    return item.data(Qt::UserRole).toString();
}

// Moves the selected item of from to the end of to; from keeps a selection
// at the same place (or the one before it), to selects its first item.
void moveSelected(QListWidget& from, QListWidget& to)
{
    const int i = from.currentRow();
    if (i != -1)
        to.addItem(from.takeItem(i));
    // Example: taking row 2 of three items leaves two, so row 1 is selected. With no current row
    // (i = -1), nothing moves and the selection stays -1.
    from.setCurrentRow(from.count() > i ? i : i - 1);
    to.setCurrentRow(0);
}

void swapWithNext(QListWidget& list, int i)
{
    // Taking item i and inserting it at i + 1 puts it after its old neighbour, which swaps the
    // two.
    list.insertItem(i + 1, list.takeItem(i));
}

}  // namespace

TDisplayDlg::TDisplayDlg(QWidget* AOwner, int32_t D)
    : QDialog(AOwner), DISPLAYTYPE(D), ui(std::make_unique<Ui::DisplayDlg>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    setFixedSize(size());
    SetDialogFrame(*this, DialogBorder::Single, true);
    SetLanguage();

    // This wraps a member handler in runGuarded so each signal connection below needs a single
    // line.
    const auto guarded = [this](void (TDisplayDlg::*handler)()) {
        return [this, handler] { runGuarded(this, [this, handler] { (this->*handler)(); }); };
    };
    connect(ui->AddBtn, &QPushButton::clicked, this, guarded(&TDisplayDlg::AddBtnClick));
    connect(ui->RemoveBtn, &QPushButton::clicked, this, guarded(&TDisplayDlg::RemoveBtnClick));
    connect(ui->UpButton, &QPushButton::clicked, this, guarded(&TDisplayDlg::UpButtonClick));
    connect(ui->DownButton, &QPushButton::clicked, this, guarded(&TDisplayDlg::DownButtonClick));
    connect(ui->ListBox1, &QListWidget::itemDoubleClicked, this, guarded(&TDisplayDlg::AddBtnClick));
    connect(ui->ListBox2, &QListWidget::itemDoubleClicked, this, guarded(&TDisplayDlg::RemoveBtnClick));
    connect(ui->OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    // A composite has no reading of its own: the texts are written for a
    // birth, not for a relationship.
    const QStringList chosen = MainOptions->GetDisplayContent(static_cast<TOptionDisplayType>(DISPLAYTYPE));
    // Available sections are every known keyword not already chosen, minus "analysis" for the
    // midpoints display type.
    for (const QString& key : Keywords())
        if ((DISPLAYTYPE != DTMIDPOINTS || key != QLatin1String("analysis")) && !chosen.contains(key))
            addSection(*ui->ListBox1, key);
    for (const QString& key : chosen)
        addSection(*ui->ListBox2, key);
    ui->ListBox1->setCurrentRow(0);
    ui->ListBox2->setCurrentRow(0);
    ui->AddBtn->setFocus();
}

TDisplayDlg::~TDisplayDlg() = default;

const QStringList& TDisplayDlg::Keywords()
{
    static const QStringList keys = QStringLiteral(
        "name,header,table,list,planets,planetsext,planethouse,aspects,signtypes,values,numero,chinese,analysis")
                                        .split(QLatin1Char(','));
    return keys;
}

void TDisplayDlg::SetLanguage()
{
    setWindowTitle(LanguageText(TEXT_SECTIONS_OF_THE_PAGE));
    ui->OKBtn->setText(LanguageText(TEXT_OK));
    // The OK button is named OKBtn, which SetupDialogButtons does not find under "OkBtn". Its text
    // is therefore set on the line above, and ok is 0 here.
    SetupDialogButtons(*this, 131, ButtonTexts{0, 223, 45});
}

void TDisplayDlg::AddBtnClick()
{
    moveSelected(*ui->ListBox1, *ui->ListBox2);
}

void TDisplayDlg::RemoveBtnClick()
{
    moveSelected(*ui->ListBox2, *ui->ListBox1);
}

void TDisplayDlg::UpButtonClick()
{
    const int i = ui->ListBox2->currentRow();
    if (i > 0) {
        // Swapping rows i - 1 and i moves the current item up one place.
        swapWithNext(*ui->ListBox2, i - 1);
        ui->ListBox2->setCurrentRow(i - 1);
    }
}

void TDisplayDlg::DownButtonClick()
{
    const int i = ui->ListBox2->currentRow();
    if (i != -1 && i < ui->ListBox2->count() - 1) {
        swapWithNext(*ui->ListBox2, i);
        ui->ListBox2->setCurrentRow(i + 1);
    }
}

void TDisplayDlg::done(int r)
{
    QStringList chosen;
    for (int i = 0; i < ui->ListBox2->count(); ++i)
        chosen.append(keyOf(*ui->ListBox2->item(i)));
    MainOptions->SetDisplayContent(static_cast<TOptionDisplayType>(DISPLAYTYPE), chosen);
    QDialog::done(r);
}

}  // namespace selvanta
