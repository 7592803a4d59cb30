/*
 * Builds computed test charts against a data set kept in a test document root, and supplies
 * English names for the interpretation code. The constructor points the global Data at its own
 * TData and the destructor puts back the pointer it replaced, so several instances must end in the
 * reverse order they began. next draws every field from the seeded generator, so the charts depend
 * on how many calls came before.
 */
#include "GeneratedCharts.h"

#include "ContentData.h"

#include "calc/Calc2.h"

namespace selvanta::test {

GeneratedCharts::GeneratedCharts()
{
    // The folder is set before Data is redirected, so anything that reads Data afterwards finds a
    // data set that already has its files.
    data_.SetDatabaseFolder(root_.dbDir());
    // Kept for the destructor, which restores it.
    previous_ = Data;
    Data = &data_;
}

GeneratedCharts::~GeneratedCharts() { Data = previous_; }

std::unique_ptr<tChart> GeneratedCharts::next(const QString& name)
{
    auto pick = [this](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); };
    auto chart = std::make_unique<tChart>(data_);
    chart->NAME = name;
    chart->FIRSTNAME = QStringLiteral("Alex");
    chart->BIRTHPLACE = QStringLiteral("Lyon");
    chart->SEX = pick(0, 1) == 1;
    // The day stops at 28, so every month, February included, gets a valid date.
    chart->DT = TDT{static_cast<uint16_t>(pick(1920, 2020)), static_cast<uint16_t>(pick(1, 12)),
                    static_cast<uint16_t>(pick(1, 28)), static_cast<uint16_t>(pick(0, 23)),
                    static_cast<uint16_t>(pick(0, 59))};
    chart->ADJUST = 0.0;
    chart->LG = pick(-179, 179);
    // The latitude stays between 55 south and 60 north.
    chart->LT = pick(-55, 60);
    // The birth fields must be set before this call, which works out the chart from them.
    Compute.Calc_Chart(*chart);
    return chart;
}

QString EnglishNames::GetSignName(int32_t s) const
{
    static const char* names[] = {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra",
                                  "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
    // Signs count from 1: 1 gives "Aries", 12 gives "Pisces", and 0 or 13 gives an empty string.
    return s >= 1 && s <= 12 ? QString::fromLatin1(names[s - 1]) : QString();
}

QString EnglishNames::GetPlanetName(int32_t n) const
{
    static const char* names[] = {"Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn",
                                  "Uranus", "Neptune", "Pluto", "Lilith", "Node", "Ascendant"};
    // Bodies outside 1 to 13 still get a name: 14 gives "Object 14".
    return n >= 1 && n <= 13 ? QString::fromLatin1(names[n - 1]) : QStringLiteral("Object %1").arg(n);
}

QString EnglishNames::GetString(int32_t n) const { return shippedContent().byNumber.value(n); }

}  // namespace selvanta::test
