// The Utilities menu's commands: preferences, chart set-up, language, reset.
#include "windows/BaseForm.h"

#include "dialogs/ChartSetup.h"
#include "dialogs/LanguageDlg.h"
#include "dialogs/OptionsDlg.h"
#include "model/Formats.h"
#include "platform/DialogService.h"
#include "storage/Data.h"
#include "storage/Globals.h"
#include "storage/Language.h"
#include "windows/WindowServices.h"

#include <QDialog>

namespace selvanta {

void TBaseForm::SetPreferences()
{
    ShowPreferences();
}

int TBaseForm::ShowPreferences()
{
    // Hidden on close and kept with the window, as the chart-object settings it opens.
    auto* dialog = new TOptionsDlg(this);
    return DialogService::current().exec(*dialog);
}

void TBaseForm::ChartSetupItemClick()
{
    execAndFree(new TChartSetup(this, nullptr));
}

void TBaseForm::Language1Click()
{
    auto* dialog = new TLanguageDlg(this);
    DialogService::current().exec(*dialog);
    if (!LText || !Data)
        return;  // the program ended while the dialog was open
    Data->DateFormat(Formats::current().shortDateFormat);
    Data->SetLanguage(*LText);
}

void TBaseForm::ResetOptionsClick()
{
    WindowOptions::current().ResetOptions();
}

}  // namespace selvanta
