#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace selvanta {

enum class MsgIcon { None, Information, Warning, Critical, Question };

// Buttons of a message box; combine them in a mask.
enum MsgButton : unsigned {
    mbNone = 0,
    mbOK = 1u << 0,
    mbYes = 1u << 1,
    mbNo = 1u << 2,
    mbCancel = 1u << 3,
};

// Everything that waits for a person in a message box, and the beep. The
// program installs nothing and gets real boxes; tests install a scripted one
// so that nothing blocks.
class MessageService {
public:
    virtual ~MessageService() = default;
    // Shows a box with the given buttons (a mask) and returns the one chosen;
    // Enter chooses defaultButton (mbNone: the box's own choice). mbNone: the
    // box was closed unanswered (the program ends), so nothing may go on as
    // if a person had answered it.
    virtual MsgButton ask(QWidget* parent, const QString& caption, const QString& text, MsgIcon icon,
                          unsigned buttons, MsgButton defaultButton = mbNone) = 0;
    virtual void beep() = 0;

    // The installed service, or the real boxes.
    static MessageService& current();
    // Installs service (not owned; nullptr restores the real boxes) and
    // returns the one installed before.
    static MessageService* install(MessageService* service);
};

// A box with an OK button.
void showMessage(QWidget* parent, const QString& caption, const QString& text,
                 MsgIcon icon = MsgIcon::Information);

class BoxMessageService : public MessageService {
public:
    MsgButton ask(QWidget* parent, const QString& caption, const QString& text, MsgIcon icon,
                  unsigned buttons, MsgButton defaultButton = mbNone) override;
    void beep() override;
};

// Records every box and beep and answers from a queue; an empty queue answers
// the default button, else the first button of the mask (OK, Yes, No, Cancel
// in that order).
class ScriptedMessages : public MessageService {
public:
    struct Shown {
        QString caption;
        QString text;
        MsgIcon icon;
        unsigned buttons;
        MsgButton defaultButton;
    };

    QList<Shown> shown;
    QList<MsgButton> answers;
    int beeps = 0;

    MsgButton ask(QWidget* parent, const QString& caption, const QString& text, MsgIcon icon,
                  unsigned buttons, MsgButton defaultButton = mbNone) override;
    void beep() override { ++beeps; }
};

// Installs a message service for the lifetime of the guard.
class ScopedMessages {
public:
    explicit ScopedMessages(MessageService& s) : previous_(MessageService::install(&s)) {}
    ~ScopedMessages() { MessageService::install(previous_); }
    ScopedMessages(const ScopedMessages&) = delete;
    ScopedMessages& operator=(const ScopedMessages&) = delete;

private:
    MessageService* previous_;
};

}  // namespace selvanta
