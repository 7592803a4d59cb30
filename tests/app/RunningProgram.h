#pragma once

#include "app/MainForm.h"
#include "model/Clock.h"
#include "platform/DialogService.h"
#include "platform/MessageService.h"
#include "storage/Data.h"
#include "storage/DocumentRoot.h"
#include "storage/Globals.h"
#include "support/StoredRows.h"
#include "support/TestDocRoot.h"
#include "windows/AstroBaseWindow.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>

#include <memory>

namespace selvanta::test {

// The real program started on fresh data files, with boxes and dialogs
// scripted and the clock fixed; window is the first one it opened.
class RunningProgram : public ::testing::Test {
protected:
    // cfg, when given, is written as the configuration file first.
    void start(const QByteArray& cfg = {})
    {
        setDocumentRootOverride(root.path());
        if (!cfg.isEmpty()) {
            QFile f(root.path() + QStringLiteral("astro.cfg"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(cfg);
        }
        data = std::make_unique<TData>();
        Data = data.get();
        form = std::make_unique<TMainForm>(root.path());
        ASSERT_TRUE(form->Start());
        ASSERT_EQ(form->ownedWindows().size(), 1);
        window = qobject_cast<TAstroBaseWindow*>(form->ownedWindows().first());
        ASSERT_NE(window, nullptr);
    }
    // Quit, then the data module goes: everything open is committed.
    void quit()
    {
        form->Close();
        ASSERT_TRUE(form->closed());
        form.reset();
        Data = nullptr;
        data.reset();
    }
    // The first column of the first row of sql on the astro file, through an
    // attachment of its own: what the program committed.
    QVariant storedValue(const QString& sql, const QVariantList& values = {}) const
    {
        return test::storedValue(root.dbFile(QStringLiteral("astro.adb")), sql, values);
    }
    // Rows of the astro file matching where.
    int stored(const QString& where) const
    {
        return storedValue(QStringLiteral("select count(*) from ") + where).toInt();
    }
    void TearDown() override
    {
        form.reset();
        Data = nullptr;
        data.reset();
        setDocumentRootOverride(QString());
    }

    TestDocRoot root;
    ScriptedMessages messages;
    ScopedMessages scopedMessages{messages};
    ScriptedDialogs dialogs;
    ScopedDialogs scopedDialogs{dialogs};
    FixedClock clock{QDateTime(QDate(2024, 4, 8), QTime(18, 17, 42))};
    ScopedClock scopedClock{clock};
    std::unique_ptr<TData> data;
    std::unique_ptr<TMainForm> form;
    TAstroBaseWindow* window = nullptr;
};

}  // namespace selvanta::test
