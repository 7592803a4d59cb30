// The Utilities menu's commands: preferences, chart set-up, language, reset.
#include "commands/MenuCommands.h"

#include "dialogs/ChartSetup.h"
#include "dialogs/LanguageDlg.h"
#include "model/Formats.h"
#include "platform/DialogService.h"
#include "storage/Data.h"
#include "storage/Globals.h"
#include "storage/Language.h"
#include "windows/WindowServices.h"

#include <QDialog>

#include <array>

namespace selvanta::commands {

namespace {

// Utilities, Chart setup: the chart set-up dialog, modal and owned by the window, with nullptr as
// its second argument.
void ChartSetupItemClick(TBaseForm& f)
{
    execAndFree(new TChartSetup(&f, nullptr));
}

// Resets the current window options; the window that triggered the command is not used.
void ResetOptionsClick(TBaseForm&)
{
    WindowOptions::current().ResetOptions();
}

}  // namespace

// The frame's default for preferences hands the work to the window's own ShowPreferences.
void SetPreferences(TBaseForm& f)
{
    f.ShowPreferences();
}

void Language1Click(TBaseForm& f)
{
    auto* dialog = new TLanguageDlg(&f);
    DialogService::current().exec(*dialog);
    if (!LText || !Data)
        return;  // the program ended while the dialog was open
    // The date format is read after the dialog returns, so it follows whatever the dialog set. The
    // field labels are then set from the language text as it stands now.
    Data->DateFormat(Formats::current().shortDateFormat);
    Data->SetLanguage(*LText);
}

std::span<const FrameCommand> UtilitiesMenu()
{
    static const std::array rows = {
        FrameCommand{{"ChartSetupItem"}, ChartSetupItemClick},
        FrameCommand{{"Language1"}, Language1Click},
        FrameCommand{{"ResetOptions"}, ResetOptionsClick},
    };
    return rows;
}

}  // namespace selvanta::commands
