/*
 * Installs a handler that shows data errors in a warning box posted to the event loop, and puts
 * back the handler it replaced when destroyed.
 */
#include "platform/DataErrorMessages.h"

#include "platform/MessageService.h"

#include <QCoreApplication>
#include <QTimer>

namespace selvanta::fb {

DataErrorMessages::DataErrorMessages()
    : previous_(setDataErrorHandler([](const QString& message) {
          QTimer::singleShot(0, QCoreApplication::instance(), [message] {
              showMessage(nullptr, QStringLiteral("Error"), message, MsgIcon::Warning);
          });
      }))
{
}

DataErrorMessages::~DataErrorMessages()
{
    setDataErrorHandler(std::move(previous_));
}

}  // namespace selvanta::fb
