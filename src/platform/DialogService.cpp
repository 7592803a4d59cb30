/*
 * Chooses the dialog service in force, which is the one installed in the ServiceSlot or else a
 * single process-wide RealDialogService. The real choosers wrap Qt's static dialogs and turn each
 * Cancel into an empty optional. ScriptedDialogs::exec counts each call and answers through
 * onExec, returning QDialog::Rejected when no handler is set.
 */
#include "platform/DialogService.h"

#include "model/ServiceSlot.h"

#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QPrintDialog>
#include <QPointer>
#include <QPrinter>

namespace selvanta {

DialogService& DialogService::current()
{
    // A function-local static: created on the first call of current and kept until the program
    // ends.
    static RealDialogService real;
    DialogService* installed = ServiceSlot<DialogService>::get();
    return installed ? *installed : real;
}

DialogService* DialogService::install(DialogService* service)
{
    return ServiceSlot<DialogService>::exchange(service);
}

int execAndFree(QDialog* dialog)
{
    // The QPointer becomes null if the dialog deletes itself during exec, so the delete afterwards
    // acts on nullptr and does nothing instead of freeing the dialog twice.
    QPointer<QDialog> alive(dialog);
    const int result = DialogService::current().exec(*dialog);
    delete alive.data();
    return result;
}

int RealDialogService::exec(QDialog& dialog)
{
    return dialog.exec();
}

std::optional<QString> RealDialogService::saveFileName(QWidget* parent, const QString& suggested,
                                                       const QString& filter)
{
    const QString name = QFileDialog::getSaveFileName(parent, QString(), suggested, filter);
    // QFileDialog returns an empty name on Cancel, which becomes nullopt here.
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

std::optional<QString> RealDialogService::openFileName(QWidget* parent, const QString& suggested,
                                                       const QString& filter)
{
    const QString name = QFileDialog::getOpenFileName(parent, QString(), suggested, filter);
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

std::optional<QFont> RealDialogService::chooseFont(QWidget* parent, const QFont& initial)
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, parent, QString(), QFontDialog::ScalableFonts);
    if (!ok)
        return std::nullopt;
    return font;
}

std::optional<QColor> RealDialogService::chooseColor(QWidget* parent, const QColor& initial)
{
    // QColorDialog returns an invalid colour on Cancel.
    const QColor color = QColorDialog::getColor(initial, parent);
    if (!color.isValid())
        return std::nullopt;
    return color;
}

std::optional<FontAndColor> RealDialogService::chooseFontAndColor(QWidget* parent, const FontAndColor& initial)
{
    const std::optional<QFont> font = chooseFont(parent, initial.font);
    if (!font)
        return std::nullopt;
    return FontAndColor{*font, chooseColor(parent, initial.color).value_or(initial.color)};
}

bool RealDialogService::printerSetup(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Printer setup"));
    return dialog.exec() == QDialog::Accepted;
}

int ScriptedDialogs::exec(QDialog& dialog)
{
    ++execs;
    return onExec ? onExec(dialog) : QDialog::Rejected;
}

}  // namespace selvanta
