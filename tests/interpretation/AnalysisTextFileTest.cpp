/*
 * Tests the reading and writing of analysis text files. ReadAnalysisText turns decoded text into
 * AnalysisRecord rows, each opened by a header line of numbers. AnalysisRecordText writes one
 * record back in that header form. ReadAnalysisFile takes raw bytes and a file name, settles how
 * the bytes are encoded, and either returns the records or throws a SelvantaError naming the file
 * and its first bad line. Each test walks a table of cases under SCOPED_TRACE, so a failure names
 * its case. The round-trip test feeds the writer's output to the reader, so the two must agree on
 * header layout and line ends.
 */
#include "interpretation/AnalysisTextFile.h"
#include "model/Error.h"

#include <gtest/gtest.h>

#include <random>

using namespace selvanta;

namespace selvanta {

// Declared in namespace selvanta so gtest finds it by argument-dependent lookup. A failed
// comparison of records then prints each one as its four header numbers and its quoted text.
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
    // Every line a record reads ends in "<br>" in its text, the last one too. Header numbers that
    // are missing stay 0: "#1.2.3" gives TYP 1 and PLANET1 2, and the 3 falls into the text, so
    // PLANET2 and ASPECT are 0. Both old aspect headers give PLANET2 2: an even second number (4)
    // gives ASPECT 5, and an odd one (3) gives ASPECT 1.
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
        // Compares whole vectors, so an extra, missing or reordered record fails just as a wrong
        // field does.
        EXPECT_EQ(ReadAnalysisText(c.file), c.expected);
    }
}

TEST(AnalysisTextFile, WrittenFormAndRoundTrip)
{
    // The rows cover a type 0 header, an upper-case "<BR>" inside a text, braces, and a negative
    // type with two-digit planet numbers and an empty text.
    const std::vector<AnalysisRecord> rows = {
        {0, 0, 0, 0, "Natal<br>"},
        {1, 1, 5, 0, "The Sun<BR>in Leo"},
        {3, 1, 2, 4, "{braces}"},
        {-2, 13, 24, 0, ""},
    };
    QString file;
    for (const auto& r : rows)
        file += AnalysisRecordText(r);
    // The writer turns each break, in either case, into CRLF and ends every record with CRLF. So
    // "Natal<br>" is written as "Natal" followed by two line ends.
    EXPECT_EQ(file, QStringLiteral("#0.0.0.0 Natal\r\n\r\n#1.1.5.0 The Sun\r\nin Leo\r\n#3.1.2.4 {braces}\r\n"
                                   "#-2.13.24.0 \r\n"));
    const auto back = ReadAnalysisText(file);
    ASSERT_EQ(back.size(), rows.size());
    // Reading back adds "<br>" for every line, so the texts differ from the originals. "Natal<br>"
    // returns with two breaks, braces come back as brackets, and the empty text returns as a
    // single "<br>".
    const QString texts[] = {"Natal<br><br>", "The Sun<br>in Leo<br>", "[braces]<br>", "<br>"};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        // Only the fields are compared one by one, because the texts are expected to change on the
        // way back.
        EXPECT_EQ(back[i].TYP, rows[i].TYP);
        EXPECT_EQ(back[i].PLANET1, rows[i].PLANET1);
        EXPECT_EQ(back[i].PLANET2, rows[i].PLANET2);
        EXPECT_EQ(back[i].ASPECT, rows[i].ASPECT);
        EXPECT_EQ(back[i].TEXT, texts[i]);
    }
}

// Files the import refuses, each named with its first bad line, and files it
// reads, each text exactly; nothing of a refused file is stored. A line that
// is not valid UTF-8 is never guessed: the file is read as Windows-1252 only
// when it holds no whole UTF-8 character and no byte Windows-1252 leaves
// undefined, and a refusal names what shows the file is neither.
TEST(AnalysisTextFile, ImportRefusesWhatIsNoText)
{
    // With refusal nullptr the file must be read. Then records gives the expected count, and
    // lastText, when not empty, the last record's text.
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* refusal;  // nullptr: read, with records records
        size_t records = 0;
        QString lastText = {};  // the last record's text, when given
    };
    // Copies the string's UTF-16 code units out as raw bytes, two per unit, with no byte-order
    // mark.
    const auto utf16le = [](const QString& s) {
        return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
    };
    // Swaps every byte pair of the other lambda's output to give the opposite byte order.
    const auto utf16be = [&](const QString& s) {
        QByteArray b = utf16le(s);
        for (qsizetype i = 0; i + 1 < b.size(); i += 2)
            std::swap(b[i], b[i + 1]);
        return b;
    };
    // One mebibyte of pseudo-random bytes from a fixed seed, so every run sees the same input. The
    // refusal expected for it is the NUL-byte one.
    QByteArray random(1 << 20, '\0');
    std::mt19937 bits(53);
    for (char& b : random)
        b = char(bits() & 0xFF);
    // Built from UTF-8 bytes, then written out both as UTF-8 and as big-endian UTF-16, so the same
    // text must come back under each encoding.
    const QString cyrillicHanEmoji = QString::fromUtf8("\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD \xE7\x8E\x8B \xF0\x9F\x98\x80 done");
    // The full sentence is matched only by the cut-emoji case. The other mixed cases match just
    // the start of the refusal, with its line number.
    const char* mixed = "mixes UTF-8 characters with bytes that are not UTF-8. Save it as UTF-8 and import it again.";
    // The refusal depends on where the bad bytes are. Bad bytes inside one line that also holds
    // UTF-8 give "mixes". UTF-8 on one line and bad bytes on a later one give "not valid UTF-8,
    // yet line N". After a UTF-8 mark any bad line is refused. A byte left undefined by
    // Windows-1252 is named even when it sits on a later line.
    const Case cases[] = {
        {"UTF-8", "#1.1.5.0 caf\xC3\xA9\r\n#1.1.6.0 " + cyrillicHanEmoji.toUtf8() + "\r\n", nullptr, 2,
         cyrillicHanEmoji + "<br>"},
        {"UTF-8 with its mark", "\xEF\xBB\xBF#1.1.5.0 caf\xC3\xA9", nullptr, 1, QString::fromUtf8("caf\xC3\xA9<br>")},
        {"UTF-16 with its mark", "\xFF\xFE" + utf16le(QStringLiteral("#1.1.5.0 a\r\n")), nullptr, 1, "a<br>"},
        {"UTF-16 big-endian with its mark", "\xFE\xFF" + utf16be("#1.1.5.0 " + cyrillicHanEmoji), nullptr, 1,
         cyrillicHanEmoji + "<br>"},
        {"Windows-1252 throughout", "#1.1.5.0 Z\xFCrich \x80\r\n#1.1.6.0 na\xEFve \x93q\x94\r\n", nullptr, 2,
         QString::fromUtf8("na\xC3\xAFve \xE2\x80\x9Cq\xE2\x80\x9D<br>")},
        // An accent before "\x85" or a no-break space is a UTF-8 lead byte
        // and its first continuation byte, but no whole character.
        {"Windows-1252 French typography", "#1.1.5.0 L'\xE9t\xE9\x85 il est n\xE9\xA0: voil\xE0\r\n", nullptr, 1,
         QString::fromUtf8("L'\xC3\xA9t\xC3\xA9\xE2\x80\xA6 il est n\xC3\xA9\xC2\xA0: voil\xC3\xA0<br>")},
        {"Windows-1252 quotes, euro", "#1.1.5.0 caf\xE9 na\xEFve Z\xFCrich \x93quoted\x94 \x80 No\xEBl\r\n", nullptr, 1,
         QString::fromUtf8("caf\xC3\xA9 na\xC3\xAFve Z\xC3\xBCrich \xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x82\xAC "
                           "No\xC3\xABl<br>")},
        {"Windows-1252 with an accent before a quote", "#1.1.5.0 a\r\n#1.1.6.0 \x93" "caf\xE9\x94\r\n", nullptr, 2,
         QString::fromUtf8("\xE2\x80\x9C" "caf\xC3\xA9\xE2\x80\x9D<br>")},
        {"a lead byte without its last continuation byte", "#1.1.5.0 a\r\n#1.1.6.0 Hello \xF0\x9F done\r\n", nullptr,
         2, QString::fromUtf8("Hello \xC3\xB0\xC5\xB8 done<br>")},
        {"a preamble, then a negative type", "notes\r\n#-1.2.3.0 t\r\n", nullptr, 1},
        {"a line of exactly the bound", "#1.1.5.0 " + QByteArray(kMaxAnalysisLineBytes - 9, 'x') + "\n", nullptr, 1},
        {"one stray byte among UTF-8",
         "#1.101.0.0 a\r\n#1.102.0.0 \xD0\x98\xD0\xB2\xFF\xD0\xB0\xD0\xBD \xE7\x8E\x8B \xF0\x9F\x98\x80 done\r\n"
         "#1.103.0.0 c\r\n",
         ": line 2 mixes UTF-8 characters"},
        {"one Latin-1 byte among UTF-8 accents", "#1.1.5.0 caf\xC3\xA9 cr\xC3\xA8me Z\xFCrich\r\n", ": line 1 mixes"},
        {"an emoji cut in two among UTF-8", "#1.1.5.0 \xD0\x98\xD0\xB2 \xE7\x8E\x8B \xF0\x9F done\r\n", mixed},
        {"UTF-8 on one line, Latin-1 on the next", "#1.1.5.0 caf\xC3\xA9\r\n#1.1.6.0 na\xEFve Z\xFCrich\r\n",
         ": line 2 is not valid UTF-8 text, yet line 1 holds UTF-8 characters: the file mixes UTF-8 with other bytes."},
        {"a cut last character", "#1.1.0.0 caf\xC3\xA9\r\n#1.2.0.0 \xD0\x98\r\n#1.3.0.0 Z\xC3\xBCrich \xD0",
         ": line 3 is not valid UTF-8 text, yet line 1 holds UTF-8 characters"},
        {"a lone CR ends a line", "#1.1.0.0 a\r#1.2.0.0 b\r#1.3.0.0 \xC3\xA9 \xFC\r", ": line 3 mixes"},
        {"UTF-8 mark, then a Latin-1 byte", "\xEF\xBB\xBF#1.1.5.0 a\r\n#1.1.6.0 Z\xFCrich\r\n",
         ": line 2 is not valid UTF-8 text, though the file starts with UTF-8's byte-order mark."},
        {"a byte Windows-1252 leaves undefined", "#1.1.5.0 Z\xFCrich \x81\r\n",
         ": line 1 is not valid UTF-8 text, and it holds the byte 0x81, which is no character in Windows-1252."},
        {"that byte on a later line", "#1.1.5.0 Z\xFCrich\r\n#1.1.6.0 \x8D\r\n",
         ": line 1 is not valid UTF-8 text, and line 2 holds the byte 0x8D, which is no character in Windows-1252."},
        {"UTF-16 with a lone surrogate",
         "\xFF\xFE" + utf16le(QStringLiteral("#1.1.5.0 a\r\n#1.1.6.0 ")) + QByteArray("\x00\xD8", 2) + utf16le("b\r\n"),
         "line 2 is not valid UTF-16 text"},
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
    // The path only appears in the refusal's opening words; the bytes come from the case and no
    // file is opened.
    const QString fileName = QStringLiteral("/home/me/section.txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            const std::vector<AnalysisRecord> records = ReadAnalysisFile(c.bytes, fileName);
            // If a file meant to be refused is read instead, the message shows how many records
            // came out and the last text, to show what got through.
            EXPECT_EQ(c.refusal, nullptr) << "read " << records.size() << " records, the last \""
                                          << (records.empty() ? std::string() : records.back().TEXT.toStdString())
                                          << '"';
            EXPECT_EQ(records.size(), c.records);
            if (!c.lastText.isEmpty() && !records.empty()) {
                EXPECT_EQ(records.back().TEXT, c.lastText);
            }
        } catch (const SelvantaError& e) {
            // A fatal assertion returns from the test at once, so an unexpected refusal skips the
            // remaining cases.
            ASSERT_NE(c.refusal, nullptr) << e.what();
            const QString text = QString::fromUtf8(e.what());
            // Every refusal starts with the file name and " cannot be imported: ", and its reason
            // must contain the case's text.
            EXPECT_TRUE(text.startsWith(fileName + QStringLiteral(" cannot be imported: "))) << e.what();
            EXPECT_TRUE(text.contains(QLatin1String(c.refusal))) << e.what();
            // Keeps refusals short, so a bad line is never quoted whole. The random and
            // over-the-bound cases test this with lines up to a mebibyte long.
            EXPECT_LT(text.size(), 300);
        }
    }
}
