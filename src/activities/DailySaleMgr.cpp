// The daily sale's manager: the pack from the local shop table and its purchase through the store.
#include "activities/DailySaleMgr.h"

#include <string>

#include "app/ports/StoreMgrPort.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "player/StoreMgr.h"
#include "util/log/DebugLogger.h"

namespace wendle {

void DailySaleMgr::Initialize() {
    Singleton<DailySaleMgr>::Initialize();
    InitConfig();
}

void DailySaleMgr::Uninitialize() { Singleton<DailySaleMgr>::Uninitialize(); }

void DailySaleMgr::InitConfig() {
    DebugLogger::Log("DailySaleMgr InitConfig. 0");
    const auto rows = StoreMgr::Instance()->GetLocalShopDatasByGroup(kDailySaleGroup);
    _shopCfg = rows && !rows->empty() ? rows->front() : nullptr;
}

void DailySaleMgr::ReqDailySale() {
    if (!_shopCfg) {
        DebugLogger::LogError("DailySale config is null !!");
        return;
    }
    if (const auto store = StoreMgrPort::Current()) {
        store->ReqShopPurchase(_shopCfg->id, EStoreBuyType::Unknown, 1);
    }
}

std::shared_ptr<CJsonVar> DailySaleMgr::GetDailySaleConfig() const {
    PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    if (!_shopCfg || !player.PlayerData) {
        return nullptr;
    }
    return player.GetVar("spc_" + std::to_string(_shopCfg->id));
}

// Without a pack there is no price to read; 0 keeps the dialog from reading a missing row.
int32_t DailySaleMgr::GetPrice() const { return _shopCfg ? _shopCfg->discount_price : 0; }

}  // namespace wendle
