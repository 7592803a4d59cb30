#pragma once

#include "DataSource.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace selvanta::fb {

// Ties an edit (QLineEdit, QPlainTextEdit or QCheckBox) to one field of a data
// source: it shows the current row's value, puts the dataset into edit state
// when the user types (only where the source allows it), and writes what was
// typed into the field when the edit is left and before the row posts.
// Check boxes store "1" and "0". A line edit on a text column takes at most
// as many characters as the column holds.
class FieldBinder : public QObject, private RecordEditor {
    Q_OBJECT
public:
    FieldBinder(QWidget* control, DataSource* source, QString fieldName);
    ~FieldBinder() override;

    const QString& fieldName() const { return m_fieldName; }
    void updateRecord() override;

    // Text column sizes arrive in bytes, four per character (UTF8).
    static constexpr int bytesPerCharacter = 4;

private:
    DataField* field() const;
    void showValue();
    void userEdited();
    QString controlText() const;

    QPointer<QWidget> m_control;
    QPointer<DataSource> m_source;
    QString m_fieldName;
    bool m_dirty = false;
    bool m_quiet = false;
};

}  // namespace selvanta::fb
