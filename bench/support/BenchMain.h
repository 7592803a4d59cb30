#pragma once

#include <QtGlobal>

#include <benchmark/benchmark.h>

namespace selvanta::bench {

// Runs the registered benchmarks inside an application of type App, offscreen
// unless the environment chooses a platform.
template <class App>
int runBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace selvanta::bench
