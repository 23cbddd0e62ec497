// The battle's one source of random numbers: a seeded global stream and one private stream per key.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace wendle {

/// The seeded generator of the battle simulation. Every stream is xorshift32 (13, 17, 5); a
/// stream made from seed s starts at step(s), and a draw returns the high 32 bits of the product
/// of the state and the bound, then steps. `uinqueId` (sic) -1 names the global stream, any
/// other value the private stream of that key, which starts where the global stream started
/// after the seeding. All static, main thread only.
class GRandom {
public:
    /// Restarts every stream from `seed`, forgets every private stream and every recorded success time.
    static void SetSeed(uint32_t seed);
    /// 0 to max - 1 (0 when max is 0); max must not be negative.
    static int NextInt(int max, int uinqueId = -1);  // (sic)
    /// A multiple of 0.001 from 0 up to max: NextInt(ceil(max x 1000)) x 0.001, in single precision.
    static float NextFloat(float max, int uinqueId = -1);  // (sic)
    /// True with `rate` (0.25 for 25 %) in whole percent, rounded down.
    static bool Probability(float rate, int uinqueId = -1);  // (sic)
    /// Like Probability in whole percent rounded up; a success with key ceil(globalType) blocks
    /// further successes with that key for `diff` seconds of fighting time (no draw while blocked).
    static bool GlobalProbability(float globalType, float diff, float rate, int uinqueId = -1);  // (sic)
    /// One draw from the private stream of `uniqueId`.
    static int GetSingleRandomInt(int uniqueId, int max);
    /// The fighting countdown recorded at the key's last success; 0 when none.
    static float GetGlobalRandomTime(int key);
    /// Records (adds or overwrites) the countdown of the key.
    static void SetGlobalRandomTime(int key, float time);
    /// Frees both tables; the next SetSeed makes them again. (sic)
    static void Dispse();

    /// The seed given to the last SetSeed.
    [[nodiscard]] static uint32_t Seed();
    /// Global draws since the last SetSeed.
    [[nodiscard]] static int GlobalCallCounter();
    /// The xorshift32 step.
    [[nodiscard]] static constexpr uint32_t Step(uint32_t x) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return x;
    }

    /// Where the seed line of SetSeed goes (the battle trace); unset, it goes nowhere.
    static void SetSeedLineSink(std::function<void(const std::string&)> sink);
};

}  // namespace wendle
