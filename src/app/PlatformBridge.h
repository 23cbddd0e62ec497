// The game's side of the host application: channel, device, country, guest login and tokens.
#pragma once

#include <string>
#include <string_view>

#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

/// Asks the host application (through the host bridge) for what the login sends about the device
/// and the account, and caches what cannot change during a run. Without a host every answer is
/// empty (or its default).
class PlatformBridge : public Singleton<PlatformBridge>, public AutoCreateSingletonAttribute {
public:
    static constexpr std::string_view LastUseGuestKey = "_lastUseGuest_";  ///< local setting of the last login kind

    /// The cached channel id; the download channel when none is set.
    [[nodiscard]] std::string GetChannel();
    /// The cached device id; otherwise the host's "getImei".
    [[nodiscard]] std::string GetDeviceID();
    [[nodiscard]] std::string GetPlatformStr() const { return "android"; }
    [[nodiscard]] std::string GetOSStr() const { return "android"; }
    /// The host's "getCountryCode".
    [[nodiscard]] std::string GetCountryCode();
    /// A value of the host's channel configuration ("getChannelConfig"); `def` when absent.
    [[nodiscard]] std::string GetChannelConfig(std::string_view key, std::string_view def);
    /// Guest login supported, account not bound, not an account login, and channel
    /// configuration "login" not "0".
    [[nodiscard]] bool CurUseGuest();
    /// The guest id: channel configuration "anid".
    [[nodiscard]] std::string GuestId() { return GetChannelConfig("anid", ""); }
    /// The parameter text of the host's last successful account login.
    [[nodiscard]] const std::string& LoginSuccessParamStr() const { return loginSuccessParamStr_; }
    void SetLoginSuccessParamStr(std::string text) { loginSuccessParamStr_ = std::move(text); }
    [[nodiscard]] std::string XHToken();  ///< the host's "getXHToken"
    [[nodiscard]] std::string FXToken();  ///< the host's "getFXToken"
    /// The advertising channel text (the host's "getADChannel").
    [[nodiscard]] static std::string ADChannel();
    /// Logs the host account out ("logout", with the host SDK when `sdk`).
    void Logout(bool sdk);
    /// Stores whether the last login was a guest login in the local settings and saves them.
    void SetLastUseGuest(bool bGuest);

    bool GuestLoginSupported = false;  ///< the channel offers guest logins
    bool AccountBound = false;         ///< the guest account is bound to a host account
    bool AccountLogin = false;         ///< the player chose an account login

private:
    friend class Singleton<PlatformBridge>;
    PlatformBridge() = default;

    std::string channel_;               ///< cached channel id
    std::string deviceId_;              ///< cached device id; never logged
    std::string loginSuccessParamStr_;  ///< the host login's ticket text; never logged
};

}  // namespace wendle
