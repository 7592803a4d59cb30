#pragma once

#include <QDialog>

#include <cstdint>
#include <memory>
#include <vector>

namespace Ui {
class PlanetDlg;
}

namespace selvanta {

namespace fb {
class FieldBinder;
}

// The display settings of the PLANETS rows, one row at a time, stepping
// through the whole table in NUM order. Fonts and colours are posted as soon
// as they are chosen; OK posts a change still typed into the row, Cancel
// drops it. Closing closes the table, commits the settings and makes the
// options read their display items again. Hidden on close; the owner frees it.
class TPlanetDlg : public QDialog {
    Q_OBJECT
public:
    // ANum: the row to start on (the last row when none has it); -200 or
    // less stays on the table's current row.
    TPlanetDlg(QWidget* AOwner, int32_t ANum);
    ~TPlanetDlg() override;

    int32_t NUM;

    void OnDataChange();
    void FontBtnClick();
    void ColorBtnClick(const char* column);

protected:
    void done(int result) override;  // FormCloseQuery

private:
    void SetLanguage();
    void detach();

    std::unique_ptr<Ui::PlanetDlg> ui;
    std::vector<std::unique_ptr<fb::FieldBinder>> binders_;
};

}  // namespace selvanta
