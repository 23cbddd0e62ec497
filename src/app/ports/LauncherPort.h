// What the game reaches of the launcher, which hands over to it and stays in the scene.
#pragma once

#include <memory>
#include <string>

#include "foundation/design/ServiceSlot.h"

namespace eng {
class Camera;
class IBuiltinQueryServices;
class IDecryptionServices;
class IRemoteServices;
}  // namespace eng

namespace wendle {

/// The launcher's settings and scene services as the game flow uses them (`ResManager`, `UISystem`,
/// `AudioManager`). The launcher sits above the game flow, so the start-up installs what it has; until
/// then the default answers with empty settings.
class LauncherPort : public ServiceSlot<LauncherPort> {
public:
    virtual ~LauncherPort() = default;

    /// `ResManager.HttpUrl`: the full address of the before-login data request; empty when unset.
    [[nodiscard]] virtual std::string HttpUrl() { return {}; }

    /// `UISystem.Instance` exists: the launcher's UI root, on the scene object "UISystem".
    [[nodiscard]] virtual bool HasUISystem() { return false; }
    /// `UISystem.Instance.Camera`, the camera that renders the interface; null without the root.
    [[nodiscard]] virtual eng::Camera* UISystemCamera() { return nullptr; }
    /// `AudioManager.Instance` exists: the launcher's sound manager, on the scene object "AudioManager".
    [[nodiscard]] virtual bool HasAudioManager() { return false; }

    /// The services a package is initialised with, as the launcher makes them: its file-stream
    /// decryption (`FileStreamDecryption`), its query of files built into the application
    /// (`GameQueryServices`) and its package-server addresses (`RemoteServices(main, fallback)`).
    /// Null by default: a package then fails to initialise.
    [[nodiscard]] virtual std::shared_ptr<eng::IDecryptionServices> MakeDecryptionServices() { return nullptr; }
    [[nodiscard]] virtual std::shared_ptr<eng::IBuiltinQueryServices> MakeBuiltinQueryServices() { return nullptr; }
    [[nodiscard]] virtual std::shared_ptr<eng::IRemoteServices> MakeRemoteServices(const std::string& mainUrl,
                                                                                   const std::string& fallbackUrl) {
        (void)mainUrl;
        (void)fallbackUrl;
        return nullptr;
    }
};

}  // namespace wendle
