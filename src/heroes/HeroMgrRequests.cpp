// The hero requests, their replies and callbacks, and the three pushes that keep the registry of
// heroes, hero cards and training-slot records current.
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "config/JCManager.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroTalent.gen.h"
#include "config/tables/TalentData.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroCardData.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/messages/HeroMessages.gen.h"
#include "net/MsgCode.h"
#include "net/records/HeroRecords.gen.h"
#include "player/LockedSend.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/ReplyCheck.h"
#include "util/log/DebugLogger.h"

namespace wendle {

namespace {

// Each name is used twice, when the request is sent and when its reply releases the lock. Both
// sides must use the same constant, or the release would miss the lock that was taken.
constexpr std::string_view kUnlockSpareTalent = "game.unlockSpareTalent";
constexpr std::string_view kSwitchTalent = "game.switchTalent";
constexpr std::string_view kTraining = "game.heroTraining";
constexpr std::string_view kExperienceReset = "game.heroExperienceReset";
constexpr std::string_view kBreak = "game.heroBreak";
constexpr std::string_view kUnlockTrainingSet = "game.unlockTrainingSet";
constexpr std::string_view kClearTrainCd = "game.clearTrainCd";
constexpr float kLockSeconds = 5;

/// Sends one request under `lock` (empty: none). A second one of a command still waiting is
/// dropped by the connection; a request without reply times out and its handler then gets no message.
void Send(std::shared_ptr<CSTcpMsgReq> req, CSTcpMsg::Callback callback = {}, std::string_view lock = {}) {
    SendLocked(std::move(req), std::move(callback), {.lock = lock, .lockSeconds = kLockSeconds});
}

// Takes a localization key, not finished text.
void ShowTip(std::string_view key) { DialogsPort::Current()->ShowTips(Localization::GetText(key)); }

/// The text of a result code's own key, else that of "error_tips_" + code.
void ShowNetMsgCode(int32_t code) {
    // A code can have no key or an empty one, and both fall back to the built key. Code 17 without
    // a key of its own shows the text of "error_tips_17".
    const std::optional<std::string_view> key = MsgCode::LocalKey(code);
    if (key && !key->empty()) {
        ShowTip(*key);
    } else {
        ShowTip("error_tips_" + std::to_string(code));
    }
}

/// Where a reply handler stands after its checks: no message or reply (logged), an error code
/// (its tip shown by `tip`), or a reply of the expected class (null when it is of another class).
enum class Outcome { Missing, Failed, Done };

// Runs the common checks first and casts only a reply that passed them. A reply of another class
// also ends as Missing, so a handler that must tell it from an absent reply has to look at
// msg->Rsp itself. The rsp argument is written only once the checks have passed; after Missing or
// Failed from the checks it keeps its old value.
template <class Rsp>
Outcome ReplyOf(const char* handler, const std::shared_ptr<CSTcpMsg>& msg, std::shared_ptr<Rsp>* rsp = nullptr,
                bool log = true, void (*tip)(int32_t code) = &ReplyCheck::NoTip) {
    const std::string lost = std::string("HeroMgr ") + handler + ": no message";
    const std::string missing = std::string("HeroMgr ") + handler + ": no reply";
    switch (ReplyCheck{lost, missing, log ? ReplyLog::DebugError : ReplyLog::Debug, tip}.Check(msg)) {
        case ReplyStatus::Lost:
        case ReplyStatus::Missing:
            return Outcome::Missing;
        case ReplyStatus::Refused:
            return Outcome::Failed;
        case ReplyStatus::Ok:
            break;
    }
    auto typed = msg->RspAs<Rsp>();
    if (rsp) {
        *rsp = typed;
    }
    return typed ? Outcome::Done : Outcome::Missing;
}

// The default argument lets handlers fire an event without payload by naming only its type, as in
// Fire<CEvent::HeroRankUp>(this).
template <class E>
void Fire(HeroMgr* self, E event = {}) {
    CEventManager::FireEvent(EventSender(self), event);
}

CEvent::HeroLevelUp LevelUp(CEvent::HeroLevelUp::eType type) {
    CEvent::HeroLevelUp e;
    e.type = type;
    return e;
}

CEvent::HeroEquip Equip(CEvent::HeroEquip::eType type) {
    CEvent::HeroEquip e;
    e.type = type;
    return e;
}

}  // namespace

// Binds each reply event to its handler. The requests for training, experience reset, break, slot
// unlock and cooldown are absent because they pass their own callback to Send. The handlers
// capture this, so the manager must stay alive for as long as they can be called.
void HeroMgr::_RegisterReplies() {
    const auto on = [this]<typename E>(void (HeroMgr::*handler)(const std::shared_ptr<CSTcpMsg>&)) {
        CEventManager::RegEventHandler<E>(this,
                                          [this, handler](const EventSender&, const E& e) { (this->*handler)(e.msg); });
    };
    namespace M = CMessageEvent;
    // The event type appears only inside the lambda and cannot be deduced from the handler, so
    // each line spells it out. An event paired with the wrong handler would still compile if it
    // has a msg of the same type.
    on.template operator()<M::MsgEventHeroSkillUp>(&HeroMgr::RspHeroSkillUp);
    on.template operator()<M::MsgEventHeroLevelUp>(&HeroMgr::RspHeroLevelUp);
    on.template operator()<M::MsgEventHeroRefreshTalent>(&HeroMgr::RspHeroRefreshTalent);
    on.template operator()<M::MsgEventHeroConfirmTalent>(&HeroMgr::RspHeroConfirmTalent);
    on.template operator()<M::MsgEventHeroRankUp>(&HeroMgr::RspHeroRankUp);
    on.template operator()<M::MsgEventHeroGoBattle>(&HeroMgr::RspHeroGoBattle);
    on.template operator()<M::MsgEventHeroCardEquip>(&HeroMgr::RspHeroCardEquip);
    on.template operator()<M::MsgEventHeroCardUnload>(&HeroMgr::RspHeroCardUnload);
    on.template operator()<M::MsgEventHeroCardUpgrade>(&HeroMgr::RspHeroCardUpgrade);
    on.template operator()<M::MsgEventHeroRelive>(&HeroMgr::RspHeroRelive);
    on.template operator()<M::MsgEventUnlockSpareTalent>(&HeroMgr::RspUnlockSpareTalent);
    on.template operator()<M::MsgEventSwitchTalent>(&HeroMgr::RspSwitchTalent);
    on.template operator()<M::MsgEventHeroSkillSlgUp>(&HeroMgr::RspHeroSkillSlgUp);
}

// ---- requests

void HeroMgr::ReqHeroSkillUp(int64_t heroID, const EatCards& eatCards, const std::vector<int64_t>& heros) {
    auto req = CSTcpMsgReq::Create<MsgReqHeroSkillUp>();
    req->heroId = heroID;
    // The cards are copied into an object owned by the request, so the caller's map may change or
    // go away after the call.
    req->secondaryCards = std::make_shared<EatCards>(eatCards);
    req->secondaryHeros = heros;
    // No callback is given: the reply comes back as MsgEventHeroSkillUp and reaches RspHeroSkillUp
    // through _RegisterReplies. The other requests sent without a callback work in the same way.
    Send(std::move(req));
}

void HeroMgr::ReqHeroLevelUp(int64_t heroID, int64_t propID, int32_t num) {
    auto req = CSTcpMsgReq::Create<MsgReqHeroLevelUp>();
    req->heroId = heroID;
    req->itemId = propID;
    req->num = num;
    Send(std::move(req));
}

void HeroMgr::ReqHeroRefreshTalent(int64_t heroID, int64_t itemID) {
    auto req = CSTcpMsgReq::Create<MsgReqHeroRefreshTalent>();
    req->heroId = heroID;
    req->itemId = itemID;
    Send(std::move(req));
}

// The flag comes first and the hero last, unlike the other hero requests, so check the argument
// order at call sites: bool and integers convert into each other silently.
void HeroMgr::ReqHeroConfirmTalent(bool isAgree, int32_t index, int64_t heroId) {
    auto req = CSTcpMsgReq::Create<MsgReqHeroConfirmTalent>();
    req->index = index;
    req->agree = isAgree;
    req->heroId = heroId;
    Send(std::move(req));
}

void HeroMgr::ReqHeroRankUp(int64_t heroID, const std::vector<int64_t>& list) {
    auto req = CSTcpMsgReq::Create<MsgReqHeroRankUp>();
    req->eatHeroId = list;
    req->heroId = heroID;
    Send(std::move(req));
}

// The building comes before the hero, and both are int64_t, so swapped arguments would compile.
void HeroMgr::ReqHeroGoBattle(int64_t buildingID, int64_t heroID) {
    auto req = CSTcpMsgReq::Create<MsgReqHeroGoBattle>();
    req->buildingId = buildingID;
    req->heroId = heroID;
    Send(std::move(req));
}

void HeroMgr::ReqHeroWearEquip(int64_t heroID, int64_t cardID) {
    auto req = CSTcpMsgReq::Create<MsgReqHeroCardEquip>();
    req->heroCardId = cardID;
    req->heroId = heroID;
    Send(std::move(req));
}

void HeroMgr::ReqHeroUnloadEquip(int64_t cardID) {
    auto req = CSTcpMsgReq::Create<MsgReqHeroCardUnload>();
    // Only the card is named; the request carries no hero.
    req->heroCardId = cardID;
    Send(std::move(req));
}

void HeroMgr::ReqHeroCardUpgrade(int64_t cardID) {
    auto req = CSTcpMsgReq::Create<MsgReqHeroCardUpgrade>();
    req->heroCardId = cardID;
    Send(std::move(req));
}

void HeroMgr::ReqReliveHero(int64_t heroID) {
    auto req = CSTcpMsgReq::Create<MsgReqHeroRelive>();
    req->heroId = heroID;
    // Set on every request; callers have no way to ask for a revival that is not immediate.
    req->immediately = true;
    Send(std::move(req));
}

void HeroMgr::ReqUnlockSpareTalent(int64_t heroID) {
    auto req = CSTcpMsgReq::Create<MsgReqUnlockSpareTalent>();
    req->heroId = heroID;
    // The lock is taken here without a callback, so the registered handler RspUnlockSpareTalent is
    // the one that releases it.
    Send(std::move(req), {}, kUnlockSpareTalent);
}

void HeroMgr::ReqSwitchTalent(int64_t heroID, int32_t index) {
    auto req = CSTcpMsgReq::Create<MsgReqSwitchTalent>();
    req->heroId = heroID;
    req->index = index;
    // As with the spare talent, the release is left to the registered handler, here
    // RspSwitchTalent.
    Send(std::move(req), {}, kSwitchTalent);
}

void HeroMgr::ReqHeroSkillSlgUp(int32_t idx, int64_t heroID, const EatCards& eatCards,
                                const std::vector<int64_t>& heros) {
    auto req = CSTcpMsgReq::Create<MsgReqHeroSkillSlgUp>();
    // The index tells the server which skill is meant; otherwise the request is filled like the
    // one in ReqHeroSkillUp.
    req->idx = idx;
    req->heroId = heroID;
    req->secondaryCards = std::make_shared<EatCards>(eatCards);
    req->secondaryHeros = heros;
    Send(std::move(req));
}

// Two IDs travel in this request: hero_id is the hero, id is the slot. The slot is read from
// ClickingSlot at the time of the call, so it has to be chosen before this runs.
void HeroMgr::ReqHeroTraining(int64_t heroID) {
    auto req = CSTcpMsgReq::Create<MsgReqHeroTraining>();
    req->hero_id = heroID;
    req->id = ClickingSlot();
    // The callback captures this as a raw pointer, so the manager must outlive the pending
    // request. The same holds for the other requests that pass a lambda.
    Send(
        std::move(req), [this](const std::shared_ptr<CSTcpMsg>& msg) { OnHeroTrainingCallback(msg); }, kTraining);
}

void HeroMgr::ReqHeroExperienceReset(int64_t heroID) {
    auto req = CSTcpMsgReq::Create<MsgReqHeroExperienceReset>();
    // Here id is the hero, while in ReqHeroTraining the field of that name holds the slot.
    req->id = heroID;
    Send(
        std::move(req), [this](const std::shared_ptr<CSTcpMsg>& msg) { OnHeroExperienceResetCallback(msg); },
        kExperienceReset);
}

void HeroMgr::ReqHeroBreak(int64_t heroID) {
    auto req = CSTcpMsgReq::Create<MsgReqHeroBreak>();
    req->id = heroID;
    // OnHeroBreakCallback releases the kBreak lock, on refusal as well as on success.
    Send(
        std::move(req), [this](const std::shared_ptr<CSTcpMsg>& msg) { OnHeroBreakCallback(msg); }, kBreak);
}

void HeroMgr::ReqUnlockTrainingSet(int64_t id) {
    auto req = CSTcpMsgReq::Create<MsgReqUnlockTrainingSet>();
    req->id = id;
    Send(
        std::move(req), [this](const std::shared_ptr<CSTcpMsg>& msg) { OnUnlockTrainingSetCallback(msg); },
        kUnlockTrainingSet);
}

void HeroMgr::ReqClearTrainCd(int64_t id) {
    auto req = CSTcpMsgReq::Create<MsgReqClearTrainCd>();
    req->id = id;
    Send(
        std::move(req), [this](const std::shared_ptr<CSTcpMsg>& msg) { OnClearTrainCdCallback(msg); }, kClearTrainCd);
}

// ---- replies

void HeroMgr::RspHeroSkillUp(const std::shared_ptr<CSTcpMsg>& msg) {
    // Passes ShowNetMsgCode, so a refusal is shown to the player. Handlers that leave this
    // argument out use NoTip and show nothing for an error code.
    if (ReplyOf<MsgRspHeroSkillUp>("RspHeroSkillUp", msg, nullptr, true, &ShowNetMsgCode) == Outcome::Done) {
        Fire<CEvent::HeroSkillUp>(this);
    }
}

// Listeners hear about failure as well as success, so a window waiting for the result can react to
// both. A null message fires Fail, whereas a reply of another class fires nothing.
void HeroMgr::RspHeroLevelUp(const std::shared_ptr<CSTcpMsg>& msg) {
    std::shared_ptr<MsgRspHeroLevelUp> rsp;
    const Outcome outcome = ReplyOf("RspHeroLevelUp", msg, &rsp);
    if (outcome == Outcome::Done) {
        return Fire(this, LevelUp(CEvent::HeroLevelUp::eType::Sucess));
    }
    // Only a reply of another class passes silently; a missing one or an error is a failure.
    if (outcome == Outcome::Failed || !msg || !msg->Rsp) {
        Fire(this, LevelUp(CEvent::HeroLevelUp::eType::Fail));
    }
}

void HeroMgr::RspHeroRefreshTalent(const std::shared_ptr<CSTcpMsg>& msg) {
    std::shared_ptr<MsgRspHeroRefreshTalent> rsp;
    if (ReplyOf("RspHeroRefreshTalent", msg, &rsp) != Outcome::Done) {
        return;
    }
    if (!rsp->data) {
        // Without the rolled talent there is nothing to show: dropped rather than an empty roll.
        DebugLogger::LogError("HeroMgr RspHeroRefreshTalent: reply without data");
        return;
    }
    CEvent::HeroTalentChange e;
    e.type = CEvent::HeroTalentChange::eType::Refresh;
    e.heroID = rsp->data->heroId;
    // If the talent table is not available, the event still goes out with the hero's ID and
    // talentData left at its default, so listeners must cope with that.
    if (const auto talents = JCManager::Instance()->GetConfig<JCHeroTalent>()) {
        e.talentData = talents->GetTalentData(rsp->data->id, rsp->data->lev);
    }
    Fire(this, std::move(e));
}

// The handler does not look at which choice was sent, so the same Confirm event follows an
// accepted and a declined talent. Only the type is filled in; heroID and talentData keep their
// defaults.
void HeroMgr::RspHeroConfirmTalent(const std::shared_ptr<CSTcpMsg>& msg) {
    if (ReplyOf<MsgRspHeroConfirmTalent>("RspHeroConfirmTalent", msg) == Outcome::Done) {
        CEvent::HeroTalentChange e;
        e.type = CEvent::HeroTalentChange::eType::Confirm;
        Fire(this, std::move(e));
    }
}

void HeroMgr::RspHeroRankUp(const std::shared_ptr<CSTcpMsg>& msg) {
    if (ReplyOf<MsgRspHeroRankUp>("RspHeroRankUp", msg) == Outcome::Done) {
        Fire<CEvent::HeroRankUp>(this);
    }
}

void HeroMgr::RspHeroGoBattle(const std::shared_ptr<CSTcpMsg>& msg) {
    if (ReplyOf<MsgRspHeroGoBattle>("RspHeroGoBattle", msg) == Outcome::Done) {
        Fire<CEvent::HeroGoBattle>(this);
    }
}

void HeroMgr::RspHeroCardEquip(const std::shared_ptr<CSTcpMsg>& msg) {
    if (ReplyOf<MsgRspHeroCardEquip>("RspHeroCardEquip", msg) == Outcome::Done) {
        Fire(this, Equip(CEvent::HeroEquip::eType::Wear));
    }
}

void HeroMgr::RspHeroCardUnload(const std::shared_ptr<CSTcpMsg>& msg) {
    if (ReplyOf<MsgRspHeroCardUnload>("RspHeroCardUnload", msg) == Outcome::Done) {
        // Same event type as in RspHeroCardEquip, so a Wear event can stand for a card put on or
        // taken off.
        Fire(this, Equip(CEvent::HeroEquip::eType::Wear));
    }
}

// The player gets a tip for failure too, with one fixed text whatever the error code is.
void HeroMgr::RspHeroCardUpgrade(const std::shared_ptr<CSTcpMsg>& msg) {
    switch (ReplyOf<MsgRspHeroCardUpgrade>("RspHeroCardUpgrade", msg, nullptr, /*log=*/false)) {
        case Outcome::Done:
            ShowTip("heroweapon_13");
            return Fire(this, Equip(CEvent::HeroEquip::eType::Upgrade));
        case Outcome::Failed:
            return ShowTip("heroweapon_14");
        case Outcome::Missing:
            // Missing also covers a reply of another class. That case has a message with Rsp set
            // and is passed over, while an absent reply shows the failure tip.
            if (!msg || !msg->Rsp) {
                ShowTip("heroweapon_14");
            }
            return;
    }
}

void HeroMgr::RspHeroRelive(const std::shared_ptr<CSTcpMsg>& msg) {
    if (ReplyOf<MsgRspHeroRelive>("RspHeroRelive", msg) == Outcome::Done) {
        Fire<CEvent::HeroRelive>(this);
    }
}

void HeroMgr::RspUnlockSpareTalent(const std::shared_ptr<CSTcpMsg>& msg) {
    // Released before any check, so an error or an empty reply does not leave the command locked.
    ReleaseLock(kUnlockSpareTalent);
    if (ReplyOf<MsgRspUnlockSpareTalent>("RspUnlockSpareTalent", msg) == Outcome::Done) {
        DialogsPort::Current()->ShowMessage(Localization::GetText("herotalent_text_6"),
                                            static_cast<int32_t>(EMessageTipsStyle::IDLE));
        Fire<CEvent::HeroUnlockSpareTalent>(this);
    }
}

void HeroMgr::RspSwitchTalent(const std::shared_ptr<CSTcpMsg>& msg) {
    // The lock goes first here as well. Unlike RspUnlockSpareTalent, this handler shows the player
    // a tip for an error code.
    ReleaseLock(kSwitchTalent);
    if (ReplyOf<MsgRspSwitchTalent>("RspSwitchTalent", msg, nullptr, true, &ShowNetMsgCode) == Outcome::Done) {
        DialogsPort::Current()->ShowMessage(Localization::GetText("herotalent_text_3"),
                                            static_cast<int32_t>(EMessageTipsStyle::IDLE));
        Fire<CEvent::HeroSwitchTalent>(this);
    }
}

void HeroMgr::RspHeroSkillSlgUp(const std::shared_ptr<CSTcpMsg>& msg) {
    if (ReplyOf<MsgRspHeroSkilSlglUp>("RspHeroSkillSlgUp", msg, nullptr, true, &ShowNetMsgCode) == Outcome::Done) {
        Fire<CEvent::HeroSkillSlgUp>(this);
    }
}

// ---- training callbacks

namespace {

/// The shared steps of the training callbacks: the lock goes on every path, an error code is
/// shown, and only a reply of its class that carries `data` fires the success event.
template <class Rsp, class Success>
void TrainingReply(HeroMgr* self, std::string_view command, const std::shared_ptr<CSTcpMsg>& msg) {
    DebugLogger::Log("HeroMgr: reply to " + std::string(command));
    ReleaseLock(command);
    // The lock is already free at this point, so returning without a tip still lets the player
    // send the command again.
    if (!msg || !msg->Rsp) {
        return;
    }
    if (msg->Rsp->code != 0) {
        // Builds the key straight from the code, without the MsgCode look-up that ShowNetMsgCode
        // does first.
        ShowTip("error_tips_" + std::to_string(msg->Rsp->code));
        return;
    }
    // The cast gives null for a reply of another class, so rsp is tested before its data is read.
    if (const auto rsp = msg->RspAs<Rsp>(); rsp && rsp->data) {
        Fire<Success>(self);
    }
}

}  // namespace

// This callback and the four after it differ only in reply class, success event and lock name. The
// three must belong to the same command as the request that installs the callback.
void HeroMgr::OnHeroTrainingCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    TrainingReply<MsgRspHeroTraining, CEvent::HeroTrainingSuccess>(this, kTraining, msg);
}

void HeroMgr::OnHeroExperienceResetCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    TrainingReply<MsgRspHeroExperienceReset, CEvent::HeroExperienceResetSuccess>(this, kExperienceReset, msg);
}

void HeroMgr::OnHeroBreakCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    TrainingReply<MsgRspHeroBreak, CEvent::HeroBreakSuccess>(this, kBreak, msg);
}

// The success event only reports the reply; the slot records themselves are changed by
// _OnShareLevelDataChange.
void HeroMgr::OnUnlockTrainingSetCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    TrainingReply<MsgRspUnlockTrainingSet, CEvent::UnlockTrainingSetSuccess>(this, kUnlockTrainingSet, msg);
}

void HeroMgr::OnClearTrainCdCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    TrainingReply<MsgRspClearTrainCd, CEvent::ClearTrainCdSuccess>(this, kClearTrainCd, msg);
}

// ---- pushes

void HeroMgr::_OnHeroDataChange(const std::shared_ptr<HeroRecords>& hero,
                                const std::shared_ptr<std::vector<int64_t>>& del) {
    DebugLogger::Log("HeroMgr: hero push, " + std::to_string(hero ? hero->size() : 0) + " changed, " +
                     std::to_string(del ? del->size() : 0) + " removed");
    PlayerInfo& cache = SelfPlayerInfo::Instance()->PlayerInfoCache();
    if (del) {
        for (const int64_t id : *del) {
            if (const HeroPtr* known = _ownHeros.Find(id)) {
                // Copies the shared pointer because known points into the registry. The copy keeps
                // the hero alive through the event and the removal.
                const HeroPtr gone = *known;
                // Fired before the removal, so listeners can still find the hero in the registry
                // while they handle it.
                Fire(this, CEvent::HeroDelete(gone));
                _ownHeros.Remove(id);
                Touch();
            }
            // Outside the test above, so the cache drops the ID even when the registry never held
            // that hero.
            cache.DeleteHero(id);
        }
    }
    // A push that only removes heroes ends here; its listeners get the HeroDelete events but no
    // HeroChangeList.
    if (!hero) {
        return;
    }
    auto allHero = std::make_shared<std::vector<int64_t>>();
    auto newHero = std::make_shared<std::vector<int64_t>>();
    // Filled when the first new hero turns up and then reused, so a push that only changes known
    // heroes does not fetch the tables at all.
    std::optional<HeroData::Tables> tables;
    for (const auto& [id, record] : *hero) {
        if (!record) {
            DebugLogger::LogError("HeroMgr: hero push without record for " + std::to_string(id));
            continue;
        }
        cache.AddOrUpdateHero(id, record);
        // Lists each ID that came with a record, including heroes that have no config row and so
        // never enter the registry.
        allHero->push_back(id);
        if (const HeroPtr* known = _ownHeros.Find(id)) {
            // Holds its own reference, since a listener of HeroChange might alter the registry
            // while known still points into it.
            const HeroPtr changed = *known;
            // The existing object is updated in place, so code that already holds this hero's
            // pointer sees the new record.
            changed->SetServerData(record);
            Touch();
            Fire(this, CEvent::HeroChange(changed));
        } else if (auto row = GetHeroConfig(record->hero_type)) {
            if (!tables) {
                tables = HeroData::Tables::FromRegistry();
            }
            // Reached only with a config row. Without one, the hero stays out of the registry and
            // out of this list, and no HeroAdd is fired.
            newHero->push_back(id);
            auto added = std::make_shared<HeroData>(id, std::move(row), record, *tables);
            // The hero is stored before HeroAdd goes out, so a listener that looks the ID up finds
            // it.
            _ownHeros.InsertOrAssign(id, added);
            Touch();
            Fire(this, CEvent::HeroAdd(added));
        }
    }
    // Run once after the loop, when all heroes of the push are in place, as is the list event that
    // follows.
    UpdateRedDot();
    Fire(this, CEvent::HeroChangeList(std::move(allHero), std::move(newHero)));
}

// Removes first, then hands the remaining records to InitHeroWeaponData. The index has to be
// dropped during the removals already, because a push without records returns before reaching that
// call.
void HeroMgr::_OnHeroCardDataChange(const std::shared_ptr<CardRecords>& heroCard,
                                    const std::shared_ptr<std::vector<int64_t>>& del) {
    DebugLogger::Log("HeroMgr: hero card push");
    PlayerInfo& cache = SelfPlayerInfo::Instance()->PlayerInfoCache();
    if (del) {
        for (const int64_t id : *del) {
            // Remove reports whether the card was there, so an unknown ID leaves a good index in
            // place. The cache is told to delete the ID in either case.
            if (_ownHeroCards.Remove(id)) {
                // The index points into the removed card.
                cardIndex_.clear();
                // Clearing the map gets rid of the dangling pointers, while this flag makes the
                // next CardsAt build it again. Without the flag, the empty map would be taken to
                // mean that no cards are owned.
                cardIndexValid_ = false;
            }
            cache.DeleteHeroesCard(id);
        }
    }
    if (!heroCard) {
        return;
    }
    for (const auto& [id, record] : *heroCard) {
        if (record) {
            cache.AddOrUpdateHeroesCard(id, record);
        } else {
            DebugLogger::LogError("HeroMgr: card push without record for " + std::to_string(id));
        }
    }
    // The registry takes the records as at login, which also drops the card index.
    InitHeroWeaponData(heroCard.get());
}

// Has no early return for missing records, unlike the other two pushes: the change event goes out
// once at the end of each call, even if only removals came or nothing was applied.
void HeroMgr::_OnShareLevelDataChange(const std::shared_ptr<ShareLevelRecords>& heroesShareLevel,
                                      const std::shared_ptr<std::vector<int64_t>>& del) {
    DebugLogger::Log("HeroMgr: training slot push");
    PlayerInfo& cache = SelfPlayerInfo::Instance()->PlayerInfoCache();
    if (del) {
        for (const int64_t id : *del) {
            _ownHeroesShareLevel.Remove(id);
            cache.DeleteHeroesShareLevel(id);
        }
    }
    if (heroesShareLevel) {
        for (const auto& [key, record] : *heroesShareLevel) {
            if (!record) {
                DebugLogger::LogError("HeroMgr: training slot push without record for " + std::to_string(key));
                // Skips just this entry, so a null record neither overwrites a stored slot nor
                // stops the rest of the push.
                continue;
            }
            cache.AddOrUpdateHeroesShareLevel(key, record);
            _ownHeroesShareLevel.InsertOrAssign(key, record);
        }
    }
    Fire<CEvent::HeroesShareLevelChange>(this);
}

}  // namespace wendle
