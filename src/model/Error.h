#pragma once

#include <stdexcept>
#include <string>

class QString;

namespace selvanta {

// The one error type of the program: it carries the text the user sees.
// The command guard shows it in a message box and the program goes on.
class SelvantaError : public std::runtime_error {
public:
    explicit SelvantaError(const std::string& message) : std::runtime_error(message) {}
    explicit SelvantaError(const char* message) : std::runtime_error(message) {}
    explicit SelvantaError(const QString& message);
};

// A value left the range its type or field allows (the old platform's range check).
class RangeError : public SelvantaError {
public:
    using SelvantaError::SelvantaError;
};

// Text that does not convert to the number or date asked for.
class ConvertError : public SelvantaError {
public:
    using SelvantaError::SelvantaError;
};

// An error reported by the database engine, with its message.
class DatabaseError : public SelvantaError {
public:
    using SelvantaError::SelvantaError;
};

}  // namespace selvanta
