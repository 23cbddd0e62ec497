// The game connector's way up.
#include "app/AppConnectorHost.h"

#include <exception>
#include <memory>

#include "app/BattleState.h"
#include "app/HallMainState.h"
#include "app/HallState.h"
#include "app/OnlineState.h"
#include "app/platform/PlatformBridge.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/PlayerModelPort.h"
#include "engine/core/Log.h"
#include "foundation/design/LocalizationBridge.h"
#include "net/GameConnector.h"
#include "util/host/AppUtil.h"

namespace wendle {

// Connects the game connector to the application by forwarding its calls to the platform bridge,
// the app utilities, the game states, the dialogs and the player model. Install hands the
// connector a new host, which the connector then owns. The host keeps no data of its own here, so
// each answer is fetched at the time of the call. Only the base configuration look-up and the
// forced exit catch exceptions; elsewhere one passes on to the caller.
void AppConnectorHost::Install() { GameConnector::Instance()->SetHost(std::make_unique<AppConnectorHost>()); }

std::string AppConnectorHost::GetChannel() { return PlatformBridge::Instance()->GetChannel(); }
std::string AppConnectorHost::GetDeviceID() { return PlatformBridge::Instance()->GetDeviceID(); }
std::string AppConnectorHost::GetPlatformStr() { return PlatformBridge::Instance()->GetPlatformStr(); }
std::string AppConnectorHost::GetOSStr() { return PlatformBridge::Instance()->GetOSStr(); }
std::string AppConnectorHost::GetCountryCode() { return PlatformBridge::Instance()->GetCountryCode(); }
std::string AppConnectorHost::GetChannelConfig(std::string_view key, std::string_view def) {
    return PlatformBridge::Instance()->GetChannelConfig(key, def);
}
std::string AppConnectorHost::GetBaseConfigValue(std::string_view key) {
    try {
        // A missing key is asked for with an empty default, and a failed read also returns an
        // empty string. The caller cannot tell the two apart; only the failure leaves a warning in
        // the log.
        return AppUtil::GetBaseConfigValueByKey(key, "");
    } catch (const std::exception& e) {
        eng::Logger::Write(eng::LogType::Warning, std::string("login: no base configuration: ") + e.what());
        return {};
    }
}
bool AppConnectorHost::CurUseGuest() { return PlatformBridge::Instance()->CurUseGuest(); }
std::string AppConnectorHost::GuestId() { return PlatformBridge::Instance()->GuestId(); }
std::string AppConnectorHost::LoginSuccessParamStr() { return PlatformBridge::Instance()->LoginSuccessParamStr(); }
std::string AppConnectorHost::XHToken() { return PlatformBridge::Instance()->XHToken(); }
std::string AppConnectorHost::FXToken() { return PlatformBridge::Instance()->FXToken(); }
std::string AppConnectorHost::ADChannel() { return PlatformBridge::ADChannel(); }
std::string AppConnectorHost::CurLanguageSimple() { return LocalizationBridge::CurLanguageSimple(); }
std::string AppConnectorHost::GetAppVersionFull() { return AppUtil::GetAppVersionFull(); }
void AppConnectorHost::SetLastUseGuest(bool guest) { PlatformBridge::Instance()->SetLastUseGuest(guest); }
void AppConnectorHost::ForceExit() {
    try {
        // A std::exception stops here and is logged as an error, so this call can return with the
        // application still running.
        AppUtil::ForceExit();
    } catch (const std::exception& e) {
        eng::Logger::Write(eng::LogType::Error, std::string("the host did not end the application: ") + e.what());
    }
}

bool AppConnectorHost::IsOnlineStateActive() { return OnlineState::IsInstanceActive(); }
bool AppConnectorHost::IsHallStateActive() { return HallState::IsInstanceActive(); }
bool AppConnectorHost::IsHallMainStateActive() { return HallMainState::IsInstanceActive(); }
bool AppConnectorHost::IsBattleStateActive() { return BattleState::IsInstanceActive(); }
void AppConnectorHost::ProcessLogout(bool platformLogout, bool needForceToLogoutState, bool needSdkLogout,
                                     bool autoRelogin) {
    // Four bools in a row: a swapped pair would still compile, so the order must match the
    // signature.
    OnlineState::ProcessLogout(platformLogout, needForceToLogoutState, needSdkLogout, autoRelogin);
}

std::string AppConnectorHost::GetText(std::string_view key) { return LocalizationBridge::GetText(key); }
void AppConnectorHost::ShowMessage(const std::string& text, int style) {
    // The style travels as a plain int and is passed on unchecked.
    DialogsPort::Current()->ShowMessage(text, style);
}
void AppConnectorHost::OpenDialog1(const std::string& title, const std::string& content, const std::string& button,
                                   std::function<void(int)> callback) {
    // The callback was taken by value and is moved on, so the host keeps no copy and does not call
    // it itself.
    DialogsPort::Current()->Open1(title, content, button, std::move(callback));
}

void AppConnectorHost::PlayerLogin(const std::shared_ptr<MsgRspLogin>& login) {
    // Hands the login answer to the player model, the same object that the two account checks
    // below ask.
    PlayerModelPort::Current()->Login(login);
}
bool AppConnectorHost::IsBaned() { return PlayerModelPort::Current()->IsBaned(); }
bool AppConnectorHost::IsUnregister() { return PlayerModelPort::Current()->IsUnregister(); }

}  // namespace wendle
