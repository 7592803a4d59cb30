#pragma once

#include <QString>

#include <cstdint>

namespace selvanta {

// A font as the text editors compare it: face name, size in points and a
// stored colour (0x00BBGGRR, red in the lowest byte).
struct TagFont {
    QString name;
    int32_t size = 0;
    uint32_t color = 0;
};

// A piece of text with the colour of its tag kept as "$RRGGBB".
class tHtmlTag {
public:
    virtual ~tHtmlTag() = default;

    // S must not be empty; "$" is put in front unless S has it.
    virtual void SetColor(const QString& S);
    virtual QString GetColor();
    virtual void SetText(const QString& S) { FTEXT = S; }
    virtual QString GetText() { return FTEXT; }

protected:
    QString FCOLOR;
    QString FTEXT;
};

// Wraps a text in a font tag carrying only what differs from the reference
// font (the font of the text windows). The tag is written so that the viewer
// reads it: the face quoted (names have blanks) and the colour as "#RRGGBB".
class tHtmlTagFont : public tHtmlTag {
public:
    explicit tHtmlTagFont(const TagFont& reference) : reference_(reference) {}

    void SetFont(const TagFont& F) { FFONT = F; }
    const TagFont& FONT() const { return FFONT; }

    void SetColor(const QString& S) override;
    QString GetColor() override;
    // The tagged text; it also becomes the text, so a second call wraps twice.
    QString GetText() override;

    // The size number of a font tag (1..7) for a size in points.
    static int32_t SizeNumber(int32_t points);

private:
    TagFont FFONT;
    TagFont reference_;
};

// Older texts carry font colours as color=$RRGGBB, which the viewer ignores:
// turns them into color="#RRGGBB"; everything else stays.
QString ModernFontColors(const QString& html);

}  // namespace selvanta
