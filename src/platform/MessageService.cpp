/*
 * Routes every message box through one replaceable service: current() returns whatever install()
 * put in the ServiceSlot, or a process-wide BoxMessageService when the slot is empty.
 * BoxMessageService turns the button mask into a modal QMessageBox and maps the clicked standard
 * button back. ScriptedMessages records each request and answers without showing anything.
 */
#include "platform/MessageService.h"

#include "model/ServiceSlot.h"

#include <QApplication>
#include <QMessageBox>

namespace selvanta {

MessageService& MessageService::current()
{
    // Built on first use and kept for the life of the process; it is returned whenever the slot
    // holds null, including after install(nullptr).
    static BoxMessageService boxes;
    MessageService* installed = ServiceSlot<MessageService>::get();
    return installed ? *installed : boxes;
}

MessageService* MessageService::install(MessageService* service)
{
    return ServiceSlot<MessageService>::exchange(service);
}

void showMessage(QWidget* parent, const QString& caption, const QString& text, MsgIcon icon)
{
    // The chosen button is dropped, so the caller cannot tell an unanswered box (mbNone) from OK.
    MessageService::current().ask(parent, caption, text, icon, mbOK);
}

namespace {

QMessageBox::Icon boxIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

MsgButton BoxMessageService::ask(QWidget* parent, const QString& caption, const QString& text, MsgIcon icon,
                                 unsigned buttons, MsgButton defaultButton)
{
    QMessageBox box(boxIcon(icon), caption, text, QMessageBox::NoButton, parent);
    struct Pair {
        MsgButton ours;
        QMessageBox::StandardButton qt;
    };
    static constexpr Pair pairs[] = {
        {mbOK, QMessageBox::Ok}, {mbYes, QMessageBox::Yes}, {mbNo, QMessageBox::No}, {mbCancel, QMessageBox::Cancel}};
    // Buttons are added in the table's order; defaultButton takes effect only when the mask also
    // holds it.
    for (const Pair& p : pairs)
        if (buttons & p.ours) {
            box.addButton(p.qt);
            if (p.ours == defaultButton)
                box.setDefaultButton(p.qt);
        }
    if (buttons & mbCancel)
        box.setEscapeButton(QMessageBox::Cancel);
    const int result = box.exec();
    for (const Pair& p : pairs)
        if (result == p.qt)
            return p.ours;
    // Closed without a button, as only the program closes a box (when it
    // ends): nobody answered.
    return mbNone;
}

void BoxMessageService::beep()
{
    QApplication::beep();
}

MsgButton ScriptedMessages::ask(QWidget*, const QString& caption, const QString& text, MsgIcon icon,
                                unsigned buttons, MsgButton defaultButton)
{
    shown.append({caption, text, icon, buttons, defaultButton});
    // Queued answers come first and are returned as queued, even one that is not in the mask.
    if (!answers.isEmpty())
        return answers.takeFirst();
    // With defaultButton mbNone this test is zero, so the mask's first button answers; an empty
    // mask gives mbNone.
    if (buttons & defaultButton)
        return defaultButton;
    for (MsgButton b : {mbOK, mbYes, mbNo, mbCancel})
        if (buttons & b)
            return b;
    return mbNone;
}

}  // namespace selvanta
