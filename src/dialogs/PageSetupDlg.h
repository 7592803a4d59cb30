#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class PageSetupDlg;
}

namespace selvanta {

// The print settings of the text windows: the four margins, shown in inches
// or centimetres after the options' measure unit, the header flag and the
// footer text. Whatever button closes it, it stores what it shows; a margin
// is written back only when its text was edited, so opening and closing the
// dialog never moves a margin by the display's rounding. Modal; frees itself.
class TPageSetupDlg : public QDialog {
    Q_OBJECT
public:
    explicit TPageSetupDlg(QWidget* AOwner);
    ~TPageSetupDlg() override;

    // Hundredths of a millimetre shown with two decimals in the unit
    // (0 inches, 1 centimetres), and a shown text read back; a text that is
    // no number reads as 0.
    static QString MarginText(int32_t value, int32_t unit);
    static int32_t MarginValue(const QString& text, int32_t unit);

protected:
    void done(int result) override;

private:
    void FormClose();

    std::unique_ptr<Ui::PageSetupDlg> ui;
};

}  // namespace selvanta
