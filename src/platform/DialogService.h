#pragma once

#include <QFont>
#include <QString>

#include <functional>
#include <optional>

class QDialog;
class QWidget;

namespace selvanta {

// Runs modal dialogs and the common choosers (save file, font). The program
// gets the real ones; tests install an answering service, so nothing blocks.
class DialogService {
public:
    virtual ~DialogService() = default;
    // Shows dialog modally and returns its result (QDialog::Accepted is 1).
    virtual int exec(QDialog& dialog) = 0;
    // The chosen file name, nothing on Cancel.
    virtual std::optional<QString> saveFileName(QWidget* parent, const QString& suggested,
                                                const QString& filter) = 0;
    // The chosen font, nothing on Cancel.
    virtual std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial) = 0;

    static DialogService& current();
    // Installs service (not owned; nullptr restores the real dialogs) and
    // returns the one installed before.
    static DialogService* install(DialogService* service);
};

class RealDialogService : public DialogService {
public:
    int exec(QDialog& dialog) override;
    std::optional<QString> saveFileName(QWidget* parent, const QString& suggested, const QString& filter) override;
    std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial) override;
};

// Answers from handlers; without one, dialogs are rejected and choosers cancelled.
class ScriptedDialogs : public DialogService {
public:
    std::function<int(QDialog&)> onExec;
    std::optional<QString> fileName;
    std::optional<QFont> font;
    int execs = 0;

    int exec(QDialog& dialog) override;
    std::optional<QString> saveFileName(QWidget*, const QString&, const QString&) override { return fileName; }
    std::optional<QFont> chooseFont(QWidget*, const QFont&) override { return font; }
};

class ScopedDialogs {
public:
    explicit ScopedDialogs(DialogService& s) : previous_(DialogService::install(&s)) {}
    ~ScopedDialogs() { DialogService::install(previous_); }
    ScopedDialogs(const ScopedDialogs&) = delete;
    ScopedDialogs& operator=(const ScopedDialogs&) = delete;

private:
    DialogService* previous_;
};

}  // namespace selvanta
