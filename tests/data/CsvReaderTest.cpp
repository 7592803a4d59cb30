/*
 * Tests the CSV reader by calling next() until it yields nothing, across line endings, doubled
 * quotes, quoted separators and newlines, a leading byte-order mark and blank lines. It also pins
 * that an unquoted empty field is a null string while a quoted one is empty but not null, and that
 * an unclosed quote throws SelvantaError.
 */
#include "CsvReader.h"
#include "model/Error.h"

#include <gtest/gtest.h>

using namespace selvanta;

TEST(CsvReader, Records)
{
    struct Row { const char* name; const char* text; QList<QStringList> records; };
    const Row rows[] = {
        {"plain", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
        {"crlf and no final newline", "a,b\r\n1,2", {{"a", "b"}, {"1", "2"}}},
        {"quoted comma, quote and newline", "\"x,y\",\"say \"\"hi\"\"\",\"l1\nl2\"\n",
         {{"x,y", "say \"hi\"", "l1\nl2"}}},
        {"utf-8 and bom", "\xEF\xBB\xBFZ\xC3\xBCrich,\xE2\x99\x88\n", {{QString::fromUtf8("Zürich"), QString::fromUtf8("♈")}}},
        {"blank lines skipped", "a\n\n\nb\n", {{"a"}, {"b"}}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        CsvReader csv(QString::fromUtf8(r.text));
        QList<QStringList> got;
        while (auto rec = csv.next()) got << *rec;
        EXPECT_EQ(got, r.records);
    }
}

TEST(CsvReader, EmptyFieldIsNullButQuotedEmptyIsNot)
{
    CsvReader csv(QStringLiteral("a,,\"\"\n"));
    const auto rec = csv.next();
    ASSERT_TRUE(rec);
    ASSERT_EQ(rec->size(), 3);
    EXPECT_FALSE(rec->at(0).isNull());
    EXPECT_TRUE(rec->at(1).isNull());
    EXPECT_FALSE(rec->at(2).isNull());
    EXPECT_TRUE(rec->at(2).isEmpty());
}

TEST(CsvReader, UnclosedQuoteIsAnError)
{
    CsvReader csv(QStringLiteral("\"abc\n"));
    EXPECT_THROW(csv.next(), SelvantaError);
}
