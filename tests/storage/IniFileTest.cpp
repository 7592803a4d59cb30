/*
 * Tests the INI reader and writer. It covers fixed two-decimal formatting of reals, typed reads
 * that give the caller's default (or no value) when the text does not parse, updates that keep the
 * file's other lines and their order, and failures when saving. Each test writes a file into a
 * temporary directory with the shared helpers and opens it through IniFile. It then compares the
 * values read back or the whole saved text. The last test runs the save in a forked child under a
 * file-size limit and sends the outcome back through a pipe.
 */
#include "storage/IniFile.h"

#include "model/Error.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace selvanta;
using selvanta::test::readAll;
using selvanta::test::writeAll;

TEST(IniFile, RealsHaveTwoDecimalsAndAPoint)
{
    // Expected texts: the exact binary value rounded to two decimals, ties to even
    // (0.125 and 0.375 are exact binary ties; 2.675 is stored just below 2.675).
    struct Row { const char* name; double in; const char* out; };
    const Row rows[] = {
        {"half", 5.5, "5.50"},         {"one", 1.0, "1.00"},
        {"two decimals", 52.22, "52.22"}, {"tie down", 0.125, "0.12"},
        {"tie up", 0.375, "0.38"},     {"below tie", 2.675, "2.67"},
        {"negative", -5.5, "-5.50"},   {"zero", 0.0, "0.00"},
        {"large", 1e6, "1000000.00"},
    };
    for (const auto& r : rows) {
        // SCOPED_TRACE tags any failure below with the row name, so one loop still reports which
        // input failed.
        SCOPED_TRACE(r.name);
        EXPECT_EQ(IniFile::formatReal(r.in), QLatin1String(r.out));
    }
}

TEST(IniFile, ReadingValuesFallsBackOnBadText)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("a.cfg");
    // Each key holds one kind of text: padded numbers, a fraction, a word, a number past the
    // 32-bit range, an empty value, numbers used as flags, and reals written with a comma, with an
    // exponent or as nan.
    writeAll(name, "[S]\nint= 12 \nneg=-7\nfrac=1.5\nword=abc\nhuge=99999999999\nempty=\n"
                   "t=1\nten=10\nf=0\ntrue=true\n"
                   "real= 7.25 \ncomma=5,50\nexp=1e3\nnan=nan\n");
    const IniFile ini(name);

    struct IntRow { const char* key; int32_t expected; };
    // With 99 as the default, spaces around an integer are accepted. A fraction, a word, an
    // out-of-range number, an empty value or a missing key all give the default.
    const IntRow ints[] = {{"int", 12}, {"neg", -7}, {"frac", 99}, {"word", 99},
                           {"huge", 99}, {"empty", 99}, {"missing", 99}};
    for (const auto& r : ints) {
        SCOPED_TRACE(r.key);
        EXPECT_EQ(ini.readInteger("S", r.key, 99), r.expected);
    }

    // Flags follow the numbers: "1" and "10" read as true and "0" as false. The word "true" also
    // reads as false even with default true; only an empty or missing value keeps the default.
    struct BoolRow { const char* key; bool def; bool expected; };
    const BoolRow bools[] = {{"t", false, true},      {"ten", false, true},
                             {"f", true, false},      {"true", true, false},
                             {"empty", true, true},   {"missing", true, true}};
    for (const auto& r : bools) {
        SCOPED_TRACE(r.key);
        EXPECT_EQ(ini.readBool("S", r.key, r.def), r.expected);
    }

    // readReal takes no default and gives an empty optional unless the text is a plain real. A
    // decimal comma, a word, an empty value, nan and a missing key all give nullopt, while an
    // exponent and padding spaces are accepted.
    struct RealRow { const char* key; std::optional<double> expected; };
    const RealRow reals[] = {{"real", 7.25}, {"exp", 1000.0}, {"comma", std::nullopt},
                             {"word", std::nullopt}, {"empty", std::nullopt},
                             {"nan", std::nullopt}, {"missing", std::nullopt}};
    for (const auto& r : reals) {
        SCOPED_TRACE(r.key);
        EXPECT_EQ(ini.readReal("S", r.key), r.expected);
    }
}

TEST(IniFile, KeepsTheFileAsItIsWhenUpdating)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("a.cfg");
    // The input has CRLF line ends, a comment line, a value that itself holds '=' and ',', and a
    // blank line closing the first section.
    writeAll(name, "; kept comment\r\n[Parameters]\r\nFooter=a=b, c\r\nLanguage=31\r\n"
                   "Unknown=x\r\n\r\n[Display]\r\nnatal=header,table\r\n");
    IniFile ini(name);
    EXPECT_EQ(ini.readString("parameters", "FOOTER", ""), "a=b, c");  // any letter case
    ini.writeInteger("Parameters", "language", 49);                    // updated in place
    ini.writeString("Parameters", "Zoom", "1.00");                     // before the blank line
    ini.writeString("Display", "transits", "name,aspects,analysis");
    ini.writeString("Font", "Name", "Serif\nInjected=1");              // one line only
    ini.save();
    // In the saved text, line ends become LF and the comment and unknown key survive. New keys go
    // after a section's last key, and a new section is appended after a blank line. The newline
    // inside the value has become a space.
    EXPECT_EQ(readAll(name),
              "; kept comment\n[Parameters]\nFooter=a=b, c\nLanguage=49\nUnknown=x\nZoom=1.00\n\n"
              "[Display]\nnatal=header,table\ntransits=name,aspects,analysis\n\n"
              "[Font]\nName=Serif Injected=1\n");
    // Reading the file again shows the newline in the value could not start a key of its own.
    EXPECT_FALSE(IniFile(name).value("Font", "Injected"));
}

TEST(IniFile, MissingFileIsEmptyAndFailedWriteRaises)
{
    QTemporaryDir dir;
    // A file that does not exist reads as empty: no sections, and every read gives its default.
    IniFile ini(dir.filePath("none.cfg"));
    EXPECT_FALSE(ini.hasSection("Parameters"));
    EXPECT_EQ(ini.readString("Parameters", "Birthplace", "def"), "def");

    // writeBool only changes what is in memory; the missing folder shows up when save() raises
    // SelvantaError.
    IniFile lost(dir.filePath("no/such/folder/a.cfg"));
    lost.writeBool("Parameters", "Header", true);
    EXPECT_THROW(lost.save(), SelvantaError);
}

// A full disk (here: a file-size limit of a few bytes, set in a child process
// so the test needs no root) while the file is replaced: the old file stays
// whole and the failure is raised, not reported as written.
TEST(IniFile, AFailedWriteKeepsTheOldFileAndRaises)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("astro.cfg");
    const QByteArray original = "[Parameters]\nBirthplace=Paris\nLatitude=48.52\n";
    writeAll(name, original);

    // The pipe carries the child's message back so the parent can check its text even when the
    // child fails.
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(pipeFds[0]);
        ::signal(SIGXFSZ, SIG_IGN);
        // 16 bytes is less than both the original text and the new one, so the replacement cannot
        // be written in full.
        const rlimit limit{16, 16};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // Exit code 0 means the expected SelvantaError was caught. Without it the code stays 1 and
        // the default message is sent.
        int code = 1;
        std::string message = "no error raised";
        try {
            IniFile ini(name);
            ini.writeString("Parameters", "Birthplace", "Zürich, a place with a longer name than before");
            ini.save();
        } catch (const SelvantaError& e) {
            message = e.what();
            code = 0;
        }
        (void)!::write(pipeFds[1], message.data(), message.size());
        ::_exit(code);
    }
    ::close(pipeFds[1]);
    std::string message;
    char buf[512];
    // read returns 0 only once every write end is closed; the parent closed its copy above, so the
    // loop ends when the child exits.
    for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;)
        message.append(buf, size_t(n));
    ::close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // A child killed by a signal fails WIFEXITED, so this also checks that SIGXFSZ was ignored.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << message;
    // The raised message must name the file after "Cannot write ".
    EXPECT_NE(message.find("Cannot write " + name.toStdString() + ": "), std::string::npos) << message;
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The original bytes are unchanged and no other file remains in the directory after the failed
    // save.
    EXPECT_EQ(f.readAll(), original);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"astro.cfg"}) << "a temporary file was left";
}
