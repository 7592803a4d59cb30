#pragma once

#include <QList>
#include <QPointer>

namespace selvanta {

class TBaseForm;

// The windows an owner (the main form or a window) owns. The owner destroys
// them without asking before its own members go; a window that closes itself
// drops out of the list on its own.
class WindowOwner {
public:
    WindowOwner();
    virtual ~WindowOwner();
    WindowOwner(const WindowOwner&) = delete;
    WindowOwner& operator=(const WindowOwner&) = delete;

    void adopt(TBaseForm* window);
    // The owned windows still alive, oldest first.
    QList<TBaseForm*> ownedWindows() const;
    // Deletes every owned window at once: for destructors and for callers
    // that no window event can have reached.
    void destroyOwnedWindows();
    // Takes every owned window out of the list and hides it; each is deleted
    // once the event loop runs again (or with this owner, if that is first).
    // Commands use this: the window whose menu or button runs the command
    // may still be delivering that event.
    void closeOwnedWindows();
    // Hides every owned window and the windows they own, at any depth, so
    // none of them is activated or painted any more.
    void hideOwnedWindows();

private:
    QList<QPointer<TBaseForm>> owned_;
    QList<QPointer<TBaseForm>> closing_;
};

// The cascade of new windows: each call adds 30; a value past 300 becomes 15.
class WindowCascade {
public:
    int GetNewLeft() { return step(left_); }
    int GetNewTop() { return step(top_); }

private:
    static int step(int& v)
    {
        v += 30;
        if (v > 300)
            v = 15;
        return v;
    }
    int left_ = 0;
    int top_ = 0;
};

// The hidden main form as the windows see it.
class MainFormAccess : public WindowOwner {
public:
    virtual int GetNewLeft() = 0;
    virtual int GetNewTop() = 0;
    // Quit: closes the main form, which asks its natal windows and ends the program.
    virtual void Close() = 0;

    // The main form once the application has one, else nullptr.
    static MainFormAccess* current();
    static MainFormAccess* install(MainFormAccess* mainForm);
};

}  // namespace selvanta
