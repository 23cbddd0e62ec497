// Facts about the device the game runs on: its unique identifier and its battery level.
#pragma once

#include <optional>
#include <string>

#include "engine/core/fwd.h"
#include "engine/core/Service.h"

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

    /// The battery's charge, 0 to 1; none when the device reports none (the headless default).
    [[nodiscard]] std::optional<float> BatteryLevel() const { return battery_; }
    /// Sets what the device reports: a level is kept within 0..1; none, or not a number, is none.
    void SetBatteryLevel(std::optional<float> level);

private:
    std::string derived_;           ///< the identifier of this sandbox
    std::string deviceId_;          ///< what the device reports
    std::optional<float> battery_;  ///< the charge, 0..1; none: not reported
};

}  // namespace eng
