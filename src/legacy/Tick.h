// Tick: the legacy engine's clock, which counts whole seconds and drives the entity and path ticks.
#pragma once

#include <cstdint>

namespace wendle::legacy {

/// The engine clock. Whoever drives the legacy engine calls `AdvanceTime` once per rendered
/// frame; a frame that gathers a second runs the whole-second tick before the per-frame ticks.
/// Its fields are process-wide (global state).
class Tick {
public:
    /// The process-wide fields.
    struct Fields {
        float m_fKeepTime = 0;               ///< seconds gathered towards the next whole second
        int32_t m_secSecondPassed = 0;       ///< whole seconds counted
        int32_t m_nSecondAfterRendered = 0;  ///< read by nothing
    };

    Tick() = delete;

    /// Zeroes the gathered time and the seconds counted.
    static void Clear();
    /// Gathers `delta` seconds (0 or less: nothing). Once a second or more is gathered it is
    /// dropped, after counting one second and running the entity manager's whole-second tick
    /// with it, unless the engine is halted; then, unless halted, the per-frame ticks of the
    /// entity manager (with `delta`) and the path grid run.
    static void AdvanceTime(float delta);
    [[nodiscard]] static int32_t GetSecondPassed();
    static void ClearSecondPassed();
    /// Does nothing.
    static void ErrorCallback() {}

    /// The process-wide fields themselves.
    [[nodiscard]] static Fields& Statics();
};

}  // namespace wendle::legacy
