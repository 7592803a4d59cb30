// The Help menu's commands and the help panel's links.
#include "windows/BaseForm.h"

#include "dialogs/AboutBox.h"
#include "dialogs/HelpDlg.h"

#include <QDialog>

namespace selvanta {

void TBaseForm::SelvantaWindowsClick()
{
    TAboutBox::ShowModal(this);
}

void TBaseForm::Help1Click()
{
    Thelpdlg::ShowModal(this, 0);
}

void TBaseForm::HelpHtmlHotClick(const QUrl& link)
{
    Thelpdlg::ShowModal(this, HelpLinkContext(link));
}

}  // namespace selvanta
