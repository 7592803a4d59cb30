#pragma once

#include "dialogs/AtlasEditor.h"

#include <QDialog>

#include <memory>
#include <vector>

namespace Ui {
class StateFileDlg;
}

namespace selvanta {

namespace fb {
class FieldBinder;
}

// The states of the atlas (Data.StateTable), each with its country chosen
// from the country names: find, add, edit and delete rows. OK posts a
// pending row, Cancel discards it; neither commits. When it closes, the
// table's current row is the caller's choice. Kept on top; frees itself.
class TStateFileDlg : public QDialog {
    Q_OBJECT
public:
    explicit TStateFileDlg(QWidget* AOwner, EditorUse Use = EditorUse::Modal);
    ~TStateFileDlg() override;

    void SetLanguage();

private:
    void FindEdChange(const QString& text);
    void AddBtnClick();

    std::unique_ptr<Ui::StateFileDlg> ui;
    std::vector<std::unique_ptr<fb::FieldBinder>> binders_;
};

}  // namespace selvanta
