#pragma once

#include "windows/WindowOwner.h"

#include <QObject>
#include <QTimer>

#include <memory>

namespace selvanta {

namespace fb {
class DataErrorMessages;
}
class BusyNote;
class tChart;
class tLanguage;
class TPCOptions;
class PlanetRows;
class LanguageTables;
class WindowOptions;
class WindowTexts;
class ChartStore;
class TData;
template <class Data, class Options, class Texts>
class ProgramAnalysis;

// The hidden main form: owns the windows opened at start-up and from the File
// menu, hands out cascade positions, and ends the program once no window is left.
class TMainForm : public QObject, public MainFormAccess {
    Q_OBJECT
public:
    // DocumentRoot ends with "/"; Data must exist.
    explicit TMainForm(QString DocumentRoot);
    ~TMainForm() override;

    // The start-up steps and the first window; false when start-up had to stop
    // (the reason was shown), and then the program ends.
    bool Start();

    int GetNewLeft() override { return m_cascade.GetNewLeft(); }
    int GetNewTop() override { return m_cascade.GetNewTop(); }
    void Close() override;
    // A termination signal: ends the program as Quit does but asks nothing,
    // so a changed chart is not stored; what was saved is committed and the
    // configuration file written. A Quit under way ends the same way.
    void End();

    void CreateNatal(tChart& Chart, bool Modified);
    void FirstPage();
    void LastChart();
    void CloseWindow();
    // Quit has begun: no window is shown any more.
    bool closed() const { return m_closed; }
    // The windows are gone, the options written and finished() emitted.
    bool released() const { return m_released; }

    QTimer Timer1;

signals:
    void finished();

private:
    bool FormCloseQuery();
    void FormClose();
    void ReleaseServices();
    bool OpenChartTable();

    QString m_documentRoot;
    WindowCascade m_cascade;
    bool m_closed = false;
    bool m_ending = false;
    bool m_released = false;
    std::unique_ptr<fb::DataErrorMessages> m_dataErrors;
    std::unique_ptr<BusyNote> m_busyNote;
    std::unique_ptr<PlanetRows> m_planetRows;
    std::unique_ptr<TPCOptions> m_options;
    std::unique_ptr<LanguageTables> m_languageTables;
    std::unique_ptr<tLanguage> m_language;
    std::unique_ptr<WindowOptions> m_windowOptions;
    std::unique_ptr<WindowTexts> m_windowTexts;
    std::unique_ptr<ChartStore> m_chartStore;
    std::unique_ptr<ProgramAnalysis<TData, TPCOptions, tLanguage>> m_interpretation;
};

}  // namespace selvanta
