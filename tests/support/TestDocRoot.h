#pragma once

#include <QString>
#include <QTemporaryDir>

namespace selvanta::test {

// A temporary document root with freshly generated data files in "dbfiles-2.5/".
// The files are generated once per test program (small atlas) and copied for each root.
class TestDocRoot {
public:
    TestDocRoot();
    QString path() const;    // ends with "/"
    QString dbDir() const;   // path() + "dbfiles-2.5/"
    QString dbFile(const QString& name) const;  // e.g. "astro.adb"

private:
    QTemporaryDir m_dir;
};

}  // namespace selvanta::test
