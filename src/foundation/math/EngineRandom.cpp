// EngineRandom: the engine's random source behind IRandom, seeded once per engine from its clock.
#include "foundation/math/EngineRandom.h"

#include <ctime>

#include "engine/core/Engine.h"
#include "engine/core/RandomSource.h"

namespace wendle {
namespace {

// Marks that Default has seeded this engine's source; it goes with the engine, so the next
// engine is seeded afresh on its own first use.
struct EngineRandomSeeded final : eng::Service {
    explicit EngineRandomSeeded(eng::Engine& engine) {
        engine.Get<eng::RandomSource>().InitState(EngineRandom::SeedAt(engine.GetClock().WallUtcMicros()));
    }
};

constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks since 0001-01-01

}  // namespace

EngineRandom& EngineRandom::Default() {
    static EngineRandom _def;  // the shared instance, never replaced
    (void)eng::Engine::CurrentService<EngineRandomSeeded>("EngineRandom.Default");
    return _def;
}

int64_t EngineRandom::NextRandom() {
    const int32_t d = eng::RandomSource::Current().Range(INT32_MIN, INT32_MAX);
    return int64_t{d} + 2'147'483'648LL;
}

uint32_t EngineRandom::SeedAt(int64_t wallUtcMicros) {
    // Floor to whole seconds for the zone look-up; the offset applies to the whole instant.
    int64_t secs = wallUtcMicros / 1'000'000;
    if (wallUtcMicros % 1'000'000 < 0) {
        --secs;
    }
    const auto t = static_cast<time_t>(secs);
    std::tm tm{};
    const int64_t offset = localtime_r(&t, &tm) ? tm.tm_gmtoff : 0;
    const uint64_t ticks = static_cast<uint64_t>(wallUtcMicros) * 10U + static_cast<uint64_t>(offset) * 10'000'000U +
                           static_cast<uint64_t>(kUnixEpochTicks);
    return static_cast<uint32_t>(ticks);
}

}  // namespace wendle
