// The host application's answers for the login.
#include "app/PlatformBridge.h"

#include <vector>

#include "engine/app/LocalSettings.h"
#include "engine/core/Engine.h"
#include "engine/host/HostBridge.h"
#include "util/host/AppUtil.h"

namespace wendle {
namespace {

/// The host's text answer of `method`, empty without a host or on failure.
std::string HostText(std::string_view method, const std::vector<eng::HostValue>& args = {}) {
    eng::HostBridge* host = AppUtil::JavaClass1();
    if (!host) {
        return {};
    }
    eng::HostResult r = host->CallStatic(AppUtil::AndroidClassName, method, args);
    return r.ok ? r.Text() : std::string();
}

}  // namespace

std::string PlatformBridge::GetChannel() {
    if (channel_.empty()) {
        channel_ = AppUtil::GetBuildChannelId();
    }
    return channel_;
}

std::string PlatformBridge::GetDeviceID() {
    if (deviceId_.empty()) {
        deviceId_ = HostText("getImei");
    }
    return deviceId_;
}

std::string PlatformBridge::GetCountryCode() { return HostText("getCountryCode"); }

std::string PlatformBridge::GetChannelConfig(std::string_view key, std::string_view def) {
    std::string value = HostText("getChannelConfig", {eng::HostValue(std::string(key))});
    return value.empty() ? std::string(def) : value;
}

bool PlatformBridge::CurUseGuest() {
    return GuestLoginSupported && !AccountBound && !AccountLogin && GetChannelConfig("login", "") != "0";
}

std::string PlatformBridge::XHToken() { return HostText("getXHToken"); }

std::string PlatformBridge::FXToken() { return HostText("getFXToken"); }

std::string PlatformBridge::ADChannel() { return HostText("getADChannel"); }

void PlatformBridge::Logout(bool sdk) {
    loginSuccessParamStr_.clear();
    (void)HostText("logout", {eng::HostValue(sdk)});
}

void PlatformBridge::SetLastUseGuest(bool bGuest) {
    if (!eng::Engine::Current()) {
        return;
    }
    auto& settings = eng::LocalSettings::Get();
    settings.SetInt(LastUseGuestKey, bGuest ? 1 : 0);
    (void)settings.Save();
}

}  // namespace wendle
