// The Help menu's commands.
#include "commands/MenuCommands.h"

#include "dialogs/AboutBox.h"
#include "dialogs/HelpDlg.h"

#include <QDialog>

namespace selvanta::commands {

void SelvantaWindowsClick(TBaseForm& f)
{
    TAboutBox::ShowModal(&f);
}

void Help1Click(TBaseForm& f)
{
    Thelpdlg::ShowModal(&f, 0);
}

}  // namespace selvanta::commands
