#include "dialogs/PageSetupDlg.h"

#include "dialogs/DialogButtons.h"
#include "dialogs/PrefsFixture.h"
#include "storage/Globals.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace selvanta {
namespace {

class PageSetupDlgTest : public test::PrefsFixture {
protected:
    TPageSetupDlg* open() { return showDialog(new TPageSetupDlg(nullptr)); }
};

// The left margin as shown and as stored after the dialog closes; the
// other margins are left as shown. Unit 0 is inches, 1 centimetres.
TEST_F(PageSetupDlgTest, MarginsAreShownInTheUnitAndStoredWhenEdited)
{
    struct Row {
        const char* name;
        int32_t unit;
        int32_t stored;
        const char* shown;  // the mask's blank is a space
        const char* typed;  // nullptr: left alone; "": emptied
        const char* button;
        int32_t expected;
    };
    const Row rows[] = {
        {"inch shown and kept", 0, 2540, " 1.00", nullptr, "OkBtn", 2540},
        {"half inch typed", 0, 2540, " 1.00", "0050", "OkBtn", 1270},
        {"centimetres typed", 1, 1000, " 1.00", "0255", "OkBtn", 2550},
        {"emptied", 1, 1000, " 1.00", "", "OkBtn", 0},
        // 0.39 inch would come back as 991: a margin not edited stays as it is.
        {"inexact inch untouched", 0, 1000, " 0.39", nullptr, "CancelBtn", 1000},
        {"Cancel stores what is typed", 0, 1000, " 0.39", "0200", "CancelBtn", 5080},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MainOptions->FMEASUREUNIT = row.unit;
        MainOptions->SetMargins(QMargins(row.stored, 1500, 1270, 2000));
        TPageSetupDlg* d = open();
        auto* left = child<QLineEdit>(d, "LeftED");
        EXPECT_EQ(left->displayText(), QString::fromUtf8(row.shown));
        EXPECT_EQ(child<QLabel>(d, "LeftUnitLbl")->text(), QLatin1String(row.unit == 0 ? "in" : "cm"));
        if (row.unit == 1)
            shot(*d, "page-setup-cm.png");
        if (row.typed && !*row.typed) {
            left->setFocus();
            left->selectAll();
            QTest::keyClick(left, Qt::Key_Delete);
        } else if (row.typed) {
            type(d, "LeftED", QString::fromUtf8(row.typed));
        }
        click(d, row.button);
        EXPECT_EQ(MainOptions->MARGINS, QMargins(row.expected, 1500, 1270, 2000));
        EXPECT_EQ(restarted()->MARGINS, QMargins(row.expected, 1500, 1270, 2000));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Header and footer are stored whichever way the dialog closes; the texts
// and the help context are the dialog's own.
TEST_F(PageSetupDlgTest, HeaderAndFooterAreStoredOnEveryClose)
{
    for (const char* button : {"OkBtn", "CancelBtn"}) {
        SCOPED_TRACE(button);
        MainOptions->HEADER = false;
        MainOptions->FOOTER = QStringLiteral("old");
        TPageSetupDlg* d = open();
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Page setup"));
        EXPECT_EQ(child<QCheckBox>(d, "HeaderCB")->text(), QStringLiteral("Header"));
        EXPECT_EQ(child<QLabel>(d, "Label6")->text(), QStringLiteral("Top"));
        EXPECT_EQ(DialogHelpContext(*d), 110);
        EXPECT_EQ(child<QLineEdit>(d, "FooterED")->text(), QStringLiteral("old"));
        auto* header = child<QCheckBox>(d, "HeaderCB");
        header->setFocus();
        QTest::keyClick(header, Qt::Key_Space);
        type(d, "FooterED", QStringLiteral("Selvanta"));
        shot(*d, "page-setup.png");
        click(d, button);
        EXPECT_TRUE(MainOptions->HEADER);
        EXPECT_EQ(MainOptions->FOOTER, QStringLiteral("Selvanta"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace selvanta
