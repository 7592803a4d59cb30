#pragma once

#include "model/Formats.h"
#include "platform/DialogService.h"
#include "platform/MessageService.h"
#include "support/TestDocRoot.h"

#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>

namespace selvanta {
class TData;
class TPCOptions;
class tLanguage;
class LanguageTables;
class PlanetRows;
namespace fb {
class FbTransaction;
}
}  // namespace selvanta

namespace selvanta::test {

// The program's globals as start-up makes them, on fresh data files in a
// temporary document root: the data module (Data, tables open), the options
// (MainOptions, English) and the language texts (LText). Message boxes and
// dialogs are scripted. For tests of dialogs, which use these directly.
class ProgramEnv {
public:
    ProgramEnv();
    // prepare changes the fresh data files before they are opened (e.g. the
    // full atlas for a benchmark).
    explicit ProgramEnv(const std::function<void(TestDocRoot&)>& prepare);
    ~ProgramEnv();
    ProgramEnv(const ProgramEnv&) = delete;
    ProgramEnv& operator=(const ProgramEnv&) = delete;

    // Runs a statement with positional values on a transaction of the data module.
    static void exec(fb::FbTransaction& tr, const QString& sql, const QVariantList& values = {});

    TestDocRoot root;
    ScriptedMessages messages;
    ScriptedDialogs dialogs;
    TData& data() const { return *data_; }
    TPCOptions& options() const { return *options_; }
    tLanguage& texts() const { return *texts_; }

private:
    Formats formats_;
    ScopedFormats scopedFormats_{formats_};
    ScopedMessages scopedMessages_{messages};
    ScopedDialogs scopedDialogs_{dialogs};
    std::unique_ptr<TData> data_;
    std::unique_ptr<PlanetRows> rows_;
    std::unique_ptr<TPCOptions> options_;
    std::unique_ptr<LanguageTables> languageTables_;
    std::unique_ptr<tLanguage> texts_;
};

}  // namespace selvanta::test
