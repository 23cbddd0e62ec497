// The start-up's way to the legacy object-model engine, a feature library above the game flow.
#pragma once

#include <memory>

namespace wendle {

/// What the start-up asks of the legacy engine. This base is the port's default and does
/// nothing (no engine is there to build); the program installs the real one at start-up and
/// tests install a recording one.
class LegacyEnginePort {
public:
    virtual ~LegacyEnginePort() = default;

    /// Builds the legacy engine's holder: its entity manager, path grid and world record.
    virtual void Init() {}

    /// The installed port; the default one until one is installed (global state: a reset of
    /// the global state puts the default back).
    [[nodiscard]] static LegacyEnginePort& Get();
    /// Installs `port`; null puts the default back.
    static void Install(std::unique_ptr<LegacyEnginePort> port);
};

}  // namespace wendle
