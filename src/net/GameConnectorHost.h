// What the game connector needs of the layers above it: host facts, the game's states, the
// pop-ups and the player model.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace wendle {

struct MsgRspLogin;

/// The connector's one way up: the start-up code fills it with the real platform bridge, states,
/// pop-ups and player model; tests fill it with a recording one. Every answer of this base is
/// "nothing": empty texts, no state active, no player data, so a connector without a host
/// still logs in.
class GameConnectorHost {
public:
    virtual ~GameConnectorHost() = default;

    // ---- the host application (the platform bridge)
    [[nodiscard]] virtual std::string GetChannel() { return {}; }      ///< channel id
    [[nodiscard]] virtual std::string GetDeviceID() { return {}; }     ///< device id
    [[nodiscard]] virtual std::string GetPlatformStr() { return {}; }  ///< platform name
    [[nodiscard]] virtual std::string GetOSStr() { return {}; }        ///< operating system name
    [[nodiscard]] virtual std::string GetCountryCode() { return {}; }  ///< the device's country code
    /// A value of the host's channel configuration; `def` when absent.
    [[nodiscard]] virtual std::string GetChannelConfig(std::string_view key, std::string_view def) {
        (void)key;
        return std::string(def);
    }
    /// A value of the host's base configuration; empty when absent.
    [[nodiscard]] virtual std::string GetBaseConfigValue(std::string_view key) {
        (void)key;
        return {};
    }
    [[nodiscard]] virtual bool CurUseGuest() { return false; }               ///< the player logs in as a guest
    [[nodiscard]] virtual std::string GuestId() { return {}; }               ///< the guest id
    [[nodiscard]] virtual std::string LoginSuccessParamStr() { return {}; }  ///< the host login's ticket text
    [[nodiscard]] virtual std::string XHToken() { return {}; }               ///< host token "XHToken"
    [[nodiscard]] virtual std::string FXToken() { return {}; }               ///< host token "FXToken"
    [[nodiscard]] virtual std::string ADChannel() { return {}; }             ///< advertising channel
    [[nodiscard]] virtual std::string CurLanguageSimple() { return {}; }     ///< short code of the language
    [[nodiscard]] virtual std::string GetAppVersionFull() { return {}; }     ///< full application version
    /// Remembers whether the last login was a guest login.
    virtual void SetLastUseGuest(bool guest) { (void)guest; }
    /// Asks the host to end the application.
    virtual void ForceExit() {}

    // ---- the game's states
    [[nodiscard]] virtual bool IsOnlineStateActive() { return false; }    ///< the online state is active
    [[nodiscard]] virtual bool IsHallStateActive() { return false; }      ///< the hall state is active
    [[nodiscard]] virtual bool IsHallMainStateActive() { return false; }  ///< the hall's main state is active
    [[nodiscard]] virtual bool IsBattleStateActive() { return false; }    ///< the battle state is active
    /// The online state's log-out.
    virtual void ProcessLogout(bool platformLogout, bool needForceToLogoutState, bool needSdkLogout, bool autoRelogin) {
        (void)platformLogout;
        (void)needForceToLogoutState;
        (void)needSdkLogout;
        (void)autoRelogin;
    }

    // ---- texts and pop-ups
    /// The localized text of `key`.
    [[nodiscard]] virtual std::string GetText(std::string_view key) { return std::string(key); }
    /// Appends a message of `style` to the message pop-up.
    virtual void ShowMessage(const std::string& text, int style) {
        (void)text;
        (void)style;
    }
    /// Opens the one-button dialog; `callback` receives the button type when it is pressed.
    virtual void OpenDialog1(const std::string& title, const std::string& content, const std::string& button,
                             std::function<void(int)> callback) {
        (void)title;
        (void)content;
        (void)button;
        (void)callback;
    }

    // ---- the player model
    /// The player model takes the login reply (null for a reply of another class).
    virtual void PlayerLogin(const std::shared_ptr<MsgRspLogin>& login) { (void)login; }
    [[nodiscard]] virtual bool IsBaned() { return false; }       ///< the player is banned on this server (sic)
    [[nodiscard]] virtual bool IsUnregister() { return false; }  ///< the player's deregistration is pending
};

}  // namespace wendle
