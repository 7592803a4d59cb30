/*
 * Saves a text window's HTML body to a file.
 */
#include "dialogs/Content.h"

#include "platform/WholeFile.h"

namespace selvanta {

void tContent::SaveToFile(const QString& FileName) const
{
    writeWholeFile(FileName, TEXT.toUtf8());
}

}  // namespace selvanta
