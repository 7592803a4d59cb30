// The Help menu's commands.
#include "commands/MenuCommands.h"

#include "dialogs/AboutBox.h"
#include "dialogs/HelpDlg.h"

#include <QDialog>

#include <array>

namespace selvanta::commands {

namespace {

// Help, About: the about box, modal and owned by the window; it frees itself when closed.
void SelvantaWindowsClick(TBaseForm& f)
{
    TAboutBox::ShowModal(&f);
}

// Help: the help dialog, shown modally on the window with the argument 0.
void Help1Click(TBaseForm& f)
{
    Thelpdlg::ShowModal(&f, 0);
}

}  // namespace

std::span<const FrameCommand> HelpMenu()
{
    static const std::array rows = {
        FrameCommand{{"SelvantaWindows"}, SelvantaWindowsClick},
        FrameCommand{{"Help1"}, Help1Click},
    };
    return rows;
}

}  // namespace selvanta::commands
