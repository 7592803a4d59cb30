#pragma once

#include "FbStatement.h"

#include <QString>
#include <QVariant>

namespace selvanta::fb {

class FbDataSet;

// One column of a dataset. A field lives as long as its dataset, across close
// and open, so labels and display formats set while closed are kept.
class DataField {
public:
    DataField(FbDataSet& dataSet, QString name);

    FbDataSet& dataSet() const { return m_ds; }
    const QString& fieldName() const { return m_name; }
    FieldType dataType() const { return m_type; }
    int size() const { return m_size; }  // bytes for text
    int charLength() const { return m_charLength; }  // characters a text field holds, 0 when unknown
    bool required() const { return m_required; }
    void setRequired(bool r) { m_required = r; }
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool r) { m_readOnly = r; }
    int index() const { return m_index; }  // column in the open dataset, -1 when not part of it

    QString displayLabel() const { return m_label.isEmpty() ? m_name : m_label; }
    void setDisplayLabel(const QString& label);
    const QString& displayFormat() const { return m_format; }
    // Floats: "0.00"-style patterns (decimals after the point); dates: the
    // program's date notation ("dd/mm/yyyy"); empty: the process-wide formats.
    void setDisplayFormat(const QString& format);

    // The current row's value (the edited one while editing); null when inactive.
    QVariant value() const;
    // Only in edit or insert state; the value is converted to the field's type.
    // A text longer than the field holds is refused (SelvantaError naming the
    // field), never cut.
    void setValue(const QVariant& v);
    bool isNull() const { return value().isNull(); }
    void clear() { setValue(QVariant()); }

    QString asString() const;
    int asInteger() const;
    double asFloat() const;
    // The value as grids and bound edits show it.
    QString displayText() const { return formatValue(value()); }
    // Parses text as the user typed it (display notation for dates).
    void setText(const QString& text);

    QString formatValue(const QVariant& v) const;
    QVariant convert(const QVariant& v) const;  // to this field's type; ConvertError when impossible

    // The same readings and conversions for code that reads and writes rows
    // with statements of its own, so its values come out as a field's would.
    static QString stringOf(FieldType type, const QVariant& v);
    static int integerOf(FieldType type, const QVariant& v);
    static double floatOf(const QVariant& v);
    static QVariant convertTo(FieldType type, const QString& format, const QString& name, const QVariant& v);
    // A text longer than charLength characters (0: any length) is refused.
    static void checkLength(FieldType type, int charLength, const QString& label, const QVariant& value);

private:
    friend class FbDataSet;
    void bind(const FieldInfo& info, int index);
    void unbind() { m_index = -1; }

    FbDataSet& m_ds;
    QString m_name;
    QString m_label;
    QString m_format;
    FieldType m_type = FieldType::Unknown;
    int m_size = 0;
    int m_charLength = 0;
    int m_index = -1;
    bool m_required = false;
    bool m_readOnly = false;
};

}  // namespace selvanta::fb
