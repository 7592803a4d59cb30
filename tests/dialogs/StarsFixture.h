#pragma once

#include "dialogs/PrefsFixture.h"
#include "storage/Data.h"
#include "storage/Globals.h"

#include <QListWidget>

namespace selvanta::test {

// The catalogue dialogs on fresh files, with catalogue rows and language
// texts of a test's own.
class StarsFixture : public PrefsFixture {
protected:
    struct Star {
        const char* name;
        int num;
        int typ;
        int plus1 = 0;
        int plus2 = 0;
        int minus = 0;
    };
    // Inserted as the program's own settings rows would be; the open table sees them.
    void addStars(std::initializer_list<Star> stars)
    {
        for (const Star& s : stars)
            ProgramEnv::exec(Data->SettingsTrans,
                             QStringLiteral("insert into STARS (NAME, NUM, TYP, PLUS1, PLUS2, MINUS, DIVIDER, VAL, "
                                            "\"OFFSET\", LONGITUDE, LATITUDE) values (?, ?, ?, ?, ?, ?, 0, 0, 0, 12.5, 1.5)"),
                             {QString::fromUtf8(s.name), s.num, s.typ, s.plus1, s.plus2, s.minus});
        if (Data->StarTable.active())
            Data->StarTable.close();
    }
    // An English text of kind typ (2 planet names, 3 short names), through
    // the language table so the texts read it.
    static void addText(int typ, int num, const QString& text)
    {
        TIBTable2& t = Data->LangTable;
        if (!t.active())
            t.open();
        t.append();
        t.fieldByName(QStringLiteral("LANGUAGE")).setValue(1);
        t.fieldByName(QStringLiteral("TYP")).setValue(typ);
        t.fieldByName(QStringLiteral("NUM")).setValue(num);
        t.fieldByName(QStringLiteral("TEXT")).setValue(text);
        t.post();
    }
    // Clicks item i of a radio group as a person does, on its circle.
    static void pick(QWidget* d, const char* group, int i)
    {
        const QByteArray name = group + QByteArray::number(i);
        QAbstractButton* b = child(d, name.constData());
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    static void doubleClickEntry(QWidget* d, const char* list, int entry)
    {
        auto* l = child<QListWidget>(d, list);
        const QPoint at = l->visualItemRect(l->item(entry)).center();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
    }
    static int intOf(TIBTable2& t, const char* column) { return t.fieldByName(QLatin1String(column)).asInteger(); }
    static QString textOf(TIBTable2& t, const char* column) { return t.fieldByName(QLatin1String(column)).asString(); }
    // The selected entry of a formula list, -1 for none.
    static int selected(QWidget* d, const char* list)
    {
        auto* l = child<QListWidget>(d, list);
        const auto items = l->selectedItems();
        return items.isEmpty() ? -1 : l->row(items.first());
    }
};

}  // namespace selvanta::test
