#pragma once

#include <QByteArray>
#include <QString>

namespace selvanta {

// The text of a file another program may have written. A byte-order mark
// decides UTF-8 or UTF-16; without one each line is read as UTF-8 when it is
// mostly valid UTF-8 (its bad bytes become replacement characters) and as
// Windows-1252 (Latin-1 with the printer's quotes) when its only non-ASCII
// bytes are bad, so one bad byte spoils one character, never the whole file.
QString decodeTextFile(const QByteArray& bytes);

}  // namespace selvanta
