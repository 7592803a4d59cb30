/*
 * Parses a text file into a preamble and an ordered list of sections. Each section holds lines
 * that are either a key/value pair or a raw line kept verbatim, and text() rebuilds the file from
 * these lists. Lookups compare names without regard to case and take the first match, so a
 * repeated section or key is kept in the text but never read or written. Writers change the
 * matched line in place or insert a new one, adding the section at the end when needed.
 */
#include "IniFile.h"

#include "model/Error.h"
#include "model/TextDecoding.h"
#include "platform/WholeFile.h"

#include <QFileInfo>

#include <charconv>
#include <cmath>

namespace selvanta {

namespace {

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isKeyLine(const QString& trimmed)
{
    // The '=' must follow at least one character, so '=x' stays a raw line. ' a = b ' is stored as
    // key 'a' with value 'b' and is written back as 'a=b'.
    return !trimmed.isEmpty() && !trimmed.startsWith(u';') && !trimmed.startsWith(u'#')
        && trimmed.indexOf(u'=') > 0;
}

}  // namespace

IniFile::IniFile(QString fileName) : m_fileName(std::move(fileName))
{
    // A missing file leaves everything empty, so reads return their defaults and save() creates
    // the file.
    if (!QFileInfo::exists(m_fileName))
        return;
    parse(decodeTextFile(readWholeFile(m_fileName)));
}

void IniFile::parse(const QString& text)
{
    QString body = text;
    // A leading byte-order mark would otherwise stick to the first line and spoil a '[section]'
    // header there.
    if (body.startsWith(QChar(0xFEFF)))
        body.remove(0, 1);
    const QStringList lines = body.split(u'\n');
    // A final newline leaves an empty piece after the split: 'a\nb\n' gives three pieces but two
    // lines, so a save adds no blank line.
    const qsizetype count = body.endsWith(u'\n') ? lines.size() - 1 : lines.size();
    std::vector<Line>* target = &m_preamble;
    for (qsizetype i = 0; i < count; ++i) {
        QString raw = lines[i];
        // CRLF lines are read without the '\r'; text() writes them back with '\n' only.
        if (raw.endsWith(u'\r'))
            raw.chop(1);
        const QString trimmed = raw.trimmed();
        if (trimmed.startsWith(u'[') && trimmed.endsWith(u']')) {
            // '[ Main ]' opens section 'Main', and every later line belongs to it until the next
            // header.
            m_sections.push_back({trimmed.mid(1, trimmed.size() - 2).trimmed(), {}});
            target = &m_sections.back().lines;
        } else if (isKeyLine(trimmed)) {
            const qsizetype eq = trimmed.indexOf(u'=');
            target->push_back({trimmed.left(eq).trimmed(), trimmed.mid(eq + 1).trimmed(), {}});
        } else {
            target->push_back({{}, {}, raw});
        }
    }
}

const IniFile::Section* IniFile::findSection(const QString& name) const
{
    for (const auto& s : m_sections)
        if (sameName(s.name, name))
            return &s;
    return nullptr;
}

IniFile::Section& IniFile::sectionFor(const QString& name)
{
    for (auto& s : m_sections)
        if (sameName(s.name, name))
            return s;
    // Keep one blank line between sections, as the file is usually laid out.
    std::vector<Line>& last = m_sections.empty() ? m_preamble : m_sections.back().lines;
    const bool hasContent = !m_sections.empty() || !last.empty();
    // The separator is added only to a file with content whose last line is not blank. After 'x=1'
    // in [A], a new section B gets one empty line before it, while an empty file starts directly
    // with '[B]'.
    if (hasContent && (last.empty() || !isBlank(last.back())))
        last.push_back({{}, {}, QString()});
    m_sections.push_back({name, {}});
    return m_sections.back();
}

bool IniFile::isBlank(const Line& line)
{
    return line.key.isEmpty() && line.raw.trimmed().isEmpty();
}

IniFile::Line* IniFile::findLine(Section& s, const QString& key)
{
    for (auto& l : s.lines)
        if (!l.key.isEmpty() && sameName(l.key, key))
            return &l;
    return nullptr;
}

bool IniFile::hasSection(const QString& section) const
{
    return findSection(section) != nullptr;
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const
{
    const Section* s = findSection(section);
    if (!s)
        return std::nullopt;
    for (const auto& l : s->lines)
        if (!l.key.isEmpty() && sameName(l.key, key))
            return l.value;
    return std::nullopt;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const
{
    return value(section, key).value_or(def);
}

int32_t IniFile::readInteger(const QString& section, const QString& key, int32_t def) const
{
    const auto v = value(section, key);
    if (!v)
        return def;
    return parseInteger(*v).value_or(def);
}

bool IniFile::readBool(const QString& section, const QString& key, bool def) const
{
    const auto v = value(section, key);
    if (!v || v->isEmpty())
        return def;
    return v->at(0) == u'1';
}

std::optional<double> IniFile::readReal(const QString& section, const QString& key) const
{
    const auto v = value(section, key);
    if (!v)
        return std::nullopt;
    return parseReal(*v);
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    QString oneLine = value;
    // 'a\r\nb' is stored as 'a  b', with two spaces, so a value can never start a new line in
    // text().
    oneLine.replace(u'\r', u' ').replace(u'\n', u' ');
    Section& s = sectionFor(section);
    if (Line* l = findLine(s, key)) {
        l->value = oneLine;
        return;
    }
    // New keys go after the section's last key, before its trailing blank lines.
    auto pos = s.lines.end();
    // Only blank lines are stepped over. With 'x=1', '', '' the new key lands at index 1, and a
    // trailing comment line is not blank, so a new key goes after it.
    while (pos != s.lines.begin() && isBlank(*std::prev(pos)))
        --pos;
    s.lines.insert(pos, {key, oneLine, {}});
}

void IniFile::writeInteger(const QString& section, const QString& key, int32_t value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::writeReal(const QString& section, const QString& key, double value)
{
    writeString(section, key, formatReal(value));
}

QString IniFile::text() const
{
    QString out;
    auto put = [&out](const std::vector<Line>& lines) {
        for (const auto& l : lines)
            out += (l.key.isEmpty() ? l.raw : l.key + u'=' + l.value) + u'\n';
    };
    put(m_preamble);
    for (const auto& s : m_sections) {
        out += QStringLiteral("[") + s.name + QStringLiteral("]\n");
        put(s.lines);
    }
    return out;
}

void IniFile::save() const
{
    writeWholeFile(m_fileName, text().toUtf8());
}

QString IniFile::formatReal(double value)
{
    // to_chars is locale-free and rounds the exact binary value, ties to even.
    char buf[64];
    // Two fixed decimals: 2.5 gives '2.50', and 2.675, stored slightly below, gives '2.67'.
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 2);
    // Any conversion error, such as a fixed form longer than the 64-character buffer, gives
    // '0.00'.
    if (res.ec != std::errc())
        return QStringLiteral("0.00");
    return QString::fromLatin1(buf, res.ptr - buf);
}

std::optional<double> IniFile::parseReal(const QString& text)
{
    const QByteArray s = text.trimmed().toLatin1();
    if (s.isEmpty())
        return std::nullopt;
    double v = 0;
    const char* end = s.constData() + s.size();
    // The whole trimmed text must be consumed, so '1.5x' and '1,5' give nothing. '1e3' is
    // accepted, a leading '+' is not, and 'inf' or 'nan' parse but fail the finiteness check.
    const auto res = std::from_chars(s.constData(), end, v, std::chars_format::general);
    if (res.ec != std::errc() || res.ptr != end || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<int32_t> IniFile::parseInteger(const QString& text)
{
    const QByteArray s = text.trimmed().toLatin1();
    int32_t v = 0;
    const char* end = s.constData() + s.size();
    // Only an optional '-' and digits are taken: '+5' and '12abc' give nothing, and '3000000000'
    // fails with result_out_of_range.
    const auto res = std::from_chars(s.constData(), end, v);
    if (s.isEmpty() || res.ec != std::errc() || res.ptr != end)
        return std::nullopt;
    return v;
}

}  // namespace selvanta
