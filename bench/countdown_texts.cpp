// The cached countdown and number texts against making the text on each call: ToSampleDayHourMin
// and ToCachedString hits against the same text built anew (unit words from the text look-up,
// then the pieces joined; the decimal text of the value).
// The countdown baseline builds the text the way the first call does; a hit must allocate nothing
// and cost no more than that building (the goals). One line per pair gives the ratio and the
// allocations; both hits are checked to give the texts built anew.
// The first, uncached call of each (a value never asked before, on a cache emptied every
// kFirstCalls values) builds its text and keeps it, in a new entry of its cache: goals within 2x
// of the countdown built anew and 3.5x of the decimal text made anew (whose building is one
// allocation the entry doubles), both checked to give the texts built anew.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/GlobalState.h"
#include "foundation/design/LocalizationBridge.h"
#include "support/AllocationCounter.h"
#include "util/text/UtilityText.h"
#include "util/time/UtilityCountdown.h"

namespace {

using namespace wendle;

constexpr int kValues = 600;       // distinct countdowns a screen of timers cycles through
constexpr int kFirstCalls = 1000;  // first calls between two emptyings of the caches

void InstallWords() {
    LocalizationBridge::Install(
        [](std::string_view key, bool) -> std::string {
            if (key == "global_day") {
                return "d";
            }
            if (key == "global_hours_short") {
                return "h";
            }
            return key == "global_minutes_short" ? "m" : "s";
        },
        nullptr);
}

// The value of iteration i: a day or more of countdown, so every unit shows.
int32_t Seconds(int64_t i) { return 90061 + static_cast<int32_t>(i % kValues) * 61; }

// The countdown text of `s` built anew as the first call builds it (a unit of 0 left out): the
// baseline's work, and what a hit must give.
std::string Build(int32_t s) {
    std::string out;
    if (s / 86400 >= 1) {
        out += std::to_string(s / 86400) + LocalizationBridge::GetText("global_day", true);
    }
    if ((s % 86400) / 3600 >= 1) {
        out += std::to_string((s % 86400) / 3600) + LocalizationBridge::GetText("global_hours_short", true);
    }
    if ((s % 3600) / 60 >= 1) {
        out += std::to_string((s % 3600) / 60) + LocalizationBridge::GetText("global_minutes_short", true);
    }
    if (s % 60 >= 1 || s == 0) {
        out += std::to_string(s % 60) + LocalizationBridge::GetText("global_seconds_short", true);
    }
    return out;
}

// True when the cached texts are the texts built anew.
bool SameCountdowns() {
    for (int i = 0; i < kValues; ++i) {
        if (std::string(Utility::ToSampleDayHourMin(Seconds(i))) != Build(Seconds(i))) {
            return false;
        }
    }
    return true;
}

void BM_ToSampleDayHourMin(benchmark::State& state) {
    InstallWords();
    for (int i = 0; i < kValues; ++i) {
        benchmark::DoNotOptimize(Utility::ToSampleDayHourMin(Seconds(i)));  // warm the cache
    }
    {
        bench::AllocationMeter meter(state);
        int64_t i = 0;
        for (auto _ : state) {
            benchmark::DoNotOptimize(Utility::ToSampleDayHourMin(Seconds(i++)).size());
        }
    }
    bench::Check(state, SameCountdowns(), "a cached text differs from the text built anew");
}
BENCHMARK(BM_ToSampleDayHourMin);

void BM_BuildDayHourMin(benchmark::State& state) {
    InstallWords();
    size_t length = 0;
    {
        bench::AllocationMeter meter(state);
        int64_t i = 0;
        for (auto _ : state) {
            std::string out = Build(Seconds(i++));
            length += out.size();
            benchmark::DoNotOptimize(out.size());
        }
    }
    bench::Check(state, length > 0, "no text was built");
}
BENCHMARK(BM_BuildDayHourMin);

// First calls: `call(i)` of values never asked for since the caches were last emptied, which
// happens (untimed) every kFirstCalls calls. Then true when the texts the last pass kept are
// `want(i)`'s.
template <class Call, class Want>
bool FirstCalls(benchmark::State& state, Call call, Want want) {
    int64_t i = 0;
    for (auto _ : state) {
        if (i % kFirstCalls == 0) {
            state.PauseTiming();
            eng::ResetGlobalState();
            InstallWords();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(call(i).data());
        ++i;
    }
    bool same = true;
    for (int64_t k = 0; k < std::min<int64_t>(i, kFirstCalls); ++k) {
        same = same && call(k) == want(k);
    }
    return same;
}

void BM_ToSampleDayHourMinFirstCall(benchmark::State& state) {
    // A value never asked before in every call: a day or more, every unit showing, one apart.
    const auto value = [](int64_t i) { return 90061 + static_cast<int32_t>(i % kFirstCalls) * 61; };
    const bool same = FirstCalls(
        state, [&](int64_t i) -> const std::string& { return Utility::ToSampleDayHourMin(value(i)); },
        [&](int64_t i) { return Build(value(i)); });
    bench::Check(state, same, "a first call's text differs from the text built anew");
}
BENCHMARK(BM_ToSampleDayHourMinFirstCall);

// Values beyond the short-string buffer, so building the text allocates as a long label does.
int64_t Value(int64_t i) { return 1234567890123456789 + i % kValues; }

void BM_ToCachedStringFirstCall(benchmark::State& state) {
    const auto value = [](int64_t i) { return 1234567890123456789 + i % kFirstCalls; };
    const bool same = FirstCalls(
        state, [&](int64_t i) -> const std::string& { return Utility::ToCachedString(value(i)); },
        [&](int64_t i) { return std::to_string(value(i)); });
    bench::Check(state, same, "a first call's text differs from std::to_string's");
}
BENCHMARK(BM_ToCachedStringFirstCall);

void BM_ToCachedString(benchmark::State& state) {
    for (int i = 0; i < kValues; ++i) {
        benchmark::DoNotOptimize(Utility::ToCachedString(Value(i)));
    }
    {
        bench::AllocationMeter meter(state);
        int64_t i = 0;
        for (auto _ : state) {
            benchmark::DoNotOptimize(Utility::ToCachedString(Value(i++)).size());
        }
    }
    bool same = true;
    for (int k = 0; k < kValues; ++k) {
        same = same && std::string(Utility::ToCachedString(Value(k))) == std::to_string(Value(k));
    }
    bench::Check(state, same, "a cached text differs from std::to_string's");
}
BENCHMARK(BM_ToCachedString);

void BM_ToString(benchmark::State& state) {
    bench::AllocationMeter meter(state);
    int64_t i = 0;
    for (auto _ : state) {
        std::string s = std::to_string(Value(i++));
        benchmark::DoNotOptimize(s.size());
    }
}
BENCHMARK(BM_ToString);

void PrintSummary(const bench::RatioReporter& reporter) {
    bench::PrintRatio(reporter, "BM_ToSampleDayHourMin", "BM_BuildDayHourMin");
    bench::PrintRatio(reporter, "BM_ToCachedString", "BM_ToString");
    bench::PrintRatio(reporter, "BM_ToSampleDayHourMinFirstCall", "BM_BuildDayHourMin");
    bench::PrintRatio(reporter, "BM_ToCachedStringFirstCall", "BM_ToString");
    for (const char* name : {"BM_ToSampleDayHourMin", "BM_ToCachedString"}) {
        if (const auto* r = reporter.Find(name)) {
            std::printf("allocations per hit, %s: %.2f (target 0)\n", name, r->allocs);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    // A hit costs no more than building the text and allocates nothing.
    reporter.RatioGoal("BM_ToSampleDayHourMin", "BM_BuildDayHourMin", 1.0);
    reporter.RatioGoal("BM_ToCachedString", "BM_ToString", 1.0);
    reporter.AllocGoal("BM_ToSampleDayHourMin", 0);
    reporter.AllocGoal("BM_ToCachedString", 0);
    // A first call builds the text and keeps a copy: little more than building it.
    reporter.RatioGoal("BM_ToSampleDayHourMinFirstCall", "BM_BuildDayHourMin", 2.0);
    reporter.RatioGoal("BM_ToCachedStringFirstCall", "BM_ToString", 3.5);
    const int rc = bench::RunBenchmarks(argc, argv, reporter, [&] { PrintSummary(reporter); });
    eng::ResetGlobalState();
    return rc;
}
