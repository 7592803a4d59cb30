#include "AtlasFixture.h"

#include "dialogs/ChartDBDlg.h"
#include "dialogs/CityFileDlg.h"
#include "dialogs/NewCityDlg.h"
#include "dialogs/TimeFileDlg.h"
#include "storage/Data.h"
#include "support/StoredRows.h"

#include <QDate>
#include <QPointer>
#include <QTime>

namespace selvanta {
namespace {

using test::AtlasFixture;
using test::ProgramEnv;

// Where a value is typed: the chart file editor's zone edit, the locality
// dialog's coordinate edits, the time-zone editor's grids.
enum class Editor { Chart, Locality, Periods, Changeovers };

struct Row {
    const char* name;
    Editor editor;
    const char* field;  // the edit (locality, chart) or the grid column (time zones)
    const char* typed;
    double stored;       // committed once OK goes through
    const char* refusal;  // the message; empty when the value is taken
};

const Row kRows[] = {
    {"chart zone 30", Editor::Chart, "ADJUSTEd", "30", 0,
     "Time zone cannot be 30.00: it lies between -16.00 and 16.00, in hours.minutes with at most 59 minutes."},
    {"chart zone with 70 minutes", Editor::Chart, "ADJUSTEd", "-5.70", 0,
     "Time zone cannot be -5.70: it lies between -16.00 and 16.00, in hours.minutes with at most 59 minutes."},
    {"chart zone -16 taken", Editor::Chart, "ADJUSTEd", "-16", -16, ""},
    {"latitude 95", Editor::Locality, "LatDBEd", "95", 0,
     "Latitude cannot be 95.00: it lies between -90.00 and 90.00, in degrees.minutes with at most 59 minutes."},
    {"longitude -500", Editor::Locality, "LongDBEd", "-500", 0,
     "Longitude cannot be -500.00: it lies between -180.00 and 180.00, in degrees.minutes with at most 59 minutes."},
    {"latitude with 75 minutes", Editor::Locality, "LatDBEd", "45.75", 0,
     "Latitude cannot be 45.75: it lies between -90.00 and 90.00, in degrees.minutes with at most 59 minutes."},
    {"latitude -90 taken", Editor::Locality, "LatDBEd", "-90", -90, ""},
    {"longitude 180 taken", Editor::Locality, "LongDBEd", "180", 180, ""},
    {"period offset 30", Editor::Periods, "ADJUST", "30", 0,
     "Time zone cannot be 30.00: it lies between -16.00 and 16.00, in hours.minutes with at most 59 minutes."},
    {"period offset 16.30", Editor::Periods, "ADJUST", "16.30", 0,
     "Time zone cannot be 16.30: it lies between -16.00 and 16.00, in hours.minutes with at most 59 minutes."},
    {"changeover offset 30", Editor::Changeovers, "ADJUST", "30", 0,
     "Time zone cannot be 30.00: it lies between -16.00 and 16.00, in hours.minutes with at most 59 minutes, or is "
     "a code from 252 to 255."},
    {"changeover code 254 taken", Editor::Changeovers, "ADJUST", "254", 254, ""},
    {"changeover time 25.70", Editor::Changeovers, "TM", "25.70", 0,
     "Time cannot be 25.70: it lies between 0.00 and 23.59, in hours.minutes with at most 59 minutes."},
    {"changeover time with 60 minutes", Editor::Changeovers, "TM", "2.60", 0,
     "Time cannot be 2.60: it lies between 0.00 and 23.59, in hours.minutes with at most 59 minutes."},
    {"changeover time before midnight", Editor::Changeovers, "TM", "-1", 0,
     "Time cannot be -1.00: it lies between 0.00 and 23.59, in hours.minutes with at most 59 minutes."},
};

class PlaceRanges : public AtlasFixture {
protected:
    void SetUp() override
    {
        ProgramEnv::exec(Data->ChartTrans,
                         QStringLiteral("insert into CHARTS (NAME, DT, TM, ADJUST, LONGITUDE, LATITUDE) "
                                        "values ('Range', ?, ?, -1, -13.24, 52.31)"),
                         {QDate(1950, 6, 1), QTime(12, 0)});
        Data->ChartTrans.commit();
        Data->ChartTable.open();
    }

    // The committed value the row's field is stored in.
    QVariant stored(Editor editor, const char* field) const
    {
        switch (editor) {
        case Editor::Chart:
            return test::storedValue(env.root.dbFile(QStringLiteral("charts.adb")),
                                     QStringLiteral("select ADJUST from CHARTS where NAME = 'Range'"));
        case Editor::Locality:
            return committed(QStringLiteral("select %1 from CITY where CITY = 'Armidale'")
                                 .arg(QLatin1String(field) == QLatin1String("LatDBEd") ? "LATITUDE" : "LONGITUDE"));
        case Editor::Periods:
            return committed(QStringLiteral("select ADJUST from TIME1 where COUNTRY = 276 and STATE = 0 "
                                            "and DT = '1947-06-29'"));
        case Editor::Changeovers:
            break;
        }
        return committed(QStringLiteral("select %1 from TIME2 where TAB = %2 and DT = '1947-05-11' and TM = 0")
                             .arg(QLatin1String(field), QString::number(germanTable())));
    }

    // The atlas numbers its changeover tables anew on each rebuild.
    int germanTable() const
    {
        return committed(QStringLiteral("select TAB from TIME1 where COUNTRY = 276 and STATE = 0 rows 1")).toInt();
    }

    // Types the row's value into its editor and presses OK; returns the
    // dialog that has to close, still open when the value was refused.
    QPointer<QDialog> typeAndOk(const Row& r)
    {
        switch (r.editor) {
        case Editor::Chart: {
            if (!Data->ChartTable.active())
                Data->ChartTable.open();  // a commit of the chart editor closes it
            auto* d = new TChartDBDlg(nullptr, EditorUse::DatabaseMenu);
            d->show();
            EXPECT_TRUE(Data->ChartTable.locate(QStringLiteral("NAME"), QStringLiteral("Range")));
            type(d, r.field, QLatin1String(r.typed));
            click(d, "OkBtn");
            return d;
        }
        case Editor::Locality: {
            auto* d = new TCityFileDlg(nullptr, QStringLiteral("Armidale"), 0, EditorUse::DatabaseMenu);
            d->show();
            env.dialogs.onExec = [&](QDialog& nested) {
                nested.show();
                type(&nested, r.field, QLatin1String(r.typed));
                click(&nested, "OkBtn");
                if (nested.isVisible())  // refused: open for the user to mend; here Cancel
                    click(&nested, "CancelBtn");
                return nested.result();
            };
            EXPECT_EQ(Data->CityTable.fieldByName(QStringLiteral("CITY")).asString(), QStringLiteral("Armidale"));
            click(d, "ModifyBtn");
            click(d, "OkBtn");
            return d;
        }
        case Editor::Periods:
        case Editor::Changeovers:
            break;
        }
        auto* d = new TTimeFileDlg(nullptr);
        d->show();
        if (r.editor == Editor::Periods) {
            EXPECT_TRUE(Data->Time1Table.locate(QStringLiteral("COUNTRY;STATE;DT"), {276, 0, QDate(1947, 6, 29)}));
            test::editCell(child<fb::DbGrid>(d, "Time1DBGrid"), QLatin1String(r.field), QLatin1String(r.typed));
        } else {
            EXPECT_TRUE(Data->Time2Table.locate(QStringLiteral("TAB;DT;TM"), {germanTable(), QDate(1947, 5, 11), 0}));
            test::editCell(child<fb::DbGrid>(d, "Time2DBGrid"), QLatin1String(r.field), QLatin1String(r.typed));
        }
        click(d, "OkBtn");
        return d;
    }
};

// A latitude, longitude or zone offset that no place has is refused with a
// message naming the field and its range, whatever editor it is typed into;
// nothing is committed. Values at the ends of the ranges go through.
TEST_F(PlaceRanges, EditorsRefuseImpossibleCoordinatesAndZones)
{
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.name);
        const bool refused = *r.refusal != 0;
        const QVariant before = stored(r.editor, r.field);
        ASSERT_TRUE(before.isValid());
        env.messages.shown.clear();
        QPointer<QDialog> d = typeAndOk(r);
        if (refused) {
            ASSERT_EQ(env.messages.shown.size(), 1);
            EXPECT_EQ(env.messages.shown.first().text, QLatin1String(r.refusal));
            EXPECT_EQ(stored(r.editor, r.field), before);
            if (r.editor == Editor::Chart || r.editor == Editor::Periods || r.editor == Editor::Changeovers) {
                ASSERT_FALSE(d.isNull());
                EXPECT_TRUE(d->isVisible());  // open with the value for the user to mend
            }
        } else {
            EXPECT_TRUE(env.messages.shown.isEmpty()) << env.messages.shown.first().text.toStdString();
            EXPECT_DOUBLE_EQ(stored(r.editor, r.field).toDouble(), r.stored);
        }
        // Whatever is left unposted goes, as the user's own Cancel would drop it.
        for (TIBTable2* t : {&Data->ChartTable, &Data->CityTable, &Data->Time1Table, &Data->Time2Table})
            if (t->active())
                t->cancel();
        if (d)
            delete d.data();
        Data->EndAtlasTransaction(false);
        EXPECT_EQ(stored(r.editor, r.field).toDouble(), refused ? before.toDouble() : r.stored);
    }
}

}  // namespace
}  // namespace selvanta
