#include "bench/support/Target.h"

#include <cstdio>
#include <utility>

namespace BenchSupport {

namespace {

// CPU time per iteration in seconds, whatever unit the benchmark reports in.
double Seconds(const benchmark::BenchmarkReporter::Run& run) {
    return run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", value);
    return text;
}

}  // namespace

Target::Target(Figure figure, std::string benchmark, std::string other, double limit, bool atMost)
    : figure_(figure),
      benchmark_(std::move(benchmark)),
      other_(std::move(other)),
      limit_(limit),
      atMost_(atMost) {}

Target Target::TimeUnder(std::string benchmark, double limit) {
    return Target(Figure::RealTime, std::move(benchmark), "", limit, true);
}

Target Target::CpuTimeUnder(std::string benchmark, double limit) {
    return Target(Figure::CpuTime, std::move(benchmark), "", limit, true);
}

Target Target::CounterOver(std::string benchmark, std::string counter, double limit, std::string unit,
                           double scale) {
    Target target(Figure::Counter, std::move(benchmark), std::move(counter), limit, false);
    target.unit_ = std::move(unit);
    target.scale_ = scale;
    return target;
}

Target Target::CounterAtMost(std::string benchmark, std::string counter, double limit) {
    return Target(Figure::Counter, std::move(benchmark), std::move(counter), limit, true);
}

Target Target::SpeedUpOver(std::string benchmark, std::string slower, double times) {
    Target target(Figure::SpeedUp, std::move(benchmark), std::move(slower), times, false);
    target.unit_ = "x";
    return target;
}

std::optional<double> Target::Measure(const Runs& runs) const {
    auto run = runs.find(benchmark_);
    if (run == runs.end() || run->second.error_occurred)
        return std::nullopt;
    switch (figure_) {
        case Figure::RealTime:
            return run->second.GetAdjustedRealTime();
        case Figure::CpuTime:
            return run->second.GetAdjustedCPUTime();
        case Figure::Counter: {
            auto counter = run->second.counters.find(other_);
            if (counter == run->second.counters.end())
                return std::nullopt;
            return counter->second.value / scale_;
        }
        case Figure::SpeedUp: {
            auto slower = runs.find(other_);
            if (slower == runs.end() || slower->second.error_occurred)
                return std::nullopt;
            return Seconds(slower->second) / Seconds(run->second);
        }
    }
    return std::nullopt;
}

std::string Target::Unit(const Runs& runs) const {
    if (figure_ != Figure::RealTime && figure_ != Figure::CpuTime)
        return unit_;
    auto run = runs.find(benchmark_);
    return run == runs.end() ? "" : benchmark::GetTimeUnitString(run->second.time_unit);
}

std::string Target::Line(const Runs& runs) const {
    std::string subject = benchmark_;
    std::string asked;
    switch (figure_) {
        case Figure::RealTime:
            asked = "time under ";
            break;
        case Figure::CpuTime:
            asked = "CPU time under ";
            break;
        case Figure::Counter:
            subject += " " + other_;
            asked = atMost_ ? "at most " : "over ";
            break;
        case Figure::SpeedUp:
            subject = other_ + " / " + benchmark_;
            asked = "speed-up at least ";
            break;
    }
    std::string unit = Unit(runs);
    std::string separator = unit.empty() || unit == "x" ? "" : " ";
    asked += Number(limit_) + separator + unit;
    std::optional<double> figure = Measure(runs);
    std::string measured = figure ? Number(*figure) + separator + unit : "not run";
    std::string verdict = figure ? (Met(*figure) ? "PASS" : "FAIL") : "";
    char line[512];
    std::snprintf(line, sizeof line, "%-58s %-26s %14s  %s", subject.c_str(), asked.c_str(), measured.c_str(),
                  verdict.c_str());
    return line;
}

}  // namespace BenchSupport
