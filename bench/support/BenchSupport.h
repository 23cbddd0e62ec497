// What the benchmark programs share: a console reporter that keeps every repetition's time and
// allocation counter for the program's ratio lines and goals, the checks that a benchmark did its
// work, and the body of their main(), which exits non-zero when a goal is missed or a check fails.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

/// Name of the heap-allocations-per-iteration counter that AllocationMeter records.
inline constexpr const char* kAllocsPerOp = "allocs_per_op";

/// Allocations per iteration an allocation goal allows above its number (see AllocGoal).
inline constexpr double kAllocSlack = 0.01;

/// Repetitions each benchmark runs when the command line names no other number: a ratio compares
/// the least time of each side, which a busy moment of a shared machine only makes larger.
inline constexpr int kRepetitions = 3;

/// Prefixes of the counters in which a paired benchmark reports each side's time per iteration,
/// CPU and wall, in seconds (see PairedSides).
inline constexpr const char* kPairedCpu = "cpu s ";
inline constexpr const char* kPairedReal = "real s ";

/// Which time of a run the ratios compare.
enum class TimeBase {
    Real,  ///< wall time per iteration
    Cpu,   ///< CPU time per iteration: steadier than wall time on a shared machine (paired sides, each
           ///< its fastest piece, always compare wall time: see AddPairedSides)
};

/// What went wrong in this program: a benchmark that did not do its work, or a result that differs
/// from its baseline's. Each failure is printed at the end and makes the program exit with status 1.
inline std::vector<std::string>& Failures() {
    static std::vector<std::string> failures;
    return failures;
}

/// The goals this run missed. A miss is printed at the end like a failure but makes the program exit
/// with status 2 (when nothing failed), so `make bench` can tell a slow run on a busy machine from
/// a wrong one: it names the missed goals and fails only on a wrong result.
inline std::vector<std::string>& MissedGoals() {
    static std::vector<std::string> missed;
    return missed;
}

/// Exit status of a program whose runs failed nothing but missed a goal.
inline constexpr int kGoalMissedStatus = 2;

namespace detail {
inline void KeepOnce(std::vector<std::string>& list, const std::string& what) {
    if (std::find(list.begin(), list.end(), what) == list.end()) {
        list.push_back(what);
    }
}
}  // namespace detail

/// Records a failure (see Failures); the same failure (of several repetitions) is kept once.
inline void Fail(const std::string& what) { detail::KeepOnce(Failures(), what); }

/// Records a missed goal (see MissedGoals); the same miss is kept once.
inline void MissGoal(const std::string& what) { detail::KeepOnce(MissedGoals(), what); }

/// What benchmarks computed, by name, for comparisons with their baselines after the runs.
inline std::map<std::string, double>& Kept() {
    static std::map<std::string, double> kept;
    return kept;
}

/// Keeps what benchmark `name` computed (its last iteration's result), for a SameResult check.
inline void Keep(const std::string& name, double value) { Kept()[name] = value; }

/// Checks that a benchmark did its work as it should: when `ok` is false the benchmark stops with
/// `what` as its error, which the reporter records as a failure of that benchmark. Returns `ok`.
inline bool Check(benchmark::State& state, bool ok, const std::string& what) {
    if (!ok) {
        state.SkipWithError(what.c_str());
    }
    return ok;
}

/// Prints every run as the console reporter does and keeps, per benchmark name, the time per
/// iteration and the allocation counter of each repetition, so a program's summary compares runs
/// of the same invocation; a benchmark's result is its fastest repetition. Goals added to it are
/// checked by RunBenchmarks after the runs.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Result {
        double time = 0;         ///< time per iteration, in the benchmark's own time unit
        double allocs = 0;       ///< the allocation counter; 0 when the run has none
        double wallSeconds = 0;  ///< wall time per iteration, in seconds
    };

    explicit RatioReporter(TimeBase base = TimeBase::Real, std::string allocsCounter = kAllocsPerOp)
        : base_(base), allocsCounter_(std::move(allocsCounter)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                Fail(run.benchmark_name() + ": " + run.error_message);
                continue;
            }
            if (run.run_type != Run::RT_Iteration) {
                continue;
            }
            Result r;
            r.time = base_ == TimeBase::Cpu ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime();
            r.wallSeconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (auto it = run.counters.find(allocsCounter_); it != run.counters.end()) {
                r.allocs = it->second.value;
            }
            runs_[run.run_name.str()].push_back(r);
            AddPairedSides(run, r.allocs);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    /// The fastest repetition of a benchmark (name with its arguments, e.g. "BM_Pass/100"), with
    /// the fewest allocations any repetition made; null when it did not run (or failed).
    [[nodiscard]] const Result* Find(const std::string& name) const {
        auto it = runs_.find(name);
        if (it == runs_.end() || it->second.empty()) {
            return nullptr;
        }
        Result& best = best_[name];
        best = it->second.front();
        for (const Result& r : it->second) {
            best.time = std::min(best.time, r.time);
            best.allocs = std::min(best.allocs, r.allocs);
            best.wallSeconds = std::min(best.wallSeconds, r.wallSeconds);
        }
        return &best;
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

    /// A goal: the time of `ours` at most `max` times the time of `baseline`.
    void RatioGoal(std::string ours, std::string baseline, double max) {
        ratioGoals_.push_back({std::move(ours), std::move(baseline), max});
    }
    /// A check: what `ours` kept (Keep) is what `baseline` kept, within `tolerance` of the
    /// baseline's value (relative, and at least that much absolute).
    void SameResult(std::string ours, std::string baseline, double tolerance) {
        sameResults_.push_back({std::move(ours), std::move(baseline), tolerance});
    }
    /// How many times faster than the wall clock `name` does its `work` (what one iteration
    /// covers, in seconds of simulated time): work / wall seconds per iteration; nothing when it
    /// did not run.
    [[nodiscard]] std::optional<double> Speed(const std::string& name, double work) const {
        const Result* r = Find(name);
        if (!r || r->wallSeconds <= 0) {
            return std::nullopt;
        }
        return work / r->wallSeconds;
    }
    /// A goal: `name` does `work` seconds of simulated time per iteration at least `min` times
    /// faster than the wall clock (see Speed).
    void SpeedGoal(std::string name, double work, double min) { speedGoals_.push_back({std::move(name), work, min}); }
    /// A goal: the fastest repetition of `name` takes at most `maxSeconds` of wall time per
    /// iteration, an absolute bound beside a ratio.
    void WallGoal(std::string name, double maxSeconds) { wallGoals_.push_back({std::move(name), maxSeconds}); }
    /// A goal: at most `max` heap allocations per iteration of `name`. The count spans the whole
    /// timed loop, whose start and end the benchmark library may allocate for once, so the goal
    /// is met below `max` plus one allocation per hundred iterations.
    void AllocGoal(std::string name, double max) { allocGoals_.push_back({std::move(name), max}); }

    /// Checks every goal, printing one line each; a missed goal is recorded (MissGoal). A goal
    /// whose benchmarks were left out by a filter is reported as not run; one whose benchmark
    /// failed has its failure recorded already.
    void CheckGoals() const {
        for (const auto& c : sameResults_) {
            const auto a = Kept().find(c.ours);
            const auto b = Kept().find(c.baseline);
            if (a == Kept().end() || b == Kept().end()) {
                continue;  // left out by a filter, or failed (and recorded) already
            }
            if (std::abs(a->second - b->second) > c.tolerance * std::max(1.0, std::abs(b->second))) {
                char text[160];
                std::snprintf(text, sizeof text, ": result %.9g differs from %s's %.9g", a->second, c.baseline.c_str(),
                              b->second);
                Fail(c.ours + text);
            }
        }
        if (ratioGoals_.empty() && allocGoals_.empty() && speedGoals_.empty() && wallGoals_.empty()) {
            return;
        }
        std::printf("\ngoals (least time of each side over its repetitions)\n");
        for (const auto& g : ratioGoals_) {
            const std::string name = g.ours + " / " + g.baseline;
            const std::optional<double> ratio = Ratio(g.ours, g.baseline);
            if (!ratio) {
                std::printf("goal %-60s not run\n", name.c_str());
                continue;
            }
            const bool met = *ratio <= g.max;
            std::printf("goal %-60s %.3f <= %.2f: %s\n", name.c_str(), *ratio, g.max, met ? "met" : "MISSED");
            if (!met) {
                char text[64];
                std::snprintf(text, sizeof text, ": ratio %.3f above its goal %.2f", *ratio, g.max);
                MissGoal(name + text);
            }
        }
        for (const auto& g : speedGoals_) {
            const std::string name = g.name + " speed";
            const std::optional<double> speed = Speed(g.name, g.work);
            if (!speed) {
                std::printf("goal %-60s not run\n", name.c_str());
                continue;
            }
            const bool met = *speed >= g.min;
            std::printf("goal %-60s %.1fx >= %.0fx: %s\n", name.c_str(), *speed, g.min, met ? "met" : "MISSED");
            if (!met) {
                char text[96];
                std::snprintf(text, sizeof text, ": %.1f times the wall clock, below its goal %.0f", *speed, g.min);
                MissGoal(g.name + text);
            }
        }
        for (const auto& g : wallGoals_) {
            const std::string name = g.name + " wall (s)";
            const Result* r = Find(g.name);
            if (!r) {
                std::printf("goal %-60s not run\n", name.c_str());
                continue;
            }
            const bool met = r->wallSeconds <= g.maxSeconds;
            std::printf("goal %-60s %.3f <= %.2f: %s\n", name.c_str(), r->wallSeconds, g.maxSeconds,
                        met ? "met" : "MISSED");
            if (!met) {
                char text[96];
                std::snprintf(text, sizeof text, ": %.3f s of wall time, above its bound %.2f s", r->wallSeconds,
                              g.maxSeconds);
                MissGoal(g.name + text);
            }
        }
        for (const auto& g : allocGoals_) {
            const Result* r = Find(g.name);
            if (!r) {
                std::printf("goal %-60s not run\n", (g.name + " allocations").c_str());
                continue;
            }
            const bool met = r->allocs < g.max + kAllocSlack;
            std::printf("goal %-60s %.4f <= %.2f: %s\n", (g.name + " allocations").c_str(), r->allocs, g.max,
                        met ? "met" : "MISSED");
            if (!met) {
                char text[96];
                std::snprintf(text, sizeof text, ": %.4f allocations per iteration, above its goal %.2f", r->allocs,
                              g.max);
                MissGoal(g.name + text);
            }
        }
    }

private:
    // A paired benchmark (see PairedSides) reports each side's time as two counters: each side is
    // kept as a result of its own, one per repetition, under the side's name.
    void AddPairedSides(const Run& run, double allocs) {
        // A side is its fastest piece, and only the wall clock never reads a piece short: the thread's
        // CPU clock on a shared virtual machine now and then reads a quarter less than the piece took
        // (stolen time taken off), so one such reading of a baseline's piece decided a goal. A busy
        // spell can only lengthen a piece's wall time, and the fastest of thousands of pieces is one
        // that met none. So the sides compare wall time whatever the base.
        for (const auto& [counter, real] : run.counters) {
            if (counter.rfind(kPairedReal, 0) != 0) {
                continue;
            }
            const std::string side = counter.substr(std::char_traits<char>::length(kPairedReal));
            Result r;
            r.time = real.value * benchmark::GetTimeUnitMultiplier(run.time_unit);
            r.wallSeconds = real.value;
            r.allocs = allocs;
            runs_[side].push_back(r);
        }
    }

    struct RatioGoalRow {
        std::string ours, baseline;
        double max;
    };
    struct AllocGoalRow {
        std::string name;
        double max;
    };
    struct SpeedGoalRow {
        std::string name;
        double work, min;
    };
    struct WallGoalRow {
        std::string name;
        double maxSeconds;
    };
    struct SameResultRow {
        std::string ours, baseline;
        double tolerance;
    };

    TimeBase base_;                                    // the time the ratios compare
    std::string allocsCounter_;                        // counter read into Result::allocs
    std::map<std::string, std::vector<Result>> runs_;  // benchmark name -> each repetition's result
    mutable std::map<std::string, Result> best_;       // the results Find handed out
    std::vector<RatioGoalRow> ratioGoals_;             // time goals
    std::vector<AllocGoalRow> allocGoals_;             // allocation goals
    std::vector<SpeedGoalRow> speedGoals_;             // goals against the wall clock
    std::vector<WallGoalRow> wallGoals_;               // absolute wall-time bounds
    std::vector<SameResultRow> sameResults_;           // results that must agree
};

/// Times the two sides of a comparison within each repetition of one benchmark, a piece of one
/// side after a piece of the other, so that both meet the same moments of a shared machine. Its
/// speed there can halve for spells of tens of milliseconds to seconds: timed in repetitions of
/// their own, one side may meet only slow spells and the other a fast one, and their ratio then
/// says more of the machine than of the code. Each side's time in a repetition is that of its
/// fastest piece (divided by `units`, the units of work one piece covers), as a ratio takes the
/// fastest repetition of each side: a busy spell only makes a piece slower (on the wall clock, which
/// the ratios of pieces compare). It goes to
/// RatioReporter under the side's name, as if that side were a benchmark of its own, so goals,
/// ratios and summaries name the sides as they would. The benchmark's own time covers both
/// sides; allocations it counts (see PieceAllocations) go to both sides' results.
class PairedSides {
public:
    PairedSides(benchmark::State& state, std::string ours, std::string baseline, double units = 1)
        : PairedSides(state, std::move(ours), std::move(baseline), units, units) {}
    /// Sides whose pieces cover different amounts of work: `oursUnits` for a piece of ours,
    /// `baselineUnits` for one of the baseline's.
    PairedSides(benchmark::State& state, std::string ours, std::string baseline, double oursUnits, double baselineUnits)
        : state_(state), names_{std::move(ours), std::move(baseline)}, units_{oursUnits, baselineUnits} {}
    ~PairedSides() {
        for (int side = 0; side < 2; ++side) {
            state_.counters[kPairedCpu + names_[side]] = cpu_[side] / units_[side];
            state_.counters[kPairedReal + names_[side]] = real_[side] / units_[side];
        }
    }
    PairedSides(const PairedSides&) = delete;
    PairedSides& operator=(const PairedSides&) = delete;

    /// Runs `work`, a piece of side `side` (0 ours, 1 the baseline), and times it.
    template <class Work>
    void Time(int side, Work&& work) {
        const double cpu0 = ThreadSeconds();
        const double real0 = WallSeconds();
        work();
        const double real = WallSeconds() - real0;
        const double cpu = ThreadSeconds() - cpu0;
        // A piece that took wall time but read no CPU time (seen on this shared machine for pieces
        // of a few microseconds) was misread by the thread's clock: its CPU time is not kept, or
        // the side's time would be nil and its ratio met whatever the code does.
        real_[side] = std::min(real_[side], real);
        if (cpu > 0 || real <= 0) {
            cpu_[side] = std::min(cpu_[side], cpu);
        }
    }

private:
    static double ThreadSeconds() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }
    static double WallSeconds() {
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }

    benchmark::State& state_;
    std::string names_[2];
    double units_[2];
    // The fastest piece of each side so far; none yet is infinitely slow.
    double cpu_[2] = {HUGE_VAL, HUGE_VAL};
    double real_[2] = {HUGE_VAL, HUGE_VAL};
};

/// Prints the line "ratio OURS / BASELINE = x": the time of `ours` divided by the time of
/// `baseline`, both from this same run (below 1: ours is faster). Nothing when there is no ratio.
inline void PrintRatio(const RatioReporter& reporter, const std::string& ours, const std::string& baseline) {
    if (auto ratio = reporter.Ratio(ours, baseline)) {
        std::printf("ratio %-28s / %-28s = %.3f\n", ours.c_str(), baseline.c_str(), *ratio);
    }
}

/// The body of a benchmark program's main(): reads the flags (an unknown one ends the program
/// with status 1), runs `beforeRuns`, runs the selected benchmarks through `reporter` (each
/// kRepetitions times, interleaved, unless the command line says otherwise), prints the
/// program's `summary`, checks the reporter's goals, and returns 1 when anything failed (naming
/// each failure), else kGoalMissedStatus when a goal was missed (naming each), else 0.
inline int RunBenchmarks(int argc, char** argv, RatioReporter& reporter, const std::function<void()>& summary,
                         const std::function<void()>& beforeRuns = {}) {
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=" + std::to_string(kRepetitions);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    auto given = [&](const char* flag) {
        return std::any_of(args.begin(), args.end(), [&](const char* a) { return std::string(a).rfind(flag, 0) == 0; });
    };
    if (!given("--benchmark_repetitions")) {
        args.push_back(repetitions.data());
        if (!given("--benchmark_enable_random_interleaving")) {
            args.push_back(interleave.data());
        }
    }
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) {
        return 1;
    }
    if (beforeRuns) {
        beforeRuns();
    }
    benchmark::RunSpecifiedBenchmarks(&reporter);
    summary();
    reporter.CheckGoals();
    benchmark::Shutdown();
    for (const std::string& m : MissedGoals()) {
        std::printf("GOAL MISSED %s\n", m.c_str());
    }
    if (Failures().empty()) {
        return MissedGoals().empty() ? 0 : kGoalMissedStatus;
    }
    std::printf("\n%zu failure(s):\n", Failures().size());
    for (const std::string& f : Failures()) {
        std::printf("FAILED %s\n", f.c_str());
    }
    return 1;
}

}  // namespace bench
