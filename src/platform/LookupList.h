#pragma once

#include "DataSource.h"

#include <QListWidget>
#include <QPointer>
#include <QString>
#include <QVariant>

namespace selvanta::fb {

// A list of the names of one source (the list source), keyed by code, bound
// to a field of another: it marks the name whose key the field holds, and
// choosing a name writes its key into the field (the row goes into edit
// state where its source allows edits). It reads the list source's fetched
// rows without moving, filtering or closing that dataset.
class LookupList : public QListWidget {
    Q_OBJECT
public:
    explicit LookupList(QWidget* parent = nullptr);

    // The bound field.
    void setDataSource(DataSource* source, const QString& dataField);
    // Where the names come from: listField shown, keyField written.
    void setListSource(DataSource* listSource, const QString& keyField, const QString& listField);

    DataSource* dataSource() const { return m_source; }
    DataSource* listSource() const { return m_listSource; }
    // The key of the marked name; invalid when none is marked.
    QVariant selectedKey() const;

private:
    void fillList();
    void showKey();
    void chosen(QListWidgetItem* item);
    bool editable() const;

    QPointer<DataSource> m_source;
    QPointer<DataSource> m_listSource;
    QString m_dataField;
    QString m_keyField;
    QString m_listField;
    bool m_quiet = false;
};

}  // namespace selvanta::fb
