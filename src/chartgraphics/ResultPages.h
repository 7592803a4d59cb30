#pragma once

#include "calc/MoonPhases.h"
#include "calc/PrevisionRec.h"
#include "chartgraphics/ChartGraph.h"
#include "chartgraphics/VBar.h"
#include "chartgraphics/VPie.h"
#include "interpretation/ValueRec.h"

namespace selvanta {

// Pages that hold one element drawing a whole graphic: the life-area values
// as a pie or as bars, a previsions curve, the moon-phase strip and the
// aspect grid.

// The value and previsions pages: the short chart information and the
// chart's name line, recorded into the page's own list (not an element: it
// is never hit or dragged).
class tNamedResultPage : public tChartGraph {
public:
    using tChartGraph::tChartGraph;

    QString InfoWindow(QString& Title) override;
    void RecordGraph() override;
};

// The value pages: the element of the kind on the two records, which are
// kept by reference and must outlive the page.
template <class Element>
class tValuesPage : public tNamedResultPage {
public:
    tValuesPage(const TChartParm& ACP, const tValueRec& APLUS, const tValueRec& AMINUS)
        : tNamedResultPage(ACP), PLUS(APLUS), MINUS(AMINUS)
    {
    }

    const tValueRec& PLUS;
    const tValueRec& MINUS;

    void Setup() override
    {
        InsertElement(std::make_shared<Element>(this, PLUS, MINUS));
        tElement::Setup();
    }
};

class tValuePie : public tValuesPage<tVPie> {
public:
    using tValuesPage::tValuesPage;
};

class tValueBar : public tValuesPage<tVBar> {
public:
    using tValuesPage::tValuesPage;

    // The name line and, beside it, what each bar colour stands for.
    void RecordGraph() override;
};

class tPrevGraph : public tNamedResultPage {
public:
    // The series is kept by reference: it must outlive the page.
    tPrevGraph(const TChartParm& ACP, const tPrevCollection& APREV);

    const tPrevCollection& PREV;

    void Setup() override;
    // The name line and, beside it, what each curve colour stands for.
    void RecordGraph() override;
};

class tMoonGraph : public tChartGraph {
public:
    tMoonGraph(const TChartParm& ACP, const TMoonPhase& AMP);

    TMoonPhase MP;  // the page's own copy

    QString InfoWindow(QString& Title) override;
    void Setup() override;
};

class tAspectsGraph : public tChartGraph {
public:
    explicit tAspectsGraph(const TChartParm& ACP);

    QString InfoWindow(QString& Title) override;
    // The interpretation texts of the chart's own aspects.
    QString ExInfoWindow(QString& Title) override;
    void Setup() override;
};

}  // namespace selvanta
