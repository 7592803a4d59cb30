/*
 * Builds the program's Firebird data files from schema scripts and CSV seed tables. run decides
 * which files to build, then createDatabase makes each one: it creates the database, runs its DDL,
 * and loads every seed table inside one transaction. For astro, the atlas tables come from the
 * atlas folder unless fixture is set or the atlas file is missing. If building a file throws, that
 * file is removed before the error propagates.
 */
#include "DataGenerator.h"

#include "CsvReader.h"
#include "model/Error.h"
#include "platform/FbDatabase.h"
#include "platform/FbStatement.h"
#include "platform/FbTransaction.h"
#include "storage/Data.h"
#include "storage/ChartTableSql.h"
#include "storage/DatabaseSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef SELVANTA_DATA_DIR
#define SELVANTA_DATA_DIR ""
#endif

namespace selvanta {

namespace {

// The astro tables that may be loaded from the atlas folder instead of the seed folder.
const QStringList kAtlasTables = {QStringLiteral("COUNTRY"), QStringLiteral("STATE"), QStringLiteral("CITY"),
                                  QStringLiteral("TIME1"), QStringLiteral("TIME2")};

// A statement ends at a line whose trimmed text ends in ';', and that ';' is dropped. Lines
// starting with "--" are skipped, as are blank lines before a statement begins. Trailing text
// without ';' becomes a final statement.
QStringList splitStatements(const QString& script)
{
    QStringList out;
    QString current;
    for (const QString& raw : script.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1String("--")) || (line.isEmpty() && current.isEmpty()))
            continue;
        // The untrimmed line is appended, so indentation inside a statement is kept.
        current += raw + QLatin1Char('\n');
        if (line.endsWith(QLatin1Char(';'))) {
            current = current.trimmed();
            current.chop(1);
            out << current;
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty())
        out << current.trimmed();
    return out;
}

QString readText(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw SelvantaError(QStringLiteral("Cannot read %1: %2").arg(path, f.errorString()));
    return QString::fromUtf8(f.readAll());
}

// Inserts every record of a CSV into a table whose columns are named by the header row. Header
// "name, code" gives INSERT INTO "T" ("NAME","CODE") VALUES (?,?). An empty file loads nothing.
void loadCsv(fb::FbTransaction& tr, const QString& table, const QString& path)
{
    CsvReader csv = CsvReader::fromFile(path);
    const auto header = csv.next();
    if (!header)
        return;
    QStringList cols, marks;
    for (const QString& c : *header) {
        cols << QLatin1Char('"') + c.trimmed().toUpper() + QLatin1Char('"');
        marks << QStringLiteral("?");
    }
    fb::FbStatement ins(tr);
    ins.setSql(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)").arg(table, cols.join(QLatin1Char(',')),
                                                                       marks.join(QLatin1Char(','))));
    ins.prepare();
    while (auto rec = csv.next()) {
        if (rec->size() != header->size())
            throw SelvantaError(QStringLiteral("%1 line %2: %3 fields, expected %4")
                                    .arg(path).arg(csv.line() - 1).arg(rec->size()).arg(header->size()));
        for (qsizetype i = 0; i < rec->size(); ++i)
            ins.setParam(static_cast<int>(i), rec->at(i).isNull() ? QVariant() : QVariant(rec->at(i)));
        try {
            ins.execute();
        } catch (const SelvantaError& e) {
            // Rethrown with the file and line added, so a failing row can be found.
            throw SelvantaError(QStringLiteral("%1 line %2: %3").arg(path).arg(csv.line() - 1).arg(QString::fromUtf8(e.what())));
        }
    }
}

}  // namespace

DataGenerator::DataGenerator(DataGeneratorOptions options) : m_opt(std::move(options))
{
    // An empty dataDir falls back to the compiled-in data folder.
    if (m_opt.dataDir.isEmpty())
        m_opt.dataDir = defaultDataDir();
}

QString DataGenerator::defaultDataDir()
{
    return QStringLiteral(SELVANTA_DATA_DIR);
}

QStringList DataGenerator::fileNames()
{
    return {QStringLiteral("astro.adb"), QStringLiteral("charts.adb"), QStringLiteral("analysis.adb"),
            QStringLiteral("language.adb")};
}

// Every file is checked before any is built, so without ifMissing nothing is created when one
// already exists. Returns the paths it created.
QStringList DataGenerator::run()
{
    if (!QDir().mkpath(m_opt.targetDir))
        throw SelvantaError(QStringLiteral("Cannot create the folder %1").arg(m_opt.targetDir));
    QStringList toCreate;
    for (const QString& name : fileNames()) {
        const QString path = QDir(m_opt.targetDir).filePath(name);
        if (QFileInfo::exists(path)) {
            if (!m_opt.ifMissing)
                throw SelvantaError(QStringLiteral("%1 already exists; not overwriting existing data files").arg(path));
            continue;
        }
        toCreate << name;
    }
    QStringList created;
    for (const QString& name : toCreate) {
        const QString path = QDir(m_opt.targetDir).filePath(name);
        try {
            // The base name selects the database kind: astro.adb gives astro.
            createDatabase(QFileInfo(name).completeBaseName(), path);
        } catch (...) {
            QFile::remove(path);  // a half-built file would pass the start-up check
            throw;
        }
        created << path;
    }
    return created;
}

QString DataGenerator::seedFile(const QString& db, const QString& table) const
{
    // Only astro's five atlas tables, outside fixture mode, read from atlas/<table>.csv, and only
    // when that file exists. Otherwise the file is seed/<db>/<table>.csv.
    if (db == QLatin1String("astro") && !m_opt.fixture && kAtlasTables.contains(table)) {
        const QString atlas = QDir(m_opt.dataDir).filePath(QStringLiteral("atlas/%1.csv").arg(table));
        if (QFileInfo::exists(atlas))
            return atlas;
    }
    return QDir(m_opt.dataDir).filePath(QStringLiteral("seed/%1/%2.csv").arg(db, table));
}

void DataGenerator::createDatabase(const QString& db, const QString& path)
{
    fb::FbDatabase::createDatabase(path, databaseUser(), databasePassword());
    fb::FbDatabase database(db);
    database.setDatabaseName(path);
    database.setParams({QStringLiteral("user_name=") + databaseUser(), QStringLiteral("password=") + databasePassword(),
                        QStringLiteral("lc_ctype=UTF-8")});
    fb::FbTransaction tr(database);

    // The charts DDL is generated in code; the other databases read schema/<db>.sql.
    const QStringList ddl = db == QLatin1String("charts")
                                ? chartTableStatements(QStringLiteral("CHARTS"))
                                : splitStatements(readText(QDir(m_opt.dataDir).filePath(QStringLiteral("schema/%1.sql").arg(db))));
    QStringList statements = ddl;
    // The locality search's key, indexed by the very expression the search uses.
    if (db == QLatin1String("astro"))
        statements << TData::CityKeyIndexStatement();
    // Each statement is committed on its own, so its objects exist before the next statement and
    // the data loading use them.
    for (const QString& sql : statements) {
        fb::FbStatement s(tr);
        s.setSql(sql);
        s.execute();
        s.free();
        tr.commit();
    }

    // Tables named by the seed files plus the atlas tables (which may live only in the atlas folder).
    QStringList tables;
    // Table names come from the seed file names, upper-cased and sorted by name, which sets the
    // load order. Atlas tables without a seed file are appended after them.
    for (const QFileInfo& fi : QDir(QDir(m_opt.dataDir).filePath(QStringLiteral("seed/") + db))
                                   .entryInfoList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name))
        tables << fi.completeBaseName().toUpper();
    if (db == QLatin1String("astro"))
        for (const QString& t : kAtlasTables)
            if (!tables.contains(t)) tables << t;
    for (const QString& table : tables) {
        const QString file = seedFile(db, table);
        // A table with neither an atlas nor a seed file is skipped.
        if (QFileInfo::exists(file))
            loadCsv(tr, table, file);
    }
    // All inserted rows are committed together at the end.
    tr.commit();
    database.disconnect();
}

}  // namespace selvanta
