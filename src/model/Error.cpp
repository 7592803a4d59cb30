/*
 * Builds the error from Qt text converted to a standard string.
 */
#include "Error.h"

#include <QString>

namespace selvanta {

SelvantaError::SelvantaError(const QString& message) : std::runtime_error(message.toStdString()) {}

}  // namespace selvanta
