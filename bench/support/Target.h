#pragma once
// A figure a benchmark must reach: its time per iteration, one of its counters, or how many times
// faster it runs than another benchmark. Checked and printed after the runs (see TargetReporter).

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace BenchSupport {

class Target {
public:
    using Runs = std::map<std::string, benchmark::BenchmarkReporter::Run>;

    // Real (or CPU) time per iteration under `limit`, in the benchmark's own time unit.
    static Target TimeUnder(std::string benchmark, double limit);
    static Target CpuTimeUnder(std::string benchmark, double limit);
    // The counter over `limit` (or at most `limit`), shown as counter / scale in `unit`.
    static Target CounterOver(std::string benchmark, std::string counter, double limit, std::string unit = "",
                              double scale = 1);
    static Target CounterAtMost(std::string benchmark, std::string counter, double limit);
    // `slower`'s CPU time over `benchmark`'s at least `times` (CPU time: a busy machine
    // stretches the real times of the two runs unevenly).
    static Target SpeedUpOver(std::string benchmark, std::string slower, double times);

    // The figure from the runs by name; none when a run it needs is missing or failed.
    std::optional<double> Measure(const Runs& runs) const;
    bool Met(double figure) const { return atMost_ ? figure <= limit_ : figure >= limit_; }
    // One line: what is asked, the figure measured, PASS or FAIL ("not run" without a figure).
    std::string Line(const Runs& runs) const;

private:
    enum class Figure { RealTime, CpuTime, Counter, SpeedUp };

    Target(Figure figure, std::string benchmark, std::string other, double limit, bool atMost);
    std::string Unit(const Runs& runs) const;

    Figure figure_;
    std::string benchmark_;
    // The counter's name, or the slower benchmark of a speed-up.
    std::string other_;
    double limit_;
    bool atMost_;
    std::string unit_;
    double scale_ = 1;
};

// Each benchmark program lists its targets; the shared main checks them after the run.
std::vector<Target> Targets();

}  // namespace BenchSupport
