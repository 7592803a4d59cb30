#pragma once

#include <QString>
#include <QStringList>

namespace selvanta {

// Builds the four database files from the schema and seed files in the data folder.
struct DataGeneratorOptions {
    QString dataDir;          // the repository's data/ folder
    QString targetDir;        // the "dbfiles-2.5" folder to fill
    bool ifMissing = false;   // create only the missing files, keep the rest
    bool fixture = false;     // small atlas (tests): never the full one
};

class DataGenerator {
public:
    explicit DataGenerator(DataGeneratorOptions options);

    // The file names, in the order the program checks them.
    static QStringList fileNames();  // astro.adb, charts.adb, analysis.adb, language.adb

    // Creates the files. Refuses to overwrite an existing file unless ifMissing
    // (then it is kept). Returns the files it created.
    QStringList run();

    static QString defaultDataDir();

private:
    void createDatabase(const QString& db, const QString& path);
    QString seedFile(const QString& db, const QString& table) const;

    DataGeneratorOptions m_opt;
};

}  // namespace selvanta
