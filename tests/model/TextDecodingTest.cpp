/*
 * Tests decodeTextFile, which turns the raw bytes of a configuration file into text. A byte-order
 * mark selects UTF-8 or either UTF-16 order and is not kept in the result. Without a mark, each
 * line is read on its own, as the existing comment describes.
 */
#include "model/TextDecoding.h"

#include <gtest/gtest.h>

using namespace selvanta;

// The configuration file's reading: one bad byte spoils one character, and a
// line without good UTF-8 reads as Windows-1252 (an older file).
TEST(TextDecoding, ConfigurationFileReadsLineByLine)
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
        EXPECT_EQ(decodeTextFile(c.bytes), c.text);
    }
}
