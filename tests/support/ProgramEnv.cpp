/*
 * Builds the program's global state for a test and takes it down again. The constructor creates
 * the data module, the planet rows, the options and the language texts in the order each needs the
 * one before, and publishes each through its global pointer as soon as it exists. The destructor
 * clears those globals and frees the objects in roughly the reverse order.
 */
#include "support/ProgramEnv.h"

#include "model/PlanetNames.h"
#include "model/PlanetSource.h"
#include "platform/FbStatement.h"
#include "storage/Data.h"
#include "storage/Globals.h"
#include "storage/Language.h"
#include "storage/LanguageTables.h"
#include "storage/Options.h"
#include "storage/PlanetRows.h"

#include <QLocale>

namespace selvanta::test {

ProgramEnv::ProgramEnv() : ProgramEnv([](TestDocRoot&) {}) {}

ProgramEnv::ProgramEnv(const std::function<void(TestDocRoot&)>& prepare)
{
    // prepare sees the copied files before the data module is pointed at their folder.
    prepare(root);
    data_ = std::make_unique<TData>();
    data_->SetDatabaseFolder(root.dbDir());
    Data = data_.get();
    PlanetSource::install(Data);
    rows_ = std::make_unique<PlanetRows>(data_->PlanetTable);
    options_ = TPCOptions::Create(root.path(), formats_, QLocale(QLocale::English), rows_.get());
    MainOptions = options_.get();
    data_->ActivateTables();
    // The language tables are built from the data module only after its tables are activated.
    languageTables_ = std::make_unique<LanguageTables>(*data_);
    texts_ = std::make_unique<tLanguage>(*languageTables_, options_->GetLanguage());
    LText = texts_.get();
    options_->SetLanguageTexts(LText);
    PlanetNames::install(LText);
    data_->SetLanguage(*LText);
}

ProgramEnv::~ProgramEnv()
{
    // Each global is cleared before the object it points to is freed, so nothing reaches a freed
    // object through it.
    PlanetNames::install(nullptr);
    options_->SetLanguageTexts(nullptr);
    LText = nullptr;
    texts_.reset();
    languageTables_.reset();
    MainOptions = nullptr;
    options_.reset();
    rows_.reset();
    PlanetSource::install(nullptr);
    Data = nullptr;
    data_.reset();
}

void ProgramEnv::exec(fb::FbTransaction& tr, const QString& sql, const QVariantList& values)
{
    fb::FbStatement s(tr);
    s.setSql(sql);
    // Values bind by position: values[0] to parameter 0.
    for (int i = 0; i < values.size(); ++i)
        s.setParam(i, values[i]);
    s.execute();
}

}  // namespace selvanta::test
