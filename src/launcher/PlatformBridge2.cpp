// The launcher's host calls, the channel answers and the web device id.
#include "launcher/PlatformBridge2.h"

#include <set>

#include "engine/app/LocalSettings.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/host/HostBridge.h"
#include "engine/json/JsonTree.h"
#include "launcher/LauncherReport.h"
#include "util/host/AppUtil.h"
#include "util/host/WebDeviceId.h"

namespace wendle {
namespace {

/// The process-wide channel answers.
struct LauncherChannelStatics {
    std::optional<std::string> _downloadChannelId;  ///< unset until asked
    std::string _adChannel;
    std::optional<std::string> _channelJson;  ///< unset until asked
    std::map<std::string, std::string> _channelCfg;
    std::set<std::string> refusedEvents;  ///< names of the analytics events a host refused this run
};

LauncherChannelStatics& Statics() { return eng::Global<LauncherChannelStatics>(); }

/// Calls `method` of the host's activity; no host, a failure or a throw comes back failed.
eng::HostResult CallActivity(std::string_view method, const std::vector<eng::HostValue>& args = {}) {
    eng::HostBridge* host = AppUtil::JavaClass1();
    if (!host) {
        return eng::HostResult::Fail("no host");
    }
    try {
        return host->CallStatic(AppUtil::ActivityClassName, method, args);
    } catch (const std::exception& e) {
        return eng::HostResult::Fail(e.what());
    }
}

/// As CallActivity, but a failure reaches the caller.
eng::HostResult CallActivityOrThrow(std::string_view method, const std::vector<eng::HostValue>& args) {
    eng::HostResult r = CallActivity(method, args);
    if (!r.ok) {
        throw HostCallError("host call " + std::string(method) + " failed: " + r.error);
    }
    return r;
}

}  // namespace

std::string PlatformBridge2::GetDeviceID() {
    if (_deviceId.empty()) {
        _deviceId = CallActivityOrThrow("getImei", {}).Text();
        // The identifier is a secret: only that it was asked goes to the log.
        eng::Logger::Write(eng::LogType::Log, "getDeviceId...");
    }
    return _deviceId;
}

// The one stored id, whichever bridge asks first.
static_assert(PlatformBridge2::WebDeviceIdKey == WebDeviceId::Key);
static_assert(PlatformBridge2::WebDeviceIdAlphabet == WebDeviceId::Alphabet);

std::string PlatformBridge2::_GetWebDeviceId() { return WebDeviceId::Get(); }

std::string PlatformBridge2::_RandomWebDeviceId(int length) { return WebDeviceId::Random(length); }

std::string PlatformBridge2::GetDownloadChannel() {
    LauncherChannelStatics& s = Statics();
    if (s._downloadChannelId) {
        return *s._downloadChannelId;
    }
    eng::HostResult r = CallActivity("doGetDownloadChannelId");
    if (!r.ok || !std::holds_alternative<std::string>(r.value) || r.Text().empty()) {
        s._downloadChannelId = "tov";
        return *s._downloadChannelId;
    }
    const std::string answer = r.Text();
    s._downloadChannelId = answer;
    const size_t comma = answer.find(',');
    if (comma != std::string::npos && answer.find(',', comma + 1) == std::string::npos) {
        s._downloadChannelId = answer.substr(0, comma);
        s._adChannel = answer.substr(comma + 1);
    }
    return *s._downloadChannelId;
}

std::string PlatformBridge2::GetChannel() {
    if (_channel.empty()) {
        _channel = GetDownloadChannel();
    }
    return _channel;
}

std::string PlatformBridge2::ADChannel() { return Statics()._adChannel; }

bool PlatformBridge2::TagNewBattle() { return ADChannel().find("nb") != std::string::npos; }

void PlatformBridge2::GetChannelConfig() {
    LauncherChannelStatics& s = Statics();
    if (!s._channelJson) {
        eng::HostResult r = CallActivity("doGetChannelConfig");
        s._channelJson = r.ok ? r.Text() : std::string();
    }
}

std::string PlatformBridge2::GetChannelConfig(std::string_view key, std::string_view def) {
    GetChannelConfig();
    LauncherChannelStatics& s = Statics();
    if (!s._channelJson->empty() && s._channelCfg.empty()) {
        auto tree = eng::json::JsonTree::Parse(*s._channelJson);
        if (tree && tree->Root().IsObject()) {
            for (const auto& m : tree->Root().GetObject()) {
                s._channelCfg[std::string(m.name.GetString(), m.name.GetStringLength())] =
                    eng::json::JsonTree::Text(m.value);
            }
        }
    }
    auto it = s._channelCfg.find(std::string(key));
    return it != s._channelCfg.end() ? it->second : std::string(def);
}

void PlatformBridge2::SetEvent(const std::string& eventName, const std::vector<std::string>& datas) {
    std::string line = "event " + eventName;
    for (const std::string& d : datas) {
        line += " " + d;
    }
    ReportLauncher(line);
    if (!AppUtil::JavaClass1()) {
        return;  // no host application: nobody to report to
    }
    // A report is never worth the start-up step it describes: a host that refuses it gets one warning per event
    // name, and the launcher goes on.
    const eng::HostResult r = CallActivity("addCustomEvent", {eng::HostValue(eventName), eng::HostValue(datas)});
    if (!r.ok && Statics().refusedEvents.insert(eventName).second) {
        eng::Logger::Write(eng::LogType::Warning, "analytics event " + eventName +
                                                      " not reported (host call addCustomEvent failed: " + r.error +
                                                      "); later refusals of it are not logged");
    }
}

void PlatformBridge2::SendPlatformMessage(const std::string& jsonMsg) {
    if (!AppUtil::JavaClass1()) {
        return;
    }
    CallActivityOrThrow("sendMessage", {eng::HostValue(jsonMsg)});
}

}  // namespace wendle
