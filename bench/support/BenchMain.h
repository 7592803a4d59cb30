#pragma once

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include <benchmark/benchmark.h>

namespace selvanta::bench {

// The offscreen platform has no window system to hand a window's size
// limits to and says so for every window shown; any other message stays.
inline void dropOffscreenSizeHints()
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        return;
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message != QLatin1String("This plugin does not support propagateSizeHints()"))
            previous(type, context, message);
    });
}

// Runs the registered benchmarks inside an application of type App, offscreen
// unless the environment chooses a platform.
template <class App>
int runBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    dropOffscreenSizeHints();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace selvanta::bench
