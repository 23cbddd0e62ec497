// NoticeMgr: the gate-server choice and the notice lists with their seen state in the local settings.
#include "app/NoticeMgr.h"

#include <algorithm>

#include "app/HallMainState.h"
#include "app/platform/PlatformBridge.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/PlayerModelPort.h"
#include "engine/app/LocalSettings.h"
#include "engine/core/Engine.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/design/LocalizationBridge.h"
#include "net/CSTcpMsg.h"
#include "net/GameConnector.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/AccountRecords.gen.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// The local settings exist only while an engine runs.
bool HasSettings() { return eng::Engine::Current() != nullptr; }

// Without a running engine the time is 0, which GetNotices also reads as "no list stored yet".
double RealNow() {
    eng::Engine* engine = eng::Engine::Current();
    return engine ? engine->GetClock().RealtimeSinceStartup() : 0.0;
}

// The seen ids of `list` in list order, each followed by ",".
std::string SeenIds(const NoticeMgr::Notices& list) {
    // Ids 12 and 7 give "12,7,". The comma after the last id matters too, because
    // UpdateNoticeState searches for an id with a comma on both sides.
    std::string out;
    for (const auto& notice : list) {
        if (notice->IsDisplayed) {
            out += std::to_string(notice->id) + ",";
        }
    }
    return out;
}

// The notices of `list` valid at server time `now`, in list order, then sorted.
std::shared_ptr<NoticeMgr::Notices> ValidSorted(const NoticeMgr::Notices& list, int64_t now) {
    auto out = std::make_shared<NoticeMgr::Notices>();
    for (const auto& notice : list) {
        // Both ends count as valid: a notice with startTime 100 and endTime 200 is listed at 100
        // and at 200, but not at 201.
        if (notice->startTime <= now && now <= notice->endTime) {
            out->push_back(notice);
        }
    }
    // Only the new vector is reordered. Its entries are the same shared notices as in `list`, so a
    // seen mark set through either one shows in both.
    std::stable_sort(out->begin(), out->end(),
                     [](const auto& a, const auto& b) { return NoticeMgr::SortAnnounces(*a, *b); });
    return out;
}

}  // namespace

void NoticeMgr::SetGateServerInfo(const Servers& list) {
    // Because the clear comes first, `list` must not be the reference that GetGateServerInfos
    // returns, or nothing would be left to copy. An address already held in _useGateSvr stays
    // chosen even if the new list lacks it.
    _gateServerInfo.clear();
    _gateServerInfo.insert(_gateServerInfo.end(), list.begin(), list.end());
}

void NoticeMgr::SetGateServer(const std::string& url) {
    if (!url.empty()) {
        _useGateSvr = url;
    }
}

std::string NoticeMgr::GetGateServer() {
    // The first server's address is stored as if it had been chosen, so a later SetGateServerInfo
    // no longer changes the result; only SetGateServer does. A null first entry is not skipped in
    // favour of the second.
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
        // Null entries are dropped here because UpdateNoticeState, SeenIds and ValidSorted
        // dereference every entry unchecked.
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
    // With the added comma each stored id stands between two commas. For "12,7," the search runs
    // over ",12,7,", so id 7 is found while id 2 is not mistaken for part of 12.
    seen = "," + seen;
    for (const auto& notice : list) {
        if (seen.find("," + std::to_string(notice->id) + ",") != std::string::npos) {
            notice->IsDisplayed = true;
        }
    }
}

void NoticeMgr::SaveNoticeState() {
    if (!HasSettings()) {
        return;
    }
    eng::LocalSettings& settings = eng::LocalSettings::Get();
    // An empty list leaves its key untouched, so saving before a list has arrived does not wipe
    // its seen ids. A non-empty list replaces the whole text, and ids no longer listed drop out.
    if (!_beforeNotices.empty()) {
        settings.SetString(_noticeKey, SeenIds(_beforeNotices));
    }
    if (!_gameNotices.empty()) {
        settings.SetString(_noticeKeyGame, SeenIds(_gameNotices));
    }
    (void)settings.Save();
}

bool NoticeMgr::SortAnnounces(CJsonAnnounce& a, CJsonAnnounce& b) {
    const int32_t oa = a.OrderValue();
    const int32_t ob = b.OrderValue();
    // Order 5 comes before order 3 whatever the ids; at equal order, id 9 comes before id 4. Two
    // equal notices give false both ways, as std::stable_sort requires of its comparison.
    if (oa != ob) {
        return oa > ob;
    }
    return a.id > b.id;
}

std::shared_ptr<NoticeMgr::Notices> NoticeMgr::GetNotices(int32_t nt) {
    if (nt == 1) {
        // Null means that nothing is stored. When notices are stored but none is valid now, the
        // result is an empty list, so callers check for both.
        return _beforeNotices.empty() ? nullptr : ValidSorted(_beforeNotices, Utility::GetServerTime());
    }
    if (nt != 2) {
        return nullptr;
    }
    // The result is built before the request goes out, so the caller gets the notices stored until
    // now and the reply serves later calls.
    std::shared_ptr<Notices> list =
        _gameNotices.empty() ? nullptr : ValidSorted(_gameNotices, Utility::GetServerTime());
    // Only a successful reply moves _gameReqPreTime. A list stored at second 1000 is asked for
    // again from second 1300 on, and until a first success every call asks.
    if (_gameReqPreTime == 0 || RealNow() - _gameReqPreTime >= _NoticeUpdateInterval) {
        ReqGetGameNotice();
    }
    return list;
}

void NoticeMgr::ReqGetGameNotice() {
    auto req = CSTcpMsgReq::Create<MsgReqGetAnnounce>();
    req->zone = PlayerModelPort::Current()->ServerId();
    PlatformBridge* bridge = PlatformBridge::Instance();
    req->channel = bridge ? bridge->GetChannel() : std::string();
    req->language = LocalizationBridge::CurLanguageSimple();
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    GameConnector::SendMsg(
        std::move(msg),
        [](const std::shared_ptr<CSTcpMsg>& reply) {
            // The reply can come after the manager is gone, so the callback captures nothing and
            // looks the instance up again.
            if (NoticeMgr::HasInstance()) {
                NoticeMgr::Instance()->_OnGetGameNotice(reply);
            }
        },
        false, true);
}

void NoticeMgr::_OnGetGameNotice(const std::shared_ptr<CSTcpMsg>& msg) {
    std::shared_ptr<MsgRspGetAnnounce> rsp = msg ? msg->RspAs<MsgRspGetAnnounce>() : nullptr;
    // A failed reply keeps the old list and the old time, so the next GetNotices(2) that finds the
    // list due asks again.
    if (!rsp || rsp->code != 0) {
        return;
    }
    // The old size is read before the clear, since the dialog below opens by itself only when the
    // list goes from empty to filled, not on each refresh.
    const size_t before = _gameNotices.size();
    _gameNotices.clear();
    // The time must be set before ShowGameNotice below, which calls GetNotices(2); with the old
    // time that call would send another request.
    _gameReqPreTime = RealNow();
    for (const auto& notice : rsp->data) {
        if (notice) {
            _gameNotices.push_back(notice);
        }
    }
    UpdateNoticeState(_gameNotices, false);
    std::stable_sort(_gameNotices.begin(), _gameNotices.end(),
                     [](const auto& a, const auto& b) { return SortAnnounces(*a, *b); });
    if (before == 0 && !_gameNotices.empty()) {
        ShowGameNotice();
    }
    if (_gameNotices.empty()) {
        DialogsPort::Current()->ShowTips(LocalizationBridge::GetText("no_notice"));
    }
}

void NoticeMgr::ShowGameNotice() {
    if (!HallMainState::IsInstanceActive()) {
        return;
    }
    std::shared_ptr<Notices> list = GetNotices(2);
    if (list && !list->empty()) {
        DialogContext context;
        context.customContex = list;
        DialogsPort::Current()->OpenUI(kNoticeDialog, &context, true);
    }
}

void NoticeMgr::SetLastShowNotice(std::shared_ptr<CJsonAnnounce> notice) {
    // This compares the objects, not the ids: another object with the same id counts as a new
    // notice.
    if (notice == _lastShowNotice) {
        return;
    }
    _lastShowNotice = std::move(notice);
    if (_lastShowNotice) {
        // Both marks are set before the save, because SaveNoticeState collects the ids from
        // IsDisplayed. The call by id covers a shown notice whose object is no longer the one in
        // _gameNotices.
        _lastShowNotice->IsDisplayed = true;
        _SetNoticeDisplayed(_lastShowNotice->id);
        SaveNoticeState();
    }
    // The event also fires when the shown notice is reset to null; only the marking and saving are
    // skipped then.
    CEventManager::FireEvent(EventSender(this), CEvent::NoticeClickOnce(_lastShowNotice));
}

void NoticeMgr::_SetNoticeDisplayed(int64_t noticeId) {
    for (const auto& notice : _gameNotices) {
        if (notice->id == noticeId) {
            notice->IsDisplayed = true;
            return;
        }
    }
}

}  // namespace wendle
