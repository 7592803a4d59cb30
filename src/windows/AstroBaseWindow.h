#pragma once

#include "dialogs/Content.h"
#include "model/AspectRec.h"
#include "windows/BaseForm.h"

#include <QUrl>

class QMenu;

namespace selvanta {

class tHtmlPanel;

// Display types of text windows: which section list builds the page.
enum : int32_t {
    dtNatal = 0,
    dtCompareDay = 1,
    dtCompare2 = 2,
    dtTransits = 3,
    dtReturn = 4,
    dtProgression = 5,
    dtMidpoints = 6,
};

// The base of every text window: a frame whose client area is an HTML view.
// The page is CONTENT, built section by section from the section list of
// the window's display type and shown wrapped with the style sheet.
class TAstroBaseWindow : public TBaseForm {
    Q_OBJECT
public:
    TAstroBaseWindow(WindowOwner* owner, const TChartParm& ChartParm);
    ~TAstroBaseWindow() override;

    bool MODIFIED() const { return FMODIFIED; }
    void setMODIFIED(bool modified) { FMODIFIED = modified; }
    int32_t DISPLAYCONTENT = dtNatal;
    tContent CONTENT;
    // The aspects between the two charts of a two-chart window, filled by
    // the kind; the single-chart aspect section keeps a list of its own.
    tAspectsCollection ASPECTS;
    tHtmlPanel* HtmlPanel() const { return htmlPanel_; }

    virtual void SetHtml();
    // Writes the chart's name into the caption; again whenever the name or
    // the table it is saved in may have changed (Modify, Save).
    virtual void SetCaption() {}
    virtual void InfoPopupClick();
    virtual void HotClick(const QUrl&) {}
    virtual void OnFormCreate();
    virtual void Display();
    virtual void DisplayName();
    virtual void DisplayHeader();
    virtual void DisplayTable();
    virtual void DisplayTableList();
    virtual void DisplayTablePlanets();
    virtual void DisplayTablePlanetsExt();
    virtual void DisplayTablePlanetHouse();
    virtual void DisplayTableAspects();
    virtual void DisplayTableSignTypes();
    virtual void DisplayTableValues();
    virtual void DisplayTableTransits() {}
    virtual void DisplayTableCompareDay() {}
    virtual void DisplayTableNumero();
    virtual void DisplayTableChinese();
    virtual void DisplayAnalysis();
    virtual void SaveHtml() {}

    void DoFormCloseQuery(bool& CanClose) override;
    // A changed chart: asks whether to save it, and saves it on Yes; false
    // on Cancel, and when the box was closed unanswered or the save stored
    // nothing. nameTheChart: the question says which chart it is about.
    bool QuerySaveChart(bool nameTheChart = false);
    void SaveChart() override;
    void ModifyChart() override;
    void ExportFile() override;
    void PrintWindow() override;
    void FontChange() override;
    void CopyToCB() override;
    void CopyAll() override;
    void SelectAll() override;
    void ZoomIn() override;
    void ZoomOut() override;
    void InfoWindow(int32_t X, int32_t Y) override;
    void afterBuild() override;

    // The aspect table of chart's aspects in list: a row per aspect, then the
    // sums of the positive and of the other worths, rounded halves to even.
    static QString AspectsTable(const tChart& chart, const tAspectsCollection& list);

    // The house a section shows for object n: an object lying exactly on an
    // orb-shifted cusp belongs to the house that cusp opens; -1 without houses.
    int32_t ShownHouse(int32_t n) const;

private:
    void zoomBy(int step);

    void ShareSavedRow(const QString& table);
    QString SaveQuestion(bool nameTheChart) const;

    bool FMODIFIED = false;
    // The chart table the chart's row number belongs to: a save into any
    // other table adds a row instead of overwriting an unrelated chart.
    QString keyTable_;
    tHtmlPanel* htmlPanel_;
    QMenu* contextMenu_;
};

}  // namespace selvanta
