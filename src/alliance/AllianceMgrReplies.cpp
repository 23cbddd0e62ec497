// The alliance replies: each releases its request's lock first, reports a failure the way its command does,
// applies what the reply carries and announces it.
#include <algorithm>
#include <span>
#include <string>
#include <utility>

#include "alliance/AllianceMgr.h"
#include "config/JCManager.h"
#include "config/tables/JCAlliance.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/app/LocalSettings.h"
#include "engine/core/Log.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/messages/AllianceMessages.gen.h"
#include "net/messages/AllianceWarMessages.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/UIScreenLock.h"
#include "util/text/SafeNameText.h"
#include "util/time/UtilityTime.h"

namespace wendle {

namespace {

/// How a handler reports a refusal.
enum class OnError : uint8_t {
    Text,     ///< the code's text
    LogOnly,  ///< a log line, as for a missing reply
    Silent,   ///< nothing at all
};

void Log(std::string_view command, std::string_view what) {
    eng::Logger::Write(eng::LogType::Log, "AllianceMgr: " + std::string(command) + " " + std::string(what));
}

/// The common steps: the lock released, then the time-out, the missing reply and the refusal. True when the
/// reply succeeded.
bool Checked(const std::shared_ptr<CSTcpMsg>& msg, std::string_view command, std::string_view lock = {},
             OnError onError = OnError::Text) {
    // The default empty name means that the handler has no lock to release here.
    if (!lock.empty()) {
        UIScreenLock::Remove(lock);
    }
    // A null message means the time-out. It is logged unless the handler is Silent, and is not
    // shown to the player in either case.
    if (!msg) {
        if (onError != OnError::Silent) {
            Log(command, "timed out");
        }
        return false;
    }
    if (!msg->Rsp) {
        if (onError != OnError::Silent) {
            Log(command, "came without a reply");
        }
        return false;
    }
    // Code 0 is success, anything else a refusal. Only here do Text and LogOnly differ: one shows
    // the code's text, the other writes the code to the log.
    if (msg->Rsp->code != 0) {
        if (onError == OnError::Text) {
            UIPopupTips::ShowNetMsgCode(msg->Rsp->code);
        } else if (onError == OnError::LogOnly) {
            Log(command, "refused with code " + std::to_string(msg->Rsp->code));
        }
        return false;
    }
    return true;
}

void Tip(std::string_view key) { UIPopupTips::Show(Localization::GetText(key)); }

void Message(std::string_view key, EMessageTipsStyle style = EMessageTipsStyle::NORMAL) {
    UIPopupMessage::Show(Localization::GetText(key), style);
}

void Message(std::string_view key, const std::string& arg, EMessageTipsStyle style) {
    // The span below points into this local array, so the array has to outlive the GetText call.
    const text::FormatArg args[] = {text::FormatArg(arg)};
    UIPopupMessage::Show(Localization::GetText(key, std::span<const text::FormatArg>(args)), style);
}

// Takes the event by value, so what is filled in after the call does not reach the listeners.
// Handlers complete the payload first.
template <class E>
void Fire(const void* sender, E e) {
    CEventManager::FireEvent(EventSender(sender), e);
}

// Builds a default event with only its type set, for events that have a nested eType and a type
// field. Callers add lists and numbers before passing it to Fire.
template <class E>
E Typed(typename E::eType type) {
    E e;
    e.type = type;
    return e;
}

}  // namespace

void AllianceMgr::RspCreateAlliance(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!Checked(msg, "union.Create")) {
        return;
    }
    const auto rsp = msg->RspAs<MsgRspAllianceCreate>();
    // Tested link by link, since data and Union can each be null on a reply that succeeded.
    if (!rsp || !rsp->data || !rsp->data->Union) {
        return;
    }
    const auto info = rsp->data->Union;
    // The new alliance is taken over before the message and the event, so a listener that asks the
    // manager finds it already set.
    InitPlayerAllianceInfo(info);
    // The name is player-made text and goes through SafeNameText before it is put into the
    // message.
    Message("union_create_hint", text::SafeNameText(info->union_name), EMessageTipsStyle::IDLE);
    Fire(this, Typed<CEvent::AllianceUpdate>(CEvent::AllianceUpdate::eType::Create));
}

void AllianceMgr::RspJoinAlliance(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!Checked(msg, "union.Join") || !msg->RspAs<MsgRspAllianceJoin>()) {
        return;
    }
    // Only announces the join. No alliance data is stored from this reply.
    Fire(this, Typed<CEvent::AllianceUpdate>(CEvent::AllianceUpdate::eType::Join));
}

void AllianceMgr::RspDisbandAlliance(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!Checked(msg, "union.Dissolution") || !msg->RspAs<MsgRspAllianceDisband>()) {
        return;
    }
    // Runs before the Exit event, so listeners meet the manager after its alliance data has been
    // torn down.
    UnInitPlayerAllianceInfo();
    Tip("union_destroy_hint");
    Fire(this, Typed<CEvent::AllianceUpdate>(CEvent::AllianceUpdate::eType::Exit));
}

void AllianceMgr::RspExitAlliance(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!Checked(msg, "union.Leave") || !msg->RspAs<MsgRspAllianceExit>()) {
        return;
    }
    UnInitPlayerAllianceInfo();
    Tip("union_quitted");
    // The same event type as for a disbanded alliance, so listeners cannot tell the two apart by
    // it. Only the tip differs.
    Fire(this, Typed<CEvent::AllianceUpdate>(CEvent::AllianceUpdate::eType::Exit));
}

void AllianceMgr::RspAllianceRecommend(const std::shared_ptr<CSTcpMsg>& msg) {
    // LogOnly: when the list can't be had, the player is shown nothing and no event is fired.
    if (!Checked(msg, "union.Recommended", {}, OnError::LogOnly)) {
        return;
    }
    const auto rsp = msg->RspAs<MsgRspAllianceRecommend>();
    if (!rsp || !rsp->data) {
        return;
    }
    auto e = Typed<CEvent::AllianceUpdate>(CEvent::AllianceUpdate::eType::Recommend);
    // A fresh vector for the event, so it does not depend on the reply's own. Its elements are
    // shared pointers, so the alliance records themselves are shared with the reply.
    e.allianceList = std::make_shared<std::vector<std::shared_ptr<CJsonUnionBase>>>(rsp->data->members);
    Fire(this, e);
}

void AllianceMgr::RspAllianceSearch(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!Checked(msg, "union.Search", {}, OnError::LogOnly)) {
        return;
    }
    const auto rsp = msg->RspAs<MsgRspAllianceSearch>();
    // A reply without data ends here with the tip and no event. An empty list below gives the same
    // tip but goes on.
    if (!rsp || !rsp->data) {
        Tip("union_search_no");
        return;
    }
    if (rsp->data->members.empty()) {
        Tip("union_search_no");
    }
    // Fired for an empty result too, so a listener receives an empty list and can replace what an
    // earlier search left.
    auto e = Typed<CEvent::AllianceUpdate>(CEvent::AllianceUpdate::eType::Search);
    e.allianceList = std::make_shared<std::vector<std::shared_ptr<CJsonUnionBase>>>(rsp->data->members);
    Fire(this, e);
}

void AllianceMgr::RspAllianceInfo(const std::shared_ptr<CSTcpMsg>& msg) {
    // The flag is read and cleared in one step, ahead of every check. So it covers exactly one
    // reply, even a time-out or a refusal, and the next one is handled here again.
    if (std::exchange(_infoReplyToCaller, false)) {
        return;  // the caller's callback had it
    }
    // A time-out is only logged. A missing reply and a refusal below also fire AllianceInfoError.
    if (!msg) {
        Log("union.GetUnionInfo", "timed out");
        return;
    }
    if (!msg->Rsp || msg->Rsp->code != 0) {
        Fire(this, CEvent::AllianceInfoError());
        Log("union.GetUnionInfo",
            msg->Rsp ? "refused with code " + std::to_string(msg->Rsp->code) : "came without a reply");
        return;
    }
    const auto rsp = msg->RspAs<MsgRspAllianceInfo>();
    if (!rsp || !rsp->data || !rsp->data->Union) {
        return;
    }
    const std::shared_ptr<CJsonAllianceInfo> info = rsp->data->Union;
    const PlayerInfo& p = SelfPlayerInfo::Instance()->GetPlayerInfo();
    // The reply may describe any alliance. Only the player's own, with a matching union id,
    // replaces the stored info and asks for the gifts. Without this test, looking at another
    // alliance would overwrite the player's.
    if (p.IsInUnion() && info->union_id == p.UnionId()) {
        InitPlayerAllianceInfo(info);
        ReqGiftInfo();
    }
    // Fired for the player's own alliance and for others alike. Listeners tell them apart by the
    // info it carries.
    CEvent::AllianceInfo e;
    e.allianceInfo = info;
    Fire(this, e);
}

void AllianceMgr::RspAllianceFlag(const std::shared_ptr<CSTcpMsg>& msg) {
    // Checked stands first in these conditions because it proves msg non-null before RspAs is
    // called on it.
    if (!Checked(msg, "union.ChangeBadge", {}, OnError::LogOnly) || !msg->RspAs<MsgRspAllianceFlag>()) {
        return;
    }
    Message("union_modify_success");
    Fire(this, CEvent::AllianceFlag());
}

void AllianceMgr::RspAllianceGifts(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!Checked(msg, "union.GetMemberGift", {}, OnError::LogOnly)) {
        return;
    }
    const auto rsp = msg->RspAs<MsgRspAllianceGifts>();
    if (!rsp || !rsp->data) {
        return;
    }
    // Replaces the stored list with what GetShowGifts returns. Nothing from the previous list is
    // merged in.
    _allianceGifts = rsp->data->GetShowGifts();
    auto e = Typed<CEvent::AllianceGift>(CEvent::AllianceGift::eType::List);
    // The event gets its own copy of the list, so a later reply that replaces _allianceGifts does
    // not change what a listener has kept.
    e.allianceGifts = std::make_shared<GiftList>(_allianceGifts);
    e.Exp = rsp->data->gift_exp;
    e.Level = rsp->data->gift_level;
    Fire(this, e);
}

// Nested tests here, not early returns, so that every path reaches the reset of _getGiftID at the
// end.
void AllianceMgr::RspAllianceGetGift(const std::shared_ptr<CSTcpMsg>& msg) {
    if (Checked(msg, "union.DrawGift", "union.DrawGift", OnError::LogOnly)) {
        if (const auto rsp = msg->RspAs<MsgRspAllianceGetGift>()) {
            // _getGiftID picks the announcement: 0 or below gives the general success message,
            // while an id such as 7 shows the rewards the reply lists for gift 7.
            if (_getGiftID < 1) {
                Message("continue_purchase_gift_success");
            } else {
                // A reply without data gives an empty list, so the call below always has a vector
                // to point at.
                std::vector<JCItemData> rewards =
                    rsp->data ? rsp->data->GetReward(_getGiftID) : std::vector<JCItemData>{};
                UIPopupTips::ShowRewardText(&rewards, 0, "");
            }
            Fire(this, Typed<CEvent::AllianceGift>(CEvent::AllianceGift::eType::Get));
        }
    }
    _getGiftID = 0;  // on every path, the time-out and the refusal too
}

void AllianceMgr::RspAllianceClearGift(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!Checked(msg, "union.ClearGift", "union.ClearGift", OnError::LogOnly) ||
        !msg->RspAs<MsgRspAllianceClearGift>()) {
        return;
    }
    // Nothing stored is changed here: listeners learn of the clearing from the event alone.
    Message("union_gift_clear_success");
    Fire(this, Typed<CEvent::AllianceGift>(CEvent::AllianceGift::eType::Clear));
}

void AllianceMgr::RspAllianceClearAllGift(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!Checked(msg, "union.ClearGiftAll", "union.ClearGiftAll", OnError::LogOnly) ||
        !msg->RspAs<MsgRspAllianceClearAllGift>()) {
        return;
    }
    // The alliance info may be gone by the time the reply arrives. When it is there, its gifts are
    // emptied before the event, so listeners read the cleared list.
    if (_allianceInfo) {
        _allianceInfo->gift.clear();
    }
    Message("union_gift_clear_success");
    Fire(this, Typed<CEvent::AllianceGift>(CEvent::AllianceGift::eType::AllClear));
}

void AllianceMgr::RspAllianceMessage(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!Checked(msg, "union.GetMessage")) {
        return;
    }
    const auto rsp = msg->RspAs<MsgRspAllianceMessage>();
    if (!rsp) {
        return;
    }
    auto e = Typed<CEvent::AllianceMessage>(CEvent::AllianceMessage::eType::List);
    // Created before the data is looked at, so msgs is never null in this event: a reply without
    // data gives an empty list.
    e.msgs = std::make_shared<std::vector<std::shared_ptr<AllianceMessageMsg>>>();
    if (rsp->data) {
        *e.msgs = rsp->data->msgs;
    }
    Fire(this, e);
}

void AllianceMgr::RspAllianceMessageSend(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!Checked(msg, "union.Message", "union.Message") || !msg->RspAs<MsgRspAllianceMessageSend>()) {
        return;
    }
    Message("union_message_3");
    // Carries the type only and not the sent message. A listener that wants to show it has to get
    // the list anew.
    Fire(this, Typed<CEvent::AllianceMessage>(CEvent::AllianceMessage::eType::Send));
}

void AllianceMgr::RspAllianceState(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!Checked(msg, "union.GetDynamicState", {}, OnError::LogOnly)) {
        return;
    }
    const auto rsp = msg->RspAs<MsgRspAllianceState>();
    if (!rsp) {
        return;
    }
    // The store log reply uses this same event with the type StoreLog, so listeners must test the
    // type before they read msgs.
    auto e = Typed<CEvent::AllianceState>(CEvent::AllianceState::eType::State);
    // Never null, as in RspAllianceMessage: empty when the reply has no data.
    e.msgs = std::make_shared<std::vector<std::shared_ptr<AllianceStateMsg>>>();
    if (rsp->data) {
        *e.msgs = rsp->data->msgs;
    }
    Fire(this, e);
}

void AllianceMgr::RspAlliancePwd(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!Checked(msg, "union.ChangePass", "union.ChangePass") || !msg->RspAs<MsgRspAlliancePwd>()) {
        return;
    }
    // The event says only what kind of change it was. The new password is neither in it nor stored
    // here.
    Fire(this, Typed<CEvent::AllianceInfoChange>(CEvent::AllianceInfoChange::eType::Pwd));
}

void AllianceMgr::RspAllianceDesc(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!Checked(msg, "union.ChangeDesc", "union.ChangeDesc") || !msg->RspAs<MsgRspAllianceDesc>()) {
        return;
    }
    Fire(this, Typed<CEvent::AllianceInfoChange>(CEvent::AllianceInfoChange::eType::Desc));
}

void AllianceMgr::RspAllianceChangeCommander(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!Checked(msg, "union.TransferCommander", {}, OnError::LogOnly) ||
        !msg->RspAs<MsgRspAllianceChangeCommander>()) {
        return;
    }
    Message("union_change_commander");
    // The change of commander is not written to the stored alliance info here. The event only
    // tells that it happened.
    Fire(this, Typed<CEvent::AllianceInfoChange>(CEvent::AllianceInfoChange::eType::ChangeCommander));
}

void AllianceMgr::RspAllianceKick(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!Checked(msg, "union.Kick") || !msg->RspAs<MsgRspAllianceKick>()) {
        return;
    }
    // The kicked member is not taken out of the stored member list here, so a listener must not
    // expect this handler to have updated it.
    Message("union_kick_member");
    Fire(this, Typed<CEvent::AllianceInfoChange>(CEvent::AllianceInfoChange::eType::Kick));
}

// The reply does not name the member for this handler: the name is looked up from
// _rankChangePlayerID, which must still hold the player this request was about.
void AllianceMgr::RspAllianceRankUp(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!Checked(msg, "union.RankUp", {}, OnError::LogOnly) || !msg->RspAs<MsgRspAllianceRankUp>()) {
        return;
    }
    // A member who left before the reply is named by an empty name.
    Message("union_change_commander_rank_up", MemberName(_rankChangePlayerID), EMessageTipsStyle::NORMAL);
    Fire(this, Typed<CEvent::AllianceInfoChange>(CEvent::AllianceInfoChange::eType::RankUp));
}

void AllianceMgr::RspAllianceRankDown(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!Checked(msg, "union.Derank", {}, OnError::LogOnly) || !msg->RspAs<MsgRspAllianceRankDown>()) {
        return;
    }
    // Uses the same _rankChangePlayerID as the rank-up, so the two kinds of request share one
    // slot.
    Message("union_change_commander_rank_down", MemberName(_rankChangePlayerID), EMessageTipsStyle::NORMAL);
    Fire(this, Typed<CEvent::AllianceInfoChange>(CEvent::AllianceInfoChange::eType::RankDown));
}

void AllianceMgr::RspAllianceAllocateRes(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!Checked(msg, "union.AllocateResources", "union.AllocateResources") ||
        !msg->RspAs<MsgRspAllianceAllocateRes>()) {
        return;
    }
    Fire(this, CEvent::AllianceAllocateRes());
}

void AllianceMgr::RspAllianceContribution(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!Checked(msg, "union.Contribution", "union.Contribution")) {
        return;
    }
    const auto rsp = msg->RspAs<MsgRspAllianceContribution>();
    if (!rsp) {
        return;
    }
    // The contribution is not added to the stored info here. The alliance info is requested again
    // instead, and the event below is fired without waiting for that reply.
    ReqOwnAllianceInfo();
    // Shows the amount the reply states: a contrib of 120 is shown as 120, and a reply without
    // data as 0.
    const text::FormatArg args[] = {text::FormatArg(rsp->data ? rsp->data->contrib : 0)};
    UIPopupTips::Show(Localization::GetText("union_contribute_success", std::span<const text::FormatArg>(args)));
    Fire(this, Typed<CEvent::AllianceCityInfo>(CEvent::AllianceCityInfo::eType::Contribution));
}

void AllianceMgr::RspAllianceWorship(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!Checked(msg, "union.Worship", "union.Worship") || !msg->RspAs<MsgRspAllianceWorship>()) {
        return;
    }
    // No result is read from the reply, so the refresh is what brings the stored info up to date.
    ReqOwnAllianceInfo();
    Fire(this, Typed<CEvent::AllianceCityInfo>(CEvent::AllianceCityInfo::eType::Worship));
}

void AllianceMgr::RspAllianceSupply(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!Checked(msg, "union.SupportAllies", "union.SupportAllies")) {
        return;
    }
    const auto rsp = msg->RspAs<MsgRspAllianceSupply>();
    if (!rsp) {
        return;
    }
    // Reward text only when there is something to show. The refresh and the event follow either
    // way.
    if (rsp->data && !rsp->data->rewards.empty()) {
        UIPopupTips::ShowRewardText(&rsp->data->rewards, 0, "");
    }
    ReqOwnAllianceInfo();
    Fire(this, Typed<CEvent::AllianceCityInfo>(CEvent::AllianceCityInfo::eType::Supply));
}

void AllianceMgr::RspAllianceShop(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!Checked(msg, "union.ShopConfig")) {
        return;
    }
    const auto rsp = msg->RspAs<MsgRspAllianceShop>();
    if (!rsp) {
        return;
    }
    auto e = Typed<CEvent::AllianceCityInfo>(CEvent::AllianceCityInfo::eType::Shop);
    // Set before the data is looked at, so listeners get an empty shop and not a null list when
    // the reply has no data.
    e.configs = std::make_shared<std::vector<std::shared_ptr<JCShopData>>>();
    if (rsp->data) {
        auto& configs = rsp->data->configs;
        // Sorts the reply's own rows in place by id: 3, 1, 2 becomes 1, 2, 3. Being stable, it
        // leaves rows with equal ids in the order the server sent them.
        std::stable_sort(configs.begin(), configs.end(),
                         [](const JCShopData& a, const JCShopData& b) { return a.id < b.id; });
        for (const JCShopData& row : configs) {
            // Each row is copied into an object of its own, so the event's list stays valid after
            // the reply is released.
            e.configs->push_back(std::make_shared<JCShopData>(row));
        }
    }
    Fire(this, e);
}

// Makes its own tests and not Checked's, because the outcome decides about _buyGoodsID: a refusal
// keeps it, while a time-out, a missing reply and a success clear it.
void AllianceMgr::RspAllianceBuy(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!msg || !msg->Rsp) {
        Log("union.ShopPurchase", msg ? "came without a reply" : "timed out");
    } else if (msg->Rsp->code != 0) {
        UIPopupTips::ShowNetMsgCode(msg->Rsp->code);
        return;  // the goods name stays for the player's next try
    } else {
        // Needs _buyGoodsID, so the clearing has to stay below. The message depends on code 0
        // alone, while the refresh and the event also need a reply of the expected type.
        Message("limit_purchase_tip9", text::SafeNameText(_buyGoodsID), EMessageTipsStyle::AWARD);
        if (msg->RspAs<MsgRspAllianceBuy>()) {
            ReqOwnAllianceInfo();
            Fire(this, Typed<CEvent::AllianceCityInfo>(CEvent::AllianceCityInfo::eType::Buy));
        }
    }
    _buyGoodsID.clear();
}

void AllianceMgr::RspAllianceEnterEditing(const std::shared_ptr<CSTcpMsg>& msg) {
    // Caught before Checked, which would show the code's text without the holder's name.
    if (msg && msg->Rsp && msg->Rsp->code == kEditingHeldCode) {
        // The variable's `last_time` names the member who holds the edit mode; without the variable or that
        // member the code's text names nobody.
        std::string name;
        if (const CJsonUnionVar* var = FindVar("union_editing")) {
            name = MemberName(var->last_time);
        }
        // _isInEditing stays as it was, and no event is fired.
        UIPopupTips::ShowNetMsgCode(kEditingHeldCode, name);
        return;
    }
    if (!Checked(msg, "union.EnterEditing") || !msg->RspAs<MsgRspAllianceEnterEditing>()) {
        return;
    }
    // Set only once the server has agreed, and before the event, so a listener that asks the
    // manager already finds edit mode on.
    _isInEditing = true;
    Fire(this, Typed<CEvent::AllianceCityInfo>(CEvent::AllianceCityInfo::eType::EnterEditing));
}

void AllianceMgr::RspAllianceExitEditing(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!Checked(msg, "union.ExitEditing") || !msg->RspAs<MsgRspAllianceExitEditing>()) {
        return;
    }
    // Cleared only by a successful reply: after a time-out or a refusal the manager still counts
    // the player as editing.
    _isInEditing = false;
    Fire(this, Typed<CEvent::AllianceCityInfo>(CEvent::AllianceCityInfo::eType::ExitEditing));
}

void AllianceMgr::RspAllianceBuildingUpgrade(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!Checked(msg, "union.UpgradeBuilding") || !msg->RspAs<MsgRspAllianceBuildingUpgrade>()) {
        return;
    }
    // The new level is not taken from the reply. The request for fresh info is sent first, but the
    // event does not wait for its answer, so a listener may still read the old building data.
    ReqOwnAllianceInfo();
    Fire(this, Typed<CEvent::AllianceCityBuilding>(CEvent::AllianceCityBuilding::eType::Upgrade));
}

void AllianceMgr::RspAllianceUpgradeAcc(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!Checked(msg, "union.CompletedUpgradeBuilding") || !msg->RspAs<MsgRspAllianceUpgradeAcc>()) {
        return;
    }
    ReqOwnAllianceInfo();
    // A type of its own, so listeners can tell a completed upgrade from one that has just begun,
    // which comes as Upgrade.
    Fire(this, Typed<CEvent::AllianceCityBuilding>(CEvent::AllianceCityBuilding::eType::Acc));
}

void AllianceMgr::RspAllianceBuildingCancel(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!Checked(msg, "union.CancelUpgradeBuilding") || !msg->RspAs<MsgRspAllianceBuildingCancel>()) {
        return;
    }
    // The cancelled upgrade is not undone in the stored data here, so the refresh has to bring the
    // building's real state.
    ReqOwnAllianceInfo();
    Fire(this, Typed<CEvent::AllianceCityBuilding>(CEvent::AllianceCityBuilding::eType::Cancel));
}

// Reports failures through the event too, since the listener has to know how the move ended. A
// time-out or missing reply leaves receiveMsg and success at their defaults, a refusal sets
// receiveMsg only, and a success sets both and adds the ids.
void AllianceMgr::RspAllianceBuildingMove(const std::shared_ptr<CSTcpMsg>& msg) {
    CEvent::AllianceCityBuildingMove e;
    if (!msg || !msg->Rsp) {
        Log("union.MoveBuilding", msg ? "came without a reply" : "timed out");
        Fire(this, e);
        return;
    }
    e.receiveMsg = true;
    // The refusal's code is neither shown nor logged here. The listener sees it as receiveMsg
    // without success.
    if (msg->Rsp->code != 0) {
        Fire(this, e);
        return;
    }
    const auto rsp = msg->RspAs<MsgRspAllianceBuildingMove>();
    if (!rsp) {
        return;
    }
    e.success = true;
    // Never null when success is set: a reply without data gives an empty id list.
    e.idList = std::make_shared<std::vector<int64_t>>(rsp->data ? rsp->data->Ids : std::vector<int64_t>{});
    Fire(this, e);
}

void AllianceMgr::RspAllianceImpeach(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!msg || !msg->Rsp) {
        Log("union.ImpeachLeader", msg ? "came without a reply" : "timed out");
        return;
    }
    // Every refusal code gets the same message, which states the configured number of days. With
    // ImpeachTime at 3 the argument is "3" followed by the localized word for day, and without
    // config the number is 0.
    if (msg->Rsp->code != 0) {
        const auto config = JCManager::Instance()->GetConfig<JCAllianceConfig>();
        const int32_t days = config ? config->ImpeachTime() : 0;
        Message("oreswar_delate_fail", std::to_string(days) + Localization::GetText("global_day"),
                EMessageTipsStyle::NORMAL);
        return;
    }
    if (!msg->RspAs<MsgRspAllianceImpeach>()) {
        return;
    }
    Message("oreswar_delate_suc");
    // No event is fired from here. Listeners learn of the new leader through the refreshed
    // alliance info.
    ReqOwnAllianceInfo();
}

void AllianceMgr::RspAllianceStoreLog(const std::shared_ptr<CSTcpMsg>& msg) {
    // Silent: a time-out, a missing reply and a refusal all end here with no log line and no text.
    if (!Checked(msg, "union.GetExchangeLog", {}, OnError::Silent)) {
        return;
    }
    const auto rsp = msg->RspAs<MsgRspAllianceStoreLog>();
    if (!rsp) {
        return;
    }
    // Shares the event of RspAllianceState. Only the type StoreLog marks these entries as the
    // exchange log.
    auto e = Typed<CEvent::AllianceState>(CEvent::AllianceState::eType::StoreLog);
    e.msgs = std::make_shared<std::vector<std::shared_ptr<AllianceStateMsg>>>();
    if (rsp->data) {
        *e.msgs = rsp->data->msgs;
    }
    Fire(this, e);
}

void AllianceMgr::RspAllianceInviteMember(const std::shared_ptr<CSTcpMsg>& msg) {
    // This code has a text of its own, so it is caught before Checked would show the general text
    // for the code.
    if (msg && msg->Rsp && msg->Rsp->code == kInviteRefusedCode) {
        Tip("error_tips_6004");
        return;
    }
    if (!Checked(msg, "union.InviteMember") || !msg->RspAs<MsgRspAllianceInviteMember>()) {
        return;
    }
    Fire(this, CEvent::AllianceInviteMember());
}

void AllianceMgr::RspAllianceReinforcements(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!Checked(msg, "game.callForReinforcements") || !msg->RspAs<MsgRspAllianceReinforcements>()) {
        return;
    }
    Message("reinforce_query_success");
    // Type Msg marks the call for reinforcements, while Send in the next handler marks
    // reinforcements sent.
    Fire(this, Typed<CEvent::AllianceReinforcements>(CEvent::AllianceReinforcements::eType::Msg));
}

void AllianceMgr::RspAllianceSendReinforcements(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!Checked(msg, "union.SendReinforcements", "union.SendReinforcements")) {
        return;
    }
    const auto rsp = msg->RspAs<MsgRspAllianceSendReinforcements>();
    if (!rsp) {
        return;
    }
    // A local list, empty when the reply has no data. Unlike RspAllianceSupply, it is passed on
    // even when empty.
    std::vector<JCItemData> rewards = rsp->data ? rsp->data->rewards : std::vector<JCItemData>{};
    UIPopupTips::ShowRewardText(&rewards, 0, "");
    Fire(this, Typed<CEvent::AllianceReinforcements>(CEvent::AllianceReinforcements::eType::Send));
}

void AllianceMgr::RspShareBattleLog(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!Checked(msg, "game.shareBattleLog", "game.shareBattleLog") || !msg->RspAs<MsgRspShareBattleLog>()) {
        return;
    }
    Tip("battle_share");
    Fire(this, CEvent::ShareBattleLog());
    // Keeps the server time of the last successful share as decimal text. A failed share returns
    // above and leaves the earlier time in place.
    eng::LocalSettings::Get().SetString("share_log_time", std::to_string(Utility::GetServerTime()));
}

}  // namespace wendle
