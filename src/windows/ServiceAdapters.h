/*
 * Adapts the program's options and language texts to the abstract WindowOptions and WindowTexts
 * interfaces the windows use. Each adapter is a template over the concrete type, holds a reference
 * to one object and forwards every call to it, reading or writing its members directly where the
 * interface names a plain field. Calls are never cached, so each call sees the object's current
 * state. The only conversions are font records cut to name and size, and display-type codes cast
 * to the parameter type that the options' GetDisplayContent declares.
 */
#pragma once

#include "windows/WindowServices.h"

#include <type_traits>

namespace selvanta {

namespace detail {

// The parameter type of a one-argument member function.
template <class F>
struct FirstArg;
// Matches only non-const, non-noexcept member functions of exactly one parameter; any other
// signature leaves FirstArg undefined and stops compilation where it is used.
template <class C, class R, class A>
struct FirstArg<R (C::*)(A)> {
    using type = std::remove_cvref_t<A>;
};

}  // namespace detail

// The windows' view of the program's options (MainOptions), for any type
// with the options' members, so this library does not depend on storage.
template <class Options>
class WindowOptionsOf final : public WindowOptions {
public:
    // Only the reference is kept, so the options object must outlive the adapter.
    explicit WindowOptionsOf(Options& o) : o_(o) {}

    QString GetDBCharts() override { return o_.GetDBCharts(); }
    int32_t GetLanguage() override { return o_.GetLanguage(); }
    int32_t GetDateFormat() override { return o_.GetDateFormat(); }
    QString GetBirthPlace() override { return o_.GetBirthPlace(); }
    QString GetDocumentRoot() override { return o_.GetDocumentRoot(); }
    // Only name and size cross the interface; other fields of the options' font record stay
    // behind.
    WindowFont GetFont() override
    {
        const auto f = o_.GetFont();
        return {f.name, f.size};
    }
    // Reads the whole record first and replaces two fields, so whatever else the options' font
    // holds is written back unchanged.
    void SetFont(const WindowFont& font) override
    {
        auto f = o_.GetFont();  // keeps the character set
        f.name = font.name;
        f.size = font.size;
        o_.SetFont(f);
    }
    bool Toolbar() override { return o_.TOOLBAR; }
    void SetToolbar(bool on) override { o_.TOOLBAR = on; }
    bool SideMenu() override { return o_.SIDEMENU; }
    void SetSideMenu(bool on) override { o_.SIDEMENU = on; }
    bool GraphicBar() override { return o_.GRAPHICBAR; }
    int32_t DefaultGraphic() override { return o_.DEFAULTGRAPHIC; }
    void SetDefaultGraphic(int32_t code) override { o_.DEFAULTGRAPHIC = code; }
    bool Header() override { return o_.HEADER; }
    QString Footer() override { return o_.FOOTER; }
    QMargins Margins() override { return o_.MARGINS; }
    int32_t HouseOrb() override { return o_.HOUSEORB; }
    bool HouseCentered() override { return o_.HOUSECENTERED; }
    void SetLastChart(int32_t index) override { o_.LASTCHART = index; }
    void ResetOptions() override { o_.ResetOptions(); }
    // The interface passes a plain integer; FirstArg recovers whatever type
    // Options::GetDisplayContent takes, so the adapter works with that type without naming it.
    QStringList GetDisplayContent(int32_t displayType) override
    {
        using DisplayType = typename detail::FirstArg<decltype(&Options::GetDisplayContent)>::type;
        // An unchecked static_cast: an integer outside that type's values is passed on as it is.
        return o_.GetDisplayContent(static_cast<DisplayType>(displayType));
    }
    // The glyph is the FONTCHAR member of the record GetPlanet returns for n, and likewise for
    // GetSign below.
    QString PlanetGlyph(int32_t n) override { return o_.GetPlanet(n).FONTCHAR; }
    QString SignGlyph(int32_t s) override { return o_.GetSign(s).FONTCHAR; }

private:
    // A reference member, so an adapter cannot be reseated or assigned.
    Options& o_;
};

// The windows' view of the language texts (LText).
template <class Texts>
class WindowTextsOf final : public WindowTexts {
public:
    // Like the options adapter, it keeps only the reference and forwards each call unchanged.
    explicit WindowTextsOf(Texts& t) : t_(t) {}
    QString GetString(int32_t n) override { return t_.GetString(n); }
    QString GetSignName(int32_t s) override { return t_.GetSignName(s); }

private:
    Texts& t_;
};

}  // namespace selvanta
