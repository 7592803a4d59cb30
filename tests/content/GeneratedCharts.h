#pragma once

#include "interpretation/LanguageNames.h"
#include "model/Chart.h"
#include "storage/Data.h"
#include "support/TestDocRoot.h"

#include <QString>

#include <memory>
#include <random>

namespace selvanta::test {

// Charts computed on one set of generated data files, as the program computes
// them: random moments from 1920 to 2020 at random places between 55 south and
// 60 north (houses stay defined), from a fixed seed so every run reads the same.
class GeneratedCharts {
public:
    GeneratedCharts();
    ~GeneratedCharts();
    GeneratedCharts(const GeneratedCharts&) = delete;
    GeneratedCharts& operator=(const GeneratedCharts&) = delete;

    std::unique_ptr<tChart> next(const QString& name);
    TData& data() { return data_; }

private:
    TestDocRoot root_;
    TData data_;
    TData* previous_ = nullptr;
    std::mt19937 random_{38};
};

// English sign names; an aspect is named "Aspect" and its number, so a worth
// label is easy to find and drop.
class EnglishNames final : public LanguageNames {
public:
    QString GetSignName(int32_t s) const override;
    QString GetAspectName(int32_t a) const override { return QStringLiteral("Aspect%1").arg(a); }
    QString GetChineseAnimal(int32_t) const override { return {}; }
    QString GetChineseSignType(int32_t) const override { return {}; }
    QString GetPlanetName(int32_t n) const override;
    // The shipped English text.
    QString GetString(int32_t n) const override;
};

}  // namespace selvanta::test
