#pragma once
// Passes every run on to the library's own display (so its flags, --benchmark_color among them,
// hold) and keeps the runs by name, so the targets can be checked once all have run.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/Target.h"

namespace BenchSupport {

class TargetReporter : public benchmark::BenchmarkReporter {
public:
    TargetReporter(benchmark::BenchmarkReporter& display, std::vector<Target> targets);

    bool ReportContext(const Context& context) override { return display_.ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override { display_.Finalize(); }

    // One line per target; false when one was missed.
    bool PrintTargets() const;

private:
    benchmark::BenchmarkReporter& display_;
    std::vector<Target> targets_;
    Target::Runs runs_;
};

}  // namespace BenchSupport
