/*
 * Lets the user choose the bodies charts contain beyond the standard ones, reading the STARS
 * catalogue through a private read-only dataset and writing into the shared PLANETS table. The
 * constructor opens both tables, binds the two grids and the two check boxes, and runs every
 * button handler under runGuarded so that a thrown error is reported instead of leaving the slot.
 * AddBtnClick first proves the catalogue row on a trial chart with CheckNewBody and only then
 * appends a PLANETS row. done posts or cancels the pending PLANETS edit; only if that succeeds
 * does it detach the widgets, close both tables, commit the settings and clear the option lists.
 */
#include "dialogs/ChartSetup.h"

#include "dialogs/AtlasEditor.h"
#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/LanguageText.h"
#include "dialogs/PlanetDlg.h"
#include "dialogs/StarCatalogue.h"
#include "model/Chart.h"
#include "model/Error.h"
#include "model/Planet.h"
#include "model/TextIds.h"
#include "platform/CommandGuard.h"
#include "platform/DataSetModel.h"
#include "platform/DialogService.h"
#include "platform/FieldBinder.h"
#include "storage/Data.h"
#include "storage/Globals.h"
#include "storage/Language.h"
#include "storage/Options.h"

#include "ui_ChartSetup.h"

namespace selvanta {

namespace {

// Added bodies are numbered above the standard objects; only they can be removed.
constexpr int32_t kLastStandardNum = 99;
// Names stored in PLANETS are cut to this many characters.
constexpr int kNameLength = 30;
// Short names keep only their first three characters, so "Sirius" becomes "Sir".
constexpr int kShortNameLength = 3;

// The columns a catalogue row hands to its chart object, in both tables.
const char* const kRecipe[] = {"TYP", "PLUS1", "PLUS2", "MINUS", "DIVIDER", "VAL", "OFFSET", "LONGITUDE", "LATITUDE"};

// The shared PLANETS table that the grid, the check boxes and the settings dialog all use.
TIBTable2& planets()
{
    return Data->PlanetTable;
}

// Example: for number 150 with no text, the language returns "*150", and otherwise is used in its
// place.
QString textOr(const QString& text, int32_t num, const QString& otherwise)
{
    // The language answers "*" + number when it holds no such text.
    return text == u'*' + QString::number(num) ? otherwise : text;
}

// A trial chart with every chart object PLANETS has and the new body: its
// longitude must be computable, or every later chart would fail on it.
void CheckNewBody(TIBTable2& s, int32_t num, const QString& name)
{
    // A null number or one up to 99 is refused: 99 fails and 100 passes, because RemoveBtnClick
    // deletes only rows above 99.
    if (s.fieldByName(QStringLiteral("NUM")).isNull() || num <= kLastStandardNum)
        throw SelvantaError(QStringLiteral("\"%1\" has the number %2; an added chart object needs a number above %3, "
                                           "or it could never be removed again.")
                                .arg(name)
                                .arg(num)
                                .arg(kLastStandardNum));
    // The trial chart is built from the current data, so a body already present in PLANETS is
    // found by GetPlanet and refused.
    tChart trial(*Data);
    if (trial.GetPlanet(num))
        throw SelvantaError(QStringLiteral("The charts already contain chart object %1; \"%2\" is not added again.")
                                .arg(num)
                                .arg(name));
    // The trial body takes the catalogue row's calculation fields, so the longitude computed below
    // is the one later charts would compute.
    tPlanet& p = trial.AddPlanet(num);
    p.CALCTYPE = s.fieldByName(QStringLiteral("TYP")).asInteger();
    p.SetLong(s.fieldByName(QStringLiteral("LONGITUDE")).asFloat());
    p.LAT = s.fieldByName(QStringLiteral("LATITUDE")).asFloat();
    p.PLUS1 = s.fieldByName(QStringLiteral("PLUS1")).asInteger();
    p.PLUS2 = s.fieldByName(QStringLiteral("PLUS2")).asInteger();
    p.MINUS1 = s.fieldByName(QStringLiteral("MINUS")).asInteger();
    p.DIVIDER = s.fieldByName(QStringLiteral("DIVIDER")).asInteger();
    p.VALUE = s.fieldByName(QStringLiteral("VAL")).asFloat();
    // Any std::exception from the computation becomes a SelvantaError that carries its reason;
    // PLANETS has not been touched yet.
    try {
        p.GetLong();
    } catch (const std::exception& e) {
        throw SelvantaError(QStringLiteral("\"%1\" cannot be computed in a chart (%2); it is not added.")
                                .arg(name, QString::fromUtf8(e.what())));
    }
}

// Every PLANETS column; number and name first, as the user looks them up.
QList<fb::GridColumn> PlanetColumns()
{
    // The number column is 50 wide and the name 160; every other column is 95.
    QList<fb::GridColumn> columns{{QStringLiteral("NUM"), 50}, {QStringLiteral("NAME"), 160}};
    for (const char* c : {"SHORTNAME", "VISIBLE", "ASPECTS", "FONTCHAR", "FONTNAME", "FONTSIZE", "COLORNATAL",
                          "COLORUPPER", "COLORLOWER", "LINEWIDTH", "TYP", "PLUS1", "PLUS2", "MINUS", "DIVIDER", "VAL",
                          "OFFSET", "LONGITUDE", "LATITUDE", "ORB", "TRANSITORB", "COMPAREORB"})
        columns.append({QLatin1String(c), 95});
    return columns;
}

}  // namespace

TChartSetup::TChartSetup(QWidget* AOwner, tChart* AChart)
    : QDialog(AOwner), CHART(AChart), ui(std::make_unique<Ui::ChartSetup>())
{
    // After it closes, the dialog deletes itself.
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    SetDialogFrame(*this, DialogBorder::Single, true);

    // The catalogue dataset runs under the settings transaction and is read-only, so it never
    // writes to STARS.
    stars_.setTransaction(&Data->SettingsTrans);
    stars_.SetTableName(QStringLiteral("STARS"));
    stars_.SetReadOnly(true);
    starSource_.setDataSet(&stars_);
    stars_.open();
    // PLANETS may already be open; the grid starts on its last row.
    if (!planets().active())
        planets().open();
    planets().last();

    ui->DBGrid1->setDataSource(&starSource_);
    ui->DBGrid1->setColumns(StarColumns());
    ui->DBGrid1->setReadOnly(true);
    ui->DBGrid2->setDataSource(&Data->PlanetSource);
    ui->DBGrid2->setColumns(PlanetColumns());
    // Each check box edits its column on the current PLANETS row.
    for (auto [box, column] : {std::pair{ui->VisibleCB, "VISIBLE"}, std::pair{ui->AspectCB, "ASPECTS"}})
        binders_.push_back(std::make_unique<fb::FieldBinder>(box, &Data->PlanetSource, QString::fromLatin1(column)));

    ui->TypeRG->setItems(StarTypeItems());
    ui->TypeRG->setItemIndex(0);
    // Wraps a handler so that it runs under runGuarded, which reports what it throws.
    const auto guarded = [this](auto handler) { return [this, handler] { runGuarded(this, [&] { handler(); }); }; };
    connect(ui->TypeRG, &RadioGroup::itemClicked, this,
            [this](int item) { runGuarded(this, [&] { SetStarTypeFilter(stars_, item); }); });
    connect(ui->FindEd, &QLineEdit::textChanged, this,
            [this](const QString& t) { runGuarded(this, [&] { FindStar(stars_, t); }); });
    connect(ui->AddBtn, &QPushButton::clicked, this, guarded([this] { AddBtnClick(); }));
    // A double click on the catalogue adds its row, just as Add does.
    connect(ui->DBGrid1, &QAbstractItemView::doubleClicked, this, guarded([this] { AddBtnClick(); }));
    connect(ui->RemoveBtn, &QPushButton::clicked, this, guarded([this] { RemoveBtnClick(); }));
    connect(ui->SetupBtn, &QPushButton::clicked, this, guarded([this] { SetupBtnClick(); }));
    connect(ui->DBGrid2, &QAbstractItemView::doubleClicked, this, guarded([this] { SetupBtnClick(); }));
    connect(ui->OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    SetLanguage();
    ui->FindEd->setFocus();
}

TChartSetup::~TChartSetup()
{
    // Detaching here as well lets the grids and binders release their sources even when done
    // returned early.
    detach();
}

void TChartSetup::SetLanguage()
{
    setWindowTitle(LanguageText(TEXT_CHART_SETUP));
    SetupDialogButtons(*this, 6015);
    static const Caption captions[] = {{"VisibleCB", 254}, {"AspectCB", 74}, {"SetupBtn", 357}};
    SetCaptions(*this, captions);
}

void TChartSetup::AddBtnClick()
{
    // An inactive or empty catalogue has no row to add.
    if (!stars_.active() || stars_.isEmpty())
        return;
    TIBTable2& s = stars_;
    const int32_t num = s.fieldByName(QStringLiteral("NUM")).asInteger();
    const QString catalogueName = s.fieldByName(QStringLiteral("NAME")).asString();
    // The name is the language's name, then its short name, then the catalogue name, cut to 30;
    // with no texts for number 150, the catalogue name is used.
    const QString shortName = textOr(LText->GetPlanetShortName(num), num, QString());
    const QString name =
        textOr(LText->GetPlanetName(num), num, shortName.isEmpty() ? catalogueName : shortName).left(kNameLength);
    // Throws before PLANETS is touched, so a refused body leaves no row behind.
    CheckNewBody(s, num, name);

    TIBTable2& p = planets();
    if (!p.active())
        p.open();
    // From here on, any failure cancels the appended row before the error goes up, so PLANETS
    // never keeps a half-filled record.
    p.append();
    try {
        p.fieldByName(QStringLiteral("NUM")).setValue(num);
        p.fieldByName(QStringLiteral("NAME")).setValue(name);
        p.fieldByName(QStringLiteral("SHORTNAME")).setValue((shortName.isEmpty() ? name : shortName).left(kShortNameLength));
        p.fieldByName(QStringLiteral("VISIBLE")).setValue(1);
        p.fieldByName(QStringLiteral("ASPECTS")).setValue(0);
        // The calculation columns are copied from the catalogue unchanged.
        for (const char* column : kRecipe)
            p.fieldByName(QLatin1String(column)).setValue(s.fieldByName(QLatin1String(column)).value());
        p.post();
    } catch (...) {
        if (p.active())
            p.cancel();
        throw;  // the guard says why the row was not stored
    }
}

void TChartSetup::RemoveBtnClick()
{
    TIBTable2& p = planets();
    // Standard bodies (NUM up to 99) and an empty table are left as they are.
    if (!p.active() || p.isEmpty() || p.fieldByName(QStringLiteral("NUM")).asInteger() <= kLastStandardNum)
        return;
    p.deleteRecord();
}

void TChartSetup::SetupBtnClick()
{
    TIBTable2& p = planets();
    if (!p.active())
        p.open();
    // Posts a pending edit first, so that the settings dialog reads what the grid shows.
    PostPending(p);  // the settings dialog starts from what the user sees
    // With an empty table num is 0; the locate below then fails and the grid goes to the last row.
    const int32_t num = p.isEmpty() ? 0 : p.fieldByName(QStringLiteral("NUM")).asInteger();
    {
        // The inner scope destroys the settings dialog before PLANETS is reopened.
        std::unique_ptr<TPlanetDlg> dialog = std::make_unique<TPlanetDlg>(this, -255);
        DialogService::current().exec(*dialog);
    }
    // The settings dialog closes PLANETS; the grid comes back on its row.
    if (!p.active())
        p.open();
    if (!p.locate(QStringLiteral("NUM"), num))
        p.last();
}

void TChartSetup::done(int result)
{
    TIBTable2& p = planets();
    // OK stores the pending edit; any other result throws it away.
    const bool ok = runGuarded(this, [&] {
        if (result == QDialog::Accepted)
            PostPending(p);
        else if (p.active())
            p.cancel();
    });
    if (!ok)
        return;  // a value the row refuses stays for the user to mend
    detach();
    stars_.close();
    p.close();
    // Only after both tables are closed is the settings transaction committed, and the options
    // then drop their cached items so they read them again.
    Data->SettingsTrans.commitRetaining();
    MainOptions->ClearOptionList();
    MainOptions->ClearPlanetList();
    QDialog::done(result);
}

void TChartSetup::detach()
{
    // The binders go first, then the grids lose their sources; ui is checked because the
    // destructor also calls this.
    binders_.clear();
    if (ui) {
        ui->DBGrid1->setDataSource(nullptr);
        ui->DBGrid2->setDataSource(nullptr);
    }
}

}  // namespace selvanta
