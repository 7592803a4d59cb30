#pragma once

#include "graphics/Element.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace Ui {
class InfoDlg;
}

namespace selvanta {

// The information box's callback behind "Info +": given the box's owner,
// the element the box is about (nullptr for none), and the box's left and
// top, it opens a further window and returns it, or returns nullptr.
using TExtInfo = std::function<QWidget*(QWidget* AOwner, tElement* Element, int32_t X, int32_t Y)>;

// The information box: a small window on top with a caption and a few lines
// about what the user pointed at, an OK button that hides it, and "Info +"
// when a callback is given. Not modal; visible once created; OK only hides
// it (its owner frees it), closing it frees it.
class TInfoDlg : public QDialog {
    Q_OBJECT
public:
    // X, Y: the screen point of the box's top-left corner. The element is
    // only handed back to the callback; a page rebuild may free it, and an
    // element freed by then opens nothing.
    TInfoDlg(QWidget* AOwner, int32_t X, int32_t Y, const ElementRef& AElement, TExtInfo AExtInfo,
             const QString& ACaption, const QString& AText);
    ~TInfoDlg() override;

    // Texts longer than this are cut.
    static constexpr int MaxText = 200;

    void OkClick();
    void InfoBtnClick();

private:
    std::unique_ptr<Ui::InfoDlg> ui;
    TExtInfo EXTINFO;
    ElementRef ELEMENT;
    bool hasElement_;
};

}  // namespace selvanta
