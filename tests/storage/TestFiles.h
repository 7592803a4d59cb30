/*
 * Test helpers: printers that make gtest show QString values in quotes and QStringList values
 * bracketed and joined by '|', plus reading and writing whole files.
 */
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>

#include <ostream>

// Readable QString values in test failures.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '(' << l.join(u'|').toStdString() << ')';
}
QT_END_NAMESPACE

namespace selvanta::test {

inline QString readAll(const QString& name)
{
    QFile f(name);
    // A file that cannot be opened reads as a marker text, so a comparison fails and shows it
    // instead of the test stopping.
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing>");
    return QString::fromUtf8(f.readAll());
}

inline void writeAll(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    // ASSERT_TRUE returns only from this void helper, so the calling test goes on after a failed
    // open.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace selvanta::test
