#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace selvanta {

// A small INI reader and writer that keeps the file as it is: sections and
// keys stay in their order, unknown keys and comment lines survive, and
// values are written exactly as given ("key=value", no quoting, no escaping).
// Section and key names match without regard to ASCII case.
class IniFile {
public:
    // Reads the file when it exists; a missing file is an empty one.
    // An existing file that cannot be read raises SelvantaError.
    explicit IniFile(QString fileName);

    const QString& fileName() const { return m_fileName; }

    // The value with surrounding blanks removed, or nothing when the key is missing.
    std::optional<QString> value(const QString& section, const QString& key) const;
    bool hasSection(const QString& section) const;

    QString readString(const QString& section, const QString& key, const QString& def) const;
    // Decimal whole number; missing, empty or not a whole 32-bit number gives def.
    int32_t readInteger(const QString& section, const QString& key, int32_t def) const;
    // True exactly when the first character is '1'; missing or empty gives def.
    bool readBool(const QString& section, const QString& key, bool def) const;
    // Decimal number with a point (an exponent is allowed); nothing when
    // missing or not a finite number.
    std::optional<double> readReal(const QString& section, const QString& key) const;

    // Line breaks in a value become blanks: a value is one line.
    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int32_t value);
    void writeBool(const QString& section, const QString& key, bool value);
    // Two decimals, point as separator, halves to even on the binary value.
    void writeReal(const QString& section, const QString& key, double value);

    // The whole file as save() writes it.
    QString text() const;
    // Writes the file (UTF-8) in one go; raises SelvantaError on failure.
    void save() const;

    static QString formatReal(double value);
    static std::optional<double> parseReal(const QString& text);
    static std::optional<int32_t> parseInteger(const QString& text);

private:
    struct Line {
        QString key;  // empty for blank and comment lines
        QString value;
        QString raw;  // the line as read, for lines that are not key=value
    };
    struct Section {
        QString name;
        std::vector<Line> lines;
    };

    void parse(const QString& text);
    const Section* findSection(const QString& name) const;
    Section& sectionFor(const QString& name);
    static Line* findLine(Section& s, const QString& key);
    static bool isBlank(const Line& line);

    QString m_fileName;
    std::vector<Line> m_preamble;  // lines before the first section
    std::vector<Section> m_sections;
};

}  // namespace selvanta
