#pragma once

#include "DataSource.h"

#include <QLabel>
#include <QPointer>
#include <QString>

namespace selvanta::fb {

// A label that shows one field of the current row of a data source, as grids
// show it; it never edits.
class DataLabel : public QLabel {
    Q_OBJECT
public:
    explicit DataLabel(QWidget* parent = nullptr);

    void setDataSource(DataSource* source, const QString& fieldName);
    DataSource* dataSource() const { return m_source; }
    const QString& fieldName() const { return m_fieldName; }

private:
    void showValue();

    QPointer<DataSource> m_source;
    QString m_fieldName;
};

}  // namespace selvanta::fb
