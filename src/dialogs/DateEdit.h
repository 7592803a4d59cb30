#pragma once

#include <QDate>
#include <QLineEdit>

class QCalendarWidget;

namespace selvanta {

struct TDT;

// A date field: the text is free, in the process short date format, so a
// text that is no date can be refused when it is read; the button at its end
// drops down a calendar that writes the chosen day back as text.
class DateEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);

    void setDate(const QDate& date);
    // The date the text gives; ConvertError when it gives none.
    QDate date() const;

    QCalendarWidget* calendar() const { return calendar_; }
    void showCalendar();

private:
    QCalendarWidget* calendar_;
};

// The date of the field; on ConvertError the focus goes to the field first.
QDate ReadDateField(DateEdit& date);
// The date of the one field with the time of day of the other (seconds
// dropped); on ConvertError the focus goes to the field that did not read.
TDT ReadDateAndTimeFields(DateEdit& date, QLineEdit& time);

}  // namespace selvanta
