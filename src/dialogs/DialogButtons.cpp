/*
 * Labels a dialog's standard buttons and wires its help. The help context is kept as a dynamic
 * property on the widget. The wired flag makes repeated SetupDialogButtons calls only relabel the
 * buttons. Help and F1 ask ShownHelpContext which context to open when they fire, so a tab page
 * with its own context takes precedence over the dialog's.
 */
#include "dialogs/DialogButtons.h"

#include "dialogs/HelpDlg.h"
#include "dialogs/LanguageText.h"
#include "platform/CommandGuard.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QTabWidget>
#include <QVariant>

namespace selvanta {

namespace {

constexpr const char* contextProperty = "selvantaHelpContext";
constexpr const char* wiredProperty = "selvantaHelpWired";

}  // namespace

int32_t DialogHelpContext(const QWidget& dialog)
{
    // A property that was never set converts to 0, meaning no help context.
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

    // Everything from here on runs once per dialog; relabelling from SetLanguage must not connect
    // Help and F1 a second time.
    if (dialog.property(wiredProperty).toBool())
        return;
    dialog.setProperty(wiredProperty, true);
    // The lambda holds a guarded pointer to the dialog, not a raw one.
    QPointer<QWidget> owner(&dialog);
    const auto showHelp = [owner] {
        runGuarded(owner, [owner] { Thelpdlg::ShowModal(owner, ShownHelpContext(*owner)); });
    };
    if (auto* help = dialog.findChild<QAbstractButton*>(QStringLiteral("HelpBtn")))
        QObject::connect(help, &QAbstractButton::clicked, &dialog, showHelp);
    // F1 anywhere in the dialog, whatever has the focus, as the Help button.
    auto* f1 = new QShortcut(QKeySequence::HelpContents, &dialog);
    // WidgetWithChildrenShortcut makes F1 fire wherever the focus is inside the dialog, and not in
    // other windows.
    f1->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(f1, &QShortcut::activated, &dialog, showHelp);
}

int32_t ShownHelpContext(const QWidget& dialog)
{
    // The page shown of a tabbed dialog, when that page has a help page of its own.
    for (const QTabWidget* tabs : dialog.findChildren<QTabWidget*>())
        if (tabs->isVisible() && tabs->currentWidget())
            if (const int32_t page = DialogHelpContext(*tabs->currentWidget()); page != 0)
                return page;
    return DialogHelpContext(dialog);
}

}  // namespace selvanta
