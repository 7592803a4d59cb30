/*
 * Computes numerology values from a name and a birth date. CharTrans first maps letters onto A-Z,
 * and the alphabet places are then summed over all letters, the vowels, the consonants, the word
 * initials, or the first vowel or consonant. Each sum is reduced by digit sums, keeping 11 and 22.
 * Numero fills a fresh record, then calls GetCycle before Pinnacle and Challenge, since both
 * choose their value by the CURRENTCYCLE it sets against the year in NOWDT.
 */
#include "interpretation/Numero.h"

#include "model/DateFunctions.h"
#include "model/Numeric.h"

#include <QList>

#include <cstdlib>
#include <string>

namespace selvanta::numero {

namespace {

bool isVowel(char32_t c)
{
    return c == U'A' || c == U'E' || c == U'I' || c == U'O' || c == U'U' || c == U'Y';
}

bool isLetter(char32_t c)
{
    return c >= U'A' && c <= U'Z';
}

bool isConsonant(char32_t c)
{
    return isLetter(c) && !isVowel(c);
}

int32_t place(char32_t c)
{
    // This is meaningful only for 'A'..'Z': 'A' gives 1 and 'Z' gives 26.
    return static_cast<int32_t>(c - U'A') + 1;
}

int64_t digitSum(int64_t n)
{
    int64_t sum = 0;
    // Zero or negative n gives 0.
    for (; n > 0; n /= 10)
        sum += n % 10;
    return sum;
}

// Sum of the alphabet places of the transliterated characters that pass.
template <class Pred>
int32_t sumOf(const QString& s, Pred pass)
{
    int64_t sum = 0;
    for (char32_t c : s.toUcs4()) {
        // Transliteration comes before the test, so 'é' counts as the vowel E with value 5.
        const char32_t t = CharTrans(c);
        if (pass(t))
            sum += place(t);
    }
    return checkedInt32(sum);
}

template <class Pred>
int32_t firstOf(const QString& s, Pred pass)
{
    for (char32_t c : s.toUcs4()) {
        const char32_t t = CharTrans(c);
        if (pass(t))
            return place(t);
    }
    return 0;
}

}  // namespace

char32_t CharTrans(char32_t c)
{
    if (c >= U'a' && c <= U'z')
        return c - U'a' + U'A';
    switch (c) {
    case U'Ç': case U'ç': return U'C';
    case U'Ð': case U'ð': return U'D';
    case U'Ñ': case U'ñ': return U'N';
    case U'œ': case U'Ø': case U'ø': return U'O';
    case U'Þ': case U'þ': return U'P';
    case U'Š': case U'š': case U'ß': return U'S';
    case U'Ÿ': case U'Ý': case U'ý': case U'ÿ': return U'Y';
    default: break;
    }
    // The same layout repeats in capitals (C0..DF) and small letters (E0..FF).
    if ((c >= 0xC0 && c <= 0xDF) || (c >= 0xE0 && c <= 0xFF)) {
        // Clearing bit 0x20 maps a small letter onto its capital: 0xE9 (é) becomes 0xC9 and
        // returns E. 0xC6 (Æ) counts as A. 0xD7 and 0xF7 (× and ÷) match no range and are returned
        // unchanged, outside A-Z.
        const char32_t k = c & ~char32_t{0x20};
        if (k <= 0xC6) return U'A';
        if (k >= 0xC8 && k <= 0xCB) return U'E';
        if (k >= 0xCC && k <= 0xCF) return U'I';
        if (k >= 0xD2 && k <= 0xD6) return U'O';
        if (k >= 0xD9 && k <= 0xDC) return U'U';
    }
    return c;
}

int32_t CharValue(char32_t ch)
{
    const char32_t t = CharTrans(ch);
    return isLetter(t) ? place(t) : 0;
}

int32_t Reduce(int64_t n)
{
    // Reduce(1975) sums to 22 and stops there, while ReduceAll(1975) goes on to 4. Zero and
    // negative input come back unchanged.
    while (n != 11 && n != 22 && n > 9)
        n = digitSum(n);
    return checkedInt32(n);
}

int32_t ReduceAll(int64_t n)
{
    while (n > 9)
        n = digitSum(n);
    return checkedInt32(n);
}

int32_t Name(const QString& s)
{
    return sumOf(s, isLetter);
}

int32_t Vowels(const QString& s)
{
    return sumOf(s, isVowel);
}

int32_t Consonants(const QString& s)
{
    return sumOf(s, isConsonant);
}

int32_t Initials(const QString& s)
{
    // Sums the value of the first character of each blank-separated word: "Ann Lee" gives A 1 + L
    // 12 = 13. Where two blanks meet, the next word starts with a blank, which counts 0.
    QList<uint> text = s.toUcs4();
    // Trim blanks and control characters at both ends.
    qsizetype begin = 0, end = text.size();
    while (begin < end && text[begin] <= U' ') ++begin;
    while (end > begin && text[end - 1] <= U' ') --end;
    text = text.mid(begin, end - begin);

    int64_t sum = 0;
    while (!text.isEmpty()) {
        sum += CharValue(text.front());
        const qsizetype blank = text.indexOf(uint{U' '});
        if (blank < 0)
            break;
        text = text.mid(blank + 1, 1000);
    }
    return checkedInt32(sum);
}

int32_t FirstConsonant(const QString& s)
{
    return firstOf(s, isConsonant);
}

int32_t FirstVowel(const QString& s)
{
    return firstOf(s, isVowel);
}

int32_t GetPinnacleValue(int32_t Which, int32_t M, int32_t D, int32_t Y)
{
    // For 5/3/1975 the first value is 5+3 = 8, and the second is 3+1975 = 1978, which reduces 25
    // to 7. The third is 8+7 = 15, giving 6, and the fourth is 5+1975 = 1980, giving 9.
    const int32_t F = ReduceAll(int64_t{M} + D);
    const int32_t S = ReduceAll(int64_t{D} + Y);
    switch (Which) {
    case 1: return F;
    case 2: return S;
    case 3: return ReduceAll(int64_t{F} + S);
    case 4: return ReduceAll(int64_t{M} + Y);
    default: return 0;
    }
}

int32_t GetChallengeValue(int32_t Which, int32_t M, int32_t D, int32_t Y)
{
    // The month, day and year are reduced before they are subtracted: 5, 3 and 1975 (which becomes
    // 4) give a first value of 2 and a second of 1. The third is |2-1| = 1 and the fourth is |5-4|
    // = 1.
    const int64_t m = ReduceAll(M), d = ReduceAll(D), y = ReduceAll(Y);
    const int32_t F = ReduceAll(std::llabs(m - d));
    const int32_t S = ReduceAll(std::llabs(d - y));
    switch (Which) {
    case 1: return F;
    case 2: return S;
    case 3: return ReduceAll(std::llabs(int64_t{F} - S));
    case 4: return ReduceAll(std::llabs(m - y));
    default: return -1;
    }
}

}  // namespace selvanta::numero

namespace selvanta {

using namespace numero;

tNumero::tNumero() : NOWDT(TodayTDT()) {}

void tNumero::Numero(tNumeroRec& NumeroRec) const
{
    tNumeroRec r;
    r.BIRTHNAME = NumeroRec.BIRTHNAME;
    r.BIRTHDT = NumeroRec.BIRTHDT;

    r.NAMEVAL = Reduce(Name(r.BIRTHNAME));
    r.VOWELSVAL = Reduce(Vowels(r.BIRTHNAME));
    r.CONSONANTSVAL = Reduce(Consonants(r.BIRTHNAME));
    r.INITIALSVAL = Reduce(Initials(r.BIRTHNAME));
    r.FIRSTCONSONANTVAL = Reduce(FirstConsonant(r.BIRTHNAME));
    r.FIRSTVOWELVAL = Reduce(FirstVowel(r.BIRTHNAME));

    // Year, month and day written one after the other: 1975-05-03 is 197553.
    const std::string digits = std::to_string(r.BIRTHDT.YEAR) + std::to_string(r.BIRTHDT.MONTH)
        + std::to_string(r.BIRTHDT.DAY);
    // The digits 197553 sum to 30, giving a life path of 3.
    r.BIRTHDATEVAL = Reduce(std::stoll(digits));

    GetCycle(r.BIRTHDATEVAL, r);
    Pinnacle(r);
    Challenge(r);
    NumeroRec = std::move(r);
}

void tNumero::GetCycle(int32_t LifePath, tNumeroRec& NumeroRec) const
{
    const int32_t B = NumeroRec.BIRTHDT.YEAR;
    NumeroRec.CURRENTCYCLE = 0;
    NumeroRec.BEGINAGE = 0;
    NumeroRec.ENDAGE = 0;
    NumeroRec.BEGINYEAR = B;
    NumeroRec.ENDYEAR = 0;
    // A life path below 1 leaves the cycle at 0, so Pinnacle then gives 0 and Challenge gives -1.
    if (LifePath < 1)
        return;

    const int32_t N = NOWDT.YEAR;
    // Take life path 3 and birth year 1975: E = 33 and the first cycle ends in 2008. The second
    // cycle runs 2009-2017, the third 2018-2026, and the fourth starts in 2027. Life path 11
    // reduces to 2 here, so E = 34.
    const int32_t E = 36 - ReduceAll(LifePath);  // age at the end of the first cycle
    const int32_t firstEnd = B + E;
    const int32_t cycle = N > firstEnd + 18 ? 4 : N > firstEnd + 9 ? 3 : N > firstEnd ? 2 : 1;
    NumeroRec.CURRENTCYCLE = cycle;
    switch (cycle) {
    case 1:
        NumeroRec.ENDAGE = E;
        NumeroRec.ENDYEAR = firstEnd;
        break;
    case 2:
    case 3: {
        const int32_t first = cycle == 2 ? 1 : 10;
        NumeroRec.BEGINAGE = E + first;
        NumeroRec.ENDAGE = E + first + 8;
        NumeroRec.BEGINYEAR = firstEnd + first;
        NumeroRec.ENDYEAR = firstEnd + first + 8;
        break;
    }
    default:
        // The last cycle has no end; the end fields keep the third cycle's end.
        NumeroRec.BEGINAGE = E + 19;
        NumeroRec.ENDAGE = E + 18;
        NumeroRec.BEGINYEAR = firstEnd + 19;
        NumeroRec.ENDYEAR = firstEnd + 18;
        break;
    }
}

void tNumero::Pinnacle(tNumeroRec& NumeroRec) const
{
    const TDT& b = NumeroRec.BIRTHDT;
    NumeroRec.PINNACLEVAL = Reduce(GetPinnacleValue(NumeroRec.CURRENTCYCLE, b.MONTH, b.DAY, b.YEAR));
}

void tNumero::Challenge(tNumeroRec& NumeroRec) const
{
    const TDT& b = NumeroRec.BIRTHDT;
    NumeroRec.CHALLENGEVAL = Reduce(GetChallengeValue(NumeroRec.CURRENTCYCLE, b.MONTH, b.DAY, b.YEAR));
}

}  // namespace selvanta
