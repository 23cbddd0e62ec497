// The forge: suits, pools by draw count and the dismantle request with its reply.
#include "heroes/equipment/HeroEquipForgeMgr.h"

#include <string>
#include <utility>

#include "config/JCManager.h"
#include "config/tables/JCHeroEquipSuit.gen.h"
#include "config/tables/TableReads.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "heroes/equipment/HeroEquipSuitData.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/GameConnector.h"
#include "net/messages/HeroMessages.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "player/PlayerPorts.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ReplyCheck.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle {

namespace {

// Names the screen lock; ReqResolve adds it and the reply handler removes it, so both must use
// this same key.
constexpr const char* kResolve = "game.dismantleEquip";
// Used for the lock and for the send alike, so the two get the same time limit.
constexpr float kResolveSeconds = 5;

/// Keys `row` under its draw count unless the count has a row already; a row without a
/// decimal draw count is left out.
void KeyByDrawCount(const JCLotteryData& row, HeroEquipForgeMgr::Pools& pools) {
    int32_t count = 0;
    // The null test must come first, as the draw count is read through `extraData`.
    if (!row.extraData || !tables::TryInt(row.extraData->drawcount, count)) {
        return;
    }
    if (!pools.Find(count)) {
        pools.InsertOrAssign(count, row);
    }
}

}  // namespace

HeroEquipForgeMgr::HeroEquipForgeMgr() = default;

// The resolve handler captures `this`, so it must be gone before the object is, even if
// Uninitialize was not called.
HeroEquipForgeMgr::~HeroEquipForgeMgr() { CEventManager::UnregEventHandler(this); }

void HeroEquipForgeMgr::Initialize() {
    InitCfg();
    // The logout handler does nothing: suits and config tables are kept from one login to the
    // next.
    CEventManager::RegEventHandler<CEvent::LogoutEvent>(this, [](const EventSender&, const CEvent::LogoutEvent&) {});
    CEventManager::RegEventHandler<CMessageEvent::MsgEventHeroEquipResolve>(
        this, [this](const EventSender&, const CMessageEvent::MsgEventHeroEquipResolve& e) {
            MsgEventHeroEquipResolve(e.msg);
        });
}

void HeroEquipForgeMgr::Uninitialize() { CEventManager::UnregEventHandler(this); }

void HeroEquipForgeMgr::InitByLogin(const std::shared_ptr<MsgRspLogin>& login) {
    (void)login;
    // Loads again only when one of the tables was missing earlier; otherwise a login leaves the
    // suits as they are.
    if (!_suitCfg || !lottery_) {
        InitCfg();
    }
}

void HeroEquipForgeMgr::InitCfg() {
    // Taken before the early return below, so the normal pools still work when the suit table is
    // missing.
    lottery_ = JCManager::Instance()->GetConfig<JCLottery>();
    _suitCfg = JCManager::Instance()->GetConfig<JCHeroEquipSuit>();
    if (!_suitCfg) {
        return;
    }
    for (auto& [id, row] : _suitCfg->equip_suit) {
        // Suits that exist already are kept on a repeated run, so pointers handed out by
        // GetSuitCfg go on naming the same objects. A new suit's row pointer shares ownership of
        // the whole suit table, which keeps the row alive.
        if (!_suitData.contains(id)) {
            _suitData.emplace(
                id, std::make_shared<HeroEquipSuitData>(std::shared_ptr<JCHeroEquipSuitData>(_suitCfg, &row)));
        }
    }
    // Rebuilt from empty, so a second run does not list an id twice.
    _suitMap.clear();
    for (const auto& [id, suit] : _suitData) {
        _suitMap.push_back(id);  // the map is ordered: ascending
    }
}

std::shared_ptr<HeroEquipSuitData> HeroEquipForgeMgr::GetSuitCfg(int32_t suitID) const {
    const auto it = _suitData.find(suitID);
    return it != _suitData.end() ? it->second : nullptr;
}

HeroEquipForgeMgr::Pools HeroEquipForgeMgr::GetNormalLotteryCfg() const {
    Pools pools;
    if (lottery_) {
        // The group's order matters: when two rows have the same draw count, the earlier one is
        // used.
        for (const JCLotteryData& row : lottery_->GetGroupCfg(NormalForgeGroup)) {
            KeyByDrawCount(row, pools);
        }
    }
    return pools;
}

HeroEquipForgeMgr::Pools HeroEquipForgeMgr::GetSuitLotteryCfg(int32_t suitID) const {
    Pools pools;
    const std::shared_ptr<HeroEquipSuitData> suit = GetSuitCfg(suitID);
    // An unknown suit, a suit without a config row or a missing lottery table gives an empty
    // result.
    if (!suit || !suit->LocalCfg() || !lottery_) {
        return pools;
    }
    for (const int32_t id : suit->LocalCfg()->lottery()) {
        // Ids the lottery table does not know are skipped, and the order of the suit's list
        // decides which row wins a draw count.
        if (const JCLotteryData* row = lottery_->GetLotteryCfg(id)) {
            KeyByDrawCount(*row, pools);
        }
    }
    return pools;
}

void HeroEquipForgeMgr::ReqResolve(const std::vector<int64_t>& ids) {
    // Returns before the lock is added, since no reply would come to remove it.
    if (ids.empty()) {
        return;
    }
    auto req = CSTcpMsgReq::Create<MsgReqHeroEquipResolve>();
    req->ids = ids;
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    // The lock goes on before the send: a request the connection fails at once reaches the
    // reply handler inside the send, and that handler must find the lock to remove.
    ScreenLockPort::Current()->AddLock(kResolve, kResolveSeconds);
    GameConnector::Instance()->Network().Send(std::move(msg), {}, kResolveSeconds, /*autoDiscernError=*/true);
}

void HeroEquipForgeMgr::MsgEventHeroEquipResolve(const std::shared_ptr<CSTcpMsg>& msg) {
    // Removed before the reply is checked, so a failed request unlocks the screen too.
    ScreenLockPort::Current()->RemoveLock(kResolve);
    const auto rsp = ReplyCheck{"Req HeroEquipResolve Out", "Req HeroEquipResolve Error", ReplyLog::DebugError}
                         .Reply<MsgRspHeroEquipResolve>(msg);
    // A failed reply ends here, with no reward text and no HeroEquipResolve event.
    if (!rsp) {
        return;
    }
    // A good reply may come without data; null is passed for the rewards then, and the event below
    // is still fired.
    UIPopupTips::ShowRewardText(rsp->data ? &rsp->data->rewards : nullptr, 0,
                                Localization::GetText("hero_equip_text_61"));
    CEventManager::FireEvent(EventSender(this), CEvent::HeroEquipResolve());
}

}  // namespace wendle
