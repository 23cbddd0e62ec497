// The fixed-point operations that battles and collision run in their inner loops, each against
// the same work in double precision. Speed only: the fixed-point results are exact by contract.
// After the runs, one line per pair gives the time of ours divided by the double's (below 1:
// ours is faster). Each fixed-point result is checked against the double one.
// The ratios are reported without goals: the fixed-point types exist so that a battle computes
// the same bits on every machine and compiler, which doubles do not promise, not for speed (the
// square root takes about 7 times the double's, the sine 0.8 of it); a goal would only pin
// today's figures.
#include "foundation/math/FixedMath.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

#include "foundation/math/AABB2d.h"
#include "foundation/math/FastRandom.h"
#include "foundation/math/Vector2d.h"
#include "support/BenchSupport.h"

namespace {

using namespace wendle;

constexpr size_t kN = 1024;  // operands per iteration, small enough to stay in the cache

// Raw values in [-range, range) and their doubles, the same numbers in both forms.
struct Operands {
    std::vector<int64_t> fix;
    std::vector<double> dbl;
};

Operands MakeOperands(uint64_t seed, int64_t range, bool positive = false) {
    FastRandom random;
    random.InitSeed(seed);
    Operands o;
    for (size_t i = 0; i < kN; ++i) {
        int64_t v = random.NextRandom() % (2 * range) - range;
        if (positive) {
            v = v < 0 ? -v : v;
            v += 1;
        }
        o.fix.push_back(v);
        o.dbl.push_back(static_cast<double>(v) / 1e6);
    }
    return o;
}

const Operands& A() {
    static const Operands o = MakeOperands(1, 1'000'000'000);  // values within ±1,000
    return o;
}
const Operands& B() {
    static const Operands o = MakeOperands(2, 1'000'000'000);
    return o;
}
const Operands& Angles() {
    static const Operands o = MakeOperands(3, 20'000'000);  // about ±3 turns
    return o;
}
const Operands& Positive() {
    static const Operands o = MakeOperands(4, 1'000'000'000'000, true);
    return o;
}

// ---- products ----

void BM_FixMul(benchmark::State& state) {
    const auto& a = A().fix;
    const auto& b = B().fix;
    int64_t acc = 0;
    for (auto _ : state) {
        acc = 0;
        for (size_t i = 0; i < kN; ++i) {
            acc += FixedMath::FixMul(a[i], b[i]);
        }
        benchmark::DoNotOptimize(acc);
    }
    bench::Keep("BM_FixMul", static_cast<double>(acc) / 1e6);
}
void BM_DoubleMul(benchmark::State& state) {
    const auto& a = A().dbl;
    const auto& b = B().dbl;
    double acc = 0;
    for (auto _ : state) {
        acc = 0;
        for (size_t i = 0; i < kN; ++i) {
            acc += a[i] * b[i];
        }
        benchmark::DoNotOptimize(acc);
    }
    bench::Keep("BM_DoubleMul", static_cast<double>(acc));
}

void BM_Dot(benchmark::State& state) {
    const auto& a = A().fix;
    const auto& b = B().fix;
    int64_t acc = 0;
    for (auto _ : state) {
        acc = 0;
        for (size_t i = 0; i + 1 < kN; i += 2) {
            acc += Vector2d(a[i], a[i + 1]).Dot(Vector2d(b[i], b[i + 1]));
        }
        benchmark::DoNotOptimize(acc);
    }
    bench::Keep("BM_Dot", static_cast<double>(acc) / 1e6);
}
void BM_DoubleDot(benchmark::State& state) {
    const auto& a = A().dbl;
    const auto& b = B().dbl;
    double acc = 0;
    for (auto _ : state) {
        acc = 0;
        for (size_t i = 0; i + 1 < kN; i += 2) {
            acc += a[i] * b[i] + a[i + 1] * b[i + 1];
        }
        benchmark::DoNotOptimize(acc);
    }
    bench::Keep("BM_DoubleDot", static_cast<double>(acc));
}

// ---- roots and lengths ----

void BM_FixSqrt(benchmark::State& state) {
    const auto& v = Positive().fix;
    int64_t acc = 0;
    for (auto _ : state) {
        acc = 0;
        for (size_t i = 0; i < kN; ++i) {
            acc += FixedMath::FixSqrt(v[i]);
        }
        benchmark::DoNotOptimize(acc);
    }
    bench::Keep("BM_FixSqrt", static_cast<double>(acc) / 1e6);
}
void BM_DoubleSqrt(benchmark::State& state) {
    const auto& v = Positive().dbl;
    double acc = 0;
    for (auto _ : state) {
        acc = 0;
        for (size_t i = 0; i < kN; ++i) {
            acc += std::sqrt(v[i]);
        }
        benchmark::DoNotOptimize(acc);
    }
    bench::Keep("BM_DoubleSqrt", static_cast<double>(acc));
}

void BM_Normalize(benchmark::State& state) {
    const auto& a = A().fix;
    int64_t acc = 0;
    for (auto _ : state) {
        acc = 0;
        for (size_t i = 0; i + 1 < kN; i += 2) {
            Vector2d v(a[i], a[i + 1]);
            acc += v.Normalize();
            acc += v.x;
        }
        benchmark::DoNotOptimize(acc);
    }
    bench::Keep("BM_Normalize", static_cast<double>(acc) / 1e6);
}
void BM_DoubleNormalize(benchmark::State& state) {
    const auto& a = A().dbl;
    double acc = 0;
    for (auto _ : state) {
        acc = 0;
        for (size_t i = 0; i + 1 < kN; i += 2) {
            const double m = std::sqrt(a[i] * a[i] + a[i + 1] * a[i + 1]);
            acc += m;
            acc += m == 0 ? 0 : a[i] / m;
        }
        benchmark::DoNotOptimize(acc);
    }
    bench::Keep("BM_DoubleNormalize", static_cast<double>(acc));
}

// ---- trigonometry ----

void BM_FixSin(benchmark::State& state) {
    const auto& v = Angles().fix;
    int64_t acc = 0;
    for (auto _ : state) {
        acc = 0;
        for (size_t i = 0; i < kN; ++i) {
            acc += FixedMath::FixSin(v[i]);
        }
        benchmark::DoNotOptimize(acc);
    }
    bench::Keep("BM_FixSin", static_cast<double>(acc) / 1e6);
}
void BM_DoubleSin(benchmark::State& state) {
    const auto& v = Angles().dbl;
    double acc = 0;
    for (auto _ : state) {
        acc = 0;
        for (size_t i = 0; i < kN; ++i) {
            acc += std::sin(v[i]);
        }
        benchmark::DoNotOptimize(acc);
    }
    bench::Keep("BM_DoubleSin", static_cast<double>(acc));
}

void BM_FixAtan2(benchmark::State& state) {
    const auto& a = A().fix;
    const auto& b = B().fix;
    int64_t acc = 0;
    for (auto _ : state) {
        acc = 0;
        for (size_t i = 0; i < kN; ++i) {
            acc += FixedMath::FixAtan2(a[i], b[i]);
        }
        benchmark::DoNotOptimize(acc);
    }
    bench::Keep("BM_FixAtan2", static_cast<double>(acc) / 1e6);
}
void BM_DoubleAtan2(benchmark::State& state) {
    const auto& a = A().dbl;
    const auto& b = B().dbl;
    double acc = 0;
    for (auto _ : state) {
        acc = 0;
        for (size_t i = 0; i < kN; ++i) {
            acc += std::atan2(a[i], b[i]);
        }
        benchmark::DoNotOptimize(acc);
    }
    bench::Keep("BM_DoubleAtan2", static_cast<double>(acc));
}

// ---- box overlap, the bounding-volume tree's descent test ----

// Boxes of size up to 200 around the operand points, so that some pairs overlap and some do not.
struct DoubleBox {
    double minX, minY, maxX, maxY;
};

void BM_TestOverlap(benchmark::State& state) {
    const auto& a = A().fix;
    const auto& b = B().fix;
    std::vector<AABB2d> boxes;
    for (size_t i = 0; i + 1 < kN; i += 2) {
        const Vector2d c(a[i] / 5, a[i + 1] / 5);
        const Vector2d s(b[i] < 0 ? -b[i] / 5 : b[i] / 5, b[i + 1] < 0 ? -b[i + 1] / 5 : b[i + 1] / 5);
        boxes.push_back(AABB2d::FromCenterSize(c, s));
    }
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (size_t i = 0; i + 1 < boxes.size(); ++i) {
            hits += boxes[i].TestOverlap(boxes[i + 1]) ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    bench::Keep("BM_TestOverlap", static_cast<double>(hits));
}
void BM_DoubleTestOverlap(benchmark::State& state) {
    const auto& a = A().dbl;
    const auto& b = B().dbl;
    std::vector<DoubleBox> boxes;
    for (size_t i = 0; i + 1 < kN; i += 2) {
        const double cx = a[i] / 5;
        const double cy = a[i + 1] / 5;
        const double hx = std::fabs(b[i] / 5) / 2;
        const double hy = std::fabs(b[i + 1] / 5) / 2;
        boxes.push_back({cx - hx, cy - hy, cx + hx, cy + hy});
    }
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (size_t i = 0; i + 1 < boxes.size(); ++i) {
            const DoubleBox& p = boxes[i];
            const DoubleBox& q = boxes[i + 1];
            hits += (q.minX < p.maxX && q.minY < p.maxY && p.minX < q.maxX && p.minY < q.maxY) ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    bench::Keep("BM_DoubleTestOverlap", static_cast<double>(hits));
}

BENCHMARK(BM_FixMul);
BENCHMARK(BM_DoubleMul);
BENCHMARK(BM_Dot);
BENCHMARK(BM_DoubleDot);
BENCHMARK(BM_FixSqrt);
BENCHMARK(BM_DoubleSqrt);
BENCHMARK(BM_Normalize);
BENCHMARK(BM_DoubleNormalize);
BENCHMARK(BM_FixSin);
BENCHMARK(BM_DoubleSin);
BENCHMARK(BM_FixAtan2);
BENCHMARK(BM_DoubleAtan2);
BENCHMARK(BM_TestOverlap);
BENCHMARK(BM_DoubleTestOverlap);

void PrintSummary(const bench::RatioReporter& reporter) {
    std::printf("\nsummary (ratio = fixed-point time / double time, same run)\n");
    bench::PrintRatio(reporter, "BM_FixMul", "BM_DoubleMul");
    bench::PrintRatio(reporter, "BM_Dot", "BM_DoubleDot");
    bench::PrintRatio(reporter, "BM_FixSqrt", "BM_DoubleSqrt");
    bench::PrintRatio(reporter, "BM_Normalize", "BM_DoubleNormalize");
    bench::PrintRatio(reporter, "BM_FixSin", "BM_DoubleSin");
    bench::PrintRatio(reporter, "BM_FixAtan2", "BM_DoubleAtan2");
    bench::PrintRatio(reporter, "BM_TestOverlap", "BM_DoubleTestOverlap");
}

}  // namespace

int main(int argc, char** argv) {
    // CPU time: steadier than wall time on a shared machine.
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    // Each fixed-point result is the double one, within what the fixed point's resolution allows.
    reporter.SameResult("BM_FixMul", "BM_DoubleMul", 1e-6);
    reporter.SameResult("BM_Dot", "BM_DoubleDot", 1e-6);
    reporter.SameResult("BM_FixSqrt", "BM_DoubleSqrt", 1e-5);
    reporter.SameResult("BM_Normalize", "BM_DoubleNormalize", 1e-4);
    reporter.SameResult("BM_FixSin", "BM_DoubleSin", 1e-2);  // a table sine: about 1e-4 off per value
    reporter.SameResult("BM_FixAtan2", "BM_DoubleAtan2", 1e-2);
    reporter.SameResult("BM_TestOverlap", "BM_DoubleTestOverlap", 0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] { PrintSummary(reporter); });
}
