/*
 * Gives the landscape and portrait bases their page format in the constructor, before any build
 * runs.
 */
#include "graphwindows/WheelWindows.h"

namespace selvanta {

TLandscapeWindow::TLandscapeWindow(WindowOwner* owner, const TChartParm& ChartParm)
    : TAstroGraphicWindow(owner, ChartParm)
{
    FORMAT = PageFormat::Landscape;
}

TPortraitWindow::TPortraitWindow(WindowOwner* owner, const TChartParm& ChartParm)
    : TAstroGraphicWindow(owner, ChartParm)
{
    FORMAT = PageFormat::Portrait;
}

}  // namespace selvanta
