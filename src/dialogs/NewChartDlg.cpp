/*
 * Runs the chart entry dialog. The constructor wires each control to a handler through runGuarded,
 * and the first show fills the fields from the caller's chart. The handlers keep the two place
 * modes apart (atlas search or typed coordinates) and keep the longitude and its time form in
 * step. An OK reaches done, which calls FormClose. FormClose reads and checks every field,
 * throwing through refuse at the first bad one, and writes the chart only when all of them pass.
 */
#include "dialogs/NewChartDlg.h"

#include "dialogs/CitySearch.h"
#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/LanguageText.h"
#include "dialogs/PlaceFields.h"
#include "model/Chart.h"
#include "model/DateFunctions.h"
#include "model/Error.h"
#include "model/Formats.h"
#include "model/NumberText.h"
#include "model/TextFunctions.h"
#include "model/TextIds.h"
#include "platform/CommandGuard.h"
#include "platform/DataField.h"
#include "platform/MessageService.h"
#include "storage/Data.h"
#include "storage/Globals.h"
#include "storage/Options.h"

#include "ui_NewChartDlg.h"

#include <QGuiApplication>

#include <cmath>


namespace selvanta {

TNewChartDlg::TNewChartDlg(QWidget* AOwner, tChart& AChart)
    : QDialog(AOwner), Chart(AChart), ui(std::make_unique<Ui::NewChartDlg>())
{
    // The dialog deletes itself once closed, so no pointer to it may be used after done.
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    SetDialogFrame(*this, DialogBorder::Single, true);
    setCursor(Qt::WaitCursor);  // until the fields are filled
    BindCityGrid(*ui->CityDBGrid);

    // Turns a pointer to a member handler into a slot that runs it under runGuarded with this
    // dialog, so one wrapper serves every handler.
    auto guarded = [this](void (TNewChartDlg::*handler)()) {
        return [this, handler] { runGuarded(this, [this, handler] { (this->*handler)(); }); };
    };
    // OK and Cancel go through accept and reject, which both end in the overridden done.
    connect(ui->OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // Both radio buttons report their toggles, so a switch of mode calls both handlers, and each
    // one sets the enabled state of its own group.
    connect(ui->LookupCB, &QRadioButton::toggled, this, guarded(&TNewChartDlg::LookupCBChange));
    connect(ui->DontLookupCB, &QRadioButton::toggled, this, guarded(&TNewChartDlg::DontLookupCBChange));
    connect(ui->CityEd, &QLineEdit::textChanged, this, guarded(&TNewChartDlg::CityEdChange));
    // What the user types or clicks is a choice; the search run at setup is not.
    connect(ui->CityEd, &QLineEdit::textEdited, this, [this] { placePicked_ = true; });
    connect(ui->CityDBGrid, &QAbstractItemView::pressed, this, [this] { placePicked_ = true; });
    connect(ui->NSBtn, &QPushButton::clicked, this, guarded(&TNewChartDlg::NSBtnClick));
    connect(ui->EWBtn, &QPushButton::clicked, this, guarded(&TNewChartDlg::EWBtnClick));
    // PlusBtn flips the same West flag as EWBtn; it shows that flag as a sign instead of a word.
    connect(ui->PlusBtn, &QPushButton::clicked, this, guarded(&TNewChartDlg::EWBtnClick));
    // LongEd and LongTEd hold the same longitude, as degrees and as a time; finishing either one
    // rewrites the other.
    connect(ui->LongEd, &QLineEdit::editingFinished, this, guarded(&TNewChartDlg::LongEdExit));
    connect(ui->LongTEd, &QLineEdit::editingFinished, this, guarded(&TNewChartDlg::LongTEdExit));
    connect(ui->NoTimeBtn, &QCheckBox::clicked, this, guarded(&TNewChartDlg::NoTimeBtnClick));
    SetLanguage();
}

TNewChartDlg::~TNewChartDlg() = default;

// Sets every caption from the language table; each number in texts is a text id passed to
// LanguageText. It ends with showHemispheres because the hemisphere captions are language texts
// too.
void TNewChartDlg::SetLanguage()
{
    setWindowTitle(LanguageText(TEXT_ENTER_A_NEW_CHART));
    SetupDialogButtons(*this, 101);
    const struct {
        QWidget* widget;
        int32_t text;
    } texts[] = {
        {ui->NameLbl, 261},   {ui->FirstNameLbl, 262}, {ui->CommentLbl, 263}, {ui->RefLbl, 264},
        {ui->DateLbl, 265},   {ui->TimeLbl, 266},      {ui->Label1, 267},     {ui->MaleBtn, 36},
        {ui->FemaleBtn, 37},  {ui->Label2, 55},        {ui->LongTimeBtn, 243}, {ui->LookupCB, 268},
        {ui->NoTimeBtn, 15},  {ui->CityLbl, 242},      {ui->CityLbl1, 242},
    };
    for (const auto& t : texts)
        SetWidgetText(*t.widget, LanguageText(t.text));
    showHemispheres();
}

// PlusBtn reads + for west and - for east, which matches the sign FormClose gives a typed
// longitude.
void TNewChartDlg::showHemispheres()
{
    ui->NSBtn->setText(LanguageText(North ? TEXT_NORTH : TEXT_SOUTH));
    ui->EWBtn->setText(LanguageText(West ? TEXT_WEST : TEXT_EAST));
    ui->PlusBtn->setText(West ? QStringLiteral("+") : QStringLiteral("-"));
}

void TNewChartDlg::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Once only: a later activation (after the help viewer or an error box)
    // must not overwrite what the user typed.
    if (!setUp_) {
        setUp_ = true;
        runGuarded(this, [this] { SetupWindow(); });
    }
}

// Checking LookupCB and then calling both mode handlers directly sets the enabled states even when
// the radio was already checked, because in that case setChecked emits no toggled signal.
void TNewChartDlg::SetupWindow()
{
    // Cancel starts true here; only an accepted OK in done clears it.
    Cancel = true;
    ui->LookupCB->setChecked(true);
    LookupCBChange();
    DontLookupCBChange();

    ui->Name1->setText(Chart.NAME);
    ui->FirstName1->setText(Chart.FIRSTNAME);
    ui->Comment1->setText(Chart.COMMENT);
    ui->Ref1->setText(Chart.REF);
    (Chart.SEX ? ui->MaleBtn : ui->FemaleBtn)->setChecked(true);

    // The search starts from the chart's place, or from the options' default place when the chart
    // has none. setText fires textChanged, and so the search, but not textEdited, so placePicked_
    // stays false.
    ui->CityEd->setText(Chart.BIRTHPLACE.isEmpty() ? MainOptions->GetBirthPlace() : Chart.BIRTHPLACE);

    // The typed place starts from the chart's, so OK in manual mode without
    // typing keeps it.
    ui->CityEd1->setText(Chart.BIRTHPLACE);
    // The signs become the hemisphere flags and the edits show magnitudes: a latitude of -33.9
    // gives North false and the absolute value in LatEd. A coordinate of exactly 0 counts as north
    // or west.
    North = Chart.LT >= 0;
    West = Chart.LG >= 0;
    ui->LatEd->setText(MaskedNumber(std::fabs(Chart.LT), 5));
    ui->LongEd->setText(MaskedNumber(std::fabs(Chart.LG), 6));
    // The time form is derived from the longitude text just written, as LongEdExit does.
    ui->LongTEd->setText(MaskedTime(LongToTime(ui->LongEd->text())));
    showHemispheres();

    ui->DateEd->setDate(toQDate(Chart.DT));
    ui->TimeEd->setText(TimeToString(toQTime(Chart.DT)));
    ui->dformatLbl->setText(Formats::current().shortDateFormat);
    // A zone offset of 0 is not written, so AdjustEd keeps the text the form gives it.
    if (Chart.ADJUST != 0)
        ui->AdjustEd->setText(formatFixed(Chart.ADJUST, 6, 2));

    // With no default place in the options, the place just shown becomes the default.
    if (MainOptions->GetBirthPlace().isEmpty())
        MainOptions->BIRTHPLACE = ui->CityEd->text();
    // Ends the wait cursor set in the constructor.
    unsetCursor();
}

void TNewChartDlg::LookupCBChange()
{
    const bool on = ui->LookupCB->isChecked();
    ui->CityEd->setEnabled(on);
    ui->CityDBGrid->setEnabled(on);
}

void TNewChartDlg::DontLookupCBChange()
{
    const bool on = ui->DontLookupCB->isChecked();
    // These widgets belong to the typed-place mode and are enabled only while DontLookupCB is
    // checked.
    for (QWidget* w : {static_cast<QWidget*>(ui->CityEd1), static_cast<QWidget*>(ui->NSBtn),
                       static_cast<QWidget*>(ui->LatEd), static_cast<QWidget*>(ui->EWBtn),
                       static_cast<QWidget*>(ui->LongEd), static_cast<QWidget*>(ui->PlusBtn),
                       static_cast<QWidget*>(ui->LongTEd)})
        w->setEnabled(on);
}

void TNewChartDlg::CityEdChange()
{
    // Each change of the search text reruns the atlas search and updates the no-match label for
    // that text.
    SearchCities(ui->CityEd->text());
    ShowNoMatch(*ui->NoMatchLbl, ui->CityEd->text());
}

void TNewChartDlg::NSBtnClick()
{
    North = !North;
    showHemispheres();
}

void TNewChartDlg::EWBtnClick()
{
    West = !West;
    showHemispheres();
}

void TNewChartDlg::LongEdExit()
{
    // A blank longitude leaves the time form as it is rather than turning it to zero.
    if (!ui->LongEd->text().trimmed().isEmpty())
        ui->LongTEd->setText(MaskedTime(LongToTime(ui->LongEd->text())));
}

void TNewChartDlg::LongTEdExit()
{
    if (!ui->LongTEd->text().trimmed().isEmpty())
        ui->LongEd->setText(MaskedNumber(TimeToLong(ui->LongTEd->text()).trimmed().toDouble(), 6));
}

void TNewChartDlg::NoTimeBtnClick()
{
    // Time unknown sets the time to noon and locks the edit; unchecking unlocks it but keeps the
    // noon text.
    if (ui->NoTimeBtn->isChecked()) {
        ui->TimeEd->setText(TimeToString(QTime(12, 0)));
        ui->TimeEd->setEnabled(false);
    } else {
        ui->TimeEd->setEnabled(true);
    }
}

void TNewChartDlg::done(int result)
{
    // Escape, Cancel and the window's close arrive here as Rejected; only Accepted runs FormClose.
    if (result == QDialog::Accepted) {
        Cancel = false;
        bool accepted = false;
        // When FormClose throws, the assignment never happens and accepted stays false, so a
        // thrown refusal and a false return both keep the dialog open.
        runGuarded(this, [this, &accepted] { accepted = FormClose(); });
        if (!accepted)
            return;  // stays open, focus on the refused field
    } else {
        Cancel = true;
    }
    QDialog::done(result);
}

namespace {

// Puts the focus on field and raises error: the close is refused there.
[[noreturn]] void refuse(QWidget* field, const QString& error)
{
    // The focus is set before the throw, because nothing after the throw runs.
    field->setFocus();
    throw ConvertError(error);
}

// The refusal of a typed coordinate, with the range and the minutes rule the
// locality editor gives.
QString coordinateRefusal(PlaceQuantity quantity, int32_t label, const QString& typed)
{
    const QString value = typed.trimmed();
    // An empty field is named as "empty" in the message rather than shown as blank text.
    return PlaceRangeRefusal(quantity, LanguageText(label), value.isEmpty() ? QStringLiteral("empty") : value,
                             Data->PlaceTexts());
}

}  // namespace

bool TNewChartDlg::FormClose()
{
    // Everything is read and checked first; the chart changes only at the end.
    // The names count characters as the chart table does (an edit's own
    // limit counts UTF-16 units and would cut 40 emoji to 20).
    const struct {
        QLineEdit* edit;
        int32_t label;
        int chars;
    } names[] = {{ui->Name1, 261, 40}, {ui->FirstName1, 262, 40}, {ui->Comment1, 263, 40}, {ui->Ref1, 264, 10}};
    // Each name is checked for control characters and then for its length in characters: 40 for
    // name, first name and comment, 10 for the reference.
    for (const auto& n : names) {
        if (const QString why = controlCharacterRefusal(LanguageText(n.label), n.edit->text()); !why.isEmpty())
            refuse(n.edit, why);
        try {
            // checkLength reports a bad length by throwing, and the error becomes a refusal on
            // this field.
            fb::DataField::checkLength(fb::FieldType::String, n.chars, LanguageText(n.label), n.edit->text());
        } catch (const SelvantaError& e) {
            refuse(n.edit, QString::fromUtf8(e.what()));
        }
    }
    // The typed place name is checked only in manual mode; in atlas mode CityEd1 is ignored.
    if (ui->DontLookupCB->isChecked())
        if (const QString why = controlCharacterRefusal(LanguageText(242), ui->CityEd1->text()); !why.isEmpty())
            refuse(ui->CityEd1, why);
    // place stays empty when the chart keeps its own place, which happens in atlas mode when the
    // user neither typed nor clicked a row.
    std::optional<CityChoice> place;
    bool typedElsewhere = false;  // a place typed by hand other than the chart's
    if (ui->LookupCB->isChecked()) {
        // Untouched, the chart keeps its place; a text typed that matches
        // nothing is refused rather than taken as the place before it.
        if (placePicked_ && !(place = CurrentCity()))
            refuse(ui->CityEd, LanguageText(TEXT_NO_LOCALITY_FOR_PLACE).arg(ui->CityEd->text()));
    } else {
        // Only the magnitude is read here; the sign comes from North and West when the place is
        // built.
        const std::optional<double> lt = ReadPacked(ui->LatEd->text(), 90, false);
        if (!lt)
            refuse(ui->LatEd, coordinateRefusal(PlaceQuantity::Latitude, 54, ui->LatEd->text()));
        const std::optional<double> lg = ReadPacked(ui->LongEd->text(), 180, false);
        if (!lg)
            refuse(ui->LongEd, coordinateRefusal(PlaceQuantity::Longitude, 55, ui->LongEd->text()));
        // A typed place keeps the chart's state and country. A latitude of 12.5 with South chosen
        // gives -12.5.
        place = CityChoice{ui->CityEd1->text(), Chart.STATE, Chart.COUNTRY, North ? *lt : -*lt, West ? *lg : -*lg};
        // Is false for an untouched manual form and true as soon as the name or either coordinate
        // differs from the chart.
        typedElsewhere = place->name != Chart.BIRTHPLACE || place->lt != Chart.LT || place->lg != Chart.LG;
    }

    QDate date;
    try {
        date = ui->DateEd->date();
    } catch (const ConvertError& e) {
        refuse(ui->DateEd, QString::fromUtf8(e.what()));
    }

    double time = 0;
    try {
        // When the whole text does not read as a time, its first five characters are tried before
        // the close is refused.
        time = StrToTime(ui->TimeEd->text());
    } catch (const ConvertError&) {
        try {
            time = StrToTime(ui->TimeEd->text().left(5));
        } catch (const ConvertError& e) {
            refuse(ui->TimeEd, QString::fromUtf8(e.what()));
        }
    }
    const TDT dt = DateAndTime(date, time);
    // A chart keeps its house system; one without houses whose time is
    // known again takes the options' system.
    const int32_t houseType = ui->NoTimeBtn->isChecked()       ? NO_HOUSES
                              : Chart.HOUSETYPE != NO_HOUSES ? Chart.HOUSETYPE
                                                             : MainOptions->HOUSETYPE;

    double adjust = 0;
    // The state starts from the chosen place, or from the chart when no place was chosen; the zone
    // lookup below may replace it.
    int32_t state = place ? place->state : Chart.STATE;
    // "auto" asks the data layer for the zone of a probe chart built from the values read so far;
    // the chart itself is not touched yet.
    if (ui->AdjustEd->text() == QLatin1String("auto")) {
        tChart probe;
        probe.DT = dt;
        probe.BIRTHPLACE = place ? place->name : Chart.BIRTHPLACE;
        probe.COUNTRY = place ? place->country : Chart.COUNTRY;
        // The chart's state is its own place's: another place is looked up
        // without it, and takes the atlas's state where the atlas knows it.
        probe.STATE = typedElsewhere ? 0 : state;
        probe.LT = place ? place->lt : Chart.LT;
        probe.LG = place ? place->lg : Chart.LG;
        probe.HOUSETYPE = houseType;
        // A failed lookup still leaves a value in the probe's ADJUST. That value is shown in
        // AdjustEd for the user to confirm, so the next OK reads it as a typed offset instead of
        // "auto".
        if (!Data->FindAdjust(probe)) {
            showMessage(this, QGuiApplication::applicationDisplayName(), LanguageText(TEXT_ZONE_UNCERTAIN));
            ui->AdjustEd->setText(formatFixed(probe.ADJUST, 6, 2));
            ui->AdjustEd->setFocus();
            // This returns false rather than throwing, because the message box is already the
            // notice.
            return false;
        }
        adjust = probe.ADJUST;
        state = probe.STATE;  // a place without its state gets the atlas's
    } else {
        // A typed zone offset must read through ReadPacked; otherwise the close is refused on
        // AdjustEd.
        const std::optional<double> typed = ReadPacked(ui->AdjustEd->text(), 16, true);
        if (!typed)
            refuse(ui->AdjustEd, QStringLiteral("'%1' is not a valid time zone").arg(ui->AdjustEd->text()));
        adjust = *typed;
    }

    // Nothing below can fail, so the chart is written in full or not at all.
    Chart.NAME = ui->Name1->text();
    Chart.FIRSTNAME = ui->FirstName1->text();
    Chart.COMMENT = ui->Comment1->text();
    Chart.REF = ui->Ref1->text();
    Chart.SEX = ui->MaleBtn->isChecked();
    // Without a chosen place the chart keeps its place fields. The state is written either way,
    // because the zone lookup may have changed it.
    if (place) {
        Chart.BIRTHPLACE = place->name;
        Chart.COUNTRY = place->country;
        Chart.LT = place->lt;
        Chart.LG = place->lg;
    }
    Chart.STATE = state;
    Chart.DT = dt;
    Chart.HOUSETYPE = houseType;
    Chart.ADJUST = adjust;
    return true;
}

}  // namespace selvanta
