#pragma once

#include "model/PlanetNames.h"
#include "storage/TextSource.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace selvanta {

// One row of the LANGUAGE table.
struct LanguageRow {
    int32_t LANGUAGE = 0;  // telephone code; 0 for rows shared by every language
    int32_t TYP = 0;       // 0 language name, 1 interface text, 2 object name, 3 object short name
    int32_t NUM = 0;
    QString TEXT;
};

// Where the language texts come from: the data module's LANGUAGE tables, or
// rows in memory.
class LanguageSource {
public:
    virtual ~LanguageSource() = default;
    // Every row of the table, in table order.
    virtual std::vector<LanguageRow> ReadAllRows() = 0;
    // The language names: the name rows of language 0, in number order.
    virtual QStringList LanguageNames() = 0;
    // Shows the rows of language 0 and of L in the editable language table.
    virtual void SetLanguageFilter(int32_t L) = 0;
    // Calls changed() after every row posted or deleted through the tables
    // (an empty function stops the calls).
    virtual void OnRowsChanged(std::function<void()> changed) = 0;
    // Makes the language tables active.
    virtual void Activate() = 0;
};

// Every visible text by number (LText): the chosen language, then English,
// then "*" + number. Lookups are served from memory; an edit posted through
// the language tables is read back before the next lookup.
class tLanguage : public PlanetNames, public tTextSource {
public:
    // source is not owned and must outlive the texts.
    tLanguage(LanguageSource& source, int32_t L);
    ~tLanguage() override;

    tLanguage(const tLanguage&) = delete;
    tLanguage& operator=(const tLanguage&) = delete;

    QString GetString(int32_t I) const override;
    QString GetPlanetName(int32_t I) override;
    QString GetPlanetShortName(int32_t I) override;
    virtual QStringList GetLanguageNames();
    virtual QStringList GetPlanetNameList();
    virtual QString GetChineseAnimal(int32_t I);
    virtual QString GetChineseSignType(int32_t I);
    virtual void SetLanguage(int32_t L);
    virtual void UpdateList_DB() {}
    virtual void UpdateDB_List() {}

    QString Locate(int32_t TYP, int32_t NUM) const;
    // The hints of the navigator buttons first, prior, next, last, insert,
    // delete, edit, post, cancel, refresh.
    QStringList GetNavHints();
    bool GetLanguageChanged() const { return FLANGUAGECHANGED; }
    void SetLanguageChanged(bool B) { FLANGUAGECHANGED = B; }
    QString GetAspectName(int32_t I);
    QString GetSignName(int32_t I);
    int32_t Language() const { return m_language; }

private:
    static quint64 key(int32_t language, int32_t typ, int32_t num);
    const QString* find(int32_t language, int32_t TYP, int32_t NUM) const;
    void reload() const;

    LanguageSource& m_source;
    int32_t m_language = 1;
    bool FLANGUAGECHANGED = false;
    // The index is a cache of the table, refreshed on the first lookup after a change.
    mutable bool m_stale = true;
    mutable QHash<quint64, QString> m_texts;  // non-empty texts by (language, TYP, NUM)
    QStringList FLANGUAGENAMES;
    QStringList FNAVHINTS;
};

}  // namespace selvanta
