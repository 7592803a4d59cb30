// The chart filter dialogs driven as a person does: typed values and chosen
// operators become the chart table's filter, with every value bound.
#include "EntryDialogs.h"

#include "dialogs/FilterFieldDlg.h"
#include "storage/Data.h"
#include "storage/Globals.h"
#include "support/ProgramEnv.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QListWidget>
#include <QPointer>
#include <QTime>

#include <string>

namespace selvanta::test {
namespace {

// Fixture whose SetUp inserts five charts through the chart transaction and then opens ChartTable,
// so every test starts from the same rows, with no filter set by the fixture; env collects the
// messages the dialogs show, and TearDown flushes deferred deletes so a dialog freed with
// deleteLater is gone before the next test.
class ChartFilters : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One chart row: date and time are ISO text parsed when bound, and sun is stored in the P1
        // column that the planet filter tests against.
        struct Chart {
            const char* name;
            int country;
            int type;
            const char* date;
            const char* time;
            double adjust;
            double sun;
        };
        // The two "Smith" rows make names() return a duplicate, lower-case "smart" checks that
        // "starting with" ignores case under the unicode_ci_ai collation, and the quote in
        // "O'Neill" is bound as data.
        const Chart charts[] = {
            {"Smith", 33, 0, "1968-03-14", "14:37:00", -1.0, 354.0},
            {"smart", 33, 1, "1970-01-01", "12:30:00", 0.0, 280.5},
            {"Smith", 49, 1, "1968-03-14", "08:00:00", -2.5, 125.0},
            {"O'Neill", 33, 0, "1990-07-04", "23:59:00", 5.0, 130.0},
            {"Zed", 250, 2, "2001-12-31", "00:00:00", 1.0, 150.0},
        };
        // Values are bound to ? placeholders by position, so a name holding a quote needs no
        // escaping.
        for (const Chart& c : charts)
            ProgramEnv::exec(Data->ChartTrans,
                             QStringLiteral("insert into CHARTS (NAME, COUNTRY, CHARTTYPE, DT, TM, ADJUST, P1) "
                                            "values (?, ?, ?, ?, ?, ?, ?)"),
                             {QString::fromUtf8(c.name), c.country, c.type, QDate::fromString(c.date, Qt::ISODate),
                              QTime::fromString(c.time, Qt::ISODate), c.adjust, c.sun});
        // The table is opened only after the inserts, and the cases that keep every row expect all
        // five charts in it.
        Data->ChartTable.open();
    }
    // Flushing DeferredDelete here frees any dialog that OK or Cancel scheduled for deletion, so
    // none outlives its test.
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The names of the rows the table now selects, in its order.
    static QStringList names()
    {
        QStringList out;
        TIBTable2& t = Data->ChartTable;
        // Walks the table from first to eof, so the cursor ends past the last row; the order is
        // the table's own, and callers sort before comparing.
        for (t.first(); !t.eof(); t.next())
            out << t.fieldByName(QStringLiteral("NAME")).asString();
        return out;
    }

    // With SELVANTA_SHOTS naming a folder, a picture of the dialog for a person to look at.
    static void shot(QWidget& w, const char* file)
    {
        // With the variable unset or empty, no picture is taken and the test is unaffected.
        const QString dir = qEnvironmentVariable("SELVANTA_SHOTS");
        if (!dir.isEmpty())
            w.grab().save(QDir(dir).filePath(QLatin1String(file)));
    }

    ProgramEnv env;
};

// The row number n picks the widgets "OpCB<n>", "ValueEd<n>" and "UpperEd<n>"; an empty value or
// upper is still typed, which clears that edit.
struct Typed {
    int row;
    const char* op;  // nullptr: the operator the dialog starts with
    const char* value;
    const char* upper;
};

// Concatenates piece times times; a count of zero or less gives an empty string.
std::string repeated(const char* piece, int times)
{
    std::string s;
    for (int i = 0; i < times; ++i)
        s += piece;
    return s;
}

// Forty copies of a four-byte UTF-8 sequence: 160 bytes and 80 UTF-16 units, yet accepted as a
// 40-character value, while the 41-copy value in the next test is refused.
const std::string fortyEmoji = repeated("\xF0\x9F\x90\x8D", 40);

TEST_F(ChartFilters, FieldFilterBindsEveryTypedValue)
{
    // text is the expected filter with :Vn and :Un placeholders for row n, values maps each
    // placeholder to the value it must be bound to, and rows are the names the table then keeps.
    struct Case {
        const char* name;
        std::vector<Typed> typed;
        const char* text;
        QVariantMap values;
        QStringList rows;  // by NAME
    };
    // Worked example, first case: names starting with "Sm" in any case are Smith, smart and Smith,
    // and country 33 drops the Smith with 49, leaving smart and Smith; in "time after noon"
    // smart's 12:30 is not after 12:30, so only 14:37 and 23:59 remain.
    const Case cases[] = {
        {"name starts with Sm in country 33",
         {{1, nullptr, "Sm", ""}, {7, nullptr, "33", ""}},
         "(NAME collate unicode_ci_ai)  starting with :V1 and Country=:V7",
         {{"V1", "Sm"}, {"V7", 33}},
         {"smart", "Smith"}},
        {"below a, up to m",
         {{1, "<", "a", "m"}},
         "(NAME collate unicode_ci_ai) <:V1 and (NAME collate unicode_ci_ai)<=:U1",
         {{"V1", "a"}, {"U1", "m"}},
         {}},
        {"from n up to p",
         {{1, ">=", "n", "p"}},
         "(NAME collate unicode_ci_ai) >=:V1 and (NAME collate unicode_ci_ai)<=:U1",
         {{"V1", "n"}, {"U1", "p"}},
         {"O'Neill"}},
        {"an upper value alone adds nothing", {{1, nullptr, "", "m"}}, "", {}, {"O'Neill", "smart", "Smith", "Smith", "Zed"}},
        {"chart type 1", {{9, nullptr, "1", ""}}, "CHARTTYPE=:V9", {{"V9", 1}}, {"smart", "Smith"}},
        {"a quote in a name is a value, not SQL", {{1, nullptr, "O'Neill", ""}},
         "(NAME collate unicode_ci_ai)  starting with :V1", {{"V1", "O'Neill"}}, {"O'Neill"}},
        {"a value cannot change the statement", {{1, nullptr, "x' or 1=1 --", ""}},
         "(NAME collate unicode_ci_ai)  starting with :V1", {{"V1", "x' or 1=1 --"}}, {}},
        {"date equal", {{13, nullptr, "03/14/1968", ""}}, "DT=:V13", {{"V13", QDate(1968, 3, 14)}}, {"Smith", "Smith"}},
        {"time after noon", {{14, nullptr, "12:30", ""}}, "TM>:V14", {{"V14", QTime(12, 30)}}, {"O'Neill", "Smith"}},
        {"zone equal", {{15, nullptr, "-2.5", ""}}, "ADJUST=:V15", {{"V15", -2.5}}, {"Smith"}},
        {"zone between", {{15, ">=", "-1", "1"}}, "ADJUST>=:V15 and ADJUST<=:U15", {{"V15", -1.0}, {"U15", 1.0}},
         {"smart", "Smith", "Zed"}},
        {"everything empty switches filtering off", {}, "", {}, {"O'Neill", "smart", "Smith", "Smith", "Zed"}},
        {"forty emoji fill a name, as the database counts them", {{1, nullptr, fortyEmoji.c_str(), ""}},
         "(NAME collate unicode_ci_ai)  starting with :V1", {{"V1", QString::fromStdString(fortyEmoji)}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TIBTable2& t = Data->ChartTable;
        // A filter left by an earlier dialog or search is replaced.
        t.SetFilterText(QStringLiteral("NAME = 'Zed'"));
        t.SetFiltered(true);

        // QPointer turns null if OK deletes the dialog, which the check after OK allows for.
        QPointer<TFilterFieldDlg> d = new TFilterFieldDlg(nullptr);
        showActive(*d);
        for (const Typed& ty : c.typed) {
            const QByteArray n = QByteArray::number(ty.row);
            if (ty.op) {
                auto* box = field<QComboBox>(*d, "OpCB" + n);
                box->setFocus();
                // Home, then down to the operator, as with the keyboard.
                QTest::keyClick(box, Qt::Key_Home);
                // Home goes to the first operator, then Down one at a time until the text matches
                // or the list ends; the ASSERT stops the case if the operator is not in the box.
                while (box->currentText() != QLatin1String(ty.op) && box->currentIndex() + 1 < box->count())
                    QTest::keyClick(box, Qt::Key_Down);
                ASSERT_EQ(box->currentText(), QLatin1String(ty.op));
            }
            typeInto(*d, "ValueEd" + n, QString::fromUtf8(ty.value));
            typeInto(*d, "UpperEd" + n, QString::fromUtf8(ty.upper));
        }
        // Only the two-value case is photographed.
        if (c.typed.size() == 2)
            shot(*d, "fieldfilter.png");
        click(*d, "OkBtn");
        // After OK the dialog is either already deleted or at least hidden.
        ASSERT_TRUE(d.isNull() || !d->isVisible());
        EXPECT_TRUE(env.messages.shown.isEmpty());
        EXPECT_EQ(t.Filter(), QLatin1String(c.text));
        // Filtering is on exactly when the expected filter text is non-empty.
        EXPECT_EQ(t.Filtered(), *c.text != 0);
        for (auto it = c.values.begin(); it != c.values.end(); ++it)
            EXPECT_EQ(t.param(it.key()), it.value()) << it.key().toStdString();
        QStringList got = names();
        // Both lists are sorted case-insensitively because the table's order is not asserted;
        // duplicate names stay.
        got.sort(Qt::CaseInsensitive);
        QStringList want = c.rows;
        want.sort(Qt::CaseInsensitive);
        EXPECT_EQ(got, want);
        // Frees this case's dialog before the next one is made.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Numbers, dates and times are read strictly: a value that does not read is
// named, its edit gets the focus, and the dialog stays open with the old
// filter in force. Cancel leaves the filter untouched.
TEST_F(ChartFilters, ValueThatDoesNotReadKeepsTheDialogOpen)
{
    // quoted, when set, is the shortened text the message must show between double quotes.
    struct Case {
        const char* name;
        Typed typed;
        QString quoted;  // empty: the message quotes the value as typed
    };
    const std::string longName(5000, 'n');
    const std::string emoji41 = repeated("\xF0\x9F\x90\x8D", 41);
    // Each value fails to read: "33x" for an integer, "two" as the upper bound of row 9, month 31,
    // hour 25, "1e999" beyond the range of a double, "male" for row 6, and names longer than 40
    // characters.
    const Case cases[] = {
        {"integer", {7, nullptr, "33x", ""}, {}},
        {"upper integer", {9, nullptr, "1", "two"}, {}},
        {"date", {13, nullptr, "31/31/2000", ""}, {}},
        {"time", {14, nullptr, "25:99", ""}, {}},
        {"real", {16, nullptr, "1e999", ""}, {}},
        {"sex", {6, nullptr, "male", ""}, {}},
        {"41 characters in a 40-character field",
         {1, nullptr, "Abcdefghijklmnopqrstuvwxyzabcdefghijklmno", ""},
         QStringLiteral("Abcdefghijklmnopqrstuvwxyzabcdefghijklmn…")},
        {"5,000 characters: the message quotes their start",
         {1, nullptr, longName.c_str(), ""},
         QString(40, QLatin1Char('n')) + QStringLiteral("…")},
        {"41 emoji", {1, nullptr, emoji41.c_str(), ""}, QString::fromStdString(fortyEmoji) + QStringLiteral("…")},
    };
    TIBTable2& t = Data->ChartTable;
    // Set once before the loop; every case checks it survives both the refused OK and the Cancel.
    t.SetFilterText(QStringLiteral("CHARTTYPE=0"));
    t.SetFiltered(true);
    for (const Case& c : cases) {
        const Typed& ty = c.typed;
        const QByteArray n = QByteArray::number(ty.row);
        SCOPED_TRACE(c.name);
        // Cleared so that size() counts only this case's message.
        env.messages.shown.clear();
        QPointer<TFilterFieldDlg> d = new TFilterFieldDlg(nullptr);
        showActive(*d);
        typeInto(*d, "ValueEd" + n, QString::fromUtf8(ty.value));
        typeInto(*d, "UpperEd" + n, QString::fromUtf8(ty.upper));
        click(*d, "OkBtn");
        ASSERT_FALSE(d.isNull());
        EXPECT_TRUE(d->isVisible());
        ASSERT_EQ(env.messages.shown.size(), 1);
        const QString& text = env.messages.shown[0].text;
        if (c.quoted.isEmpty())
            EXPECT_TRUE(text.contains(QString::fromUtf8(*ty.upper ? ty.upper : ty.value))) << text.toStdString();
        else
            EXPECT_TRUE(text.contains(QLatin1Char('"') + c.quoted + QLatin1Char('"'))) << text.left(300).toStdString();
        // Even the 5,000-character input gives a message under 300 characters.
        EXPECT_LT(text.size(), 300);
        // Focus goes to the edit that failed; in "upper integer" the value "1" reads, so UpperEd9
        // gets it.
        EXPECT_EQ(focusName(*d), QLatin1String((*ty.upper ? "UpperEd" : "ValueEd") + n));
        EXPECT_EQ(t.Filter(), QLatin1String("CHARTTYPE=0"));
        click(*d, "CancelBtn");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Cancel followed by the flush deletes the dialog.
        EXPECT_TRUE(d.isNull());
        EXPECT_EQ(t.Filter(), QLatin1String("CHARTTYPE=0"));
        EXPECT_TRUE(t.Filtered());
    }
}

// The row without a column behind it is not offered.
TEST_F(ChartFilters, ZodiacDegreesRowIsHidden)
{
    QPointer<TFilterFieldDlg> d = new TFilterFieldDlg(nullptr);
    showActive(*d);
    // Row 11 is hidden while row 12 is shown.
    EXPECT_FALSE(field(*d, "ValueEd11")->isVisible());
    EXPECT_TRUE(field(*d, "ValueEd12")->isVisible());
    // These starting operators are what the first test relies on when it leaves op null: DT=:V13
    // and TM>:V14.
    EXPECT_EQ(field<QComboBox>(*d, "OpCB13")->currentText(), QLatin1String("="));
    EXPECT_EQ(field<QComboBox>(*d, "OpCB14")->currentText(), QLatin1String(">"));
    EXPECT_EQ(d->windowTitle(), QLatin1String("Filters"));
    click(*d, "CancelBtn");
}

TEST_F(ChartFilters, PlanetFilterKeepsTheChartsWithTheObjectInTheSign)
{
    // object and sign are list rows to click, -1 clicks nothing; ok chooses between OK and Cancel.
    struct Case {
        const char* name;
        int object;  // row of ListBox1, -1: none clicked
        int sign;    // row of ListBox2, -1: none clicked
        bool ok;
        const char* text;
        QStringList rows;
    };
    // Already in case-insensitive order, so the got lists, once sorted, can be compared without
    // sorting the expected ones.
    const QStringList all{"O'Neill", "smart", "Smith", "Smith", "Zed"};
    // Sign row 5 gives 120 to 150, keeping O'Neill at 130 and Smith at 125 but not Zed at exactly
    // 150; row 12 gives 330 to 360, keeping Smith at 354; row 0 is the "<---->" item and adds no
    // filter.
    const Case cases[] = {
        {"Sun in the fifth sign", 0, 5, true, "P1>=120 and P1<150", {"O'Neill", "Smith"}},
        {"Sun in the last sign", 0, 12, true, "P1>=330 and P1<360", {"Smith"}},
        {"no sign chosen", 0, 0, true, "", all},
        {"no object chosen", -1, 5, true, "", all},
        {"Cancel", 0, 5, false, "", all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TIBTable2& t = Data->ChartTable;
        // Each case starts unfiltered, so Cancel or an incomplete choice must leave an empty
        // filter and all five rows.
        t.SetFiltered(false);
        t.SetFilterText(QString());
        QPointer<TFilterPlanetDlg> d = new TFilterPlanetDlg(nullptr);
        showActive(*d);
        auto* objects = field<QListWidget>(*d, "ListBox1");
        auto* signs = field<QListWidget>(*d, "ListBox2");
        ASSERT_EQ(objects->count(), 24);
        ASSERT_EQ(signs->count(), 13);
        EXPECT_EQ(signs->item(0)->text(), QLatin1String("<---->"));
        // Scrolling first makes the item's rectangle visible to click; the ASSERT returns only
        // from this lambda, not from the test.
        auto choose = [](QListWidget* list, int row) {
            if (row < 0)
                return;
            list->scrollToItem(list->item(row));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
            ASSERT_EQ(list->currentRow(), row);
        };
        choose(objects, c.object);
        choose(signs, c.sign);
        if (c.sign == 5 && c.object == 0 && c.ok)
            shot(*d, "planetfilter.png");
        click(*d, c.ok ? "OkBtn" : "CancelBtn");
        EXPECT_EQ(t.Filter(), QLatin1String(c.text));
        QStringList got = names();
        got.sort(Qt::CaseInsensitive);
        EXPECT_EQ(got, c.rows);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace selvanta::test
