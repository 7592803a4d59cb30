#pragma once

#include <QDialog>

#include <cstdint>
#include <memory>

namespace Ui {
class AnalysisTable;
}

namespace selvanta {

namespace fb {
class FieldBinder;
}

// The raw editor of one section of interpretation texts in the options'
// language: every column in a grid, the stored text in a memo. However it is
// closed, a pending change is posted, the interpretation transaction is
// committed and the table is left closed. Modal; frees itself.
class TAnalysisTable : public QDialog {
    Q_OBJECT
public:
    TAnalysisTable(QWidget* AOwner, int32_t ASection);
    ~TAnalysisTable() override;

    static void ShowModal(QWidget* owner, int32_t section);

    virtual void SetLanguage();

    const int32_t SECTION;

protected:
    void done(int result) override;

private:
    void FormClose();

    std::unique_ptr<Ui::AnalysisTable> ui;
    std::unique_ptr<fb::FieldBinder> memo_;
    bool closed_ = false;
};

}  // namespace selvanta
