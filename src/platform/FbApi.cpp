#include "FbApi.h"

#include "model/Error.h"

namespace selvanta::fb {

Firebird::IMaster* master()
{
    static Firebird::IMaster* m = Firebird::fb_get_master_interface();
    return m;
}

Firebird::IUtil* util()
{
    static Firebird::IUtil* u = master()->getUtilInterface();
    return u;
}

QString statusText(const Firebird::IStatus* status)
{
    char buf[2048];
    util()->formatStatus(buf, sizeof buf, const_cast<Firebird::IStatus*>(status));
    return QString::fromUtf8(buf).trimmed();
}

void raiseFromFirebird(const Firebird::FbException& e)
{
    throw DatabaseError(statusText(e.getStatus()));
}

}  // namespace selvanta::fb
