#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class HelpEdit;
}

namespace selvanta {

namespace fb {
class FieldBinder;
}

// The help editor: the help pages of the options' language in a grid and a
// memo, on the data module's help table. Closing it (OK or otherwise) posts
// a pending change and commits the help transaction. Modal; frees itself.
class THelpEdit : public QDialog {
    Q_OBJECT
public:
    explicit THelpEdit(QWidget* AOwner);
    ~THelpEdit() override;

    // Creates the editor owned by owner and shows it modally; it frees itself.
    static void ShowModal(QWidget* owner);

    virtual void SetLanguage();

protected:
    void done(int result) override;

private:
    void FormClose();

    std::unique_ptr<Ui::HelpEdit> ui;
    std::unique_ptr<fb::FieldBinder> memo_;
    bool closed_ = false;
};

}  // namespace selvanta
