#include "graphwindows/AstroGraphicWindow.h"

#include "graphics/Drawing.h"
#include "model/Chart.h"
#include "platform/StoredColor.h"
#include "storage/Globals.h"
#include "storage/OptionItem.h"
#include "storage/Options.h"
#include "windows/WindowServices.h"

namespace selvanta {

void TAstroGraphicWindow::build()
{
    TGraphicWindow::build();
    ZOOM = BoundedZoom(MainOptions->ZOOM);
    setHelpContext(3011);
}

void TAstroGraphicWindow::Setup()
{
    setBackground(storedToColor(MainOptions->Background().COLOR[0]).value_or(Qt::white));
    SetLanguage();
}

void TAstroGraphicWindow::SetPage(std::shared_ptr<tDrawing> page, int32_t helpContext)
{
    setWindowTitle(WindowTexts::current().GetString(175) + QStringLiteral(": ") + CHART->NAME + QLatin1Char(' ')
                   + CHART->FIRSTNAME);
    GRAPHPROC = std::move(page);
    GRAPHPROC->Setup();
    GRAPHPROC->RecordGraph();
    setHelpContext(helpContext);
    ISO = true;
}

void TAstroGraphicWindow::Redraw()
{
    if (GRAPHPROC)
        GRAPHPROC->Redraw();
    Repaint();
}

}  // namespace selvanta
