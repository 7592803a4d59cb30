/*
 * Provides a line edit for dates with a drop-down calendar, and helpers that read date and time
 * fields. The text is written and read in the process short date format, so what setDate writes,
 * date() reads back. The readers move the focus to the field that failed before they rethrow
 * ConvertError, so a dialog can stay open on the faulty field.
 */
#include "dialogs/DateEdit.h"

#include "dialogs/PlaceFields.h"
#include "model/DateFunctions.h"
#include "model/Error.h"
#include "model/Formats.h"

#include <QAction>
#include <QCalendarWidget>
#include <QStyle>

namespace selvanta {

DateEdit::DateEdit(QWidget* parent) : QLineEdit(parent), calendar_(new QCalendarWidget(this))
{
    calendar_->setObjectName(QStringLiteral("Calendar"));
    // As a popup, the calendar closes when a click lands outside it.
    calendar_->setWindowFlags(Qt::Popup);
    calendar_->hide();
    QAction* drop = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    drop->setObjectName(QStringLiteral("CalendarDrop"));
    connect(drop, &QAction::triggered, this, &DateEdit::showCalendar);
    connect(calendar_, &QCalendarWidget::clicked, this, [this](const QDate& d) {
        setDate(d);
        calendar_->hide();
        setFocus();
    });
}

void DateEdit::setDate(const QDate& date)
{
    const Formats& f = Formats::current();
    // Writing with the same short date format that StrToDate reads lets date() read back what is
    // written here.
    setText(f.locale.toString(date, f.qtDatePattern(f.shortDateFormat)));
}

QDate DateEdit::date() const
{
    return StrToDate(text());
}

void DateEdit::showCalendar()
{
    try {
        calendar_->setSelectedDate(date());
    } catch (const ConvertError&) {
        // An unreadable text: the calendar keeps its day.
    }
    // Places the calendar just below the field's bottom-left corner.
    calendar_->move(mapToGlobal(QPoint(0, height())));
    calendar_->show();
    calendar_->setFocus();
}

QDate ReadDateField(DateEdit& date)
{
    try {
        return date.date();
    } catch (const ConvertError&) {
        date.setFocus();
        throw;
    }
}

TDT ReadDateAndTimeFields(DateEdit& date, QLineEdit& time)
{
    // The date is read first, so when both texts are bad the focus goes to the date field.
    const QDate day = ReadDateField(date);
    try {
        return DateAndTime(day, StrToTime(time.text()));
    } catch (const ConvertError&) {
        time.setFocus();
        throw;
    }
}

}  // namespace selvanta
