// An entity world port for tests that records what the start-up asks of it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/ports/EntityWorldPort.h"

namespace wendle::test {

/// Records each call, in order; `Install` puts a new one into the port and returns it.
class RecordingEntityWorldPort final : public wendle::EntityWorldPort {
public:
    /// Installs a new recording port and returns it (owned by the port's slot).
    static RecordingEntityWorldPort& Install() {
        auto port = std::make_unique<RecordingEntityWorldPort>();
        RecordingEntityWorldPort& ref = *port;
        wendle::EntityWorldPort::Install(std::move(port));
        return ref;
    }

    void CreateDefaultWorld() override { calls.emplace_back("CreateDefaultWorld"); }
    void SetTimeScale(float logicScale, float timeScale) override {
        calls.push_back("SetTimeScale(" + std::to_string(logicScale) + ", " + std::to_string(timeScale) + ")");
    }

    std::vector<std::string> calls;  ///< the calls so far, e.g. "SetTimeScale(1.000000, 1.000000)"
};

}  // namespace wendle::test
