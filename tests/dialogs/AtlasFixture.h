#pragma once

#include "support/GridTyping.h"
#include "support/ProgramEnv.h"
#include "support/StoredRows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace selvanta::test {

// The program's globals on fresh files, and a second attachment to the atlas
// file that sees only what the program committed.
class AtlasFixture : public ::testing::Test {
protected:
    // The first column of the first row of sql, read through a connection of its own.
    QVariant committed(const QString& sql, const QVariantList& values = {}) const
    {
        return test::storedValue(env.root.dbFile(QStringLiteral("astro.adb")), sql, values);
    }
    int committedCount(const QString& where, const QVariantList& values = {}) const
    {
        return committed(QStringLiteral("select count(*) from ") + where, values).toInt();
    }

    void TearDown() override
    {
        // Dialogs that closed go now; any left open go before the data module.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog*>(w))
                delete w;
    }

    template <class W = QAbstractButton>
    static W* child(QWidget* w, const char* name)
    {
        W* c = w->findChild<W*>(QLatin1String(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    static void click(QWidget* w, const char* name) { QTest::mouseClick(child(w, name), Qt::LeftButton); }
    // Key presses for text, letters beyond ASCII as a keyboard layout sends them.
    static void keys(QWidget* w, const QString& text)
    {
        for (QChar c : text) {
            if (c.unicode() < 128)
                QTest::keyClick(w, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    // Types text into the edit as a person does: focus, select all, type, leave.
    static void type(QWidget* w, const char* name, const QString& text)
    {
        auto* e = child<QLineEdit>(w, name);
        e->setFocus();
        e->selectAll();
        keys(e, text);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(e, &out);
    }

    // With SELVANTA_SHOTS naming a folder, a picture of the dialog for a person to look at.
    static void shot(QWidget& w, const char* file)
    {
        const QString dir = qEnvironmentVariable("SELVANTA_SHOTS");
        if (dir.isEmpty())
            return;
        QTest::qWait(50);  // what the views fetch and lay out after a change
        w.grab().save(QDir(dir).filePath(QLatin1String(file)));
    }

    ProgramEnv env;
};

}  // namespace selvanta::test
