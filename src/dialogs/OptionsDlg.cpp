/*
 * Edits the program options held in MainOptions. The constructor wires the spin boxes, the house
 * orb edit, the centred box and the home place edit so that each acts as it changes. It also gives
 * each display-item button a TPlanetDlg on its kButtonRows row. The first show runs FormShow,
 * which fills the controls from MainOptions and records what the transit boxes and orb edits
 * showed. On close, done stores the other choices only on OK, then writes the configuration file,
 * writes back the changed orbs and commits the settings transaction.
 */
#include "dialogs/OptionsDlg.h"

#include "calc/Houses.h"
#include "dialogs/AtlasEditor.h"
#include "dialogs/CityChDlg.h"
#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/LanguageText.h"
#include "dialogs/PlanetDlg.h"
#include "model/Error.h"
#include "model/NumberText.h"
#include "model/Parms.h"
#include "model/TextIds.h"
#include "platform/CommandGuard.h"
#include "platform/DialogService.h"
#include "storage/Data.h"
#include "storage/Globals.h"
#include "storage/Options.h"

#include "ui_OptionsDlg.h"

#include <algorithm>
#include <cmath>

namespace selvanta {

namespace {

// The standard conversion: anything but a whole number is refused.
int32_t strictInt(const QString& text)
{
    int32_t value = 0;
    int32_t err = 0;
    ValError(text, value, err);
    // Empty text is refused by its own test, whatever ValError reports for it; otherwise a nonzero
    // err from ValError refuses the text.
    if (err != 0 || text.isEmpty())
        throw ConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

QStringList texts(std::initializer_list<int32_t> numbers)
{
    QStringList out;
    for (int32_t n : numbers)
        out.append(LanguageText(n));
    return out;
}

}  // namespace

TOptionsDlg::TOptionsDlg(QWidget* AOwner) : QDialog(AOwner), ui(std::make_unique<Ui::OptionsDlg>())
{
    ui->setupUi(this);
    SetDialogFrame(*this, DialogBorder::Single, true);
    SetDialogHelpContext(*ui->TabSheet1, 6014);
    SetDialogHelpContext(*ui->TabSheet8, 6012);
    SetDialogHelpContext(*ui->TabSheet5, 6010);
    SetLanguage();
    // The PLANETS table is opened here if it is closed, before any button can open a TPlanetDlg on
    // it.
    if (!Data->PlanetTable.active())
        Data->PlanetTable.open();

    // Wraps a handler so that each signal call runs it under runGuarded with this dialog, the
    // signal's arguments passed through; an exception from a handler goes to runGuarded.
    const auto guarded = [this](auto handler) {
        return [this, handler](auto&&... args) { runGuarded(this, [&] { handler(args...); }); };
    };
    // The spin box counts percent: 125 sets a zoom factor of 1.25.
    connect(ui->ZoomSE, &QSpinBox::valueChanged, this, guarded([](int v) { MainOptions->ZOOM = v / 100.0; }));
    // Values outside 0 to 6 are clamped: 9 stores 6, and -1 stores 0.
    connect(ui->PrintSE, &QSpinBox::valueChanged, this,
            guarded([](int v) { MainOptions->PRINTLINEFACTOR = std::clamp(v, 0, 6); }));
    connect(ui->PrintChSE, &QSpinBox::valueChanged, this, guarded([](int v) { MainOptions->PRINTCH = v; }));
    connect(ui->CenteredCB, &QCheckBox::toggled, this, guarded([this](bool) { CenteredCBClick(); }));
    // A non-integer orb text, empty text included, makes strictInt throw inside HouseOrbEdChange;
    // the guard takes the exception and the text stays as typed.
    connect(ui->HouseOrbEd, &QLineEdit::textChanged, this, guarded([this](const QString&) { HouseOrbEdChange(); }));
    connect(ui->CityED, &QLineEdit::textChanged, this, guarded([this](const QString& t) { CityEDChange(t); }));
    // The buttons are found by name, Button1 to Button13, and paired by index with kButtonRows:
    // Button1 opens row 1, and Button2 row -15.
    for (size_t i = 0; i < kButtonRows.size(); ++i) {
        auto* b = findChild<QPushButton*>(QStringLiteral("Button%1").arg(i + 1));
        connect(b, &QPushButton::clicked, this, guarded([this, row = kButtonRows[i]](bool) {
                    // Owned by this dialog and freed with it; the result does not matter.
                    TPlanetDlg* d = new TPlanetDlg(this, row);
                    DialogService::current().exec(*d);
                }));
    }
    connect(ui->OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

TOptionsDlg::~TOptionsDlg() = default;

void TOptionsDlg::SetLanguage()
{
    setWindowTitle(LanguageText(TEXT_OPTIONS));
    SetupDialogButtons(*this, 601);
    QTabWidget& tabs = *ui->PageControl1;
    tabs.setTabText(tabs.indexOf(ui->TabSheet1), LanguageText(TEXT_OPTIONS));
    tabs.setTabText(tabs.indexOf(ui->TabSheet8), LanguageText(TEXT_HOUSES));
    tabs.setTabText(tabs.indexOf(ui->TabSheet5), LanguageText(TEXT_TRANSITS));
    tabs.setTabText(tabs.indexOf(ui->PlanetsTS), LanguageText(TEXT_OBJECTS) + QStringLiteral("/") + LanguageText(TEXT_COLOURS));
    ui->PrintLbl->setText(LanguageText(TEXT_PRINT) + QStringLiteral("+"));
    static const Caption captions[] = {
        {"Button1", 281}, {"Button2", 74},  {"Button3", 26},   {"Button4", 113},  {"Button5", 112},
        {"Button6", 111}, {"Button7", 114}, {"Button8", 383},  {"Button9", 77},   {"Button10", 348},
        {"Button11", 347}, {"Button12", 396}, {"Button13", 395},
    };
    SetCaptions(*this, captions);
}

void TOptionsDlg::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // shown_ makes FormShow run on the first show only, so a later show of the same object keeps
    // the controls as they were left instead of reloading them from MainOptions.
    if (!shown_) {
        shown_ = true;
        runGuarded(this, [this] { FormShow(); });
    }
}

// Setting the controls fires their handlers. The zoom and print spin boxes write their values
// straight back to MainOptions. The place edit returns at once because its text equals
// GetBirthPlace. The orb edit and the centred box settle each other, and the box is set last.
void TOptionsDlg::FormShow()
{
    TPCOptions& o = *MainOptions;
    SetLanguage();
    ui->StartGraphicRG->setTitle(LanguageText(TEXT_START_WITH));
    // Item 0 is Aries, and items 1 and 2 are the names GetPlanet gives for 13 and 12; STARTGRAPHIC
    // is the index.
    ui->StartGraphicRG->setItems({LanguageText(TEXT_ARIES), o.GetPlanet(13).NAME, o.GetPlanet(12).NAME});
    ui->StartGraphicRG->setItemIndex(o.STARTGRAPHIC);
    ui->DegreesRG->setTitle(LanguageText(TEXT_POSITIONS));
    ui->DegreesRG->setItems(texts({TEXT_IN_THE_SIGN, TEXT_0_TO_360}));
    ui->DegreesRG->setItemIndex(o.SHOWDEGREE ? 1 : 0);
    ui->AspectsRG->setTitle(LanguageText(TEXT_ASPECTS));
    ui->AspectsRG->setItems(texts({TEXT_MAIN_ASPECTS, TEXT_ALL}));
    // Bit 4 of ASPECTTYPES selects All; store writes 3 for main aspects and 15 for all, so the bit
    // round-trips.
    ui->AspectsRG->setItemIndex((o.ASPECTTYPES & 4) != 0 ? 1 : 0);
    ui->ZodiacRG->setTitle(LanguageText(TEXT_ZODIAC));
    ui->ZodiacRG->setItems(texts({TEXT_TROPICAL, TEXT_SIDEREAL}));
    ui->ZodiacRG->setItemIndex(o.ZODIAC);
    ui->SymbolRG->setTitle(LanguageText(TEXT_SHOW_OBJECTS_AS));  // not 109: that heads the sections dialog
    ui->SymbolRG->setItems(texts({TEXT_NAMES, TEXT_SYMBOLS}));
    ui->SymbolRG->setItemIndex(o.SHOWSYMBOL ? 1 : 0);

    ui->Label5->setText(LanguageText(TEXT_DEFAULT_BIRTHPLACE));
    ui->CityED->setText(o.GetBirthPlace());
    ui->TransitsGB->setTitle(LanguageText(TEXT_TRANSITS));
    ui->bwprintRB->setChecked(o.BW);
    ui->PrintChSE->setValue(o.PRINTCH);
    // CheckBox1 to CheckBox12 carry the names and transit flags of aspects 1 to 12; the state each
    // one shows is kept in shownTransits_ for store.
    for (int i = 1; i <= 12; ++i) {
        auto* box = findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(i));
        box->setText(o.GetAspect(i).NAME);
        box->setChecked(o.GetShowTransit(i));
        shownTransits_[i - 1] = box->isChecked();
    }
    ui->HouseSystemRG->setTitle(LanguageText(TEXT_HOUSE_SYSTEM));
    QStringList houseSystems;
    for (const HouseSystem& system : kHouseSystems)  // in code order: the item index is the code
        houseSystems.append(LanguageText(system.nameText));
    ui->HouseSystemRG->setItems(houseSystems);
    ui->HouseSystemRG->setItemIndex(o.HOUSETYPE);
    ui->Label1->setText(LanguageText(TEXT_ORB));
    ui->HouseOrbEd->setText(QString::number(o.HOUSEORB));
    ui->CenteredCB->setText(LanguageText(TEXT_HOUSES_CENTRED));
    ui->CenteredCB->setChecked(o.HOUSECENTERED);
    ui->PrintSE->setValue(o.PRINTLINEFACTOR);
    // The zoom is shown in whole percent: a zoom of 1.234 shows 123, and the spin box's handler
    // then stores 1.23.
    ui->ZoomSE->setValue(static_cast<int>(std::nearbyint(o.ZOOM * 100)));
    // The fifteen edits hold three orbs per aspect, in the order chart, transit, compare: aspect 2
    // fills indices 3, 4 and 5.
    const std::array<QLineEdit*, 15> edits = orbEdits();
    for (int i = 1; i <= 5; ++i) {
        edits[(i - 1) * 3]->setText(QString::number(o.GetOrb(0, i)));
        edits[(i - 1) * 3 + 1]->setText(QString::number(o.GetTransitOrb(0, i)));
        edits[(i - 1) * 3 + 2]->setText(QString::number(o.GetCompareOrb(0, i)));
    }
    for (size_t k = 0; k < edits.size(); ++k)
        shownOrbs_[k] = edits[k]->text();
    ui->Olb1->setText(LanguageText(TEXT_CHART));
    ui->Olb2->setText(LanguageText(TEXT_TRANSITS));
    ui->Olb3->setText(QStringLiteral("Compare"));
    for (int i = 1; i <= 5; ++i)
        findChild<QLabel*>(QStringLiteral("Orb%1lb").arg(i))->setText(LanguageText(140 + i));
}

std::array<QLineEdit*, 15> TOptionsDlg::orbEdits() const
{
    std::array<QLineEdit*, 15> out{};
    for (int i = 1; i <= 5; ++i) {
        out[(i - 1) * 3] = findChild<QLineEdit*>(QStringLiteral("OEd%1").arg(i));
        out[(i - 1) * 3 + 1] = findChild<QLineEdit*>(QStringLiteral("OtE%1").arg(i));
        out[(i - 1) * 3 + 2] = findChild<QLineEdit*>(QStringLiteral("OcE%1").arg(i));
    }
    return out;
}

// Called on every text change, whether typed or set. Text equal to the stored birthplace, or empty
// text, asks nothing. Any other text opens the city search with it as the place to find, and on OK
// the chosen place, country, state and coordinates go straight into MainOptions.
void TOptionsDlg::CityEDChange(const QString& text)
{
    if (text == MainOptions->GetBirthPlace() || text.isEmpty())
        return;
    tParms parms;
    parms.BIRTHPLACE = text;
    if (execAndFree(new TCityChdlg(this, parms)) != QDialog::Accepted)
        return;  // the typed text stays; the next keystroke asks again
    TPCOptions& o = *MainOptions;
    o.BIRTHPLACE = parms.BIRTHPLACE;
    o.COUNTRY = parms.COUNTRY;
    o.STATE = parms.STATE;
    o.LAT = parms.LT;
    o.LONG = parms.LG;
    // Showing the chosen name runs this method again; it returns at once when GetBirthPlace gives
    // that same text.
    ui->CityED->setText(parms.BIRTHPLACE);
}

// A nonzero orb unchecks the centred box; empty or non-integer text throws ConvertError from
// strictInt.
void TOptionsDlg::HouseOrbEdChange()
{
    if (strictInt(ui->HouseOrbEd->text()) != 0)
        ui->CenteredCB->setChecked(false);
}

// Checking the box sets the orb to 0, and HouseOrbEdChange unchecks the box on a nonzero orb: the
// two handlers keep each other in step.
void TOptionsDlg::CenteredCBClick()
{
    if (ui->CenteredCB->isChecked())
        ui->HouseOrbEd->setText(QStringLiteral("0"));
}

// Runs only for OK, from done; the house orb is read last and may throw ConvertError.
void TOptionsDlg::store()
{
    TPCOptions& o = *MainOptions;
    o.ASPECTTYPES = ui->AspectsRG->itemIndex() == 0 ? 3 : 15;
    o.ZODIAC = ui->ZodiacRG->itemIndex();
    o.SHOWSYMBOL = ui->SymbolRG->itemIndex() == 1;
    const int start = ui->StartGraphicRG->itemIndex();
    o.STARTGRAPHIC = start == 1 || start == 2 ? start : 0;
    o.SHOWDEGREE = ui->DegreesRG->itemIndex() == 1;
    o.BW = ui->bwprintRB->isChecked();
    o.PRINTCH = ui->PrintChSE->value();
    for (int i = 1; i <= 12; ++i) {
        const bool checked = findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(i))->isChecked();
        // A flag is written only when its box differs from what FormShow showed: a box opened
        // checked and left checked writes nothing.
        if (checked != shownTransits_[i - 1])
            o.SetShowTransit(i, checked);
    }
    o.HOUSETYPE = ui->HouseSystemRG->itemIndex();
    o.HOUSEORB = strictInt(ui->HouseOrbEd->text());
    o.HOUSECENTERED = ui->CenteredCB->isChecked();
}

// Runs on every close, Cancel included. Each edit whose text differs from what FormShow recorded
// is converted with StrInt and written; aspect 3's transit orb, for example, sits at index 7.
void TOptionsDlg::writeOrbs()
{
    TPCOptions& o = *MainOptions;
    const std::array<QLineEdit*, 15> edits = orbEdits();
    for (int i = 1; i <= 5; ++i) {
        const int k = (i - 1) * 3;
        if (edits[k]->text() != shownOrbs_[k])
            o.SetOrb(0, i, StrInt(edits[k]->text()));
        if (edits[k + 1]->text() != shownOrbs_[k + 1])
            o.SetTransitOrb(0, i, StrInt(edits[k + 1]->text()));
        if (edits[k + 2]->text() != shownOrbs_[k + 2])
            o.SetCompareOrb(0, i, StrInt(edits[k + 2]->text()));
    }
}

void TOptionsDlg::done(int result)
{
    // runGuarded's result tells whether store finished. Cancel skips store, so with Cancel this
    // step always succeeds.
    const bool stored = runGuarded(this, [&] {
        if (result == QDialog::Accepted)
            store();
    });
    if (!stored)
        return;  // an invalid house orb keeps the dialog open
    // This part runs for OK and Cancel alike; a failure in it is left to runGuarded, and the
    // dialog still closes.
    runGuarded(this, [this] {
        MainOptions->WriteIniFile();
        writeOrbs();
        // The transit flags and orbs posted to PLANETS become durable now.
        Data->SettingsTrans.commitRetaining();
    });
    QDialog::done(result);
}

}  // namespace selvanta
