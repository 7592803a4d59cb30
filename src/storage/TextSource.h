#pragma once

#include <QString>

namespace selvanta {

// The user-interface texts by number, as the data module needs them for labels.
class tTextSource {
public:
    virtual ~tTextSource() = default;
    virtual QString GetString(int n) const = 0;
};

}  // namespace selvanta
