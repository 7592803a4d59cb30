/*
 * A modal help viewer plus two helpers shared with other help displays. The constructor asks
 * Data->ReadHelpPage for the page of HelpContext in the options' language and, if one comes back,
 * shows it through ShowHelpText with the document root's style.css and the user's font. A clicked
 * link is turned into a page number by HelpLinkContext and opens a further viewer owned by this
 * one, so viewers stack until closed.
 */
#include "dialogs/HelpDlg.h"

#include "dialogs/DialogFrame.h"
#include "dialogs/HtmlPanel.h"
#include "dialogs/LanguageText.h"
#include "model/Error.h"
#include "model/NumberText.h"
#include "model/TextIds.h"
#include "platform/CommandGuard.h"
#include "platform/DialogService.h"
#include "storage/Data.h"
#include "storage/Globals.h"
#include "storage/Options.h"

#include "ui_HelpDlg.h"

#include <QDir>

namespace selvanta {

Thelpdlg::Thelpdlg(QWidget* AOwner, int32_t HelpContext)
    : QDialog(AOwner), ui(std::make_unique<Ui::helpdlg>()), helpContext_(HelpContext)
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    SetDialogFrame(*this, DialogBorder::Single, true);
    connect(ui->CloseButton, &QPushButton::clicked, this, &QDialog::close);
    connect(ui->HelpHtml, &tHtmlPanel::hotClick, this,
            [this](const QUrl& link) { runGuarded(this, [this, link] { HelpHtmlHotClick(link); }); });
    SetLanguage();

    const OptionFont font = MainOptions->GetFont();
    // No page read leaves the panel empty.
    if (const std::optional<QString> text = Data->ReadHelpPage(MainOptions->GetLanguage(), HelpContext))
        ShowHelpText(*ui->HelpHtml, *text, MainOptions->GetDocumentRoot(), font.name, font.size);
}

Thelpdlg::~Thelpdlg() = default;

tHtmlPanel* Thelpdlg::HelpHtml() const
{
    return ui->HelpHtml;
}

void Thelpdlg::SetLanguage()
{
    setWindowTitle(LanguageText(TEXT_HELP));
    ui->CloseButton->setText(LanguageText(TEXT_CLOSE));
}

void Thelpdlg::ShowModal(QWidget* owner, int32_t HelpContext)
{
    execAndFree(new Thelpdlg(owner, HelpContext));
}

void Thelpdlg::HelpHtmlHotClick(const QUrl& link)
{
    ShowModal(this, HelpLinkContext(link));
}

int32_t HelpLinkContext(const QUrl& link)
{
    QString target = link.toString();
    // The 20-character cut applies only after a "#": "#42" becomes "42" and yields page 42.
    if (target.startsWith(QLatin1Char('#')))
        target = target.mid(1, 20);
    int32_t context = 0;
    int32_t err = 0;
    ValError(target, context, err);
    // An empty target is refused even when ValError reports no error.
    if (err != 0 || target.isEmpty())
        throw ConvertError(QStringLiteral("\"%1\" is not a valid integer value").arg(target));
    return context;
}

void ShowHelpText(tHtmlPanel& panel, const QString& text, const QString& documentRoot, const QString& fontName,
                  int32_t fontSize)
{
    // The panel's resource root is set to documentRoot first, so the images a page names are
    // loaded from below that folder.
    panel.setResourceRoot(documentRoot);
    panel.SetHtmlFromStr(text, QDir(documentRoot).filePath(QStringLiteral("style.css")), fontName, fontSize);
}

}  // namespace selvanta
