#include "dialogs/DialogButtons.h"

#include "dialogs/HelpDlg.h"
#include "dialogs/LanguageText.h"
#include "platform/CommandGuard.h"

#include <QAbstractButton>
#include <QPointer>
#include <QVariant>

namespace selvanta {

namespace {

constexpr const char* contextProperty = "selvantaHelpContext";
constexpr const char* wiredProperty = "selvantaHelpWired";

}  // namespace

int32_t DialogHelpContext(const QWidget& dialog)
{
    return dialog.property(contextProperty).toInt();
}

void SetDialogHelpContext(QWidget& dialog, int32_t helpContext)
{
    dialog.setProperty(contextProperty, helpContext);
}

void SetupDialogButtons(QWidget& dialog, int32_t helpContext, const ButtonTexts& texts)
{
    SetDialogHelpContext(dialog, helpContext);
    const struct {
        const char* name;
        int32_t text;
    } buttons[] = {{"OkBtn", texts.ok}, {"CancelBtn", texts.cancel}, {"HelpBtn", texts.help}};
    for (const auto& b : buttons)
        if (auto* button = dialog.findChild<QAbstractButton*>(QLatin1String(b.name)); button && b.text != 0)
            button->setText(LanguageText(b.text));

    auto* help = dialog.findChild<QAbstractButton*>(QStringLiteral("HelpBtn"));
    if (!help || help->property(wiredProperty).toBool())
        return;
    help->setProperty(wiredProperty, true);
    QPointer<QWidget> owner(&dialog);
    QObject::connect(help, &QAbstractButton::clicked, &dialog, [owner] {
        runGuarded(owner, [owner] { Thelpdlg::ShowModal(owner, DialogHelpContext(*owner)); });
    });
}

}  // namespace selvanta
