#pragma once

#include "model/TDT.h"

#include <QString>

#include <cstdint>

namespace selvanta {

// Numerology of a full name and a date of birth. Every value is 0 until
// computed; the cycle fields are always set afresh.
struct tNumeroRec {
    QString BIRTHNAME;
    TDT BIRTHDT;
    int32_t NAMEVAL = 0;
    int32_t VOWELSVAL = 0;
    int32_t CONSONANTSVAL = 0;
    int32_t INITIALSVAL = 0;
    int32_t FIRSTCONSONANTVAL = 0;
    int32_t FIRSTVOWELVAL = 0;
    int32_t BIRTHDATEVAL = 0;  // life path
    int32_t CURRENTCYCLE = 0;  // 1..4
    int32_t BEGINYEAR = 0;
    int32_t ENDYEAR = 0;
    int32_t BEGINAGE = 0;
    int32_t ENDAGE = 0;
    int32_t PINNACLEVAL = 0;
    int32_t CHALLENGEVAL = 0;
};

// The plain routines. Characters are Unicode code points; the accented
// letters of Latin-1 (and Š š œ Ÿ) count as their base letter, anything else
// outside A-Z counts as no letter.
namespace numero {

char32_t CharTrans(char32_t ch);
int32_t CharValue(char32_t ch);          // A 1 .. Z 26, else 0
int32_t Reduce(int64_t n);               // digit sums down to 1..9, stops at 11 and 22
int32_t ReduceAll(int64_t n);            // digit sums down to 1..9
int32_t Name(const QString& s);
int32_t Vowels(const QString& s);        // A E I O U Y
int32_t Consonants(const QString& s);    // the other letters
int32_t Initials(const QString& s);
int32_t FirstConsonant(const QString& s);
int32_t FirstVowel(const QString& s);
int32_t GetPinnacleValue(int32_t Which, int32_t M, int32_t D, int32_t Y);
int32_t GetChallengeValue(int32_t Which, int32_t M, int32_t D, int32_t Y);

}  // namespace numero

class tNumero {
public:
    // NOWDT: today's date from the program's clock, hour and minute 0.
    tNumero();

    // Fills every value from BIRTHNAME and BIRTHDT; the other fields are
    // overwritten, never kept from the caller.
    void Numero(tNumeroRec& NumeroRec) const;

    void GetCycle(int32_t LifePath, tNumeroRec& NumeroRec) const;
    void Pinnacle(tNumeroRec& NumeroRec) const;
    void Challenge(tNumeroRec& NumeroRec) const;

    TDT NOWDT;
};

}  // namespace selvanta
