#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <utility>

namespace selvanta {

class LanguageNames;
class tChart;

// Resolves the bracketed groups of interpretation texts for one chart:
//   [$N] [$F] [$B] [$S] [$D] [$T]  chart fields (escaped for HTML; S the state's name)
//   [$PS n] [$HS n]                sign and degree of object n, cusp of house n
//   [?PS p,h text] [?HS p,h text]  text when object p (cusp p) lies in house h
//   [he|she] [words]               choice by sex (words only for a man)
// Groups nest; an unclosed group takes the rest of the text; malformed
// groups give empty text, never an error.
class Placeholders {
public:
    // The name of a state by its country and code; empty when there is none.
    using StateNames = std::function<QString(int32_t country, int32_t code)>;

    // Without stateNames [$S] is empty: a state's code means nothing to a reader.
    Placeholders(const tChart& chart, const LanguageNames& names, StateNames stateNames = {})
        : chart_(chart), names_(names), stateNames_(std::move(stateNames))
    {
    }

    // Every group of S resolved; the result ends with two blanks (one when
    // the last group was unclosed).
    QString Replace(const QString& S) const;

    // The resolved content of one group (without its brackets).
    QString SpecialChar(const QString& S) const;

private:
    QString Sign(QStringView content) const;
    QString ReplaceText(QStringView content) const;
    QString Sex(QStringView content) const;
    QString chartField(QChar letter) const;
    QString stateName() const;

    const tChart& chart_;
    const LanguageNames& names_;
    StateNames stateNames_;
};

}  // namespace selvanta
