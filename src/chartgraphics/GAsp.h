#pragma once

#include "chartgraphics/ChartElement.h"
#include "model/AspectRec.h"

namespace selvanta {

class tRecordElement;

// One cell of the aspect grid: the aspect's glyph or short name. It cannot
// be dragged; its box gives the two objects, the orb and the worth.
class tGAspect : public tChartElement {
public:
    // AStep: the grid's cell factor.
    tGAspect(tChartElement* AOwner, const tAspectrec& AAspect, IntPoint ACenter, int32_t AStep);

    tAspectrec ASPECT;

    virtual void DrawAspect(tRecordElement& Rec);

    QString InfoWindow(QString& Title) override;
    void RecordGraph() override;
};

}  // namespace selvanta
