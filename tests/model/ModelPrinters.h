#pragma once

#include "model/TDT.h"

#include <QString>

#include <ostream>

// Readable failure text for the model's values.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace selvanta {
inline void PrintTo(const TDT& d, std::ostream* os)
{
    *os << d.YEAR << '-' << d.MONTH << '-' << d.DAY << ' ' << d.HOUR << ':' << d.MIN;
}
}  // namespace selvanta
