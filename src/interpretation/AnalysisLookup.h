#pragma once

#include <QString>

#include <cstdint>

namespace selvanta {

// The ANALYSIS rows as the text builder reads them. Database errors are
// raised here; the builder decides which ones it swallows.
class AnalysisLookup {
public:
    virtual ~AnalysisLookup() = default;
    // Reopens the interpretation table with the filter text of one language
    // and section, filtering off (the section editors read it from there).
    virtual void ShowSection(int32_t Language, int32_t Section) = 0;
    // The first row with this key; True when there is one.
    virtual bool Locate(int32_t Language, int32_t Section, int32_t Typ, int32_t P1, int32_t P2, int32_t Asp) = 0;
    // TEXT of the row the last successful Locate found.
    virtual QString Text() = 0;
    // Whether the section has any text in the language.
    virtual bool HasTexts(int32_t /*Language*/, int32_t /*Section*/) { return true; }
    // The name of a state of the atlas; empty when there is none.
    virtual QString StateName(int32_t Country, int32_t Code) = 0;
};

// Wraps the data module (its AnaTable and AnaSQL) without making this
// library depend on it. One statement with bound values serves every
// lookup, so it is prepared once for all texts.
template <class Data>
class AnalysisLookupOf final : public AnalysisLookup {
public:
    explicit AnalysisLookupOf(Data& data) : data_(data) {}

    static QString Sql()
    {
        return QStringLiteral(
            "select * from ANALYSIS where LANGUAGE=:language and SECTION=:section and TYP=:typ "
            "and PLANET1=:planet1 and PLANET2=:planet2 and ASPECT=:aspect rows 1");
    }

    void ShowSection(int32_t Language, int32_t Section) override
    {
        auto& table = data_.AnaTable;
        table.close();
        table.SetFilterText(QStringLiteral("Language=%1 and Section=%2").arg(Language).arg(Section));
        table.SetFiltered(false);
        table.open();
    }

    bool Locate(int32_t Language, int32_t Section, int32_t Typ, int32_t P1, int32_t P2, int32_t Asp) override
    {
        auto& q = data_.AnaSQL;
        q.close();
        q.setSql(Sql());  // the same text keeps the prepared statement
        q.setNamedParam(QStringLiteral("language"), Language);
        q.setNamedParam(QStringLiteral("section"), Section);
        q.setNamedParam(QStringLiteral("typ"), Typ);
        q.setNamedParam(QStringLiteral("planet1"), P1);
        q.setNamedParam(QStringLiteral("planet2"), P2);
        q.setNamedParam(QStringLiteral("aspect"), Asp);
        q.execute();
        return q.fetch();
    }

    bool HasTexts(int32_t Language, int32_t Section) override
    {
        auto& q = data_.AnaSQL;
        q.close();
        q.setSql(QStringLiteral("select 1 from ANALYSIS where LANGUAGE=:language and SECTION=:section rows 1"));
        q.setNamedParam(QStringLiteral("language"), Language);
        q.setNamedParam(QStringLiteral("section"), Section);
        q.execute();
        return q.fetch();
    }

    // Column 6 of "select *" is TEXT; a NULL text reads as empty.
    QString Text() override { return data_.AnaSQL.value(6).toString(); }

    QString StateName(int32_t Country, int32_t Code) override { return data_.FindState(Country, Code); }

private:
    Data& data_;
};

}  // namespace selvanta
