// The game connector's way up, filled with the platform bridge, the game's states, and the ports of the
// dialogs and the player model.
#pragma once

#include "net/GameConnectorHost.h"

namespace wendle {

/// What the start-up installs into the game connector.
class AppConnectorHost final : public GameConnectorHost {
public:
    /// Installs a new one into the game connector.
    static void Install();

    std::string GetChannel() override;
    std::string GetDeviceID() override;
    std::string GetPlatformStr() override;
    std::string GetOSStr() override;
    std::string GetCountryCode() override;
    std::string GetChannelConfig(std::string_view key, std::string_view def) override;
    std::string GetBaseConfigValue(std::string_view key) override;
    bool CurUseGuest() override;
    std::string GuestId() override;
    std::string LoginSuccessParamStr() override;
    std::string XHToken() override;
    std::string FXToken() override;
    std::string ADChannel() override;
    std::string CurLanguageSimple() override;
    std::string GetAppVersionFull() override;
    void SetLastUseGuest(bool guest) override;
    void ForceExit() override;

    bool IsOnlineStateActive() override;
    bool IsHallStateActive() override;
    bool IsHallMainStateActive() override;
    bool IsBattleStateActive() override;
    void ProcessLogout(bool platformLogout, bool needForceToLogoutState, bool needSdkLogout, bool autoRelogin) override;

    std::string GetText(std::string_view key) override;
    void ShowMessage(const std::string& text, int style) override;
    void OpenDialog1(const std::string& title, const std::string& content, const std::string& button,
                     std::function<void(int)> callback) override;

    void PlayerLogin(const std::shared_ptr<MsgRspLogin>& login) override;
    bool IsBaned() override;  ///< (sic)
    bool IsUnregister() override;
};

}  // namespace wendle
