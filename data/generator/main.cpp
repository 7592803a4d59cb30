// selvanta-datagen: creates the four database files of the program.
#include "DataGenerator.h"
#include "model/Error.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <cstdio>

// Only when FIREBIRD_LOCK is unset is the lock folder placed beside the target. For the default
// target, Documents/Selvanta9/dbfiles-2.5, that is Documents/Selvanta9/.firebird. This matches
// EnsureLockFolder's DocumentRoot + ".firebird" whenever the target is the document root's
// dbfiles-2.5 folder.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Creates astro.adb, charts.adb, analysis.adb and language.adb."));
    p.addHelpOption();
    p.addOption({QStringLiteral("if-missing"), QStringLiteral("Create only the files that are missing.")});
    p.addOption({QStringLiteral("fixture"), QStringLiteral("Use the small atlas (for tests).")});
    p.addOption({QStringLiteral("data"), QStringLiteral("The data folder with schema/ and seed/."), QStringLiteral("dir")});
    p.addPositionalArgument(QStringLiteral("target"),
                            QStringLiteral("Folder for the files (default: Documents/Selvanta9/dbfiles-2.5)."));
    // process() prints help or an option error and exits the application on its own, so the code
    // below only sees accepted arguments.
    p.process(app);

    selvanta::DataGeneratorOptions o;
    o.ifMissing = p.isSet(QStringLiteral("if-missing"));
    o.fixture = p.isSet(QStringLiteral("fixture"));
    o.dataDir = p.value(QStringLiteral("data"));
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Only the first positional argument is used; without one, the Documents default is taken.
    o.targetDir = p.positionalArguments().value(0, docs + QStringLiteral("/Selvanta9/dbfiles-2.5"));
    if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK")) {
        // same lock folder as the program uses, so both see one engine state
        const QString lock = QDir(o.targetDir).absoluteFilePath(QStringLiteral("../.firebird"));
        QDir().mkpath(lock);
        // cleanPath resolves the "../" so the engine gets a plain absolute folder, and the
        // variable is set before run() opens any database.
        qputenv("FIREBIRD_LOCK", QDir::cleanPath(lock).toLocal8Bit());
    }
    try {
        const QStringList created = selvanta::DataGenerator(o).run();
        for (const QString& f : created)
            std::printf("created %s\n", qPrintable(f));
        // Nothing created and nothing thrown is reported as all files being present already.
        if (created.isEmpty())
            std::printf("data files present in %s\n", qPrintable(o.targetDir));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "selvanta-datagen: %s\n", e.what());
        // Any failure of run() ends with exit code 1 and its message on stderr.
        return 1;
    }
    return 0;
}
