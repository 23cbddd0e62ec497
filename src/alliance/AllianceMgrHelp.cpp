// The alliance manager's help requests: which requests the player may still help, the three help requests and
// their replies.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "alliance/AllianceBuildingSatellite.h"
#include "alliance/AllianceMgr.h"
#include "alliance/ChatMgr.h"
#include "config/items/CItemData.h"
#include "config/JCManager.h"
#include "config/tables/JCAlliance.gen.h"
#include "engine/core/Log.h"
#include "engine/json/JsonValue.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsgReq.h"
#include "net/messages/AllianceWarMessages.gen.h"
#include "net/records/AllianceRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/UIScreenLock.h"

namespace wendle {

namespace {

// The building type whose help times cap the helpers of each request. GetMaxHelpTime looks it up.
constexpr int32_t kSatelliteType = 153;
// Each of these names goes out with its request through Send and comes back as the lock name in
// HelpChecked. Both ends use the one constant, because a lock is released only under the exact
// name it was taken with.
constexpr std::string_view kSendHelp = "game.requestForHelp";
constexpr std::string_view kHelp = "union.AlliesHelp";
constexpr std::string_view kHelpAll = "union.OfferHelpAll";

int64_t SelfId() { return SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId(); }

void Log(std::string_view command, std::string_view what) {
    eng::Logger::Write(eng::LogType::Log, "AllianceMgr: " + std::string(command) + " " + std::string(what));
}

/// The lock released, then the time-out, the missing reply and the refusal; true when the reply succeeded.
bool HelpChecked(const std::shared_ptr<CSTcpMsg>& msg, std::string_view command) {
    // Released before any test, so a time-out or a refusal does not leave the lock in place.
    UIScreenLock::Remove(command);
    // A null message is the time-out, a message without Rsp is the missing reply. Both are only
    // logged, while a refusal is shown to the player by its code.
    if (!msg || !msg->Rsp) {
        Log(command, msg ? "came without a reply" : "timed out");
        return false;
    }
    if (msg->Rsp->code != 0) {
        UIPopupTips::ShowNetMsgCode(msg->Rsp->code);
        return false;
    }
    return true;
}

/// The help answered: the help lists and the alliance chat, whose help lines follow the requests, redraw.
void FireHelped(const void* sender) {
    CEvent::AllianceHelp help;
    help.type = CEvent::AllianceHelp::eType::Msg;
    CEventManager::FireEvent(EventSender(sender), help);
    CEventManager::FireEvent(EventSender(sender), CEvent::ChatMsgChange(ChatMgr::Instance()->UnionChannel, true));
}

}  // namespace

int32_t AllianceMgr::GetMaxHelpTime() const {
    const auto satellite = GetBuildingData<AllianceBuildingSatellite>(kSatelliteType);
    // Without the satellite the limit is 0: GetAllianceHelpData then returns nothing and
    // IsHelpFinish is true for every key.
    return satellite ? satellite->GetHelpTimes() : 0;
}

// Keeps the requests the player has not helped yet and that still have room. With a limit of 5, a
// request with 4 helpers stays and one with 5 is dropped. The player's own requests are not
// filtered out here.
AllianceMgr::HelpMap AllianceMgr::GetAllianceHelpData() const {
    HelpMap open;
    const int64_t self = SelfId();
    // A player without alliance info, or not among its members, gets an empty map whatever
    // requests are stored.
    if (!_allianceInfo || !_allianceInfo->member.Find(self)) {
        return open;
    }
    // Clamped before the cast: -1 as a size_t would be a huge limit and let every request through.
    const size_t max = static_cast<size_t>(std::max(GetMaxHelpTime(), 0));
    for (const auto& [key, help] : *_allianceHelpDatas) {
        if (help && !help->helpd.Find(self) && help->helpd.size() < max) {
            open.InsertOrAssign(key, help);
        }
    }
    return open;
}

// GetAllianceHelpData tests the helpers and not the owner, so the player's own requests are sorted
// out here. Its filter has already dropped null records, which is why help is used unchecked.
bool AllianceMgr::IsHaveHelp() const {
    const int64_t self = SelfId();
    int32_t others = 0;
    for (const auto& [key, help] : GetAllianceHelpData()) {
        if (help->player_id != self) {
            ++others;
        }
    }
    return others > 0;
}

// Reads the stored requests directly and not the filtered map, so the player's own request counts
// even when its helper list is full.
bool AllianceMgr::IsSendHelp(int32_t type) const {
    const int64_t self = SelfId();
    for (const auto& [key, help] : *_allianceHelpDatas) {
        if (help && help->player_id == self && help->help_type == type) {
            return true;
        }
    }
    return false;
}

// A request's helper list is always present in our record (an absent one reads as empty), so "no helpers list"
// never applies: an unknown key is what the player cannot help.
bool AllianceMgr::IsHelpData(const std::string& helpKey) const {
    // Find gives a pointer to the stored shared_ptr, hence two tests: one for an absent key, one
    // for a null record under a present key.
    const std::shared_ptr<AllianceHelpData>* help = _allianceHelpDatas->Find(helpKey);
    return !help || !*help || (*help)->helpd.Find(SelfId()) != nullptr;
}

bool AllianceMgr::IsHelpFinish(const std::string& helpKey) const {
    const std::shared_ptr<AllianceHelpData>* help = _allianceHelpDatas->Find(helpKey);
    // An unknown key counts as finished. The size is widened to a signed type so that a limit of 0
    // or below compares correctly and reads as finished.
    return !help || !*help || static_cast<int64_t>((*help)->helpd.size()) >= GetMaxHelpTime();
}

void AllianceMgr::ReqSendHelp(int32_t helpType, int64_t entityID) {
    // Without alliance info the request is dropped silently, with no message to the player.
    if (!_allianceInfo) {
        return;
    }
    auto req = CSTcpMsgReq::Create<MsgReqAllianceSendHelp>();
    req->help_type = helpType;
    req->entity_id = entityID;
    Send(std::move(req), kSendHelp);
}

void AllianceMgr::ReqHelp(const std::string& helpKey) {
    // Stops both an unknown key and a request the player has already helped, so neither reaches
    // the server.
    if (IsHelpData(helpKey)) {
        return;
    }
    auto req = CSTcpMsgReq::Create<MsgReqAllianceHelp>();
    req->key = helpKey;
    Send(std::move(req), kHelp);
}

void AllianceMgr::ReqHelpAll() {
    auto req = CSTcpMsgReq::Create<MsgReqHelpAll>();
    // No request key is sent: the message carries only the alliance's id and name.
    req->union_id = GetAllianceID();
    req->union_name = _allianceName;
    Send(std::move(req), kHelpAll);
}

void AllianceMgr::RspAllianceSendHelp(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!HelpChecked(msg, kSendHelp)) {
        return;
    }
    // Shown on code 0 alone. The event below also needs a reply of the expected type.
    UIPopupMessage::Show(Localization::GetText("request_success"), EMessageTipsStyle::NORMAL);
    if (!msg->RspAs<MsgRspAllianceSendHelp>()) {
        return;
    }
    CEvent::AllianceHelp e;
    e.type = CEvent::AllianceHelp::eType::Send;
    CEventManager::FireEvent(EventSender(this), e);
}

void AllianceMgr::RspAllianceHelp(const std::shared_ptr<CSTcpMsg>& msg) {
    // HelpChecked has to come first: it proves msg non-null before RspAs is called on it.
    if (!HelpChecked(msg, kHelp) || !msg->RspAs<MsgRspAllianceHelp>()) {
        return;
    }
    const auto config = JCManager::Instance()->GetConfig<JCAllianceConfig>();
    // Missing config or a missing reward skips only the message, and the helped events are fired
    // all the same.
    if (const auto reward = config ? config->GetHelpReward() : nullptr) {
        UIPopupMessage::Show(Localization::GetText("union_city_build_help_tip", reward->Number),
                             EMessageTipsStyle::NORMAL);
    }
    FireHelped(this);
}

void AllianceMgr::RspHelpAll(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!HelpChecked(msg, kHelpAll)) {
        return;
    }
    UIPopupMessage::Show(Localization::GetText("help_all_tip"), EMessageTipsStyle::NORMAL);
    // Marked before the push confirms it, so the lists stop offering what was just helped.
    const int64_t self = SelfId();
    // The helper map is keyed by player id, and the checks in this file look only at its keys and
    // size, so one parsed value serves every request.
    const auto one = eng::json::JsonValue::Parse("1");
    for (auto& [key, help] : *_allianceHelpDatas) {
        // A request the player had helped before keeps its entry, and null records are passed
        // over.
        if (help && !help->helpd.Find(self)) {
            help->helpd.InsertOrAssign(self, *one);
        }
    }
    // Tested after the marking, so the requests stay marked even when the payload is not the
    // expected type and no event goes out.
    const auto rsp = msg->RspAs<MsgRspHelpAll>();
    if (!rsp) {
        return;
    }
    // An empty reward list shows no reward text, but the helped events still follow.
    if (rsp->data && !rsp->data->rewards.empty()) {
        UIPopupTips::ShowRewardText(&rsp->data->rewards, 0, "");
    }
    FireHelped(this);
}

}  // namespace wendle
