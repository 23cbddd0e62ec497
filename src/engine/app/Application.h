// The application as the game sees it: version, platform, data folders, URLs opened, quit.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fwd.h"
#include "engine/core/Service.h"

namespace eng {

/// Network reachability as the device reports it.
enum class NetworkReachability : uint8_t {
    NotReachable,             ///< no network
    ReachableViaCarrierData,  ///< mobile data
    ReachableViaLocalArea,    ///< Wi-Fi or cable
};

/// The device's language, as the system reports it (headless: what the binary or a test sets).
enum class SystemLanguage : uint8_t {
    Unknown,
    English,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Japanese,
    Korean,
    Russian,
};

/// Per-engine application facts. Data folders live under the engine's sandbox folder:
/// "persistent" (kept between runs), "cache" (may be cleared) and "data" (read-only game data).
class Application final : public Service {
public:
    explicit Application(Engine& engine);

    /// The current engine's application (made on first use); requires an engine.
    [[nodiscard]] static Application& Get();
    /// The sandbox of an engine whose configuration names none: a folder of this user's own in the
    /// shared temporary folder that nobody else may enter, made when missing.
    [[nodiscard]] static std::string DefaultSandbox(const std::string& product);

    [[nodiscard]] const std::string& version() const { return version_; }
    [[nodiscard]] const std::string& platform() const { return platform_; }
    [[nodiscard]] const std::string& ProductName() const { return productName_; }
    [[nodiscard]] const std::string& SandboxPath() const { return sandbox_; }
    [[nodiscard]] const std::string& PersistentDataPath() const { return persistent_; }
    [[nodiscard]] const std::string& TemporaryCachePath() const { return cache_; }
    [[nodiscard]] const std::string& StreamingAssetsPath() const { return data_; }

    /// Opening a URL is recorded (there is no browser here).
    void OpenURL(const std::string& url) { openedUrls_.push_back(url); }
    [[nodiscard]] const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

    /// Quitting is recorded and broadcast through the engine.
    void Quit();
    [[nodiscard]] bool QuitRequested() const { return quit_; }

    /// True while the game runs; false while a layout editor shows layouts without running the
    /// game (components that also work there ask it).
    [[nodiscard]] bool IsPlaying() const { return playing_; }
    void SetPlaying(bool playing) { playing_ = playing; }

    [[nodiscard]] NetworkReachability InternetReachability() const { return reach_; }
    void SetInternetReachability(NetworkReachability r) { reach_ = r; }

    /// Target frame rate and background running, as asked by the game.
    int targetFrameRate = 60;
    bool runInBackground = false;
    int sleepTimeout = 0;
    /// A development build: the developer aids (the diagnostics overlay, the debug dialogs) exist
    /// only then. Off, as in a shipped client.
    bool isDebugBuild = false;
    /// The device's language.
    SystemLanguage systemLanguage = SystemLanguage::English;

private:
    Engine& engine_;
    std::string version_, platform_, productName_;
    std::string sandbox_, persistent_, cache_, data_;
    std::vector<std::string> openedUrls_;
    bool quit_ = false;
    bool playing_ = true;
    NetworkReachability reach_ = NetworkReachability::ReachableViaLocalArea;
};

}  // namespace eng
