/*
 * A non-modal dialog listing the aspects of a chart, computed once in the constructor with the
 * current aspect and chart options and kept in ASPECTS. Each record becomes one fixed-width line
 * of the list box, which Copy reads back through Lines. The dialog frees itself when closed, while
 * OK only hides it. Info asks the owning graphic window for the element's extended information, if
 * the element still exists.
 */
#include "graphwindows/WheelAsp.h"

#include "calc/AspectOptions.h"
#include "calc/Calc2.h"
#include "dialogs/LanguageText.h"
#include "graphwindows/GraphicWindow.h"
#include "model/AngleFunctions.h"
#include "model/Chart.h"
#include "model/ChartOptions.h"
#include "model/Numeric.h"
#include "model/Planet.h"
#include "model/TextIds.h"
#include "platform/CommandGuard.h"
#include "storage/Globals.h"
#include "storage/Options.h"

#include "ui_WheelAsp.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

#include <cmath>

namespace selvanta {

TWheelAspects::TWheelAspects(TGraphicWindow* AOwner, const ElementRef& AElement, const tChart& Chart)
    : QDialog(AOwner), ELEMENT(AElement), ui(std::make_unique<Ui::WheelAspects>()), owner_(AOwner)
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    setFixedSize(374, 158);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    QFont sans(QStringLiteral("Sans"));
    sans.setPixelSize(11);
    setFont(sans);
    // A fixed-pitch face, so the padded columns of each line line up.
    QFont courier(QStringLiteral("Courier"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setFixedPitch(true);
    courier.setPixelSize(11);
    ui->ListBox->setFont(courier);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* copy = PopupMenu1->addAction(QStringLiteral("Copy"));
    copy->setObjectName(QStringLiteral("Copy1"));
    QAction* print = PopupMenu1->addAction(QStringLiteral("Print"));
    print->setObjectName(QStringLiteral("Print1"));
    connect(copy, &QAction::triggered, this, [this] { runGuarded(this, [this] { Copy1Click(); }); });
    connect(print, &QAction::triggered, this, [this] { Print1Click(); });
    // The point arrives in the list's viewport coordinates, hence the mapping through the
    // viewport.
    connect(ui->ListBox, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(ui->ListBox->viewport()->mapToGlobal(p)); });
    connect(ui->OkBtn, &QPushButton::clicked, this, [this] { runGuarded(this, [this] { OkBtnClick(); }); });
    connect(ui->InfoBtn, &QPushButton::clicked, this, [this] { runGuarded(this, [this] { InfoBtnClick(); }); });

    const AspectOrbs orbs = AspectOrbs::of(AspectOptions::current());
    Compute.Calc_Aspects(Chart, ASPECTS, orbs, ChartOptions::current());
    // Worths are added after the aspects are found, so each line below can show them.
    Compute.AspectsWorth(Chart, ASPECTS, orbs);
    // Rows follow ASPECTS in order, so row i describes ASPECTS[i].
    for (tAspectrec& a : ASPECTS)
        ui->ListBox->addItem(AspectLine(Chart, a));

    setWindowTitle(LanguageText(TEXT_ASPECTS));
    ui->OkBtn->setText(LanguageText(TEXT_OK));
    ui->InfoBtn->setText(LanguageText(TEXT_INFO) + QStringLiteral(" +"));
    ui->ListBox->setFocus();
}

TWheelAspects::~TWheelAspects() = default;

TWheelAspects* TWheelAspects::Open(TGraphicWindow* AOwner, const ElementRef& AElement, const tChart& Chart)
{
    auto* d = new TWheelAspects(AOwner, AElement, Chart);
    d->show();
    return d;
}

QString TWheelAspects::AspectLine(const tChart& Chart, tAspectrec& A)
{
    double whole = 0;
    // Converted in place: 3.5 splits into 3 and 0.5, giving 3 + 0.30 = 3.30, read as 3 degrees 30
    // minutes. A second call on the same record would convert it again.
    const double frac = std::modf(A.ORB, &whole);
    A.ORB = whole + frac * 6 / 10;
    // Columns: point names padded to 10, the aspect name to 12, then the orb, and the rounded
    // worth right-aligned in 5.
    return Chart.GetPlanetName(A.PLANET1).leftJustified(10) + QLatin1Char(' ')
        + MainOptions->GetAspect(A.SORT).NAME.leftJustified(12) + QLatin1Char(' ')
        + Chart.GetPlanetName(A.PLANET2).leftJustified(10) + QLatin1Char(' ') + DegreeStr(A.ORB)
        + QString::number(roundEven(A.WORTH)).rightJustified(5);
}

QStringList TWheelAspects::Lines() const
{
    QStringList lines;
    for (int i = 0; i < ui->ListBox->count(); ++i)
        lines << ui->ListBox->item(i)->text();
    return lines;
}

void TWheelAspects::OkBtnClick()
{
    hide();
}

void TWheelAspects::InfoBtnClick()
{
    // A rebuild of the page may have freed the element: then nothing opens.
    if (const std::shared_ptr<tElement> element = ELEMENT.lock())
        owner_->ExtInfoWindow(owner_, element.get(), 250, 250);
}

void TWheelAspects::Copy1Click()
{
    // One list line per text line, joined with LF.
    QGuiApplication::clipboard()->setText(Lines().join(QLatin1Char('\n')));
}

}  // namespace selvanta
