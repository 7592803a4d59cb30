#pragma once

#include "platform/DataSource.h"

#include <QDialog>
#include <QList>
#include <QMetaObject>

#include <array>
#include <cstdint>
#include <memory>

class QComboBox;

namespace Ui {
class AnaEditDlg;
}

namespace selvanta {

// The interpretation texts of one section in the options' language, one row
// at a time: the key as named lists, the text as plain lines with aids for
// HTML formatting and placeholder markers, the life-area scores below.
// What is typed into the text is stored when the row changes and on OK; the
// close box drops it. Closing commits what was posted, scores included.
// Modal; frees itself.
class TAnaEditDlg : public QDialog, private fb::RecordEditor {
    Q_OBJECT
public:
    TAnaEditDlg(QWidget* AOwner, int32_t ASection);
    ~TAnaEditDlg() override;

    static void ShowModal(QWidget* owner, int32_t section);

    virtual void SetLanguage();
    // Shows the current row in the lists and the text.
    void GetRecord();
    // Stores the text into the current row (or the row being inserted) and posts it.
    void EditExit();

    const int32_t SECTION;
    // The key proposed for the next new row: TYP, PLANET1, PLANET2, ASPECT.
    std::array<int32_t, 4> VALUES{};

protected:
    void done(int result) override;

private:
    void TypeCBChange();
    void CrtlsChanged();
    void ComboBox1Change(int index);
    void FontBtnClick();
    void WrapSelection(const QString& open, const QString& close);
    void AcceptBtnClick();
    void DataChange();
    void AfterEdit();
    void BeforeInsert();
    void AfterInsert();
    void MemoEdited();
    void updateRecord() override;

    void fillKeyList(QComboBox* list, int32_t typ, bool first);
    void showValues(int32_t typ, int32_t p1, int32_t p2, int32_t asp);
    void attach();
    void detach();
    bool inserting() const;

    std::unique_ptr<Ui::AnaEditDlg> ui;
    QList<QMetaObject::Connection> dataChange_;
    bool attached_ = false;
    bool quiet_ = false;       // the memo is being filled, not typed into
    bool memoTyped_ = false;   // the memo holds text not yet in the row
};

}  // namespace selvanta
