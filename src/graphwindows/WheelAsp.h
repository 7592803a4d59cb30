#pragma once

#include "graphics/Element.h"
#include "model/AspectRec.h"

#include <QDialog>
#include <QStringList>

#include <memory>

class QMenu;

namespace Ui {
class WheelAspects;
}

namespace selvanta {

class tChart;
class TGraphicWindow;

// The aspects of a clicked wheel, one padded line each (points, aspect,
// orb, worth), on top of the windows without blocking them. OK hides it,
// closing frees it; its window destroys it. "Info +" opens the clicked
// element's extended information through the window, while the element
// has not been freed by a rebuild.
class TWheelAspects : public QDialog {
    Q_OBJECT
public:
    TWheelAspects(TGraphicWindow* AOwner, const ElementRef& AElement, const tChart& Chart);
    ~TWheelAspects() override;

    // Creates the dialog, shown.
    static TWheelAspects* Open(TGraphicWindow* AOwner, const ElementRef& AElement, const tChart& Chart);

    // One line of the list; the orb is turned into degrees.minutes in the record.
    static QString AspectLine(const tChart& Chart, tAspectrec& A);

    ElementRef ELEMENT;
    tAspectsCollection ASPECTS;

    QStringList Lines() const;
    void OkBtnClick();
    void InfoBtnClick();
    void Copy1Click();
    void Print1Click() {}

private:
    std::unique_ptr<Ui::WheelAspects> ui;
    TGraphicWindow* owner_;
    QMenu* PopupMenu1;
};

}  // namespace selvanta
