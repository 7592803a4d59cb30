#include "interpretation/AnalysisTextFile.h"

#include <gtest/gtest.h>

using namespace selvanta;

namespace selvanta {

void PrintTo(const AnalysisRecord& r, std::ostream* os)
{
    *os << '#' << r.TYP << '.' << r.PLANET1 << '.' << r.PLANET2 << '.' << r.ASPECT << " \"" << r.TEXT.toStdString()
        << '"';
}

}  // namespace selvanta

TEST(AnalysisTextFile, HeadersAndTexts)
{
    struct Case {
        const char* name;
        QString file;
        std::vector<AnalysisRecord> expected;
    };
    const QString long300(300, QLatin1Char('x'));
    const Case cases[] = {
        {"current header", "#1.1.5.0 The Sun in Leo\r\n", {{1, 1, 5, 0, "The Sun in Leo<br>"}}},
        {"aspect header", "#3.1.2.4 Sun square Moon\r\n", {{3, 1, 2, 4, "Sun square Moon<br>"}}},
        {"old header, even second number: aspect 5", "\\3.1.4 text\r\n", {{3, 1, 2, 5, "text<br>"}}},
        {"old header, odd second number: aspect 1", "\\3.1.3 text\r\n", {{3, 1, 2, 1, "text<br>"}}},
        {"old header of another type keeps its numbers", "\\1.2.4 text\r\n", {{1, 2, 4, 0, "text<br>"}}},
        {"fourth number of a non-aspect row stays in the text", "#1.1.5.7 word\r\n", {{1, 1, 5, 0, "7 word<br>"}}},
        {"no separator after the last number", "#1.2.3\r\n", {{1, 2, 0, 0, "3<br>"}}},
        {"leading zeros and blanks are lost", "#3.1.5.2 00  text\r\n", {{3, 1, 5, 2, "text<br>"}}},
        {"leading blanks are lost", "#1.1.5.0    text\r\n", {{1, 1, 5, 0, "text<br>"}}},
        {"negative type", "#-1.2.3.0 t\r\n", {{-1, 2, 3, 0, "t<br>"}}},
        {"lines before the first header are skipped", "junk\r\n\r\n#1.1.1.0 a\r\n", {{1, 1, 1, 0, "a<br>"}}},
        {"a text over several lines with an empty one", "#1.1.1.0 a\r\n\r\nb\r\n#1.1.2.0 c\r\n",
         {{1, 1, 1, 0, "a<br><br>b<br>"}, {1, 1, 2, 0, "c<br>"}}},
        {"the last record may be its header line alone", "#1.1.1.0 a\r\n#5.2.3.0",
         {{1, 1, 1, 0, "a<br>"}, {5, 2, 3, 0, "<br>"}}},
        {"braces become brackets", "#1.1.1.0 {x} [$N] }{\r\n", {{1, 1, 1, 0, "[x] [$N] ][<br>"}}},
        {"LF and CR line ends", "#1.1.1.0 a\nb\rc\n", {{1, 1, 1, 0, "a<br>b<br>c<br>"}}},
        {"old colour tags", "#1.1.1.0 <font color=$FF0000>r</font>\r\n",
         {{1, 1, 1, 0, "<font color=\"#FF0000\">r</font><br>"}}},
        // A long first line is kept whole, not cut after 200 characters.
        {"a long first line", "#1.1.1.0 " + long300 + "\r\n", {{1, 1, 1, 0, long300 + "<br>"}}},
        {"empty file", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadAnalysisText(c.file), c.expected);
    }
}

TEST(AnalysisTextFile, WrittenFormAndRoundTrip)
{
    const std::vector<AnalysisRecord> rows = {
        {0, 0, 0, 0, "Natal<br>"},
        {1, 1, 5, 0, "The Sun<BR>in Leo"},
        {3, 1, 2, 4, "{braces}"},
        {-2, 13, 24, 0, ""},
    };
    QString file;
    for (const auto& r : rows)
        file += AnalysisRecordText(r);
    EXPECT_EQ(file, QStringLiteral("#0.0.0.0 Natal\r\n\r\n#1.1.5.0 The Sun\r\nin Leo\r\n#3.1.2.4 {braces}\r\n"
                                   "#-2.13.24.0 \r\n"));
    const auto back = ReadAnalysisText(file);
    ASSERT_EQ(back.size(), rows.size());
    const QString texts[] = {"Natal<br><br>", "The Sun<br>in Leo<br>", "[braces]<br>", "<br>"};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(back[i].TYP, rows[i].TYP);
        EXPECT_EQ(back[i].PLANET1, rows[i].PLANET1);
        EXPECT_EQ(back[i].PLANET2, rows[i].PLANET2);
        EXPECT_EQ(back[i].ASPECT, rows[i].ASPECT);
        EXPECT_EQ(back[i].TEXT, texts[i]);
    }
}

TEST(AnalysisTextFile, EncodingsOfOlderFiles)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {"UTF-8", "Z\xC3\xBCrich", QString::fromUtf8("Z\xC3\xBCrich")},
        {"byte-order mark skipped", "\xEF\xBB\xBF#1", "#1"},
        {"Windows-1252", "Z\xFCrich \x80 \x93q\x94", QString::fromUtf8("Z\xC3\xBCrich \xE2\x82\xAC \xE2\x80\x9Cq\xE2\x80\x9D")},
        {"UTF-16 little-endian", QByteArray("\xFF\xFE#\0" "1\0 \0\x18\x04", 10), QString::fromUtf8("#1 \xD0\x98")},
        {"UTF-16 big-endian", QByteArray("\xFE\xFF\0#\0" "1\0 \x04\x18", 10), QString::fromUtf8("#1 \xD0\x98")},
        {"one Windows-1252 line among UTF-8", "caf\xC3\xA9\r\nZ\xFCrich\n\xD0\x98", QString::fromUtf8("caf\xC3\xA9\r\nZ\xC3\xBCrich\n\xD0\x98")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeAnalysisText(c.bytes), c.text);
    }
}

// A UTF-8 file whose last character was cut keeps every other record's text.
TEST(AnalysisTextFile, ACutLastCharacterSpoilsOnlyItsOwnLine)
{
    const QByteArray file = "#1.1.0.0 caf\xC3\xA9\r\n#1.2.0.0 \xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD\r\n#1.3.0.0 Z\xC3\xBCrich \xD0";
    const std::vector<AnalysisRecord> records = ReadAnalysisText(DecodeAnalysisText(file));
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].TEXT, QString::fromUtf8("caf\xC3\xA9<br>"));
    EXPECT_EQ(records[1].TEXT, QString::fromUtf8("\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD<br>"));
    EXPECT_TRUE(records[2].TEXT.startsWith(QStringLiteral("Z"))) << records[2].TEXT.toStdString();
}
