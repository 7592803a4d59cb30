#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TimeFileDlg;
}

namespace selvanta {

// The time-zone tables side by side: the periods (TIME1) and the
// changeovers (TIME2) of the table of the TIME1 row last left. OK commits
// the atlas transaction, Cancel (and any other close) rolls it back, also
// from the Database menu. Kept on top; frees itself.
class TTimeFileDlg : public QDialog {
    Q_OBJECT
public:
    // Opened from the Database menu too, its Cancel still rolls back: each
    // button keeps its own result.
    explicit TTimeFileDlg(QWidget* AOwner);
    ~TTimeFileDlg() override;

    void SetLanguage();

protected:
    void done(int result) override;

private:
    void Time1DBGridExit();
    void FormClose(bool Commit);

    std::unique_ptr<Ui::TimeFileDlg> ui;
    bool closed_ = false;
};

}  // namespace selvanta
