// The staged login's services that sit above the game flow: the screens, the player model and the scenes.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/states/LoginState.h"
#include "SpriteSheetSource.h"

namespace wendle {
class BeforeLoginRequest;
}

namespace wendle::app {

/// Fills the staged login's services from the login screen, the pop-ups, the player model and
/// the scene manager; the rest stays the game flow's own.
class LoginStartup final : public LoginServices {
public:
    using PrintFn = std::function<void(const std::string&)>;

    /// `server`: where to connect when the before-login data names no usable gate server;
    /// `print`: the program's line printer.
    /// `fallback`: a before-login request that fails goes on without the data (the program's
    /// own choice for a server given without its HTTP side).
    LoginStartup(std::string server, PrintFn print, bool fallback);
    ~LoginStartup() override;
    /// Installs services like these for the staged login and returns them.
    static std::shared_ptr<LoginStartup> Install(std::string server, PrintFn print, bool fallback);

    void StartBeforeLogin(BeforeLoginCallbacks callbacks) override;
    void StopBeforeLogin() override;

    /// The key of the last tip shown ("none" before the first), and how many were shown.
    [[nodiscard]] const std::string& LastTipKey() const { return lastTipKey_; }
    [[nodiscard]] int TipCount() const { return tips_; }
    /// The address the last connect went to.
    [[nodiscard]] const std::string& ConnectedTo() const { return connectedTo_; }

    std::string Text(const std::string& key) override;
    void ShowTips(const std::string& text) override;
    /// Connects to the chosen gate server, or to the program's server when none is usable.
    void Connect(std::function<void(bool)> result) override;

    bool IsLoginScreen(const CGameUI* ui) override;
    void ShowAttacked(int64_t expireTime, std::function<void()> onEnd) override;
    void CloseAttacked() override;
    bool ShowBanIfBanned(std::function<void(bool first)> onButton) override;
    void ShowFeedback() override;
    bool IsUnregister() override;
    void SwitchBackground() override;
    /// The login's config loading, then the loaded config's summary; only the summary when the config was loaded
    /// before the login (see SetConfigLoaded).
    void StartPatch(std::function<void()> done) override;
    /// Loads the six sprite-sheet description files of the default package into the sheet table.
    void CreateSpriteSheetConfig() override;
    /// The config tables and the game property file were loaded before the login (a measuring run's start).
    void SetConfigLoaded(bool loaded) { configLoaded_ = loaded; }

private:
    std::string server_;
    PrintFn print_;
    bool fallback_ = false;
    std::unique_ptr<BeforeLoginRequest> request_;
    std::string lastKey_;  ///< the key of the last text asked for
    std::string lastTipKey_ = "none";
    int tips_ = 0;
    std::string connectedTo_;
    bool configLoaded_ = false;       ///< see SetConfigLoaded
    AssetsLoaderPListSource sheets_;  ///< where the sprite sheets are read from
};

/// `format` with "{0}".."{4}" replaced by the date parts of `unixSeconds` in local time.
[[nodiscard]] std::string FormatBlockDate(const std::string& format, int64_t unixSeconds);

}  // namespace wendle::app
