// HVRandom: the legacy engine's reproducible subtractive random generator.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace wendle::legacy {

/// Knuth's subtractive generator: equal seeds give equal draw sequences, call for call. The
/// arithmetic wraps in 32 bits where the algorithm overflows (a seed of -2147483648), which
/// keeps the sequence and stays defined.
class HVRandom {
public:
    static constexpr int32_t MBIG = 2147483647;  ///< the modulus of the draws
    static constexpr int32_t MSEED = 161803398;  ///< the seed's offset
    static constexpr int32_t MZ = 0;             ///< the lower bound of the state's values

    /// A generator seeded with the engine's wall clock in whole Unix seconds (its low 32 bits),
    /// so generators made within one second draw alike until one is reseeded.
    explicit HVRandom(std::string type = {});

    /// Reseeds the generator.
    void Init(int32_t seed);
    /// The next raw value, 0 <= value < 2147483647.
    [[nodiscard]] int32_t NextInt();
    /// The next value in [0, 1).
    [[nodiscard]] double NextDouble();
    /// 0 <= value < |maxValue| (0 for 0).
    [[nodiscard]] int32_t NextInt(int32_t maxValue);
    /// lo <= value < hi for the smaller and the larger bound, in either order (lo when equal).
    [[nodiscard]] int32_t NextInt(int32_t minValue, int32_t maxValue);
    /// A double spread over a range of about twice the raw values, with a random sign.
    [[nodiscard]] double GetSampleForLargeRange();
    /// True when n >= NextInt(0, max).
    [[nodiscard]] bool GetProbability(int32_t n, int32_t max);

    int32_t m_nInext = 0;                    ///< index of the last slot written, 1..55 (0 after seeding)
    int32_t m_nInextp = 21;                  ///< index of the second operand, 1..55
    std::string m_stype;                     ///< the type text given at construction; read by nothing
    int32_t m_nInvokeId = 0;                 ///< read by nothing
    std::array<int32_t, 56> objSeedArray{};  ///< the state; slot 0 is never used
};

}  // namespace wendle::legacy
