#include "dialogs/InfoDlg.h"

#include "dialogs/DialogFrame.h"
#include "dialogs/LanguageText.h"
#include "model/TextIds.h"
#include "platform/CommandGuard.h"

#include "ui_InfoDlg.h"

namespace selvanta {

TInfoDlg::TInfoDlg(QWidget* AOwner, int32_t X, int32_t Y, const ElementRef& AElement, TExtInfo AExtInfo,
                   const QString& ACaption, const QString& AText)
    : QDialog(AOwner),
      ui(std::make_unique<Ui::InfoDlg>()),
      EXTINFO(std::move(AExtInfo)),
      ELEMENT(AElement),
      // An empty reference that never pointed anywhere is "no element", not a freed one.
      hasElement_(AElement.owner_before(ElementRef{}) || ElementRef{}.owner_before(AElement))
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    setWindowTitle(ACaption);
    // The lines arrive with carriage return and line feed; a label breaks at the feed.
    ui->Label1->setText(AText.left(MaxText).remove(QLatin1Char('\r')));
    ui->Ok->setText(LanguageText(TEXT_OK));
    ui->InfoBtn->setText(LanguageText(TEXT_INFO) + QStringLiteral(" +"));
    ui->InfoBtn->setVisible(static_cast<bool>(EXTINFO));
    connect(ui->Ok, &QPushButton::clicked, this, [this] { runGuarded(this, [this] { OkClick(); }); });
    connect(ui->InfoBtn, &QPushButton::clicked, this, [this] { runGuarded(this, [this] { InfoBtnClick(); }); });
    // At least the design's size, more when the text needs it.
    setMinimumSize(246, 100);
    adjustSize();
    SetDialogFrame(*this, DialogBorder::Single, false);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    move(X, Y);
    show();
}

TInfoDlg::~TInfoDlg() = default;

void TInfoDlg::OkClick()
{
    hide();
}

void TInfoDlg::InfoBtnClick()
{
    if (!EXTINFO)
        return;
    const std::shared_ptr<tElement> element = ELEMENT.lock();
    if (hasElement_ && !element)
        return;  // the page was rebuilt and the element freed
    EXTINFO(parentWidget(), element.get(), x(), y());
}

}  // namespace selvanta
