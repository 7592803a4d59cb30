#pragma once

#include <QDialog>

#include <cstdint>
#include <memory>

namespace Ui {
class DisplayDlg;
}

namespace selvanta {

// Which sections a text window of one display type shows, and in which
// order: the keywords not chosen on the left, the chosen ones on the right.
// The right-hand list is stored in the options however the dialog closes.
// Modal; frees itself on close.
class TDisplayDlg : public QDialog {
    Q_OBJECT
public:
    TDisplayDlg(QWidget* AOwner, int32_t D);
    ~TDisplayDlg() override;

    // The thirteen section keywords in their order.
    static const QStringList& Keywords();

    void SetLanguage();
    void AddBtnClick();
    void RemoveBtnClick();
    void UpButtonClick();
    void DownButtonClick();

    int32_t DISPLAYTYPE;

protected:
    void done(int r) override;  // FormClose

private:
    std::unique_ptr<Ui::DisplayDlg> ui;
};

}  // namespace selvanta
