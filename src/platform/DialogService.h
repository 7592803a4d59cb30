#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <functional>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

namespace selvanta {

// A font chosen together with its colour.
struct FontAndColor {
    QFont font;
    QColor color;
};

// Runs modal dialogs and the common choosers (files, font, colour, printer).
// The program gets the real ones; tests install an answering service, so
// nothing blocks.
class DialogService {
public:
    virtual ~DialogService() = default;
    // Shows dialog modally and returns its result (QDialog::Accepted is 1).
    virtual int exec(QDialog& dialog) = 0;
    // The chosen file name, nothing on Cancel.
    virtual std::optional<QString> saveFileName(QWidget* parent, const QString& suggested,
                                                const QString& filter) = 0;
    // An existing file to read, nothing on Cancel.
    virtual std::optional<QString> openFileName(QWidget* parent, const QString& suggested,
                                                const QString& filter) = 0;
    // The chosen font, nothing on Cancel.
    virtual std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial) = 0;
    // The chosen colour, nothing on Cancel.
    virtual std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) = 0;
    // A font and its colour; nothing when the font is cancelled. Qt's font
    // dialog has no colour, so the real one asks for the colour next, and a
    // cancelled colour keeps the initial one.
    virtual std::optional<FontAndColor> chooseFontAndColor(QWidget* parent, const FontAndColor& initial) = 0;
    // Lets the user choose and set up printer; false on Cancel (printer unchanged).
    virtual bool printerSetup(QWidget* parent, QPrinter& printer) = 0;

    static DialogService& current();
    // Installs service (not owned; nullptr restores the real dialogs) and
    // returns the one installed before.
    static DialogService* install(DialogService* service);
};

// Runs a dialog that frees itself when closed ("modal, frees itself"):
// shows it through the current service and frees it if it is still there.
// Read results from the objects the dialog wrote, never from the dialog.
int execAndFree(QDialog* dialog);

class RealDialogService : public DialogService {
public:
    int exec(QDialog& dialog) override;
    std::optional<QString> saveFileName(QWidget* parent, const QString& suggested, const QString& filter) override;
    std::optional<QString> openFileName(QWidget* parent, const QString& suggested, const QString& filter) override;
    std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial) override;
    std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) override;
    std::optional<FontAndColor> chooseFontAndColor(QWidget* parent, const FontAndColor& initial) override;
    bool printerSetup(QWidget* parent, QPrinter& printer) override;
};

// Answers from handlers and fields; without them, dialogs are rejected and
// choosers cancelled. Counts what was asked.
class ScriptedDialogs : public DialogService {
public:
    std::function<int(QDialog&)> onExec;
    std::optional<QString> fileName;      // save and open
    std::optional<QFont> font;
    std::optional<QColor> color;
    std::optional<FontAndColor> fontAndColor;
    std::function<bool(QPrinter&)> onPrinterSetup;
    QString suggested;  // the file name the last file chooser was opened with
    int execs = 0;
    int choosers = 0;  // file, font, colour and printer choosers shown

    int exec(QDialog& dialog) override;
    std::optional<QString> saveFileName(QWidget*, const QString& name, const QString&) override
    {
        suggested = name;
        return chosen(fileName);
    }
    std::optional<QString> openFileName(QWidget*, const QString& name, const QString&) override
    {
        suggested = name;
        return chosen(fileName);
    }
    std::optional<QFont> chooseFont(QWidget*, const QFont&) override { return chosen(font); }
    std::optional<QColor> chooseColor(QWidget*, const QColor&) override { return chosen(color); }
    std::optional<FontAndColor> chooseFontAndColor(QWidget*, const FontAndColor&) override
    {
        return chosen(fontAndColor);
    }
    bool printerSetup(QWidget*, QPrinter& printer) override
    {
        ++choosers;
        return onPrinterSetup && onPrinterSetup(printer);
    }

private:
    template <class T>
    T chosen(const T& answer)
    {
        ++choosers;
        return answer;
    }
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
