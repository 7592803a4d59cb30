#pragma once

#include "dialogs/AtlasFixture.h"
#include "model/Formats.h"
#include "storage/Options.h"

#include <QLocale>
#include <QWidget>

#include <memory>

namespace selvanta::test {

// The settings dialogs on the program's globals: what they leave in the
// options, in the configuration file and, committed, in PLANETS.
class PrefsFixture : public AtlasFixture {
protected:
    // Shows a settings dialog as a person sees it; freed when it closes, as
    // its owner would free it.
    template <class D>
    static D* showDialog(D* d)
    {
        d->setAttribute(Qt::WA_DeleteOnClose);
        d->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
        return d;
    }
    // Options read afresh from the configuration file, as at the next start.
    std::unique_ptr<TPCOptions> restarted()
    {
        return TPCOptions::Create(env.root.path(), restartFormats_, QLocale(QLocale::English));
    }
    // A committed PLANETS column of row num.
    int committedPlanet(const char* column, int num) const
    {
        return committed(QStringLiteral("select %1 from PLANETS where NUM = ?").arg(QLatin1String(column)), {num})
            .toInt();
    }

private:
    Formats restartFormats_;
};

}  // namespace selvanta::test
