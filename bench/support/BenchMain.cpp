// The main of every benchmark program: the library's run, then the program's targets, each with
// the figure measured and PASS or FAIL.

#include <benchmark/benchmark.h>

#include "bench/support/TargetReporter.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchSupport::TargetReporter reporter(*benchmark::CreateDefaultDisplayReporter(),
                                          BenchSupport::Targets());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bool met = reporter.PrintTargets();
    benchmark::Shutdown();
    return met ? 0 : 1;
}
