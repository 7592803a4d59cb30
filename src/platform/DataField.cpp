/*
 * A field is one column of a dataset. bind attaches it to a column index of the open dataset, and
 * value and setValue reach the dataset's current row through that index. Every write passes
 * through convertTo and then checkLength. The static stringOf, integerOf, floatOf, convertTo and
 * checkLength hold these rules, so code with its own statements converts values the same way a
 * field does. formatValue turns a stored value into display text using the field's display format
 * or the process-wide Formats, and setText parses typed text back.
 */
#include "DataField.h"

#include "FbDataSet.h"
#include "model/Error.h"
#include "model/Formats.h"
#include "model/Numeric.h"
#include "model/TextFunctions.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QTime>

#include <charconv>
#include <cmath>

namespace selvanta::fb {

namespace {

bool isText(FieldType t)
{
    return t == FieldType::String || t == FieldType::TextBlob;
}

bool isIntegral(FieldType t)
{
    return t == FieldType::SmallInt || t == FieldType::Integer || t == FieldType::BigInt;
}

bool isReal(FieldType t)
{
    return t == FieldType::Float || t == FieldType::Double;
}

// "0.000" and the like: digits after the point, ties to even on the exact binary value.
QString formatFixed(double d, const QString& pattern)
{
    // Matches patterns such as "0", "#,##0" or "0.00". Only the number of zeros after the point is
    // used: "0.00" gives 2 decimals. Any other pattern falls back to 15 significant digits.
    static const QRegularExpression fixed(QStringLiteral("^[0#,]*0(\\.(0+))?$"));
    const auto m = fixed.match(pattern);
    if (!m.hasMatch())
        return QString::number(d, 'g', 15);
    const int decimals = static_cast<int>(m.capturedLength(2));
    char buf[64];
    // to_chars rounds the exact binary value: 2.675 is stored just below itself, so with "0.00" it
    // gives "2.67".
    const auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed, decimals);
    if (res.ec != std::errc())
        return QString::number(d, 'g', 15);
    QString s = QString::fromLatin1(buf, res.ptr - buf);
    // Holds when only the sign, zeros and the point remain: -0.0004 with "0.000" gives "-0.000",
    // which is shown as "0.000".
    if (s.startsWith(QLatin1Char('-')) && s.count(QLatin1Char('0')) + s.count(QLatin1Char('.')) == s.size() - 1)
        s.remove(0, 1);  // "-0.000" reads as zero
    return s;
}

QString datePattern(const QString& format)
{
    const Formats& f = Formats::current();
    // An empty field format falls back to the process-wide short date format.
    return f.qtDatePattern(format.isEmpty() ? f.shortDateFormat : format);
}

QString timePattern(const QString& format)
{
    return Formats::qtTimePattern(format.isEmpty() ? Formats::current().longTimeFormat : format);
}

[[noreturn]] void notValid(const QVariant& v, const char* what)
{
    // The message quotes the value as text, for example: 'abc' is not a valid integer value.
    throw ConvertError(QStringLiteral("'%1' is not a valid %2").arg(v.toString(), QLatin1String(what)));
}

}  // namespace

DataField::DataField(FbDataSet& dataSet, QString name) : m_ds(dataSet), m_name(std::move(name)) {}

void DataField::setDisplayLabel(const QString& label)
{
    // An unchanged label returns early, so the dataset is not told of a layout change.
    if (label == m_label)
        return;
    m_label = label;
    m_ds.fieldLayoutChanged();
}

void DataField::setDisplayFormat(const QString& format)
{
    if (format == m_format)
        return;
    m_format = format;
    m_ds.fieldLayoutChanged();
}

void DataField::bind(const FieldInfo& info, int index)
{
    // Copies only what the open statement describes; the read-only flag, label and format are the
    // field's own and survive rebinding.
    m_type = info.type;
    m_size = info.size;
    m_charLength = info.charLength;
    m_required = info.required;
    m_index = index;
}

QVariant DataField::value() const
{
    // An unbound field (index -1) reads as null without asking the dataset.
    return m_index < 0 ? QVariant() : m_ds.currentValue(m_index);
}

void DataField::setValue(const QVariant& v)
{
    if (m_index < 0)
        throw DatabaseError(QStringLiteral("Field '%1' is not part of the open dataset").arg(m_name));
    if (m_readOnly)
        throw DatabaseError(QStringLiteral("Field '%1' cannot be modified").arg(m_name));
    // Conversion and the length check both throw before setCurrentValue, so a refused value leaves
    // the row as it was.
    const QVariant value = convert(v);
    checkLength(m_type, m_charLength, displayLabel(), value);
    m_ds.setCurrentValue(m_index, value);
}

void DataField::checkLength(FieldType type, int charLength, const QString& label, const QVariant& value)
{
    // Only String fields are limited; text blobs and a charLength of 0 pass. Length counts a
    // surrogate pair as one character.
    if (charLength > 0 && type == FieldType::String) {
        const QString text = value.toString();
        const qsizetype length = characterCount(text);
        if (length > charLength) {
            // One arg() call: the typed text is never scanned for markers.
            throw SelvantaError(QStringLiteral("\"%1\" is too long for %2: it has %3 characters, the field holds at "
                                               "most %4 characters.")
                                    .arg(quotedStart(text), label, QString::number(length), QString::number(charLength)));
        }
    }
}

QVariant DataField::convert(const QVariant& v) const
{
    return convertTo(m_type, m_format, m_name, v);
}

QVariant DataField::convertTo(FieldType type, const QString& format, const QString& name, const QVariant& v)
{
    // A null of any type becomes an invalid QVariant, which is what clear() and an empty setText
    // on a non-text field store.
    if (!v.isValid() || v.isNull())
        return QVariant();
    // Text is parsed here (trimmed, with the display patterns); any other type is left to
    // QVariant's own conversion.
    const bool fromText = v.metaType().id() == QMetaType::QString;
    if (isText(type))
        return v.toString();
    if (isIntegral(type)) {
        bool ok = false;
        // Text is trimmed first, so " 42 " is accepted, while "4.5" fails toLongLong and is
        // refused.
        const qlonglong n = fromText ? v.toString().trimmed().toLongLong(&ok) : v.toLongLong(&ok);
        if (!ok)
            notValid(v, "integer value");
        // Values outside the 32-bit range raise RangeError for every integral type except BigInt:
        // 3000000000 for an Integer field.
        if (type != FieldType::BigInt && (n < INT32_MIN || n > INT32_MAX))
            throw RangeError(QStringLiteral("%1 is not a valid value for field '%2'").arg(n).arg(name));
        return type == FieldType::BigInt ? QVariant(n) : QVariant(static_cast<int>(n));
    }
    if (isReal(type)) {
        bool ok = false;
        const double d = fromText ? v.toString().trimmed().toDouble(&ok) : v.toDouble(&ok);
        // Infinite and NaN results are refused, so only finite doubles reach the dataset.
        if (!ok || !std::isfinite(d))
            notValid(v, "floating point value");
        return d;
    }
    if (type == FieldType::Date) {
        // A timestamp contributes its date; for text this value is replaced by the parse below.
        QDate d = v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
        if (fromText) {
            // Text is tried in the display notation first, then in ISO yyyy-MM-dd form.
            d = QDate::fromString(v.toString().trimmed(), datePattern(format));
            if (!d.isValid())
                d = QDate::fromString(v.toString().trimmed(), Qt::ISODate);
        }
        if (!d.isValid())
            notValid(v, "date");
        return d;
    }
    if (type == FieldType::Time) {
        QTime t = v.toTime();
        if (fromText) {
            const QString s = v.toString().trimmed();
            t = QTime::fromString(s, timePattern(format));
            // The fallbacks accept parts without leading zeros, first with seconds and then hours
            // and minutes alone: "9:5" reads as 09:05:00.
            if (!t.isValid()) t = QTime::fromString(s, QStringLiteral("H:m:s"));
            if (!t.isValid()) t = QTime::fromString(s, QStringLiteral("H:m"));
        }
        if (!t.isValid())
            notValid(v, "time");
        return t;
    }
    if (type == FieldType::Timestamp) {
        // Timestamp text is parsed only in ISO 8601 form.
        const QDateTime dt = fromText ? QDateTime::fromString(v.toString().trimmed(), Qt::ISODate) : v.toDateTime();
        if (!dt.isValid())
            notValid(v, "date and time");
        return dt;
    }
    // Types not handled above pass through unconverted.
    return v;
}

QString DataField::asString() const
{
    return stringOf(m_type, value());
}

int DataField::asInteger() const
{
    return integerOf(m_type, value());
}

double DataField::asFloat() const
{
    return floatOf(value());
}

QString DataField::stringOf(FieldType type, const QVariant& v)
{
    if (v.isNull())
        return QString();
    // Readings ignore the display format: reals give 15 significant digits, dates ISO form, times
    // HH:mm:ss.
    if (isReal(type))
        return QString::number(v.toDouble(), 'g', 15);
    if (type == FieldType::Date)
        return v.toDate().toString(Qt::ISODate);
    if (type == FieldType::Time)
        return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    return v.toString();
}

int DataField::integerOf(FieldType type, const QVariant& v)
{
    if (v.isNull())
        return 0;
    // Reals go through roundEven. Other values are read through their text, so the string "12"
    // gives 12 and "abc" raises ConvertError.
    if (isReal(type))
        return roundEven(v.toDouble());
    bool ok = false;
    const qlonglong n = v.toString().trimmed().toLongLong(&ok);
    if (!ok)
        notValid(v, "integer value");
    return checkedInt32(static_cast<int64_t>(n));
}

double DataField::floatOf(const QVariant& v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

void DataField::setText(const QString& text)
{
    // Empty text clears a non-text field to null; a text field stores the empty string instead.
    if (text.isEmpty() && !isText(m_type))
        setValue(QVariant());
    else
        setValue(text);
}

QString DataField::formatValue(const QVariant& v) const
{
    if (!v.isValid() || v.isNull())
        return QString();
    const Formats& f = Formats::current();
    switch (m_type) {
    case FieldType::Float:
    case FieldType::Double:
        // Without a display format reals show 15 significant digits, the same as stringOf.
        return m_format.isEmpty() ? QString::number(v.toDouble(), 'g', 15) : formatFixed(v.toDouble(), m_format);
    case FieldType::Date:
        return f.locale.toString(v.toDate(), datePattern(m_format));
    case FieldType::Time:
        // Times use the C locale, while dates use the program's locale from Formats.
        return QLocale::c().toString(v.toTime(), timePattern(m_format));
    case FieldType::Timestamp: {
        const QDateTime dt = v.toDateTime();
        // Timestamps ignore the field's format and join the default date and time patterns with a
        // space.
        return f.locale.toString(dt.date(), datePattern(QString())) + QLatin1Char(' ')
               + QLocale::c().toString(dt.time(), timePattern(QString()));
    }
    default:
        return v.toString();
    }
}

}  // namespace selvanta::fb
