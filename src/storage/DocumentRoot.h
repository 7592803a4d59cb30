#pragma once

#include <QString>

namespace selvanta {

// The program's document root: the user's Documents folder + "/Selvanta9/".
// Always ends with "/", so file names are appended to it directly.
QString documentRoot();

// Tests (and only tests) point the root at a temporary folder; an empty
// string returns to the Documents folder.
void setDocumentRootOverride(const QString& folder);

}  // namespace selvanta
