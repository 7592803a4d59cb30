#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace selvanta::test {

// Watches code that must never wait on the named pipe at path: after ten
// seconds it opens the pipe for writing, which lets a waiting reader go, so
// such a fault fails its test instead of hanging it.
class PipeWatchdog {
public:
    explicit PipeWatchdog(const QString& path)
        : path_(QFile::encodeName(path)), thread_([this] {
              for (int i = 0; i < 200 && !done_; ++i)
                  std::this_thread::sleep_for(std::chrono::milliseconds(50));
              if (done_)
                  return;
              released_ = true;
              if (const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK); fd >= 0)
                  ::close(fd);
          })
    {
    }
    ~PipeWatchdog() { stop(); }
    PipeWatchdog(const PipeWatchdog&) = delete;
    PipeWatchdog& operator=(const PipeWatchdog&) = delete;

    // Ends the watch; true when a reader had to be let go.
    bool stop()
    {
        done_ = true;
        if (thread_.joinable())
            thread_.join();
        return released_;
    }

private:
    const QByteArray path_;
    std::atomic<bool> done_ = false;
    std::atomic<bool> released_ = false;
    std::thread thread_;
};

}  // namespace selvanta::test
