// EngineRandom: draws from the engine's general random source, for the start-up sequence and
// interface choices such as a loading tip. Battle code never uses it: battles replay only from
// their own seeded FastRandom.
#pragma once

#include <cstdint>

#include "foundation/math/IRandom.h"

namespace wendle {

/// A stateless view of the current engine's random source; draws lie in [0, 4,294,967,294].
class EngineRandom final : public IRandom {
public:
    /// The shared instance. The first use on an engine seeds that engine's source with the
    /// low 32 bits of the engine's local wall clock in 100-nanosecond ticks since the start of
    /// year 1; later uses on the same engine leave the sequence alone. std::logic_error without
    /// an engine.
    [[nodiscard]] static EngineRandom& Default();

    /// The engine's draw from [-2^31, 2^31 - 1) shifted up by 2^31.
    [[nodiscard]] int64_t NextRandom() override;

    /// The seed Default gives a source at `wallUtcMicros` in the process's time zone: the low
    /// 32 bits of the local time in 100-nanosecond ticks since 0001-01-01.
    [[nodiscard]] static uint32_t SeedAt(int64_t wallUtcMicros);
};

}  // namespace wendle
