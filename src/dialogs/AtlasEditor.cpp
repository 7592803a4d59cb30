#include "dialogs/AtlasEditor.h"

#include "platform/CommandGuard.h"
#include "platform/FbDataSet.h"

#include <QDialog>
#include <QPointer>
#include <QPushButton>

namespace selvanta {

void BindEditorButtons(QDialog& dialog, EditorUse use, std::function<void()> ok, std::function<void()> cancel)
{
    QPointer<QDialog> guard(&dialog);
    auto bind = [&](const char* name, std::function<void()> handler) {
        auto* button = dialog.findChild<QPushButton*>(QLatin1String(name));
        if (!button)
            return;
        QObject::connect(button, &QPushButton::clicked, &dialog,
                         [guard, handler] { runGuarded(guard, [&] { handler(); }); });
    };
    bind("OkBtn", ok);
    bind("CancelBtn", use == EditorUse::DatabaseMenu ? ok : cancel);
}

void BindTableEditorButtons(QDialog& dialog, EditorUse use, fb::FbDataSet& table)
{
    QDialog* d = &dialog;
    fb::FbDataSet* t = &table;
    BindEditorButtons(
        dialog, use,
        [d, t] {
            PostPending(*t);
            d->accept();
        },
        [d, t] {
            if (t->active())
                t->cancel();
            d->reject();
        });
}

void ShowModeless(QDialog* dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(false);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void PostPending(fb::FbDataSet& table)
{
    if (table.active())
        table.checkBrowseMode();
}

}  // namespace selvanta
