// The requests a selected building or wall line sends from the function buttons: the wall-line
// upgrade with its costs, the turret-platform and overload requests, the opponent search, and
// the pulse of a view.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Global.h"
#include "app/ports/BattleMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/input/BaseMapHandler.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "base/weapons/TurretsMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/legacy/Data.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/NormalConfigMgr.h"
#include "ecs/core/IUnitViewEntity.h"
#include "engine/core/GlobalState.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/TweenManager.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UINoticeDialog.h"
#include "ui/shared/UIPopupBuyResource.h"
#include "ui/shared/UIPopupCost.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

constexpr int32_t kHonorBattle = 1;  // the opponent search's battle group
// Each pulse swings between the resting scale of 1 and this one, and the duration below covers one
// way only.
constexpr float kPulseScale = 1.5f;
constexpr float kPulseSeconds = 0.5f;

// Null until a current map exists, so callers test the result before they read a state or a
// selection from it.
BaseMapHandler* Handler() {
    IMapDataControl* map = MapDefine::CurrentMap();
    return map ? map->Handler() : nullptr;
}

// The selected building of the current map's handler; null without one.
std::shared_ptr<BaseMapBuildData> Selected() {
    BaseMapHandler* handler = Handler();
    return handler ? handler->SelectMapBuild() : nullptr;
}

void ShowError(const std::string& text) {
    DialogsPort::Current()->ShowMessage(text, static_cast<int32_t>(EMessageTipsStyle::ERROR));
}

// The first unmet requirement of a cost row as the player reads it; none when all are met.
std::optional<std::string> UnmetRequirement(const JCBuildingCost& row) {
    BuildingMgr* buildings = BuildingMgr::Instance();
    // Each row reads as building, count, level. With {17, 2, 5} the call is GetBuildingCount(17,
    // 5), and the row is unmet while that answers less than 2. The first unmet row ends the walk,
    // so the player reads one requirement at a time.
    for (const auto& need : row.re) {
        if (need.size() < 3) {
            continue;  // not a requirement of three numbers
        }
        if (buildings->GetBuildingCount(need[0], need[2]) < need[1]) {
            const auto required = buildings->GetOnceBuildingData(need[0]);
            // The row stores the raw level. The shown one comes from the building's own data, and
            // without that data the raw number is printed instead.
            const int32_t shown = required ? required->LogLevel2ShowLevel(need[2]) : need[2];
            return Localization::GetText("base_builderr_thlevelreqd", shown,
                                         Localization::GetText("building{0}_name", need[0]));
        }
    }
    return std::nullopt;
}

// The running selection pulse, one for all maps: a new pulse ends the last one.
struct PulseSlot {
    eng::Ref<eng::Tween> tween;
};

// Returned by reference so that DoScale can both read the slot and replace what it holds.
eng::Ref<eng::Tween>& PulseTween() { return eng::Global<PulseSlot>().tween; }

}  // namespace

// Pays one cost out of a running bag. The bag values are in-out and never drop below 0 here; what
// they can't cover comes back as the need. With a bag of 300 and a cost of 500 the need is 200 and
// the bag ends at 0.
void MapBuildModel::CalculateRes(int64_t costR1, int64_t costR2, int64_t& bagR1, int64_t& bagR2, int64_t& moreNeedR1,
                                 int64_t& moreNeedR2) {
    // The needs are taken first, because the two lines after them lower the bag values these
    // depend on.
    moreNeedR1 = std::max<int64_t>(costR1 - bagR1, 0);
    moreNeedR2 = std::max<int64_t>(costR2 - bagR2, 0);
    bagR1 = std::max<int64_t>(bagR1 - costR1, 0);
    bagR2 = std::max<int64_t>(bagR2 - costR2, 0);
}

// Prices the upgrade of every building in the selected line against one shared bag, then sends a
// single request for those that qualify. Type 1 pays credits for an immediate finish; type 0
// upgrades normally, buying missing resources first. Other types send nothing.
void MapBuildModel::ReqUpgradeWallList(int32_t upgradeType) {
    BaseMapHandler* handler = Handler();
    // The list belongs to a line selection, so the request counts only while a line is being
    // selected or moved.
    if (!handler || (handler->CurState() != MapHandleState::SelectingBuildList &&
                     handler->CurState() != MapHandleState::MoveBuildingList)) {
        return;
    }
    const auto& list = handler->SelectMapBuildList();
    if (!list || list->empty()) {
        return;
    }
    const BagMgr* bag = BagMgr::Instance();
    // Local copies that the loop spends down building by building; the real bag is untouched. With
    // 1000 of r1 and three walls at 400 each, the walls see 1000, 600 and 200, so only the third
    // reports a need, of 200.
    int64_t r1 = bag->R1();
    int64_t r2 = bag->R2();
    int64_t r5 = bag->R5();
    int64_t r6 = bag->R6();
    std::vector<int64_t> ids;
    std::vector<Data> costLines;
    std::optional<std::string> message;  // of the last requirement that failed
    int64_t timeCredits = 0;
    int64_t resourceCredits = 0;
    bool mustBuy = false;
    bool anyUpgrading = false;
    for (const auto& record : *list) {
        BuildingData* data = record ? record->buildingData.get() : nullptr;
        if (!data) {
            continue;
        }
        // Noted before any of the skips below, so an upgrading building counts even when it has no
        // further level. One such building stops the whole request after the loop.
        anyUpgrading = data->IsUpgrading() || anyUpgrading;
        const auto& config = data->LocCfg();
        const int32_t level = data->Level();
        // Costs are indexed by the present level: with three rows, levels 0 to 2 can still go up
        // and level 3 is skipped. The negative test must come before the cast to size_t, which
        // would turn -1 into a huge index.
        if (!config || level < 0 || static_cast<size_t>(level) >= config->costs.size()) {
            continue;  // at its last level
        }
        const JCBuildingCost& row = config->costs[static_cast<size_t>(level)];
        // A building with an unmet requirement takes nothing from the running bag, so the ones
        // after it are priced as if it were not selected.
        if (std::optional<std::string> unmet = UnmetRequirement(row)) {
            message = std::move(unmet);
            continue;
        }
        int64_t moreR1 = 0;
        int64_t moreR2 = 0;
        CalculateRes(row.r1, row.r2, r1, r2, moreR1, moreR2);
        // r5 and r6 follow the rule of CalculateRes by hand: the need is measured here, and the
        // bag copy is lowered only at the end of the pass.
        const int64_t moreR5 = std::max<int64_t>(row.r5 - r5, 0);
        const int64_t moreR6 = std::max<int64_t>(row.r6 - r6, 0);
        const int32_t time2Credits = Global::TimeToCredits(BuildingData::BuffTotalTimeReduce(row.time));
        // Takes the full cost, not the missing part, so the type 1 price covers all resources
        // whatever the bag holds.
        resourceCredits += Global::R1R2R5ToCredits(row.r1, row.r2, row.r5, row.r6);
        timeCredits += time2Credits;
        // One line per accepted building for the purchase popup. Its resource entries are the
        // missing amounts, not the costs, and are 0 where the bag suffices.
        Data line(DATA_TYPE::Type_Dictionary);
        line.set("time2Credits", time2Credits);
        line.set("r1", moreR1);
        line.set("r2", moreR2);
        line.set("r5", moreR5);
        line.set("r6", moreR6);
        costLines.push_back(std::move(line));
        ids.push_back(record->Id);
        r5 = std::max<int64_t>(r5 - row.r5, 0);
        r6 = std::max<int64_t>(r6 - row.r6, 0);
        // One shortage in one building is enough to send the whole line through the purchase
        // popup.
        mustBuy = mustBuy || moreR1 > 0 || moreR2 > 0 || moreR5 > 0 || moreR6 > 0;
    }
    if (anyUpgrading) {
        DebugLogger::Log("围墙正在升级中");
        return;
    }
    // The requirement text appears only when no building qualified. If some did, they go ahead and
    // the others are left out silently; with no text at all the general tip is shown.
    if (ids.empty()) {
        ShowError(message ? *message : Localization::GetText("wc_tip9"));
        return;
    }
    if (upgradeType == 1) {
        const int64_t total = timeCredits + resourceCredits;
        BagMgr* wallet = BagMgr::Instance();
        // Either of the two credit balances may cover the total by itself; they are not added
        // together.
        if (wallet->CheckResEnough(EType::TYPE_CHANGE_CREDIT, total, 0) ||
            wallet->CheckResEnough(EType::TYPE_CREDIT, total, 0)) {
            // The callback holds its own copy of the ids, so it does not depend on this call's
            // locals or on the selection when the player answers. Nothing is sent unless the
            // player confirms. The total is capped only for the popup's 32-bit price.
            UIPopupCost::Show(Localization::GetText("instant_mine_label"),
                              Localization::GetText("instant_desc", total, Localization::GetText("building17_name")),
                              static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX)), [ids](bool confirmed) {
                                  if (confirmed) {
                                      BuildingMgr::Instance()->ReqUpgradeBuilding(ids, 1);
                                  }
                              });
        } else {
            Global::ShowNotEnoughCredit(nullptr);
        }
        return;
    }
    if (upgradeType != 0) {
        return;
    }
    // The bag covers every accepted building, so the request goes out without a dialog.
    if (!mustBuy) {
        BuildingMgr::Instance()->ReqUpgradeBuilding(ids, 0);
        return;
    }
    // The request waits for the popup's answer: a completed purchase sends the ids as a normal
    // upgrade, anything else leads to the credit shortage dialog.
    UIPopupBuyResource::Show(
        costLines,
        [ids](bool bought) {
            if (!bought) {
                Global::ShowNotEnoughCredit(nullptr);
            } else if (!ids.empty()) {
                BuildingMgr::Instance()->ReqUpgradeBuilding(ids, 0);
            }
        },
        true);
}

void MapBuildModel::PlatformEquipTurret(int64_t academyId) {
    // An Id of 0 counts as no platform, and the request is dropped without a message.
    if (const auto platform = Selected(); platform && platform->Id != 0) {
        TurretsMgr::Instance()->ReqEquipTurret(academyId, platform->Id);
    }
}

void MapBuildModel::PlatformCancelEquipTurret() {
    // The request names the turret and not the platform, so a platform whose TurretId is 0 has
    // nothing to send.
    if (const auto platform = Selected(); platform && platform->TurretId != 0) {
        TurretsMgr::Instance()->ReqCancelEquipTurret(platform->TurretId);
    }
}

void MapBuildModel::PlatformCompletedEquipTurret() {
    if (const auto platform = Selected(); platform && platform->TurretId != 0) {
        TurretsMgr::Instance()->ReqCompletedEquipTurret(nullptr, true, platform->TurretId);
    }
}

// The notice opens right after the request is sent and does not wait for an answer to it.
void MapBuildModel::OverloadBuilding() {
    const auto station = Selected();
    if (!station) {
        return;
    }
    BuildingMgr::Instance()->ReqOverloadBuilding(station->Id);
    DialogContext context;
    context.customContex =
        NoticeDialogData(Localization::GetText("overdrive_title"), Localization::GetText("overdrive_des"));
    DialogsPort::Current()->OpenUI("UINoticeDialog", &context, false);
}

void MapBuildModel::CancelOverloadBuilding() {
    if (const auto station = Selected()) {
        BuildingMgr::Instance()->ReqCancelOverloadBuilding(station->Id);
    }
}

// Starts the opponent search in three steps: drop the selection, check the price, and ask before a
// running protection is given up.
void MapBuildModel::FindEnemy() {
    // Happens before the checks, so the selection is gone even if the search ends at the price or
    // at the warning.
    CEventManager::FireEvent(nullptr, CEvent::ResetSelectBuild());
    if (const JCItemData* price = NormalConfigMgr::Instance()->GetFindEnemyPrice()) {
        const int64_t n = price->number;
        const auto type = static_cast<EType>(price->type);
        // The price goes into the slot of its own type and the other slots get 0: 300 of TYPE_R5
        // becomes (0, 0, 300, 0). The first slot also takes every type that is not R2, R5 or R6. A
        // false answer ends the search; without a price row the check is skipped.
        if (!Global::ShowNotEnoughResource(
                type == EType::TYPE_R2 || type == EType::TYPE_R5 || type == EType::TYPE_R6 ? 0 : n,
                type == EType::TYPE_R2 ? n : 0, type == EType::TYPE_R5 ? n : 0, type == EType::TYPE_R6 ? n : 0)) {
            return;
        }
    }
    const CJsonPlayer* player = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData.get();
    // Without a player or base record the end time is 0, which leaves no protection and goes
    // straight to the battle.
    const int64_t protectedEnd = player && player->base2 ? player->base2->protected2 : 0;
    const int64_t left = protectedEnd - Utility::GetServerTime();
    if (left < 1) {
        BattleMgrPort::Current()->ReqEnterBattle(kHonorBattle);
        return;
    }
    const auto shown = static_cast<int32_t>(std::min<int64_t>(left, INT32_MAX));
    DialogsPort::Current()->Open1(Localization::GetText("warning_title"),
                                  Localization::GetText("protected_time_lost_warning", Utility::ToDHM(shown)),
                                  Localization::GetText("btn_forfeit_protection"), [](int32_t button) {
                                      // Only the first button enters the battle; another answer
                                      // leaves the protection as it is.
                                      if (button == DialogsPort::Button1) {
                                          BattleMgrPort::Current()->ReqEnterBattle(kHonorBattle);
                                      }
                                  });
}

// Makes one view pulse without end. A call with a null view just stops the running pulse.
void MapBuildModel::DoScale(const std::shared_ptr<IUnitViewEntity>& unitViewEntity) {
    if (eng::Tween* running = PulseTween().get()) {
        running->Kill();
    }
    // Cleared before the null test, so the slot does not go on holding a killed tween when no new
    // one follows.
    PulseTween() = nullptr;
    if (!unitViewEntity) {
        return;
    }
    // The view keeps no readable scale: the pulse keeps the one it last gave.
    auto scale = std::make_shared<eng::Vector2>(1.0f, 1.0f);
    // The setter holds the view weakly, so the tween does not keep a removed view alive; once it
    // is gone, only the stored scale goes on changing.
    std::weak_ptr<IUnitViewEntity> weak = unitViewEntity;
    auto get = [scale] { return *scale; };
    auto set = [scale, weak](const eng::Vector2& v) {
        *scale = v;
        if (auto view = weak.lock()) {
            view->SetScale(v);
        }
    };
    // Out to 1.5 and back to 1 is one tween played forth and back: a two-step sequence would
    // have its second step set its start value over the first one's.
    eng::Tween& pulse = eng::TweenManager::Get().To<eng::Vector2>(get, set, {kPulseScale, kPulseScale}, kPulseSeconds);
    // Yoyo plays the half second out and then the same way back, so a full pulse from 1 to 1.5 and
    // back takes one second.
    pulse.SetLoops(-1, eng::LoopType::Yoyo);
    // Kept so that the next call can find this tween and kill it.
    PulseTween() = &pulse;
}

}  // namespace wendle
