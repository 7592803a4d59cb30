#include "DataModuleFixture.h"

#include "platform/DataSetModel.h"
#include "platform/DbNavigator.h"
#include "platform/FieldBinder.h"
#include "storage/TextSource.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace selvanta;
using namespace selvanta::test;

namespace {

class Texts : public tTextSource {
public:
    QString GetString(int n) const override { return QStringLiteral("Text %1").arg(n); }
};

class DataControls : public DataModuleTest {
protected:
    void SetUp() override
    {
        DataModuleTest::SetUp();
        insertCity(QStringLiteral("Aarau"), 9991, 1, 47.24, -8.03);
        insertCity(QStringLiteral("Bâle"), 9991, 2, 47.3, -7.35);
        insertCity(QStringLiteral("Chur"), 9991, 3, 46.51, -9.32);
        data->SetLanguage(Texts());
        TIBTable2& t = data->CityTable;
        t.SetFilterText(QStringLiteral("COUNTRY=9991"));
        t.SetFiltered(true);
        t.open();
    }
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
    view.setSelectionModel(model.selectionModel());
    view.show();

    const int cityCol = column(model, QStringLiteral("Text 242"));
    const int latCol = column(model, QStringLiteral("Text 54"));
    ASSERT_GE(cityCol, 0);
    ASSERT_GE(latCol, 0);
    EXPECT_EQ(view.horizontalHeader()->model()->headerData(cityCol, Qt::Horizontal).toString(),
              QStringLiteral("Text 242"));
    view.model()->fetchMore({});
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.index(1, cityCol).data().toString(), QStringLiteral("Bâle"));
    EXPECT_EQ(model.index(1, latCol).data().toString(), QStringLiteral("47.300"));
    EXPECT_EQ(model.index(2, latCol).data().toString(), QStringLiteral("46.510"));

    data->CityTable.last();
    EXPECT_EQ(view.currentIndex().row(), 2);
    EXPECT_TRUE(data->CityTable.LocateString(QStringLiteral("CITY"), QStringLiteral("bâ")));
    EXPECT_EQ(view.currentIndex().row(), 1);

    view.setCurrentIndex(model.index(0, cityCol));
    EXPECT_EQ(data->CityTable.currentRow(), 0);
    EXPECT_EQ(city(), QStringLiteral("Aarau"));

    // Edited in the grid, posted when the grid moves on.
    ASSERT_TRUE(model.setData(model.index(0, latCol), QStringLiteral("47.25"), Qt::EditRole));
    view.setCurrentIndex(model.index(2, cityCol));
    EXPECT_EQ(data->CityTable.state(), fb::DataSetState::Browse);
    data->CityTable.refresh();
    data->CityTable.first();
    EXPECT_EQ(data->CityTable.fieldByName(QStringLiteral("LATITUDE")).asFloat(), 47.25);
}

TEST_F(DataControls, BoundEditWritesBeforePostAndRespectsTheSource)
{
    QLineEdit cityEdit;
    fb::FieldBinder readOnlyBinder(&cityEdit, &data->CitySource, QStringLiteral("CITY"));
    EXPECT_EQ(cityEdit.text(), QStringLiteral("Aarau"));
    EXPECT_TRUE(cityEdit.isReadOnly());  // the locality source never starts an edit

    fb::DataSource editable;
    editable.setDataSet(&data->CityTable);
    QLineEdit edit;
    QCheckBox box;
    fb::FieldBinder binder(&edit, &editable, QStringLiteral("CITY"));
    fb::FieldBinder boxBinder(&box, &editable, QStringLiteral("STATE"));
    EXPECT_FALSE(edit.isReadOnly());
    EXPECT_TRUE(box.isChecked());  // STATE 1
    edit.selectAll();
    QTest::keyClicks(&edit, QStringLiteral("Aarburg"));
    EXPECT_EQ(data->CityTable.state(), fb::DataSetState::Edit);
    box.click();  // stores 0
    data->CityTable.post();
    EXPECT_EQ(city(), QStringLiteral("Aarburg"));
    EXPECT_EQ(data->CityTable.fieldByName(QStringLiteral("STATE")).asInteger(), 0);
    EXPECT_EQ(cityEdit.text(), QStringLiteral("Aarburg"));

    data->CityTable.next();
    EXPECT_EQ(edit.text(), QStringLiteral("Bâle"));
}

TEST_F(DataControls, NavigatorMovesAndEnablesItsButtons)
{
    fb::DbNavigator nav;
    nav.setConfirmDelete(false);
    nav.setDataSource(&data->CitySource);
    nav.setHints({QStringLiteral("First|Go to the first row")});
    EXPECT_EQ(nav.button(fb::DbNavigator::First)->statusTip(), QStringLiteral("Go to the first row"));
    EXPECT_FALSE(nav.button(fb::DbNavigator::Prior)->isEnabled());
    EXPECT_FALSE(nav.button(fb::DbNavigator::Edit)->isEnabled());  // the source does not edit
    EXPECT_FALSE(nav.button(fb::DbNavigator::Post)->isEnabled());
    nav.button(fb::DbNavigator::Last)->click();
    EXPECT_EQ(city(), QStringLiteral("Chur"));
    EXPECT_FALSE(nav.button(fb::DbNavigator::Next)->isEnabled());
    EXPECT_TRUE(nav.button(fb::DbNavigator::Prior)->isEnabled());
    nav.button(fb::DbNavigator::Delete)->click();
    data->CityTable.last();
    EXPECT_EQ(city(), QStringLiteral("Bâle"));
}

}  // namespace
