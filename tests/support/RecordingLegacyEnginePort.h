// A legacy engine port for tests that records what the start-up asks of it.
#pragma once

#include <memory>

#include "app/ports/LegacyEnginePort.h"

namespace wendle::test {

/// Counts the calls it gets; `Install` puts a new one into the port and returns it.
class RecordingLegacyEnginePort final : public wendle::LegacyEnginePort {
public:
    /// Installs a new recording port and returns it (owned by the port's slot).
    static RecordingLegacyEnginePort& Install() {
        auto port = std::make_unique<RecordingLegacyEnginePort>();
        RecordingLegacyEnginePort& ref = *port;
        wendle::LegacyEnginePort::Install(std::move(port));
        return ref;
    }

    void Init() override { ++initCalls; }

    int initCalls = 0;  ///< calls of Init so far
};

}  // namespace wendle::test
