/*
 * Edits the rows of the PLANETS table through Data->PlanetSource. Field binders tie the check
 * boxes and edits to columns, data-aware labels show further columns, and a navigator moves
 * between rows. OnDataChange redraws the line sample, fonts and colour panels on each row change.
 * The font and colour buttons post straight to the current row. done posts pending edits on OK,
 * then on any close lets go of the source, closes the table, commits the settings transaction and
 * clears MainOptions' option and planet lists.
 */
#include "dialogs/PlanetDlg.h"

#include "dialogs/AtlasEditor.h"
#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/LanguageText.h"
#include "model/TextIds.h"
#include "platform/CommandGuard.h"
#include "platform/DialogService.h"
#include "platform/FieldBinder.h"
#include "platform/StoredColor.h"
#include "storage/Data.h"
#include "storage/Globals.h"
#include "storage/Options.h"

#include "ui_PlanetDlg.h"

#include <QPainter>
#include <QPixmap>

namespace selvanta {

namespace {

TIBTable2& table()
{
    return Data->PlanetTable;
}

int32_t intValue(const char* column)
{
    return table().fieldByName(QLatin1String(column)).asInteger();
}

QColor colorOf(const char* column)
{
    // A stored value that storedToColor cannot map shows as black.
    return storedToColor(static_cast<StoredColor>(intValue(column))).value_or(QColor(Qt::black));
}

void paintPanel(QWidget& panel, const QColor& color)
{
    QPalette p = panel.palette();
    p.setColor(QPalette::Window, color);
    panel.setPalette(p);
}

// Writes one change into the current row and posts it; a refused change
// leaves the row as it was.
template <class Change>
void postChange(Change change)
{
    TIBTable2& t = table();
    // Any std::exception from edit, the change or post is kept here. The row is cancelled if the
    // table is open, and nothing is passed on to the caller.
    try {
        t.edit();
        change(t);
        t.post();
    } catch (const std::exception&) {
        if (t.active())
            t.cancel();
    }
}

}  // namespace

TPlanetDlg::TPlanetDlg(QWidget* AOwner, int32_t ANum)
    : QDialog(AOwner), NUM(ANum), ui(std::make_unique<Ui::PlanetDlg>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    SetDialogFrame(*this, DialogBorder::Single, true);

    TIBTable2& t = table();
    if (!t.active())
        t.open();
    // A NUM above -200 is looked up, and when it is absent the last row is taken; a NUM of -200 or
    // below leaves the table on its current row.
    if (NUM > -200 && !t.locate(QStringLiteral("NUM"), NUM))
        t.last();

    fb::DataSource* source = &Data->PlanetSource;
    const std::pair<QWidget*, const char*> bound[] = {
        {ui->VisibleCB, "VISIBLE"},       {ui->AspectsCB, "ASPECTS"},      {ui->NameDBE, "NAME"},
        {ui->ShortNameDBE, "SHORTNAME"},  {ui->FontCharDBE, "FONTCHAR"},   {ui->LineWidthDBE, "LINEWIDTH"},
        {ui->OrbDBE, "ORB"},              {ui->TransitorbDBE, "TRANSITORB"}, {ui->CompareOrbDBE, "COMPAREORB"},
    };
    for (auto [control, column] : bound)
        binders_.push_back(std::make_unique<fb::FieldBinder>(control, source, QString::fromLatin1(column)));
    ui->DBText1->setDataSource(source, QStringLiteral("NUM"));
    ui->NameDBT->setDataSource(source, QStringLiteral("NAME"));
    ui->SNameDBT->setDataSource(source, QStringLiteral("SHORTNAME"));
    ui->ChDBT->setDataSource(source, QStringLiteral("FONTCHAR"));
    ui->DBNavigator1->setDataSource(source);
    ui->DBNavigator1->setVisibleButtons(0b1111);  // first, prior, next, last

    // Each button handler receives the dialog and runs under runGuarded.
    const auto guarded = [this](auto handler) { return [this, handler] { runGuarded(this, [this, handler] { handler(this); }); }; };
    connect(ui->FontBtn, &QPushButton::clicked, this, guarded([](TPlanetDlg* d) { d->FontBtnClick(); }));
    connect(ui->ColorNBtn, &QPushButton::clicked, this, guarded([](TPlanetDlg* d) { d->ColorBtnClick("COLORNATAL"); }));
    connect(ui->ColorUBtn, &QPushButton::clicked, this, guarded([](TPlanetDlg* d) { d->ColorBtnClick("COLORUPPER"); }));
    connect(ui->ColorLBtn, &QPushButton::clicked, this, guarded([](TPlanetDlg* d) { d->ColorBtnClick("COLORLOWER"); }));
    connect(ui->OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    SetLanguage();
    // Called once before the connection, so the first row is shown without waiting for a move.
    OnDataChange();
    source->connectCurrentRow(this, &TPlanetDlg::OnDataChange);
    ui->VisibleCB->setFocus();
}

// Lets go of the source in case the dialog is freed without passing through done.
TPlanetDlg::~TPlanetDlg()
{
    detach();
}

void TPlanetDlg::SetLanguage()
{
    setWindowTitle(LanguageText(TEXT_CHART_SETUP));
    SetupDialogButtons(*this, 6111);
    static const Caption captions[] = {{"AspectsCB", 74},     {"FontBtn", 192},        {"NameLbl", 359},
                                       {"ShortNameLbl", 360}, {"GraphicCharLbl", 361}, {"LineWidthLbl", 285}};
    SetCaptions(*this, captions);
    const QString colour = LanguageText(TEXT_COLOUR);
    ui->ColorNBtn->setText(colour + QStringLiteral(" 1"));
    ui->ColorUBtn->setText(colour + QStringLiteral(" 2"));
    ui->ColorLBtn->setText(colour + QStringLiteral(" 3"));
}

void TPlanetDlg::OnDataChange()
{
    TIBTable2& t = table();
    if (!t.active() || t.isEmpty())
        return;
    const int32_t n = intValue("NUM");
    // An aspect's VISIBLE marks it as used in transit searches; colour slots
    // and the other settings rows have no use for it.
    const bool aspect = n >= -31 && n <= -11;
    // The box shows for NUM 1 and up, for NUM below -100, and in the aspect range: -15 shows
    // Transits, while -1 and -51 hide the box.
    const bool shown = n >= 1 || n < -100 || aspect;
    ui->VisibleCB->setVisible(shown);
    ui->VisibleCB->setText(LanguageText(aspect ? TEXT_TRANSITS : TEXT_VISIBLE));

    const QColor natal = colorOf("COLORNATAL");
    const int32_t size = intValue("FONTSIZE");
    // The sample keeps LineSample's minimum size and draws a line in the natal colour, LINEWIDTH
    // thick, across the middle with 5 pixels free at each end.
    QPixmap sample(ui->LineSample->minimumSize());
    sample.fill(palette().color(QPalette::Window));
    {
        QPainter p(&sample);
        p.setPen(QPen(natal, intValue("LINEWIDTH")));
        p.drawLine(5, sample.height() / 2, sample.width() - 5, sample.height() / 2);
    }
    ui->LineSample->setPixmap(sample);

    // The name keeps the options' text font and size. The short name takes that family at
    // FONTSIZE, and the symbol takes the FONTNAME family at FONTSIZE. A size of 0 or less keeps
    // the default size.
    const OptionFont textFont = MainOptions->GetFont();
    QFont font(textFont.name, textFont.size);
    ui->NameDBT->setFont(font);
    if (size > 0)
        font.setPointSize(size);
    const QString textColour = QStringLiteral("color: %1").arg(natal.name());
    ui->SNameDBT->setFont(font);
    ui->SNameDBT->setStyleSheet(textColour);
    QFont glyph(table().fieldByName(QStringLiteral("FONTNAME")).asString());
    if (size > 0)
        glyph.setPointSize(size);
    ui->ChDBT->setFont(glyph);
    ui->ChDBT->setStyleSheet(textColour);

    paintPanel(*ui->PanelN, natal);
    paintPanel(*ui->PanelU, colorOf("COLORUPPER"));
    paintPanel(*ui->PanelL, colorOf("COLORLOWER"));
}

// The chooser starts from the row's font and natal colour. On a choice, all three columns are
// written in one post; a cancelled chooser changes nothing.
void TPlanetDlg::FontBtnClick()
{
    QFont initial(table().fieldByName(QStringLiteral("FONTNAME")).asString());
    if (intValue("FONTSIZE") > 0)
        initial.setPointSize(intValue("FONTSIZE"));
    const std::optional<FontAndColor> chosen =
        DialogService::current().chooseFontAndColor(this, FontAndColor{initial, colorOf("COLORNATAL")});
    if (!chosen)
        return;
    postChange([&](TIBTable2& t) {
        t.fieldByName(QStringLiteral("FONTNAME")).setValue(chosen->font.family());
        t.fieldByName(QStringLiteral("FONTSIZE")).setValue(chosen->font.pointSize());
        t.fieldByName(QStringLiteral("COLORNATAL")).setValue(static_cast<int32_t>(colorToStored(chosen->color)));
    });
}

// Opens the colour chooser on the named column's colour and posts the choice to that column only.
void TPlanetDlg::ColorBtnClick(const char* column)
{
    const std::optional<QColor> chosen = DialogService::current().chooseColor(this, colorOf(column));
    if (!chosen)
        return;
    postChange([&](TIBTable2& t) {
        t.fieldByName(QLatin1String(column)).setValue(static_cast<int32_t>(colorToStored(*chosen)));
    });
}

// Cancel skips only PostPending: it too closes the table and commits, so whatever the font and
// colour buttons posted is kept.
void TPlanetDlg::done(int result)
{
    TIBTable2& t = table();
    // OK keeps what was typed into the row but not yet posted by a move.
    const bool posted = runGuarded(this, [&] {
        if (result == QDialog::Accepted)
            PostPending(t);
    });
    if (!posted)
        return;  // a value the row refuses stays for the user to mend
    // The binders and data-aware labels let go of the source before the table under it closes.
    detach();
    t.close();
    // Posted settings become durable with the dialog's close.
    Data->SettingsTrans.commitRetaining();
    MainOptions->ClearOptionList();
    MainOptions->ClearPlanetList();
    QDialog::done(result);
}

// Runs from done and again from the destructor; when Data is already gone it does nothing.
// Disconnecting the source stops OnDataChange from running on row moves.
void TPlanetDlg::detach()
{
    if (!Data)
        return;
    disconnect(&Data->PlanetSource, nullptr, this, nullptr);
    binders_.clear();
    ui->DBText1->setDataSource(nullptr, QString());
    ui->NameDBT->setDataSource(nullptr, QString());
    ui->SNameDBT->setDataSource(nullptr, QString());
    ui->ChDBT->setDataSource(nullptr, QString());
    ui->DBNavigator1->setDataSource(nullptr);
}

}  // namespace selvanta
