#include "interpretation/AnalysisTextFile.h"
#include "model/Error.h"

#include <gtest/gtest.h>

#include <random>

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
        {"a character cut in two among UTF-8", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD \xE7\x8E\x8B \xF0\x9F done",
         QString::fromUtf8("\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD \xE7\x8E\x8B \xEF\xBF\xBD\xEF\xBF\xBD done")},
        {"one Latin-1 byte among UTF-8 accents", "caf\xC3\xA9 cr\xC3\xA8me Z\xFCrich",
         QString::fromUtf8("caf\xC3\xA9 cr\xC3\xA8me Z\xEF\xBF\xBDrich")},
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

// Files the import refuses, each named with its first bad line, and files it
// reads; nothing of a refused file is stored.
TEST(AnalysisTextFile, ImportRefusesWhatIsNoText)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* refusal;  // nullptr: read, with records records
        size_t records = 0;
    };
    const auto utf16le = [](const QString& s) {
        return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
    };
    QByteArray random(1 << 20, '\0');
    std::mt19937 bits(53);
    for (char& b : random)
        b = char(bits() & 0xFF);
    const Case cases[] = {
        {"UTF-8", "#1.1.5.0 caf\xC3\xA9\r\n#1.1.6.0 b\r\n", nullptr, 2},
        {"UTF-16 with its mark", "\xFF\xFE" + utf16le(QStringLiteral("#1.1.5.0 a\r\n")), nullptr, 1},
        {"a preamble, then a negative type", "notes\r\n#-1.2.3.0 t\r\n", nullptr, 1},
        {"a line of exactly the bound", "#1.1.5.0 " + QByteArray(kMaxAnalysisLineBytes - 9, 'x') + "\n", nullptr, 1},
        {"UTF-16 without its mark", utf16le(QStringLiteral("#1.1.5.0 a\r\n#1.1.6.0 b\r\n")),
         "line 1 holds NUL bytes: it looks like UTF-16 text without a byte-order mark"},
        {"a NUL byte in the third line", QByteArray("#1.1.5.0 a\r\nb\r\nc\0d\r\n", 17),
         "line 3 holds NUL bytes: it is no text file"},
        {"random bytes", random, "holds NUL bytes: it is no text file"},
        {"a control character", "#1.1.5.0 a\r\n#1.1.6.0 \x1B[0m\r\n", "line 2 holds control characters (U+001b)"},
        {"a line over the bound", "#1.1.5.0 a\r\n#1.1.6.0 " + QByteArray(kMaxAnalysisLineBytes, 'x'),
         "line 2 is longer than 1048576 bytes"},
        {"no header", "just some text\r\nand more\r\n", "it holds no record header"},
        {"a first header without numbers", "# notes\r\n#1.1.5.0 a\r\n", "line 1 (\"# notes\") is no record header"},
    };
    const QString fileName = QStringLiteral("/home/me/section.txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            const std::vector<AnalysisRecord> records = ReadAnalysisFile(c.bytes, fileName);
            EXPECT_EQ(c.refusal, nullptr) << "read " << records.size() << " records";
            EXPECT_EQ(records.size(), c.records);
        } catch (const SelvantaError& e) {
            ASSERT_NE(c.refusal, nullptr) << e.what();
            const QString text = QString::fromUtf8(e.what());
            EXPECT_TRUE(text.startsWith(fileName + QStringLiteral(" cannot be imported: "))) << e.what();
            EXPECT_TRUE(text.contains(QLatin1String(c.refusal))) << e.what();
            EXPECT_LT(text.size(), 300);
        }
    }
}
