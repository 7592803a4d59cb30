/*
 * Collects the language-text numbers that C++ sources ask for with a literal. addSource and
 * addFolder store each file's code with comments removed and literal contents blanked. numbers()
 * makes two passes over the stored code. The first reads struct bodies to learn which positional
 * int members are named like texts. The second collects numbers from direct calls, from brace
 * tables of those structs, and from fixed ranges tied to named lookup calls. Each number maps to
 * the files that ask for it.
 */
#include "TextNumberScanner.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace selvanta::test {

namespace {

// Splits at sep where no bracket is open. Literals are blanked before, so
// brackets and separators inside them are gone.
QStringList splitTopLevel(const QString& s, QChar sep)
{
    // Pieces are trimmed. A piece between two adjacent separators stays as an empty string, but an
    // empty last piece is dropped: "a;;b" gives "a", "" and "b", while "a; b;" gives "a" and "b".
    QStringList out;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{'))
            ++depth;
        else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}'))
            --depth;
        else if (c == sep && depth == 0) {
            out << s.mid(start, i - start).trimmed();
            start = i + 1;
        }
    }
    const QString last = s.mid(start).trimmed();
    if (!last.isEmpty())
        out << last;
    return out;
}

// Index of the brace closing the one at open, or -1.
qsizetype matchingBrace(const QString& s, qsizetype open)
{
    // The brace at open lifts depth to one. For "{a{b}}" with open 0, the inner pair takes depth
    // to two and back, and index 5 is returned.
    int depth = 0;
    for (qsizetype i = open; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('{'))
            ++depth;
        else if (s[i] == QLatin1Char('}') && --depth == 0)
            return i;
    }
    return -1;
}

QString inner(const QString& braced)
{
    return braced.mid(1, braced.size() - 2);
}

}  // namespace

QString TextNumberScanner::stripCommentsAndLiterals(const QString& text)
{
    QString out;
    out.reserve(text.size());
    QChar quote;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        if (!quote.isNull()) {
            // Literal contents are blanked: a text that looks like a call is no call.
            if (c == QLatin1Char('\\') && !next.isNull()) {
                out += QLatin1String("  ");
                ++i;
            } else if (c == quote) {
                out += c;
                quote = QChar();
            } else {
                out += c == QLatin1Char('\n') ? c : QLatin1Char(' ');
            }
        } else if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
            // The loop stops on the newline without copying it. The appended newline stands in for
            // it and the for loop's increment steps over it, so line breaks survive.
            while (i < text.size() && text[i] != QLatin1Char('\n'))
                ++i;
            out += QLatin1Char('\n');
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            // The index lands on the comment's closing slash, so the increment moves past it. The
            // whole comment becomes one space, and an unclosed comment swallows the rest of the
            // text.
            const qsizetype end = text.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? text.size() : end + 1;
            out += QLatin1Char(' ');
        } else {
            // A quote after a digit is a digit separator, not a character literal.
            if (c == QLatin1Char('"') || (c == QLatin1Char('\'') && !(i > 0 && text[i - 1].isLetterOrNumber())))
                quote = c;
            out += c;
        }
    }
    return out;
}

void TextNumberScanner::addSource(const QString& fileName, const QString& text)
{
    m_codes.append({fileName, stripCommentsAndLiterals(text)});
}

void TextNumberScanner::addFolder(const QString& folder)
{
    // Names are stored relative to folder by cutting its length plus one separator. Files that
    // fail to open are skipped.
    QDirIterator it(folder, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            addSource(path.mid(folder.size() + 1), QString::fromUtf8(f.readAll()));
    }
}

void TextNumberScanner::add(int n, const QString& file)
{
    // Each file is listed once per number, in the order it first asked.
    QStringList& files = m_numbers[n];
    if (!files.contains(file))
        files << file;
}

QMap<int, QStringList> TextNumberScanner::numbers()
{
    // Both maps are rebuilt on every call, so calling again after adding sources gives a full
    // result.
    m_numbers.clear();
    m_textMembers.clear();
    static const QRegularExpression structRe(QStringLiteral("\\bstruct\\s+(\\w+)\\s*(?::[^{;]*)?\\{"));
    static const QRegularExpression intType(QStringLiteral("^(?:const\\s+)?(?:int|int32_t|int16_t|qint32|long|short)\\b"));
    static const QRegularExpression textName(QStringLiteral("(?:text|caption|hint|label)\\w*$"),
                                             QRegularExpression::CaseInsensitiveOption);
    for (const auto& [file, code] : m_codes) {
        for (auto m = structRe.globalMatch(code); m.hasNext();) {
            const auto match = m.next();
            const qsizetype open = match.capturedEnd() - 1;
            const qsizetype close = matchingBrace(code, open);
            if (close < 0)
                continue;
            QList<int> positions;
            int position = 0;
            for (QString decl : splitTopLevel(code.mid(open + 1, close - open - 1), QLatin1Char(';'))) {
                decl.remove(QRegularExpression(QStringLiteral("^(?:public|private|protected)\\s*:")));
                decl = decl.trimmed();
                // Member functions, static members and using lines are skipped without being
                // counted. Position is therefore the index among the data members that an
                // aggregate initializer fills in order: "const char* name; int text; int text2;"
                // gives positions 1 and 2.
                if (decl.isEmpty() || decl.contains(QLatin1Char('(')) || decl.startsWith(QLatin1String("static"))
                    || decl.startsWith(QLatin1String("using")))
                    continue;
                // The name is the last word before any default initializer, so "int text2 = 0"
                // gives head "int text2" and name "text2".
                const QString head = decl.section(QLatin1Char('='), 0, 0).section(QLatin1Char('{'), 0, 0).trimmed();
                const QString name = head.section(QRegularExpression(QStringLiteral("[^\\w]")), -1);
                if (intType.match(head).hasMatch() && textName.match(name).hasMatch())
                    positions << position;
                ++position;
            }
            if (!positions.isEmpty())
                m_textMembers[match.captured(1)] = positions;
        }
    }
    // Tables are read only after every file's structs are known, so a table may use a struct
    // declared in another file.
    for (const auto& [file, code] : m_codes) {
        scanCalls(file, code);
        scanTables(file, code);
        scanFamilies(file, code);
    }
    return m_numbers;
}

void TextNumberScanner::scanCalls(const QString& file, const QString& code)
{
    // Only a plain decimal argument counts; a named constant or an expression is not read.
    static const QRegularExpression call(QStringLiteral("\\b(?:GetString|T)\\s*\\(\\s*(\\d+)\\s*\\)"));
    for (auto m = call.globalMatch(code); m.hasNext();)
        add(m.next().captured(1).toInt(), file);
}

void TextNumberScanner::scanTables(const QString& file, const QString& code)
{
    static const QRegularExpression plainInt(QStringLiteral("^\\d+$"));
    for (auto it = m_textMembers.cbegin(); it != m_textMembers.cend(); ++it) {
        // "Name ident[] = {", "std::vector<Name> ident = {", "std::array<Name, 3> ident{{"
        const QRegularExpression use(QStringLiteral("(?<!struct )(?<!class )\\b%1\\b([\\w\\s,>\\[\\]:=]*)\\{").arg(it.key()));
        for (auto m = use.globalMatch(code); m.hasNext();) {
            // For "Row rows[] = {" the group holds " rows[] = "; for "Row{" it is empty.
            const auto match = m.next();
            if (!match.captured(1).contains(QRegularExpression(QStringLiteral("\\w"))))
                continue;  // a cast or a constructor call, not a table
            const qsizetype open = match.capturedEnd() - 1;
            const qsizetype close = matchingBrace(code, open);
            if (close < 0)
                continue;
            // A one-row table such as {{"x", 1}} is not unwrapped, because its inner text starts
            // with the blanked string's quote, not a brace.
            QStringList rows = splitTopLevel(code.mid(open + 1, close - open - 1), QLatin1Char(','));
            if (rows.size() == 1 && rows[0].startsWith(QLatin1Char('{'))
                && inner(rows[0]).trimmed().startsWith(QLatin1Char('{')))  // std::array's double braces
                rows = splitTopLevel(inner(rows[0]), QLatin1Char(','));
            for (const QString& row : rows) {
                if (!row.startsWith(QLatin1Char('{')) || !row.endsWith(QLatin1Char('}')))
                    continue;
                const QStringList fields = splitTopLevel(inner(row), QLatin1Char(','));
                // Only bare digits at a text member's position count. Since literals were blanked,
                // a quoted number never matches.
                for (int pos : it.value())
                    if (pos < fields.size() && plainInt.match(fields[pos]).hasMatch() && fields[pos] != QLatin1String("0"))
                        add(fields[pos].toInt(), file);
            }
        }
    }
}

void TextNumberScanner::scanFamilies(const QString& file, const QString& code)
{
    struct Family {
        const char* call;
        QList<int> numbers;
    };
    auto range = [](int from, int to) {
        QList<int> out;
        for (int n = from; n <= to; ++n)
            out << n;
        return out;
    };
    const Family families[] = {
        {"GetSignName(", range(1, 12)},
        {"GetSign(", range(1, 12) + range(61, 72)},
        {"GetAspectName(", range(141, 160)},
        {"GetChineseAnimal(", range(470, 481)},
        {"GetChineseSignType(", range(482, 486)},
        {"GetNavHints(", {235, 236, 237, 238, 218, 230, 133, 41, 223, 239}},
    };
    // The mere presence of the call in a file credits every number of its family to that file,
    // whatever argument it passes.
    for (const Family& f : families)
        if (code.contains(QLatin1String(f.call)))
            for (int n : f.numbers)
                add(n, file);
}

}  // namespace selvanta::test
