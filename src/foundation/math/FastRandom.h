// FastRandom: a seedable, reproducible xorshift64* generator, the random source of code that must
// replay (a sequence depends on its seed alone).
#pragma once

#include <cstdint>

#include "foundation/math/IRandom.h"

namespace wendle {

/// Reproducible draws in [0, 2^63): two generators given the same seed give the same draws.
class FastRandom final : public IRandom {
public:
    static constexpr uint64_t DefaultSeed = 0xFFFFFFFF00000000ULL;  ///< state of a new generator and of seed 0

    FastRandom() = default;

    /// The current state.
    [[nodiscard]] uint64_t CurrentSeed() const { return _seed; }
    /// Restarts from `seed` (0 means DefaultSeed, since xorshift never leaves 0).
    void InitSeed(uint64_t seed) { _seed = seed == 0 ? DefaultSeed : seed; }
    /// One xorshift64* step: the state advances and the scrambled state, top bit cleared, is returned.
    [[nodiscard]] int64_t NextRandom() override {
        _seed = Step(_seed);
        return Scramble(_seed);
    }
    /// The same step applied to `seed`, without any state; 0 for a zero seed.
    [[nodiscard]] static constexpr int64_t RandomWithSeed(uint64_t seed) { return Scramble(Step(seed)); }

private:
    [[nodiscard]] static constexpr uint64_t Step(uint64_t s) {
        s ^= s >> 12;
        s ^= s << 25;
        s ^= s >> 27;
        return s;
    }
    [[nodiscard]] static constexpr int64_t Scramble(uint64_t s) {
        return static_cast<int64_t>((s * 0x2545F4914F6CDD1DULL) & 0x7FFF'FFFF'FFFF'FFFFULL);
    }

    uint64_t _seed = DefaultSeed;  ///< generator state
};

}  // namespace wendle
