/*
 * Keeps the windows an owner adopted as guarded pointers, so a window deleted elsewhere reads as
 * null instead of dangling. An owner can delete them at once, hide them and hand them to deferred
 * deletion, or only hide them. Windows handed to deferred deletion move to a second list, so the
 * destructor can still delete any the event loop has not reached yet. The main form itself is
 * reached through a process-wide service slot.
 */
#include "windows/WindowOwner.h"

#include "model/ServiceSlot.h"
#include "windows/BaseForm.h"

namespace selvanta {

WindowOwner::WindowOwner() = default;

WindowOwner::~WindowOwner()
{
    destroyOwnedWindows();
}

void WindowOwner::adopt(TBaseForm* window)
{
    owned_.append(window);
}

QList<TBaseForm*> WindowOwner::ownedWindows() const
{
    QList<TBaseForm*> alive;
    for (const QPointer<TBaseForm>& w : owned_)
        if (w)
            alive.append(w.data());
    return alive;
}

void WindowOwner::destroyOwnedWindows()
{
    // Newest first, so windows that refer to older siblings go before them.
    while (!owned_.isEmpty()) {
        QPointer<TBaseForm> w = owned_.takeLast();
        // A window already gone leaves a null pointer here, and deleting null does nothing.
        delete w.data();
    }
    while (!closing_.isEmpty()) {
        QPointer<TBaseForm> w = closing_.takeLast();
        delete w.data();
    }
}

void WindowOwner::closeOwnedWindows()
{
    while (!owned_.isEmpty()) {
        QPointer<TBaseForm> w = owned_.takeLast();
        if (!w)
            continue;
        w->hide();
        w->deleteLater();
        closing_.append(w);
    }
}

void WindowOwner::hideOwnedWindows()
{
    for (TBaseForm* w : ownedWindows()) {
        w->hideOwnedWindows();
        w->hide();
    }
}

MainFormAccess* MainFormAccess::current()
{
    return ServiceSlot<MainFormAccess>::get();
}

MainFormAccess* MainFormAccess::install(MainFormAccess* mainForm)
{
    return ServiceSlot<MainFormAccess>::exchange(mainForm);
}

}  // namespace selvanta
