#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class LanguageDlg;
}

namespace selvanta {

// The language of the program with its date, time and measure formats, and
// the texts of the current language beside the English ones. A language
// picked takes effect at once, whatever button closes the dialog; the
// formats are stored on OK only. Hidden on close; the owner frees it.
class TLanguageDlg : public QDialog {
    Q_OBJECT
public:
    explicit TLanguageDlg(QWidget* AOwner);
    ~TLanguageDlg() override;

    void FormShow();
    void LanguageNamesLBClick();
    void DBGrid1CellClick();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int result) override;  // FormCloseQuery

private:
    void SetLanguage();

    std::unique_ptr<Ui::LanguageDlg> ui;
};

}  // namespace selvanta
