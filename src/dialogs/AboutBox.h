#pragma once

#include <QDialog>

namespace selvanta {

// The about box: the program's icon, name and version, and OK. Modal;
// frees itself when closed.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* AOwner);

    // Creates the box owned by owner and shows it modally; it frees itself.
    static void ShowModal(QWidget* owner);

    static constexpr const char* Version = "9.0";
};

}  // namespace selvanta
