/*
 * Helpers shared by the editor dialogs. They bind the OK and Cancel buttons by object name and run
 * each handler through runGuarded with a QPointer, so a dialog deleted in the meantime is noticed.
 * A table editor's OK posts any pending row before it accepts, and its Cancel cancels the data set
 * before it rejects. Captions come from language text, and modeless dialogs free themselves when
 * they close.
 */
#include "dialogs/AtlasEditor.h"

#include "dialogs/LanguageText.h"
#include "platform/CommandGuard.h"
#include "platform/FbDataSet.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace selvanta {

void BindEditorButtons(QDialog& dialog, EditorUse use, std::function<void()> ok, std::function<void()> cancel)
{
    // The QPointer becomes null if the dialog is destroyed; each connected lambda holds its own
    // copy of it.
    QPointer<QDialog> guard(&dialog);
    auto bind = [&](const char* name, std::function<void()> handler) {
        auto* button = dialog.findChild<QPushButton*>(QLatin1String(name));
        // A button that is not found under its name is skipped, and nothing is connected for it.
        if (!button)
            return;
        QObject::connect(button, &QPushButton::clicked, &dialog,
                         [guard, handler] { runGuarded(guard, [&] { handler(); }); });
    };
    bind("OkBtn", ok);
    // When the editor was opened from the Database menu, Cancel runs the OK handler too.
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
            // Cancel discards the edit only when the data set is open; either way the dialog is
            // rejected.
            if (t->active())
                t->cancel();
            d->reject();
        });
}

void SetCaptions(QWidget& dialog, std::span<const Caption> captions)
{
    for (const Caption& c : captions) {
        const QString name = QLatin1String(c.name);
        // Buttons are searched before labels. A name that matches neither leaves the dialog
        // unchanged.
        if (auto* b = dialog.findChild<QAbstractButton*>(name))
            b->setText(LanguageText(c.text));
        else if (auto* l = dialog.findChild<QLabel*>(name))
            l->setText(LanguageText(c.text));
    }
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
    // An inactive table is left as it is.
    if (table.active())
        table.checkBrowseMode();
}

}  // namespace selvanta
