#pragma once

#include <QObject>

class QSocketNotifier;

namespace selvanta {

// Takes SIGTERM, SIGINT and SIGHUP from their default (or the database
// client's) handling and reports them in the event loop, so the program can
// end the normal way. One instance at a time; the previous handlers come back
// when it goes.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    void received(int signal);

private:
    void readSignal();

    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace selvanta
