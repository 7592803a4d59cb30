#include "platform/DialogService.h"

#include "model/ServiceSlot.h"

#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>

namespace selvanta {

DialogService& DialogService::current()
{
    static RealDialogService real;
    DialogService* installed = ServiceSlot<DialogService>::get();
    return installed ? *installed : real;
}

DialogService* DialogService::install(DialogService* service)
{
    return ServiceSlot<DialogService>::exchange(service);
}

int RealDialogService::exec(QDialog& dialog)
{
    return dialog.exec();
}

std::optional<QString> RealDialogService::saveFileName(QWidget* parent, const QString& suggested,
                                                       const QString& filter)
{
    const QString name = QFileDialog::getSaveFileName(parent, QString(), suggested, filter);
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

int ScriptedDialogs::exec(QDialog& dialog)
{
    ++execs;
    return onExec ? onExec(dialog) : QDialog::Rejected;
}

}  // namespace selvanta
