// NoticeMgr: the gate-server choice and the notice lists with their seen state in the local settings.
#include "app/NoticeMgr.h"

#include "engine/app/LocalSettings.h"
#include "engine/core/Engine.h"
#include "net/records/AccountRecords.gen.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

// The local settings exist only while an engine runs.
bool HasSettings() { return eng::Engine::Current() != nullptr; }

}  // namespace

void NoticeMgr::SetGateServerInfo(const Servers& list) {
    _gateServerInfo.clear();
    _gateServerInfo.insert(_gateServerInfo.end(), list.begin(), list.end());
}

void NoticeMgr::SetGateServer(const std::string& url) {
    if (!url.empty()) {
        _useGateSvr = url;
    }
}

std::string NoticeMgr::GetGateServer() {
    if (_useGateSvr.empty() && !_gateServerInfo.empty() && _gateServerInfo.front()) {
        _useGateSvr = _gateServerInfo.front()->url;
    }
    if (_useGateSvr.empty()) {
        DebugLogger::LogError("-没有可用的Gate地址！-");
    }
    return _useGateSvr;
}

void NoticeMgr::SetBeforeLoginNotice(const Notices& list) {
    _beforeNotices.clear();
    for (const auto& notice : list) {
        if (notice) {
            _beforeNotices.push_back(notice);
        }
    }
    UpdateNoticeState(_beforeNotices, true);
}

void NoticeMgr::UpdateNoticeState(const Notices& list, bool before) {
    if (!HasSettings()) {
        return;
    }
    std::string seen = eng::LocalSettings::Get().GetString(before ? _noticeKey : _noticeKeyGame, "");
    if (seen.empty()) {
        return;
    }
    seen = "," + seen;
    for (const auto& notice : list) {
        if (seen.find("," + std::to_string(notice->id) + ",") != std::string::npos) {
            notice->IsDisplayed = true;
        }
    }
}

}  // namespace wendle
