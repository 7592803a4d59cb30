#pragma once

#include "platform/DataErrors.h"

namespace selvanta::fb {

// While it lives, an edit, post or move that a data-aware control could not
// carry out is shown in a message box instead of the warning log. The box
// comes once the control's own event is over, so the grid or edit that
// failed is not re-entered while it is still handling the key.
class DataErrorMessages {
public:
    DataErrorMessages();
    ~DataErrorMessages();
    DataErrorMessages(const DataErrorMessages&) = delete;
    DataErrorMessages& operator=(const DataErrorMessages&) = delete;

private:
    DataErrorHandler previous_;
};

}  // namespace selvanta::fb
