// What the player model calls of the services above it: rewards pop-up, battle players, super weapons and the
// screen lock; and, through the ports of app/ports that the game flow reaches too, red dots, the alliance, the month
// cards and the battle lists.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ports/AlliancePort.h"
#include "app/ports/BattlePlayerListMgrPort.h"
#include "app/ports/MonthlyCardPort.h"
#include "app/ports/RedDotPort.h"
#include "config/tables/JCStageLevel.gen.h"
#include "engine/json/OrderedMap.h"
#include "engine/math/Vector3.h"
#include "foundation/design/ServiceSlot.h"

namespace wendle {

struct JCItemData;

/// The reward pop-up (`UIPopupReward.Show`): until it is installed, nothing is shown.
class IRewardPresenter : public ServiceSlot<IRewardPresenter> {
public:
    virtual ~IRewardPresenter() = default;
    /// Shows `rewards` titled by `titleType` on the blue background, with no buttons, no light
    /// and no callback.
    virtual void Show(const std::vector<JCItemData>& rewards, int32_t titleType) {
        (void)rewards;
        (void)titleType;
    }
    /// Shows `rewards` with the description text `desc` on the blue background, with no repeat offer, no special
    /// title, no light and no callback.
    virtual void ShowWithDesc(const std::vector<JCItemData>& rewards, const std::string& desc) {
        (void)rewards;
        (void)desc;
    }
};

/// The battle passes' reward state (`UIBaseBattlePassMgr`, `UINewBPCampaignMgr`, `OperationYRPassMgr`), which sit
/// above the player model; the default has no award ready.
class PassGatePort : public ServiceSlot<PassGatePort> {
public:
    virtual ~PassGatePort() = default;
    /// `UIBaseBattlePassMgr.HaveCanGetAward(type, maxLevel)`: the reward levels with an award ready.
    [[nodiscard]] virtual int32_t HaveCanGetAward(int32_t type, int32_t maxLevel) {
        (void)type;
        (void)maxLevel;
        return 0;
    }
    /// `UINewBPCampaignMgr.MaxLevel(group)`: the campaign pass's top level.
    [[nodiscard]] virtual int32_t MaxLevel(int32_t group) {
        (void)group;
        return 0;
    }
    /// `OperationYRPassMgr.HaveCanGetAward()`: the operation pass has an award ready.
    [[nodiscard]] virtual bool OperationPassHaveCanGetAward() { return false; }
    /// `UINewBPCampaignMgr.UpdateRedPoint()`: writes badge "1002" of the current campaign's
    /// function with the campaign pass's unclaimed-award flag.
    virtual void UpdateCampaignPassRedPoint() {}
};

/// What the player model reads of the battle player manager (`BattlePlayerMgr`); the default
/// knows no revenge type and no current stage.
class BattlePlayerPort : public ServiceSlot<BattlePlayerPort> {
public:
    virtual ~BattlePlayerPort() = default;
    /// The current revenge battle type (`RevengeType`); 0 without one.
    [[nodiscard]] virtual int32_t RevengeType() { return 0; }
    /// The campaign stage current for battle type `type` (`GetPVEStageConfigNow`); none without one.
    [[nodiscard]] virtual std::optional<PVEStageData> GetPVEStageConfigNow(int32_t type) {
        (void)type;
        return std::nullopt;
    }
};

/// The super weapons the player carries (`SuperWeaponMgr.GetCarryWeaponDic`): super weapon id
/// to number carried; the default carries none.
class SuperWeaponPort : public ServiceSlot<SuperWeaponPort> {
public:
    virtual ~SuperWeaponPort() = default;
    [[nodiscard]] virtual eng::OrderedMap<int64_t, int32_t> GetCarryWeaponDic() { return {}; }
};

/// The input lock of the screen (`UIScreenLock`) around the player's requests; the default
/// locks nothing.
class ScreenLockPort : public ServiceSlot<ScreenLockPort> {
public:
    virtual ~ScreenLockPort() = default;
    /// Locks the screen under `key` for `seconds` (below 0: no time limit).
    virtual void AddLock(const std::string& key, float seconds) {
        (void)key;
        (void)seconds;
    }
    /// Removes the lock under `key`.
    virtual void RemoveLock(const std::string& key) { (void)key; }
};

/// What the player model reads of the campaign manager (`CampaignMgr`); the default knows of no running campaign.
class CampaignMgrPort : public ServiceSlot<CampaignMgrPort> {
public:
    virtual ~CampaignMgrPort() = default;
    /// `GetCurCampaignData().ActivityID`: the activity of the current campaign; 0 without one.
    [[nodiscard]] virtual int32_t GetCurCampaignActivityID() { return 0; }
    /// `LastBattleID = id`: the target of the battle being entered.
    virtual void SetLastBattleID(int64_t id) { (void)id; }
};

/// The hall's main dialog (`UIHallMain`); the default moves no map.
class HallMainPort : public ServiceSlot<HallMainPort> {
public:
    virtual ~HallMainPort() = default;
    /// `GoSeaMap()`: shows the sea map.
    virtual void GoSeaMap() {}
    /// `GoHomeMap()`: back to the base map.
    virtual void GoHomeMap() {}
    /// Where a flying item lands on the hall's main screen: the head frame; none while no such screen is there.
    [[nodiscard]] virtual std::optional<eng::Vector3> PropItemMoveEndPos() { return std::nullopt; }
    /// Where a flying item of item type `type` lands: its counter, or the head frame for a type without one; none
    /// while no such screen is there.
    [[nodiscard]] virtual std::optional<eng::Vector3> ResMoveEndPos(int32_t type) {
        (void)type;
        return std::nullopt;
    }
};

/// The returning player's welcome pop-up (`UIReturningPopUp.ShowFace`); the default shows nothing.
class ReturningPopUpPort : public ServiceSlot<ReturningPopUpPort> {
public:
    virtual ~ReturningPopUpPort() = default;
    virtual void ShowFace() {}
};

}  // namespace wendle
