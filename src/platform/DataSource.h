#pragma once

#include "FbDataSet.h"

#include <QObject>

#include <vector>

namespace selvanta::fb {

// A bound editor writes what the user typed into its field before the row posts.
class RecordEditor {
public:
    virtual ~RecordEditor() = default;
    virtual void updateRecord() = 0;
};

// Links data-aware controls (grids, bound edits, navigators) to a dataset and
// turns the dataset's events into signals.
class DataSource : public QObject, private DataSetObserver {
    Q_OBJECT
public:
    explicit DataSource(const QString& name = {}, QObject* parent = nullptr);
    ~DataSource() override;

    void setDataSet(FbDataSet* ds);
    FbDataSet* dataSet() const { return m_ds; }
    // When off, controls cannot put the dataset into edit state themselves.
    bool autoEdit() const { return m_autoEdit; }
    void setAutoEdit(bool on) { m_autoEdit = on; }

    void addEditor(RecordEditor* e);
    void removeEditor(RecordEditor* e);

    // Connects slot to every signal after which the current row may show
    // differently: another data set, a move, changed values, a new state.
    template <class Receiver>
    void connectCurrentRow(Receiver* receiver, void (Receiver::*slot)())
    {
        for (auto signal : {&DataSource::dataSetChanged, &DataSource::scrolled, &DataSource::recordChanged,
                            &DataSource::stateChanged})
            connect(this, signal, receiver, slot);
    }

signals:
    void dataSetChanged();
    void rowsFetched();
    void scrolled();
    void recordChanged();
    void stateChanged();

private:
    void dataSetEvent(DataEvent event) override;
    void dataSetDestroyed() override;

    FbDataSet* m_ds = nullptr;
    bool m_autoEdit = true;
    std::vector<RecordEditor*> m_editors;
};

}  // namespace selvanta::fb
