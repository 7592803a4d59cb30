#pragma once

#include "dialogs/AtlasEditor.h"

#include <QDialog>

#include <memory>

class QListWidget;

namespace Ui {
class StarFileDlg;
}

namespace selvanta {

namespace fb {
class FieldBinder;
}

// The catalogue of extra points (Data.StarTable): an editable grid, the type
// filters, a search by name, and the three formula objects of the current
// row picked from lists of chart objects 1 to 24. Posted rows are committed
// with the settings when the dialog closes. Frees itself when closed.
class TStarFileDlg : public QDialog {
    Q_OBJECT
public:
    explicit TStarFileDlg(QWidget* AOwner, EditorUse Use = EditorUse::Modal);
    ~TStarFileDlg() override;

    void SetLanguage();

private:
    void FindEdChange(const QString& text);
    void TypeRGClick(int item);
    void ShowFormula();  // the lists follow the current row
    void ListClick(const char* column, int index);
    void OkBtnClick();
    void CancelBtnClick();
    void finish(bool post);

    std::unique_ptr<Ui::StarFileDlg> ui;
    std::unique_ptr<fb::FieldBinder> valBinder_;
};

}  // namespace selvanta
