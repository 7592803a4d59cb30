#pragma once

#include <QString>

#include <cstdint>

namespace selvanta {

// The language texts the interpretation code names things with. The
// language-text object of the program is reached through this, so tests can
// give fixed names.
class LanguageNames {
public:
    virtual ~LanguageNames() = default;
    virtual QString GetSignName(int32_t sign) const = 0;
    virtual QString GetAspectName(int32_t aspect) const = 0;
    virtual QString GetChineseAnimal(int32_t animal) const = 0;
    virtual QString GetChineseSignType(int32_t type) const = 0;
    virtual QString GetPlanetName(int32_t object) const = 0;
    // Language text n.
    virtual QString GetString(int32_t n) const = 0;
};

// Wraps any object with those getters (the program's language texts)
// without making it depend on this library.
template <class Texts>
class LanguageNamesOf final : public LanguageNames {
public:
    explicit LanguageNamesOf(Texts& texts) : texts_(texts) {}
    QString GetSignName(int32_t sign) const override { return texts_.GetSignName(sign); }
    QString GetAspectName(int32_t aspect) const override { return texts_.GetAspectName(aspect); }
    QString GetChineseAnimal(int32_t animal) const override { return texts_.GetChineseAnimal(animal); }
    QString GetChineseSignType(int32_t type) const override { return texts_.GetChineseSignType(type); }
    QString GetPlanetName(int32_t object) const override { return texts_.GetPlanetName(object); }
    QString GetString(int32_t n) const override { return texts_.GetString(n); }

private:
    Texts& texts_;  // its getters need not be const
};

}  // namespace selvanta
