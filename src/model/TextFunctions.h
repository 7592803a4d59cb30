#pragma once

#include <QString>

namespace selvanta {

enum ReplaceFlag : unsigned {
    rfReplaceAll = 1u << 0,
    rfIgnoreCase = 1u << 1,
};

// Replaces OldPattern by NewPattern scanning left to right, the first match
// only unless rfReplaceAll; rfIgnoreCase compares in upper case. An empty
// OldPattern replaces nothing.
QString StringReplace(const QString& S, const QString& OldPattern, const QString& NewPattern, unsigned Flags);

// Line feeds become "<br>", carriage returns go.
QString NL2BR(const QString& S);
// "<br>" in any letter case becomes a carriage return and line feed.
QString BR2NL(const QString& S);

// Characters as the database counts them: a pair of UTF-16 surrogates is one.
qsizetype characterCount(const QString& S);
// A typed text to quote in a message: its first 40 characters and "…" when
// it is longer, never cut inside a surrogate pair.
QString quotedStart(const QString& S);

// The refusal of a typed text that holds a control character (U+0000 to
// U+001F, U+007F to U+009F): "<label> holds a control character (U+0000)
// after "Ab": remove it." Empty when it holds none. A NUL would cut the
// text in other programs and a file name made from it.
QString controlCharacterRefusal(const QString& label, const QString& S);

}  // namespace selvanta
