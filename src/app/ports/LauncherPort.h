// What the game reaches of the launcher, which hands over to it and stays in the scene.
#pragma once

#include <memory>
#include <string>

namespace wendle {

/// The launcher's settings and scene services as the game flow uses them (`ResManager`, `UISystem`,
/// `AudioManager`). The launcher sits above the game flow, so the start-up installs what it has; until
/// then the default answers with empty settings.
class LauncherPort {
public:
    virtual ~LauncherPort() = default;

    /// `ResManager.HttpUrl`: the full address of the before-login data request; empty when unset.
    [[nodiscard]] virtual std::string HttpUrl() { return {}; }

    /// The installed launcher, or the default one; never null.
    [[nodiscard]] static std::shared_ptr<LauncherPort> Current();
    /// Installs `launcher` (null: back to the default). Global state: a reset brings back the default.
    static void Install(std::shared_ptr<LauncherPort> launcher);
};

}  // namespace wendle
