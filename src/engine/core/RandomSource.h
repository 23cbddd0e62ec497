// The engine's general random source: one seeded generator per engine, drawn from by code that
// asks for "the engine's randomness" (never by battle code, which carries its own seeded source).
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/fwd.h"
#include "engine/core/Service.h"

namespace eng {

/// A 32-bit-seeded xorshift generator with a uniform integer draw over a half-open range and a
/// uniform float draw over a closed one. It is
/// an engine service, so it goes with the engine; a new engine starts a new sequence, seeded from
/// the low 32 bits of that engine's wall clock (microseconds) until someone seeds it.
class RandomSource final : public Service {
public:
    explicit RandomSource(Engine& engine);

    /// The current engine's source; std::logic_error without an engine.
    [[nodiscard]] static RandomSource& Current();

    /// Restarts the sequence from `seed`: equal seeds give equal draws.
    void InitState(uint32_t seed);
    /// The seed of the current sequence.
    [[nodiscard]] uint32_t Seed() const { return seed_; }

    /// A value drawn uniformly from [min, max); `min` itself, without a draw, when the range is
    /// empty (max <= min).
    [[nodiscard]] int32_t Range(int32_t min, int32_t max);
    /// A value drawn uniformly from [min, max], both ends included (with max < min, from
    /// [max, min]). It takes one step of the generator and never a scripted value.
    [[nodiscard]] float Range(float min, float max);

    /// Makes the next integer draws return `values` in order (for tests), ahead of the generator; a value
    /// outside a draw's range is wrapped into it. Scripted values do not advance the generator.
    void Script(const std::vector<int32_t>& values);
    /// Scripted values not drawn yet.
    [[nodiscard]] size_t ScriptedLeft() const { return script_.size(); }
    /// Draws taken since the engine started (scripted ones included).
    [[nodiscard]] uint64_t Draws() const { return draws_; }

private:
    [[nodiscard]] uint32_t NextBits();

    uint32_t seed_ = 0;           // seed of the current sequence
    uint32_t state_[4] = {};      // xorshift128 state; never all zero
    std::deque<int32_t> script_;  // values the next draws return
    uint64_t draws_ = 0;          // draws taken
};

}  // namespace eng
