/*
 * Drives the display-section dialog with real mouse clicks on its two list boxes and buttons, then
 * checks the lists, their current rows and what Options stores. Each case stores a starting list
 * through MainOptions, opens a parentless TDisplayDlg created with new, clicks through its steps,
 * closes it, and flushes deferred deletes so the dialog's freeing of itself can be checked. Every
 * helper finds widgets by object name, so the dialog must keep names such as ListBox1, ListBox2,
 * AddBtn and OKBtn. The right-hand list holds the chosen keywords in order, and the left list
 * holds the others.
 */
#include "dialogs/DisplayDlg.h"

#include "storage/Globals.h"
#include "storage/Options.h"
#include "support/ProgramEnv.h"

#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

// Readable failures.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace selvanta {
namespace {

using test::ProgramEnv;

// Empty parts are skipped, so "" gives an empty list; this is how a row writes an empty list box
// or an empty stored list.
QStringList split(const char* list)
{
    return QString::fromLatin1(list).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// The keywords behind the shown names, in list order.
QStringList items(const QListWidget& list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out.append(list.item(i)->data(Qt::UserRole).toString());
    return out;
}

// The visible texts, unlike items(), so a check through this helper depends on the names the
// dialog shows.
QStringList shown(const QListWidget& list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out.append(list.item(i)->text());
    return out;
}

// The dialog must have a QListWidget with this object name, since the result of findChild is
// dereferenced as found.
QListWidget& listBox(TDisplayDlg& d, const char* name)
{
    return *d.findChild<QListWidget*>(QLatin1String(name));
}

// A real left click, so the button's clicked signal runs as it would for a person.
void click(TDisplayDlg& d, const char* name)
{
    QTest::mouseClick(d.findChild<QPushButton*>(QLatin1String(name)), Qt::LeftButton);
}

// Clicks on item row of a list box, as a person picks it.
void pick(TDisplayDlg& d, const char* list, int row)
{
    QListWidget& box = listBox(d, list);
    // Clicks the centre of the row's rectangle in viewport coordinates, so the row must exist and
    // be laid out.
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, box.visualItemRect(box.item(row)).center());
}

void doubleClick(TDisplayDlg& d, const char* list, int row)
{
    QListWidget& box = listBox(d, list);
    const QPoint at = box.visualItemRect(box.item(row)).center();
    // The first click makes the row current, as a person's first press would, before the
    // double-click event that adds or removes it.
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(box.viewport(), Qt::LeftButton, {}, at);
}

// Each row opens the dialog on a stored list, picks and moves as written
// ("1:n" picks row n on the left, "2:n" on the right; "add", "remove", "up",
// "down", "dbl1:n" and "dbl2:n" double-click a row), closes it with OK and
// checks both lists, their selections and what was stored.
TEST(DisplayDlg, MovesAsATableOfCases)
{
    // left and right are the expected keywords after the steps; leftRow and rightRow are the
    // expected current rows, with -1 for a list that has no current row.
    struct Row {
        const char* name;
        const char* stored;
        QStringList steps;
        const char* left;
        const char* right;
        int leftRow;
        int rightRow;
    };
    // Every keyword except header, so the first add moves the one item left on the left, and the
    // second add finds the left list empty and must change nothing.
    const char* allButHeader = "name,table,list,planets,planetsext,planethouse,aspects,signtypes,values,numero,chinese,analysis";
    // Example, "add keeps the place on the left": with "name" stored, the left list starts
    // header,table,list,...; picking row 2 selects list, add moves it after name, and the left
    // current row stays 2, which is now planets.
    const Row rows[] = {
        {"opens with the stored list on the right, the rest in keyword order", "header,table", {},
         "name,list,planets,planetsext,planethouse,aspects,signtypes,values,numero,chinese,analysis", "header,table", 0, 0},
        {"adding the last keyword empties the left list; adding again does nothing", allButHeader, {"add", "add"}, "",
         "name,table,list,planets,planetsext,planethouse,aspects,signtypes,values,numero,chinese,analysis,header", -1, 0},
        {"add keeps the place on the left", "name", {"1:2", "add"},
         "header,table,planets,planetsext,planethouse,aspects,signtypes,values,numero,chinese,analysis", "name,list", 2, 0},
        {"remove appends at the end of the left list", "header,table,name", {"2:1", "remove"},
         "list,planets,planetsext,planethouse,aspects,signtypes,values,numero,chinese,analysis,table", "header,name", 0, 1},
        {"removing the last chosen item selects the one before", "header,table,name", {"2:2", "remove"},
         "list,planets,planetsext,planethouse,aspects,signtypes,values,numero,chinese,analysis,name", "header,table", 0, 1},
        {"up at the top does nothing", "header,table,name", {"2:0", "up"},
         "list,planets,planetsext,planethouse,aspects,signtypes,values,numero,chinese,analysis", "header,table,name", 0, 0},
        {"up moves the item and its selection", "header,table,name", {"2:2", "up"},
         "list,planets,planetsext,planethouse,aspects,signtypes,values,numero,chinese,analysis", "header,name,table", 0, 1},
        {"down at the bottom does nothing", "header,table,name", {"2:2", "down"},
         "list,planets,planetsext,planethouse,aspects,signtypes,values,numero,chinese,analysis", "header,table,name", 0, 2},
        {"down moves the item and its selection", "header,table,name", {"2:0", "down"},
         "list,planets,planetsext,planethouse,aspects,signtypes,values,numero,chinese,analysis", "table,header,name", 0, 1},
        {"a word that is no keyword stays on the right and can be removed", "header,bogus", {"2:1", "remove"},
         "name,table,list,planets,planetsext,planethouse,aspects,signtypes,values,numero,chinese,analysis,bogus",
         "header", 0, 0},
        {"double clicks add and remove", "header", {"dbl1:0", "dbl2:0"},
         "table,list,planets,planetsext,planethouse,aspects,signtypes,values,numero,chinese,analysis,header", "name",
         0, 0},
        {"an empty right list is stored empty", "header", {"remove"},
         "name,table,list,planets,planetsext,planethouse,aspects,signtypes,values,numero,chinese,analysis,header", "",
         0, -1},
    };
    // Each row builds its own ProgramEnv before storing its starting list, so the steps of one row
    // start from that row's stored list.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ProgramEnv program;
        MainOptions->SetDisplayContent(DTTRANSITS, split(row.stored));
        auto* d = new TDisplayDlg(nullptr, DTTRANSITS);
        // The test never deletes the dialog; the QPointer only reports whether the dialog has
        // freed itself once OK is clicked.
        QPointer<TDisplayDlg> alive(d);
        d->show();
        for (const QString& step : row.steps) {
            const QStringList parts = step.split(QLatin1Char(':'));
            const QByteArray what = parts[0].toLatin1();
            // A step word other than 1, 2, dbl1, dbl2, add, remove or up reaches the last branch,
            // which clicks DownButton.
            if (what == "1" || what == "2")
                pick(*d, what == "1" ? "ListBox1" : "ListBox2", parts[1].toInt());
            else if (what == "dbl1" || what == "dbl2")
                doubleClick(*d, what == "dbl1" ? "ListBox1" : "ListBox2", parts[1].toInt());
            else
                click(*d, what == "add" ? "AddBtn" : what == "remove" ? "RemoveBtn" : what == "up" ? "UpButton" : "DownButton");
        }
        EXPECT_EQ(items(listBox(*d, "ListBox1")), split(row.left));
        EXPECT_EQ(items(listBox(*d, "ListBox2")), split(row.right));
        // Checked before OK, because the dialog frees itself after closing.
        EXPECT_EQ(listBox(*d, "ListBox1").currentRow(), row.leftRow);
        EXPECT_EQ(listBox(*d, "ListBox2").currentRow(), row.rightRow);
        click(*d, "OKBtn");
        // Delivers pending deferred deletions now, outside an event loop, so the QPointer check
        // below can see the dialog gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(alive.isNull());  // frees itself
        // Stored content equals the right list exactly, in its order and including words that are
        // no keyword.
        EXPECT_EQ(MainOptions->GetDisplayContent(DTTRANSITS), split(row.right));
        EXPECT_TRUE(program.messages.shown.isEmpty());
    }
}

// The right-hand list is stored however the dialog closes, for its own
// display type only.
TEST(DisplayDlg, StoresTheListOnEveryClose)
{
    // "close box" is no button name; it is sent to close() below, and the other two are clicked by
    // name.
    const char* ways[] = {"OKBtn", "CancelBtn", "close box"};
    for (const char* way : ways) {
        SCOPED_TRACE(way);
        ProgramEnv program;
        // DTNATAL gets its own list so the test can check that closing writes only the dialog's
        // own type, DTMIDPOINTS.
        MainOptions->SetDisplayContent(DTNATAL, split("header"));
        MainOptions->SetDisplayContent(DTMIDPOINTS, split("name"));
        auto* d = new TDisplayDlg(nullptr, DTMIDPOINTS);
        d->show();
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Sections of the page"));
        EXPECT_EQ(d->focusWidget(), d->findChild<QPushButton*>(QStringLiteral("AddBtn")));  // the first active control
        // A composite has no reading to offer.
        EXPECT_FALSE(items(listBox(*d, "ListBox1")).contains(QStringLiteral("analysis")));
        // Sections are shown by name, never by their stored keyword.
        EXPECT_EQ(shown(listBox(*d, "ListBox2")), QStringList{QStringLiteral("Name")});
        EXPECT_EQ(shown(listBox(*d, "ListBox1")).mid(0, 3),
                  (QStringList{QStringLiteral("Birth data"), QStringLiteral("Summary tables"),
                               QStringLiteral("Chart objects")}));
        // Right was "name", so after this add it is "name,header"; that list must be stored
        // whichever way the dialog closes.
        click(*d, "AddBtn");  // "header"
        // way is a const char*, so it is compared through std::string; == on two pointers would
        // compare addresses.
        if (way == std::string("close box"))
            d->close();
        else
            click(*d, way);
        // Flushes the dialog's deferred deletion before the stored lists are read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(MainOptions->GetDisplayContent(DTMIDPOINTS), split("name,header"));
        EXPECT_EQ(MainOptions->GetDisplayContent(DTNATAL), split("header"));
    }
}

}  // namespace
}  // namespace selvanta
