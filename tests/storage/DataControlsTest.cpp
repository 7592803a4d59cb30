/*
 * Tests the Qt widgets bound to the city table: the table model and grid, the field binder, the
 * navigator, the data label and the lookup list, plus how over-long text is refused and reported.
 * SetUp inserts three cities of country 9991, sets the language to Texts so every display label
 * reads "Text n", and opens CityTable filtered to that country. CitySource is expected never to
 * start an edit, so tests that edit bind their widgets to a DataSource of their own on the same
 * CityTable. Moving the dataset is expected to move the widgets, and moving or editing a widget to
 * move or edit the dataset.
 */
#include "DataModuleFixture.h"

#include "model/Error.h"
#include "platform/DataErrorMessages.h"
#include "platform/DataLabel.h"
#include "platform/DataSetModel.h"
#include "platform/DbGrid.h"
#include "platform/DbNavigator.h"
#include "platform/FieldBinder.h"
#include "platform/LookupList.h"
#include "platform/MessageService.h"
#include "storage/TextSource.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace selvanta;
using namespace selvanta::test;

namespace {

// Numbered texts make labels predictable: the field labelled by text 242 shows "Text 242".
class Texts : public tTextSource {
public:
    QString GetString(int n) const override { return QStringLiteral("Text %1").arg(n); }
};

class DataControls : public DataModuleTest {
protected:
    void SetUp() override
    {
        DataModuleTest::SetUp();
        // Rows go in before the filter and open, so the opened table holds exactly these three, in
        // name order Aarau, Bâle, Chur.
        insertCity(QStringLiteral("Aarau"), 9991, 1, 47.24, -8.03);
        insertCity(QStringLiteral("Bâle"), 9991, 2, 47.3, -7.35);
        insertCity(QStringLiteral("Chur"), 9991, 3, 46.51, -9.32);
        data->SetLanguage(Texts());
        TIBTable2& t = data->CityTable;
        // The filter text is set before filtering is turned on and before open, so the first read
        // is already restricted to country 9991.
        t.SetFilterText(QStringLiteral("COUNTRY=9991"));
        t.SetFiltered(true);
        t.open();
    }
    // Finds a column by its header label rather than a fixed position, returning -1 when no header
    // matches; callers assert the result is not negative before using it.
    int column(const fb::DataSetModel& m, const QString& label)
    {
        for (int c = 0; c < m.columnCount(); ++c)
            if (m.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == label)
                return c;
        return -1;
    }
};

TEST_F(DataControls, GridShowsLabelsAndFormatsAndFollowsTheCurrentRowBothWays)
{
    fb::DataSetModel model(&data->CitySource);
    QTableView view;
    view.setModel(&model);
    // The view shares the model's own selection model, so a current index set on either side is
    // seen by both.
    view.setSelectionModel(model.selectionModel());
    view.show();

    const int cityCol = column(model, QStringLiteral("Text 242"));
    const int latCol = column(model, QStringLiteral("Text 54"));
    ASSERT_GE(cityCol, 0);
    ASSERT_GE(latCol, 0);
    EXPECT_EQ(view.horizontalHeader()->model()->headerData(cityCol, Qt::Horizontal).toString(),
              QStringLiteral("Text 242"));
    // An invalid parent asks the model for the remaining rows, so rowCount below covers the whole
    // table and not only a first batch.
    view.model()->fetchMore({});
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.index(1, cityCol).data().toString(), QStringLiteral("Bâle"));
    // LATITUDE is shown with three decimals: the stored 47.3 reads "47.300".
    EXPECT_EQ(model.index(1, latCol).data().toString(), QStringLiteral("47.300"));
    EXPECT_EQ(model.index(2, latCol).data().toString(), QStringLiteral("46.510"));

    // Dataset to view: moving the table to its last row should make row 2 current in the view.
    data->CityTable.last();
    EXPECT_EQ(view.currentIndex().row(), 2);
    // The lowercase start "bâ" is expected to locate "Bâle", and the view follows to row 1.
    EXPECT_TRUE(data->CityTable.LocateString(QStringLiteral("CITY"), QStringLiteral("bâ")));
    EXPECT_EQ(view.currentIndex().row(), 1);

    // View to dataset: a current index set in the view moves the table's current row.
    view.setCurrentIndex(model.index(0, cityCol));
    EXPECT_EQ(data->CityTable.currentRow(), 0);
    EXPECT_EQ(city(), QStringLiteral("Aarau"));

    // Edited in the grid, posted when the grid moves on.
    ASSERT_TRUE(model.setData(model.index(0, latCol), QStringLiteral("47.25"), Qt::EditRole));
    view.setCurrentIndex(model.index(2, cityCol));
    // Browse after the move shows that leaving row 0 posted the pending edit.
    EXPECT_EQ(data->CityTable.state(), fb::DataSetState::Browse);
    // Refresh and first re-read the row from the database, so the check sees the stored value and
    // not an edit buffer.
    data->CityTable.refresh();
    data->CityTable.first();
    EXPECT_EQ(data->CityTable.fieldByName(QStringLiteral("LATITUDE")).asFloat(), 47.25);
}

TEST_F(DataControls, BoundEditWritesBeforePostAndRespectsTheSource)
{
    QLineEdit cityEdit;
    // Bound to CitySource, which does not start edits, so the edit is expected to be read-only.
    fb::FieldBinder readOnlyBinder(&cityEdit, &data->CitySource, QStringLiteral("CITY"));
    EXPECT_EQ(cityEdit.text(), QStringLiteral("Aarau"));
    EXPECT_TRUE(cityEdit.isReadOnly());  // the locality source never starts an edit

    // A fresh DataSource on the same table is expected to allow edits, unlike CitySource.
    fb::DataSource editable;
    editable.setDataSet(&data->CityTable);
    QLineEdit edit;
    QCheckBox box;
    fb::FieldBinder binder(&edit, &editable, QStringLiteral("CITY"));
    fb::FieldBinder boxBinder(&box, &editable, QStringLiteral("STATE"));
    EXPECT_FALSE(edit.isReadOnly());
    EXPECT_TRUE(box.isChecked());  // STATE 1
    edit.selectAll();
    // Typing alone is expected to put the table into Edit, before any post.
    QTest::keyClicks(&edit, QStringLiteral("Aarburg"));
    EXPECT_EQ(data->CityTable.state(), fb::DataSetState::Edit);
    box.click();  // stores 0
    data->CityTable.post();
    EXPECT_EQ(city(), QStringLiteral("Aarburg"));
    EXPECT_EQ(data->CityTable.fieldByName(QStringLiteral("STATE")).asInteger(), 0);
    // The read-only edit on CitySource shows the posted name too, because both sources share
    // CityTable.
    EXPECT_EQ(cityEdit.text(), QStringLiteral("Aarburg"));

    // Moving the table refreshes the bound edit to the new row's value.
    data->CityTable.next();
    EXPECT_EQ(edit.text(), QStringLiteral("Bâle"));
}

TEST_F(DataControls, NavigatorMovesAndEnablesItsButtons)
{
    fb::DbNavigator nav;
    // Delete is asked without a confirmation dialog, so the click below runs at once instead of
    // waiting on a modal box.
    nav.setConfirmDelete(false);
    nav.setDataSource(&data->CitySource);
    // A hint is "Button|text"; the test expects the part after the bar as the button's status tip.
    nav.setHints({QStringLiteral("First|Go to the first row")});
    EXPECT_EQ(nav.button(fb::DbNavigator::First)->statusTip(), QStringLiteral("Go to the first row"));
    // On the first row Prior is disabled, and Edit and Post are disabled because CitySource does
    // not edit.
    EXPECT_FALSE(nav.button(fb::DbNavigator::Prior)->isEnabled());
    EXPECT_FALSE(nav.button(fb::DbNavigator::Edit)->isEnabled());  // the source does not edit
    EXPECT_FALSE(nav.button(fb::DbNavigator::Post)->isEnabled());
    nav.button(fb::DbNavigator::Last)->click();
    EXPECT_EQ(city(), QStringLiteral("Chur"));
    EXPECT_FALSE(nav.button(fb::DbNavigator::Next)->isEnabled());
    EXPECT_TRUE(nav.button(fb::DbNavigator::Prior)->isEnabled());
    // Deleting Chur leaves two rows, so the last row afterwards is Bâle.
    nav.button(fb::DbNavigator::Delete)->click();
    data->CityTable.last();
    EXPECT_EQ(city(), QStringLiteral("Bâle"));
}

TEST_F(DataControls, DataLabelShowsTheFieldOfTheCurrentRow)
{
    fb::DataLabel label;
    label.setDataSource(&data->CitySource, QStringLiteral("LATITUDE"));
    EXPECT_EQ(label.text(), QStringLiteral("47.240"));
    data->CityTable.next();
    EXPECT_EQ(label.text(), QStringLiteral("47.300"));
    data->CityTable.close();
    // With the table closed the label has no field value and shows an empty text.
    EXPECT_EQ(label.text(), QString());
}

// A lookup list marks the name whose key the bound field holds and writes
// the key of the name chosen; it never moves the list's dataset.
TEST_F(DataControls, LookupListWritesTheChosenKeyIntoTheBoundField)
{
    // Three states of country 9991 with codes 1 to 3, matching the STATE values of the three
    // cities.
    for (const auto& [code, name] : {std::pair{1, "Argovie"}, std::pair{2, "Bâle-Ville"}, std::pair{3, "Grisons"}})
        exec(data->AstroTrans, QStringLiteral("insert into STATE (CODE, COUNTRY, STATE) values (?, 9991, ?)"),
             {code, QString::fromUtf8(name)});
    TIBTable2& states = data->StateTable;
    states.SetFilterText(QStringLiteral("COUNTRY=9991"));
    states.SetFiltered(true);
    states.open();
    // The state table is left on its last row; stateRow is checked later to prove the list never
    // moves it.
    states.last();
    const int stateRow = states.currentRow();

    fb::DataSource editable;
    editable.setDataSet(&data->CityTable);
    fb::LookupList list;
    list.setDataSource(&editable, QStringLiteral("STATE"));
    // The list shows STATE names from StateSource and maps each one to its CODE, the value written
    // into the bound field.
    list.setListSource(&data->StateSource, QStringLiteral("CODE"), QStringLiteral("STATE"));
    list.resize(200, 120);
    list.show();
    ASSERT_EQ(list.count(), 3);
    ASSERT_NE(list.currentItem(), nullptr);
    EXPECT_EQ(list.currentItem()->text(), QStringLiteral("Argovie"));  // Aarau is in state 1

    QListWidgetItem* grisons = list.findItems(QStringLiteral("Grisons"), Qt::MatchExactly).value(0);
    ASSERT_NE(grisons, nullptr);
    // Clicking the item's centre chooses it as a user would.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(grisons).center());
    EXPECT_EQ(data->CityTable.state(), fb::DataSetState::Edit);
    // The chosen name's code, 3 for Grisons, is written into the bound STATE field and starts an
    // edit.
    EXPECT_EQ(data->CityTable.fieldByName(QStringLiteral("STATE")).asInteger(), 3);
    data->CityTable.post();
    data->CityTable.refresh();
    data->CityTable.first();
    EXPECT_EQ(data->CityTable.fieldByName(QStringLiteral("STATE")).asInteger(), 3);
    EXPECT_EQ(states.currentRow(), stateRow);

    data->CityTable.next();  // Bâle, state 2
    EXPECT_EQ(list.currentItem()->text(), QStringLiteral("Bâle-Ville"));

    // The locality source never starts an edit: a click leaves the row and the mark alone.
    fb::LookupList readOnly;
    readOnly.setDataSource(&data->CitySource, QStringLiteral("STATE"));
    readOnly.setListSource(&data->StateSource, QStringLiteral("CODE"), QStringLiteral("STATE"));
    readOnly.resize(200, 120);
    readOnly.show();
    QListWidgetItem* first = readOnly.item(0);
    QTest::mouseClick(readOnly.viewport(), Qt::LeftButton, {}, readOnly.visualItemRect(first).center());
    EXPECT_EQ(data->CityTable.state(), fb::DataSetState::Browse);
    // STATE keeps 2, the value of Bâle where the table stands after next above.
    EXPECT_EQ(data->CityTable.fieldByName(QStringLiteral("STATE")).asInteger(), 2);
    EXPECT_EQ(readOnly.currentItem()->text(), QStringLiteral("Bâle-Ville"));
}

// Text columns count four bytes per character: CITY is VARCHAR(50), 200 bytes.
TEST_F(DataControls, BoundEditTakesNoMoreCharactersThanItsColumnHolds)
{
    fb::DataSource editable;
    editable.setDataSet(&data->CityTable);
    // 200 bytes at four bytes per character gives the 50 characters the edit is limited to.
    ASSERT_EQ(data->CityTable.fieldByName(QStringLiteral("CITY")).size(), 200);
    QLineEdit edit;
    fb::FieldBinder binder(&edit, &editable, QStringLiteral("CITY"));
    EXPECT_EQ(edit.maxLength(), 50);
    edit.selectAll();
    // Sixty characters are typed, but the edit's maximum length keeps only the first 50.
    QTest::keyClicks(&edit, QString(60, QLatin1Char('x')));
    data->CityTable.post();
    EXPECT_EQ(city(), QString(50, QLatin1Char('x')));
}

// A text longer than its column, typed into a grid cell and entered: the
// user is told which field and its limit, nothing is stored, and the cell's
// editor is open again with the text as typed, to correct it.
TEST_F(DataControls, AGridValueTheFieldRefusesIsReportedAndKeptForCorrection)
{
    // messages records what would have been shown; the test expects one entry after the failed
    // commit.
    ScriptedMessages messages;
    ScopedMessages scoped(messages);
    fb::DataErrorMessages reported;
    fb::DataSource editable;
    editable.setDataSet(&data->CityTable);
    fb::DbGrid grid;
    grid.setColumns({{QStringLiteral("CITY"), 160, false}});
    grid.setDataSource(&editable);
    grid.show();
    // Waiting for the window to be exposed lets the cell editor open and get key events.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    const QModelIndex cell = grid.model()->index(0, 0);
    grid.setCurrentIndex(cell);
    // 9 + 51 = 60 characters, over the 50 allowed; "%1" checks that the message quotes it
    // unchanged.
    const QString typed = QStringLiteral("50%1 off ") + QString(51, QLatin1Char('x'));
    grid.edit(cell);
    // A guarded pointer, because the refused commit can destroy this editor before a new one
    // opens.
    QPointer<QLineEdit> editor = qobject_cast<QLineEdit*>(grid.indexWidget(cell));
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, typed);
    QTest::keyClick(editor, Qt::Key_Return);
    // The report comes through the event loop, so the count is polled rather than read once.
    QTRY_COMPARE(messages.shown.size(), 1);
    const QString text = messages.shown[0].text;
    EXPECT_TRUE(text.contains(QStringLiteral("Text 242"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("at most 50 characters"))) << text.toStdString();
    QTRY_VERIFY(grid.indexWidget(cell) != nullptr);
    auto* again = qobject_cast<QLineEdit*>(grid.indexWidget(cell));
    ASSERT_NE(again, nullptr);
    // The reopened editor holds the full typed text, and the stored city is still Aarau.
    EXPECT_EQ(again->text(), typed);
    EXPECT_EQ(city(), QStringLiteral("Aarau"));
}

// The message quotes the typed text as it is ("%1" stays "%1") and only its
// start when it is long.
TEST_F(DataControls, ALengthErrorQuotesTheTextOnceAndShort)
{
    // Each row pairs a value too long for CITY with the quote the error message should start with.
    struct Row {
        const char* name;
        QString value;
        QString quoted;
    };
    const Row rows[] = {
        {"percent marker", QStringLiteral("50%1 off ") + QString(42, QLatin1Char('y')),
         QStringLiteral("\"50%1 off ") + QString(31, QLatin1Char('y')) + QStringLiteral("…\"")},
        {"ten thousand characters", QString(10000, QLatin1Char('z')), QStringLiteral("\"") + QString(40, QLatin1Char('z')) + QStringLiteral("…\"")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts its own edit and cancels it afterwards, so a refused value never carries
        // over to the next row.
        data->CityTable.edit();
        try {
            data->CityTable.fieldByName(QStringLiteral("CITY")).setValue(row.value);
            ADD_FAILURE() << "accepted";
        } catch (const SelvantaError& e) {
            const QString text = QString::fromUtf8(e.what());
            // arg applies only to the literal, so the "%1" inside the quoted text is left as it
            // is; the count is the full length, 51 or 10000.
            EXPECT_EQ(text, row.quoted + QStringLiteral(" is too long for Text 242: it has %1 characters, the field holds at most 50 characters.")
                                             .arg(row.value.size()));
        }
        data->CityTable.cancel();
    }
}

TEST_F(DataControls, GridShowsChosenColumnsAtTheirWidthsAndKeepsReadOnlyColumns)
{
    fb::DataSource editable;
    editable.setDataSet(&data->CityTable);
    fb::DbGrid grid;
    // Each column is field name, width and read-only flag; NO_SUCH_FIELD names no field of the
    // table.
    grid.setColumns({{QStringLiteral("CITY"), 160, false}, {QStringLiteral("LATITUDE"), 70, true},
                     {QStringLiteral("NO_SUCH_FIELD"), 50, false}});
    grid.setDataSource(&editable);
    grid.show();
    fb::DataSetModel& model = *grid.dataModel();
    // The unknown field is dropped, leaving two columns.
    ASSERT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Text 242"));
    EXPECT_EQ(model.index(0, 1).data().toString(), QStringLiteral("47.240"));
    EXPECT_EQ(grid.columnWidth(0), 160);
    EXPECT_EQ(grid.columnWidth(1), 70);
    EXPECT_TRUE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
    // LATITUDE was marked read-only, so it is not editable and setData on it is refused without
    // starting an edit.
    EXPECT_FALSE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.setData(model.index(0, 1), QStringLiteral("1.5"), Qt::EditRole));
    EXPECT_EQ(data->CityTable.state(), fb::DataSetState::Browse);

    data->CityTable.close();  // the widths survive a reopen
    data->CityTable.open();
    EXPECT_EQ(grid.columnWidth(0), 160);

    // Making the whole grid read-only also takes editing away from the CITY column chosen as
    // editable.
    grid.setReadOnly(true);
    EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.setData(model.index(0, 0), QStringLiteral("X"), Qt::EditRole));
}

}  // namespace
