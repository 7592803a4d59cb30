#pragma once

#include <QString>

namespace selvanta {

// Conversions between stored HTML and plain text (edit boxes, clipboard).

// Every "<br>" in any letter case becomes CR LF.
QString BrToLf(const QString& s);

// CR LF becomes "<br>", then every remaining CR; a lone LF stays.
QString LfToBr(const QString& s);

// The plain-text form of one tag, given its inside without the angle brackets.
QString TagToText(const QString& s);

// Plain text of an HTML fragment: "&nbsp;" becomes a blank, br, p and row
// ends become line ends, cell ends tabs, every other tag is dropped.
QString HtmlToText(const QString& s);

// User text (names, places, comments) made safe for a page: "&", "<" and
// ">" become their character references; nothing else changes.
QString HtmlEscape(const QString& s);

}  // namespace selvanta
