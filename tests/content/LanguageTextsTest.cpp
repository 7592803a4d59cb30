/*
 * Tests the scanner that finds the text numbers a source asks for, using short snippets, then
 * checks the real sources and the named constants in TextIds.h against the English rows of the
 * language file. Each scanner is filled with addSource or addFolder before numbers() is read.
 */
#include "TextNumberScanner.h"

#include "CsvReader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QRegularExpression>

using namespace selvanta;
using namespace selvanta::test;

namespace {

// Finds each column by its header name, so the order of columns in the file does not matter. It
// keeps a row only when LANGUAGE and TYP are both "1" and TEXT is not empty, keyed by NUM. When
// two rows share a NUM, the later one replaces the earlier.
QHash<int, QString> englishTexts()
{
    CsvReader csv = CsvReader::fromFile(QStringLiteral(SELVANTA_DATA_DIR "/seed/language/LANGUAGE.csv"));
    const QStringList header = csv.next().value();
    const qsizetype lang = header.indexOf(QStringLiteral("LANGUAGE"));
    const qsizetype typ = header.indexOf(QStringLiteral("TYP"));
    const qsizetype num = header.indexOf(QStringLiteral("NUM"));
    const qsizetype text = header.indexOf(QStringLiteral("TEXT"));
    QHash<int, QString> out;
    // The loop ends when next() gives no row.
    while (auto row = csv.next())
        if (row->at(lang) == QLatin1String("1") && row->at(typ) == QLatin1String("1") && !row->at(text).isEmpty())
            out.insert(row->at(num).toInt(), row->at(text));
    return out;
}

}  // namespace

TEST(TextNumberScanner, FindsCallsTablesAndFamiliesButNotComments)
{
    struct Case {
        const char* name;
        const char* source;
        QList<int> expected;
    };
    // Each expected list is in ascending order whatever the order in the source: "GetString(12)
    // ... T(7) ... GetString( 45 )" expects {7, 12, 45}. Only a single literal argument counts, so
    // T(8, 9) yields nothing.
    const Case cases[] = {
        {"direct calls", "a = LText.GetString(12); b = T(7); c = texts->GetString( 45 );", {7, 12, 45}},
        {"computed numbers are not literals", "GetString(n + 1); T(HOUSETYPE+16); GetString(s)", {}},
        {"comments and strings do not count",
         "// GetString(99)\n/* T(98) */ x = \"T(97)\"; y = GetString(3); // T(96)", {3}},
        {"other functions do not count", "QT(5); MyT(6); GetStrings(7); T(8, 9);", {}},
        {"struct table with text members",
         "struct FrameText { const char* name; int32_t text; int32_t text2 = 0; };\n"
         "static const std::vector<FrameText> texts = { {\"Open\", 163}, {\"New\", 162, 260} };", {162, 163, 260}},
        {"table member in the middle, other ints ignored",
         "struct Label { TIBTable2 TData::*table; const char* field; int text; int width; };\n"
         "const Label kLabels[] = { {&TData::A, \"NAME\", 261, 40}, {&TData::B, \"DT\", 265, 10} };", {261, 265}},
        {"a 0 in a table means no text",
         "struct Hint { int text; int text2; };\nconst Hint h[] = {{5, 0}};", {5}},
        {"a loop over a table is not a table",
         "struct Row { int text; };\nfor (const Row& r : rows()) { use(r); }\nRow x{3};", {}},
        {"named lookups bring their ranges", "LText.GetChineseSignType(2);", {482, 483, 484, 485, 486}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextNumberScanner scanner;
        scanner.addSource(QStringLiteral("case.cpp"), QString::fromUtf8(c.source));
        // Every snippet gets a new scanner, so numbers found in one case cannot carry over to the
        // next.
        EXPECT_EQ(scanner.numbers().keys(), c.expected);
    }
}

// The struct is declared in one file and its table filled in another. The number is credited to
// the file that holds the literal, b.cpp, not a.h.
TEST(TextNumberScanner, SeesSourcesAcrossFiles)
{
    TextNumberScanner scanner;
    scanner.addSource(QStringLiteral("a.h"), QStringLiteral("struct Cap { const char* name; int caption; };"));
    scanner.addSource(QStringLiteral("b.cpp"), QStringLiteral("const Cap caps[] = {{\"x\", 222}};"));
    const auto numbers = scanner.numbers();
    ASSERT_TRUE(numbers.contains(222));
    EXPECT_EQ(numbers[222], QStringList{QStringLiteral("b.cpp")});
}

// Every text number the program asks for must have an English row, the
// fallback of every language.
TEST(LanguageTexts, EveryNumberTheCodeAsksForHasAnEnglishRow)
{
    TextNumberScanner scanner;
    // Scans the whole source tree, so any new GetString or T call with a literal number comes
    // under this test.
    scanner.addFolder(QStringLiteral(SELVANTA_SOURCE_DIR "/src"));
    const auto numbers = scanner.numbers();
    // Guards against an empty scan, which would make the loop below pass with nothing checked.
    ASSERT_FALSE(numbers.isEmpty());
    const auto english = englishTexts();
    QStringList missing;
    for (auto it = numbers.cbegin(); it != numbers.cend(); ++it)
        if (!english.contains(it.key()))
            missing << QStringLiteral("%1 (%2)").arg(it.key()).arg(it.value().join(QStringLiteral(", ")));
    EXPECT_TRUE(missing.isEmpty()) << "no English text for: " << missing.join(QStringLiteral("; ")).toStdString();
}

// Every named text number has an English row, and the comment beside the
// name quotes that row (its beginning and "..." for a long one), so a name
// that says one text while its number gives another shows here.
TEST(LanguageTexts, NamedNumbersHaveTheEnglishTextTheirCommentQuotes)
{
    QFile file(QStringLiteral(SELVANTA_SOURCE_DIR "/src/model/TextIds.h"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString header = QString::fromUtf8(file.readAll());
    // A constant is matched only when two spaces come before the comment and the quoted text ends
    // the line. A constant written any other way is caught by the count check at the end.
    static const QRegularExpression named(QStringLiteral("constexpr int32_t (TEXT_\\w+) = (\\d+);  // \"(.*)\"$"),
                                          QRegularExpression::MultilineOption);
    const auto english = englishTexts();
    qsizetype count = 0;
    for (auto it = named.globalMatch(header); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        ++count;
        SCOPED_TRACE(m.captured(1).toStdString());
        const int n = m.captured(2).toInt();
        ASSERT_TRUE(english.contains(n)) << "no English text " << n;
        // Turns escaped quotes in the comment back into plain quotes before comparing.
        QString quoted = m.captured(3).replace(QStringLiteral("\\\""), QStringLiteral("\""));
        // A trailing "..." marks a shortened quote unless the English text itself ends that way. A
        // comment "Open a chart..." passes for the English "Open a chart file" because it is only
        // checked as a prefix.
        if (quoted.endsWith(QStringLiteral("...")) && !english[n].endsWith(QStringLiteral("..."))) {
            quoted.chop(3);
            EXPECT_TRUE(english[n].startsWith(quoted)) << quoted.toStdString() << " | " << english[n].toStdString();
        } else {
            EXPECT_EQ(quoted.toStdString(), english[n].toStdString());
        }
    }
    // Fails if the pattern matched nothing at all, such as when the header cannot be read the way
    // the pattern expects.
    EXPECT_GT(count, 0);
    EXPECT_EQ(count, header.count(QStringLiteral("constexpr int32_t TEXT_"))) << "a name without its quoted text";
}
