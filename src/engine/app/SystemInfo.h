// Facts about the device the game runs on: its unique identifier.
#pragma once

#include <string>

#include "engine/core/Engine.h"

namespace eng {

/// Per-engine device facts. Headless there is no phone: the identifier is what the binary or a
/// test sets, else one derived from the sandbox folder and the product name, so a sandbox is one
/// device that keeps its identifier across runs. The identifier is a secret: never log it.
class SystemInfo final : public Service {
public:
    explicit SystemInfo(Engine& engine);

    /// The current engine's device facts (made on first use); requires an engine.
    [[nodiscard]] static SystemInfo& Get();

    /// 32 lower-case hexadecimal digits unless one was set.
    [[nodiscard]] const std::string& DeviceUniqueIdentifier() const { return deviceId_; }
    /// Replaces the identifier (an empty text restores the derived one).
    void SetDeviceUniqueIdentifier(std::string id);

private:
    std::string derived_;   ///< the identifier of this sandbox
    std::string deviceId_;  ///< what the device reports
};

}  // namespace eng
