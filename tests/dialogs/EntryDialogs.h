#pragma once

#include "dialogs/DateTimeDlg.h"
#include "model/Parms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace selvanta::test {

// The dialogs' fields as a person reaches them: by name, typing and clicking.
template <class W = QLineEdit>
W* field(QWidget& dialog, const char* name)
{
    W* w = dialog.findChild<W*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Shows dialog as the active window, so focus moves as it does for a person.
inline void showActive(QWidget& dialog)
{
    dialog.show();
    dialog.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QCoreApplication::processEvents();  // what the dialog queued on showing
}

// Replaces the text of a field by typing into it.
inline void typeInto(QWidget& dialog, const char* name, const QString& text)
{
    auto* e = field(dialog, name);
    if (!e)
        return;
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    // Key by key; a character beyond Latin-1 (an emoji is two UTF-16 units)
    // comes as the text of one key, as an input method gives it.
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        if (n == 1 && text.at(i).unicode() < 256)
            QTest::keyClick(e, text.at(i).toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, text.mid(i, n), Qt::NoModifier);
        i += n;
    }
}

// A push button in its middle; a radio button or check box on its mark,
// which is what reacts when the box is wider than its text.
inline void click(QWidget& dialog, const char* name)
{
    auto* b = field<QAbstractButton>(dialog, name);
    if (!b)
        return;
    if (qobject_cast<QPushButton*>(b))
        QTest::mouseClick(b, Qt::LeftButton);
    else
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

// The place parameters of Paris, as a window copies them from its chart.
inline void atParis(tParms& p)
{
    p.BIRTHPLACE = QStringLiteral("Paris");
    p.COUNTRY = 250;
    p.STATE = 11;
    p.LT = 48.51;
    p.LG = -2.21;
}

// The object name of the widget that has the focus in dialog.
inline QString focusName(QWidget& dialog)
{
    QWidget* f = dialog.focusWidget();
    return f ? f->objectName() : QString();
}

// Answers the date and time dialog (and no other) by typing a date and a
// time and pressing OK or Cancel; for a scripted dialog service's onExec.
inline std::function<int(QDialog&)> dateTimeAnswer(const QString& date, const QString& time, bool ok = true)
{
    return [=](QDialog& d) {
        if (!qobject_cast<TDateTimeDlg*>(&d))
            return 0;
        showActive(d);
        typeInto(d, "DateEd", date);
        typeInto(d, "TimeED", time);
        click(d, ok ? "OkBtn" : "CancelBtn");
        return d.result();
    };
}

}  // namespace selvanta::test
