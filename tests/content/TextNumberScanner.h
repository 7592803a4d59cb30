#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

namespace selvanta::test {

// Finds the language-text numbers that C++ sources ask for with a literal:
// direct calls (GetString(n), T(n)), tables of structs whose int members are
// named for texts ({"Name", 163, 260} with members `int text; int text2;`),
// and the fixed number ranges behind the named lookups (GetSignName,
// GetAspectName, the Chinese names, the navigator hints). Comments and
// literals are skipped; a 0 in a table means "no text".
class TextNumberScanner {
public:
    void addSource(const QString& fileName, const QString& text);
    void addFolder(const QString& folder);  // every .h and .cpp below it

    // Every number asked for, with the files that ask for it.
    QMap<int, QStringList> numbers();

    // Comments removed, string and character literals blanked (quotes kept).
    static QString stripCommentsAndLiterals(const QString& text);

private:
    void add(int n, const QString& file);
    void scanCalls(const QString& file, const QString& code);
    void scanTables(const QString& file, const QString& code);
    void scanFamilies(const QString& file, const QString& code);

    QMap<int, QStringList> m_numbers;
    QMap<QString, QList<int>> m_textMembers;           // struct name -> positions of text members
    QList<QPair<QString, QString>> m_codes;            // (file, code) kept for the table pass
};

}  // namespace selvanta::test
