// What the benchmark programs share: a console reporter that keeps every run's time and
// allocation counter for the program's ratio lines, the ratio line itself, and the body of
// their main().
#pragma once

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

/// Name of the heap-allocations-per-iteration counter that AllocationMeter records.
inline constexpr const char* kAllocsPerOp = "allocs_per_op";

/// Which time of a run the ratios compare.
enum class TimeBase {
    Real,  ///< wall time per iteration
    Cpu,   ///< CPU time per iteration: steadier than wall time on a shared machine
};

/// Prints every run as the console reporter does and keeps, per benchmark name, the time per
/// iteration and the allocation counter, so a program's summary compares runs of the same
/// invocation. With --benchmark_repetitions the median of the repetitions is kept, else the one run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Result {
        double time = 0;    ///< time per iteration, in the benchmark's own time unit
        double allocs = 0;  ///< the allocation counter; 0 when the run has none
    };

    explicit RatioReporter(TimeBase base = TimeBase::Real, std::string allocsCounter = kAllocsPerOp)
        : base_(base), allocsCounter_(std::move(allocsCounter)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                continue;
            }
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                results_[name] = Keep(run);
                medians_.insert(name);
            } else if (run.run_type == Run::RT_Iteration && !medians_.contains(name)) {
                results_[name] = Keep(run);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    /// The kept result of a benchmark (name with its arguments, e.g. "BM_Pass/100"), or null.
    [[nodiscard]] const Result* Find(const std::string& name) const {
        auto it = results_.find(name);
        return it == results_.end() ? nullptr : &it->second;
    }
    /// Time of `ours` divided by the time of `baseline`; nothing when either is missing or the
    /// baseline took no time.
    [[nodiscard]] std::optional<double> Ratio(const std::string& ours, const std::string& baseline) const {
        const Result* a = Find(ours);
        const Result* b = Find(baseline);
        if (!a || !b || b->time <= 0) {
            return std::nullopt;
        }
        return a->time / b->time;
    }

private:
    [[nodiscard]] Result Keep(const Run& run) const {
        Result r;
        r.time = base_ == TimeBase::Cpu ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime();
        if (auto it = run.counters.find(allocsCounter_); it != run.counters.end()) {
            r.allocs = it->second.value;
        }
        return r;
    }

    TimeBase base_;                          // the time the ratios compare
    std::string allocsCounter_;              // counter read into Result::allocs
    std::map<std::string, Result> results_;  // benchmark name -> kept result
    std::set<std::string> medians_;          // names whose result is a median of repetitions
};

/// Prints the line "ratio OURS / BASELINE = x": the time of `ours` divided by the time of
/// `baseline`, both from this same run (below 1: ours is faster). Nothing when there is no ratio.
inline void PrintRatio(const RatioReporter& reporter, const std::string& ours, const std::string& baseline) {
    if (auto ratio = reporter.Ratio(ours, baseline)) {
        std::printf("ratio %-28s / %-28s = %.3f\n", ours.c_str(), baseline.c_str(), *ratio);
    }
}

/// The body of a benchmark program's main(): reads the flags (an unknown one ends the program
/// with status 1), runs `beforeRuns`, runs the selected benchmarks through `reporter`, then
/// prints the program's `summary`.
inline int RunBenchmarks(int argc, char** argv, RatioReporter& reporter, const std::function<void()>& summary,
                         const std::function<void()>& beforeRuns = {}) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    if (beforeRuns) {
        beforeRuns();
    }
    benchmark::RunSpecifiedBenchmarks(&reporter);
    summary();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
