#pragma once

#include <QDialog>

#include <array>
#include <cstdint>
#include <memory>

namespace Ui {
class OptionsDlg;
}

class QLineEdit;

namespace selvanta {

// The preferences: display choices, the home place, zoom and printing, the
// house system and orb, the transit aspects and the orbs of aspects 1 to 5,
// and the way into the chart-object settings. Zoom, printing and the home
// place apply as they change and stay on Cancel, as do the orbs; the rest
// is stored on OK. Whatever the result, the configuration file is written
// and the settings committed when it closes. Hidden on close; the owner frees it.
class TOptionsDlg : public QDialog {
    Q_OBJECT
public:
    explicit TOptionsDlg(QWidget* AOwner);
    ~TOptionsDlg() override;

    // The PLANETS row each display-item button opens the chart-object settings on.
    static constexpr std::array<int32_t, 13> kButtonRows = {1, -15, -51, -1, -2, -3, 13, 37, -6, -10, -39, -40, -41};

    void SetLanguage();
    void FormShow();
    void CityEDChange(const QString& text);
    void HouseOrbEdChange();
    void CenteredCBClick();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int result) override;  // FormCloseQuery

private:
    void store();
    void writeOrbs();
    std::array<QLineEdit*, 15> orbEdits() const;

    std::unique_ptr<Ui::OptionsDlg> ui;
    bool shown_ = false;
    // What the orb edits and transit boxes showed on opening: only what was
    // changed here is written back, so the chart-object settings keep theirs.
    std::array<QString, 15> shownOrbs_;
    std::array<bool, 12> shownTransits_{};
};

}  // namespace selvanta
