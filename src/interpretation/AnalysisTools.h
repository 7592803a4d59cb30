#pragma once

#include "interpretation/Placeholders.h"
#include "model/AspectRec.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace selvanta {

class AnalysisLookup;
class ChartAspects;
class LanguageNames;
class tChart;
class tTransitsCollection;

// What the text builder reads besides its charts, given by the caller: the
// ANALYSIS rows, names, the chart's own aspects and two settings of the
// options (read when the caller builds this).
struct AnalysisEnv {
    AnalysisLookup& data;
    const LanguageNames& names;
    const ChartAspects& aspects;
    int32_t language = 0;    // texts of this language only, no fallback
    int32_t dateFormat = 0;  // of the dates in worth labels
};

// Looks interpretation rows up one at a time, appends their texts to BUF in
// the order asked for, and resolves the placeholders at the end. One object
// serves one text.
class tanalysetools {
public:
    // Nothing is owned; the table of the data module is reopened on the
    // language and section.
    tanalysetools(const tChart& AChart, int32_t ASection, const AnalysisEnv& env);
    tanalysetools(const tanalysetools&) = delete;
    tanalysetools& operator=(const tanalysetools&) = delete;

    // True when the row exists; it stays current for PrintOut. Database
    // errors are swallowed: the row is then missing.
    bool SeekKey(int32_t TYP, int32_t P1, int32_t P2, int32_t ASP);
    // Appends the text of the row found last.
    void PrintOut();
    // The same, without the sentences this text has already printed: a
    // closing sentence shared by many rows is read once. False when nothing
    // of the row was left.
    // last, when given, stands for the text's last sentence.
    bool PrintFresh(const QString& last = {});
    // The contact text of the row found last, read under label (mid-sentence)
    // for the two bodies given: a sentence an earlier contact of the same two
    // bodies printed (the pair met the other way round) gives way to a
    // pointer to that contact. last, when given, stands for the text's last
    // sentence (a transit's stay, as its dates give it).
    void PrintContact(const QString& label, std::pair<int32_t, int32_t> bodies, const QString& last = {});
    // The last sentence of the row found last, when it has more than one
    // plain sentence: a synastry text gives each body's person their part there.
    QString LastSentence() const;
    // SeekKey(TYP, P1, 0, 0) and, when found, PrintOut.
    void Header(int32_t TYP, int32_t P1);
    void Insert(const QString& S) { BUF += S; }
    QString Replace(const QString& S) const { return placeholders_.Replace(S); }
    // BUF with its placeholders resolved; where the section has no text in
    // the language at all, a paragraph that says so instead of a blank page.
    QString Reading() const;
    QString SpecialChar(const QString& S) const { return placeholders_.SpecialChar(S); }

    const tChart* CHART;
    const tChart* CHART2 = nullptr;
    int32_t SECTION;
    const tAspectsCollection* ASPECTS = nullptr;
    const tTransitsCollection* TRANS = nullptr;
    QString BUF;

protected:
    // Chart data for a worth label: escaped for the page, and with "[" as a
    // character reference so the placeholder pass cannot take it for a group.
    static QString LabelText(const QString& s);
    // "Worth", the worth rounded halves to even and a colon, then each part
    // after one blank, then a blank.
    void WorthLabel(double worth, std::initializer_list<QString> parts);
    // The first word of CHART's NAME.
    QString NameWord() const;
    // A body's name as a label uses it inside a sentence.
    QString BodyName(int32_t object) const;
    // One body of a chart as a label names it, with whose it is: "your
    // Venus", "transiting Saturn", "progressed Moon", "Doe's Moon". The
    // natal chart of a progression or return is "natal"; a chart without
    // a name of its own is called by what it is, never by its date.
    QString Whose(const tChart& chart, int32_t object) const;
    // "Trine of transiting Saturn and your Venus".
    QString PairLabel(int32_t aspect, const QString& first, const QString& second) const;
    // The name a label gives a named chart: its NAME, or its FIRSTNAME when
    // the two go by their first names (NamedByFirstName).
    QString PersonName(const tChart& chart) const;
    // A heading of a reading's group and, when note is not 0, its note.
    void GroupHeading(int32_t text, int32_t note);

    AnalysisEnv env_;  // copied: it only refers

private:
    // The plain sentences of the row found last, last standing for its last
    // one when given and the text has more than one.
    QStringList SentencesWithLast(const QString& last) const;

    struct ReadUnder {
        QString label;
        std::pair<int32_t, int32_t> bodies;  // smaller number first
    };
    Placeholders placeholders_;
    QSet<QString> sentencesRead_;
    QHash<QString, ReadUnder> contactSentences_;  // sentence -> the contact it was read under
};

}  // namespace selvanta
