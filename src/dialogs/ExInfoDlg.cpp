#include "dialogs/ExInfoDlg.h"

#include "dialogs/HtmlPanel.h"
#include "platform/CommandGuard.h"
#include "storage/Globals.h"
#include "storage/Options.h"

#include "ui_ExInfoDlg.h"

namespace selvanta {

TExInfoDlg::TExInfoDlg(QWidget* AOwner, int32_t X, int32_t Y, const QString& Title, const QString& Text)
    : QDialog(AOwner), ui(std::make_unique<Ui::ExInfoDlg>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    // The viewer's design: fixed-pitch text in Courier New, size 10; then the
    // user's font, sized in pixels as on the text windows' pages.
    ui->RichEdit->document()->setDefaultStyleSheet(QStringLiteral("pre, code, tt { font-family: 'Courier New'; }"));
    QFont font = ui->RichEdit->font();
    font.setPixelSize(10);
    if (MainOptions) {
        const OptionFont f = MainOptions->GetFont();
        font.setFamily(f.name);
        if (f.size > 0)
            font.setPixelSize(f.size);
    }
    ui->RichEdit->setFont(font);
    setWindowTitle(Title);
    ui->RichEdit->setHtml(Text);
    connect(ui->Button1, &QPushButton::clicked, this, &QDialog::close);
    connect(ui->CopyBrn, &QPushButton::clicked, this, [this] { runGuarded(this, [this] { CopyBrnClick(); }); });
    // Printing the text is not offered; the button stays without action.
    move(X, Y);
    show();
}

TExInfoDlg::~TExInfoDlg() = default;

TExInfoDlg* TExInfoDlg::Open(QWidget* AOwner, int32_t X, int32_t Y, const QString& Title, const QString& Text)
{
    if (Text.isEmpty())
        return nullptr;
    return new TExInfoDlg(AOwner, X, Y, Title, Text);
}

tHtmlPanel* TExInfoDlg::RichEdit() const
{
    return ui->RichEdit;
}

void TExInfoDlg::CopyBrnClick()
{
    ui->RichEdit->selectAll();
    ui->RichEdit->copy();
}

}  // namespace selvanta
