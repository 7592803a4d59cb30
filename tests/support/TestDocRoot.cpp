/*
 * Gives each test a temporary document root holding its own copies of the fixture data files. The
 * copies come from a template folder that is found or generated once per process and reused by
 * every later root, so a test may change its files freely.
 */
#include "TestDocRoot.h"

#include "DataGenerator.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace selvanta::test {

namespace {

// Built once by the build (see CMakeLists.txt); generated here only when missing.
const QString& templateDir()
{
    // Static, so a generated template folder outlives every root and is removed only at program
    // exit.
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString built = QStringLiteral(SELVANTA_FIXTURE_DIR);
        // An empty fixture path, or any file missing from it, makes the template incomplete, and
        // the files are generated into the temporary folder instead.
        bool complete = !built.isEmpty();
        for (const QString& name : DataGenerator::fileNames())
            complete = complete && QFile::exists(QDir(built).filePath(name));
        if (complete)
            return built;
        DataGeneratorOptions o;
        o.targetDir = dir.path() + QStringLiteral("/dbfiles-2.5");
        o.fixture = true;
        DataGenerator(o).run();
        return o.targetDir;
    }();
    return path;
}

}  // namespace

TestDocRoot::TestDocRoot()
{
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create a temporary folder");
    QDir().mkpath(dbDir());
    for (const QString& name : DataGenerator::fileNames())
        if (!QFile::copy(QDir(templateDir()).filePath(name), dbFile(name)))
            throw std::runtime_error("cannot copy the fixture data files");
}

QString TestDocRoot::path() const
{
    return m_dir.path() + QLatin1Char('/');
}

QString TestDocRoot::dbDir() const
{
    return path() + QStringLiteral("dbfiles-2.5/");
}

QString TestDocRoot::dbFile(const QString& name) const
{
    return dbDir() + name;
}

}  // namespace selvanta::test
