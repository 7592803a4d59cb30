/*
 * Keeps one process-wide data error handler in a function-local static and sends each reported
 * error to it, or to the warning log when it is empty.
 */
#include "DataErrors.h"

#include <QtDebug>

namespace selvanta::fb {

namespace {

DataErrorHandler& handler()
{
    static DataErrorHandler h;
    return h;
}

}  // namespace

DataErrorHandler setDataErrorHandler(DataErrorHandler h)
{
    return std::exchange(handler(), std::move(h));
}

void reportDataError(const std::exception& e)
{
    const QString text = QString::fromUtf8(e.what());
    if (handler())
        handler()(text);
    else
        qWarning().noquote() << text;
}

}  // namespace selvanta::fb
