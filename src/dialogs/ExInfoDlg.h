#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>
#include <memory>

namespace Ui {
class ExInfoDlg;
}

namespace selvanta {

class tHtmlPanel;

// The extended information window: an HTML text (typically the
// interpretation of a drawing's element) under a title, on top of the other
// windows, with Copy. Not modal; visible once created; frees itself when
// closed.
class TExInfoDlg : public QDialog {
    Q_OBJECT
public:
    // Placed at the screen point (X, Y).
    TExInfoDlg(QWidget* AOwner, int32_t X, int32_t Y, const QString& Title, const QString& Text);
    ~TExInfoDlg() override;

    // The window for Text, or nullptr (nothing opens) when Text is empty.
    static TExInfoDlg* Open(QWidget* AOwner, int32_t X, int32_t Y, const QString& Title, const QString& Text);

    tHtmlPanel* RichEdit() const;
    // Copies the whole text, whatever was selected.
    void CopyBrnClick();

private:
    std::unique_ptr<Ui::ExInfoDlg> ui;
};

}  // namespace selvanta
