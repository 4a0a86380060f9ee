#include "bench/support/TargetReporter.h"

#include <cstdio>
#include <utility>

namespace BenchSupport {

TargetReporter::TargetReporter(benchmark::BenchmarkReporter& display, std::vector<Target> targets)
    : display_(display), targets_(std::move(targets)) {}

void TargetReporter::ReportRuns(const std::vector<Run>& runs) {
    display_.ReportRuns(runs);
    for (const Run& run : runs)
        runs_.insert_or_assign(run.benchmark_name(), run);
}

bool TargetReporter::PrintTargets() const {
    bool met = true;
    std::printf("\nTargets\n");
    for (const Target& target : targets_) {
        std::printf("  %s\n", target.Line(runs_).c_str());
        std::optional<double> figure = target.Measure(runs_);
        met = met && (!figure || target.Met(*figure));
    }
    return met;
}

}  // namespace BenchSupport
