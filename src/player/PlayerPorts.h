// What the player model calls of the services above it: rewards pop-up, red dots (the port of
// app/ports/RedDotPort.h, which the game flow reaches too), alliance,
// battle players, super weapons and the screen lock.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ports/RedDotPort.h"
#include "config/tables/JCStageLevel.gen.h"
#include "engine/json/OrderedMap.h"
#include "foundation/design/ServiceSlot.h"

namespace wendle {

struct JCItemData;
enum class EAllianceHelpType : int32_t;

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

/// The monthly-card manager (`MonthlyMgr`); the default holds no card.
class MonthlyCardPort : public ServiceSlot<MonthlyCardPort> {
public:
    virtual ~MonthlyCardPort() = default;
    /// `IsMonthCardValid(storeIdType)`: the card of that store id type is running.
    [[nodiscard]] virtual bool IsMonthCardValid(int32_t storeIdType) {
        (void)storeIdType;
        return false;
    }
    /// `GetFreeTime`: the free speed-up seconds the running month cards give; 0 without one.
    [[nodiscard]] virtual int32_t GetFreeTime() { return 0; }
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
};

/// What the player model reads of the alliance manager (`AllianceMgr`); the default answers
/// as a player outside any alliance with no bandit selected.
class AlliancePort : public ServiceSlot<AlliancePort> {
public:
    virtual ~AlliancePort() = default;
    /// The player id of the alliance's leader (`GetR5Member`); 0 when there is none.
    [[nodiscard]] virtual int64_t GetR5MemberPlayerId() { return 0; }
    /// The player started the bandit attack (`IsBanditInitiator`).
    [[nodiscard]] virtual bool IsBanditInitiator() { return false; }
    /// The bandit row the player selected (`GetClickingBanditConfig`); none when none is selected.
    [[nodiscard]] virtual std::optional<JCBanditData> GetClickingBanditConfig() { return std::nullopt; }
    /// `clan.level` of the loaded alliance record (`GetAllianceInfo`); none while it is not loaded.
    [[nodiscard]] virtual std::optional<int32_t> GetAllianceLevel() { return std::nullopt; }
    /// `name` of the own alliance's base record (`GetAllianceBaseInfo`); none while it is not loaded.
    [[nodiscard]] virtual std::optional<std::string> GetAllianceBaseName() { return std::nullopt; }
    /// The own alliance's id (`GetAllianceID`); 0 outside an alliance.
    [[nodiscard]] virtual int64_t GetAllianceID() { return 0; }
    /// The contribution held in the player's alliance record (`R14`); 0 without alliance info.
    [[nodiscard]] virtual int64_t R14() { return 0; }
    /// The alliance help list holds a request of kind `type` from the player (`IsSendHelp`).
    [[nodiscard]] virtual bool IsSendHelp(EAllianceHelpType type) {
        (void)type;
        return false;
    }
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
};

/// The battle-list manager (`BattlePlayerListMgr`); the default knows no campaign function.
class BattlePlayerListMgrPort : public ServiceSlot<BattlePlayerListMgrPort> {
public:
    virtual ~BattlePlayerListMgrPort() = default;
    /// `GetUnlockPvE()`: the function id of the campaign the player can fight now; 0 without one.
    [[nodiscard]] virtual int32_t GetUnlockPvE() { return 0; }
};

/// The hall's main dialog (`UIHallMain`); the default moves no map.
class HallMainPort : public ServiceSlot<HallMainPort> {
public:
    virtual ~HallMainPort() = default;
    /// `GoSeaMap()`: shows the sea map.
    virtual void GoSeaMap() {}
    /// `GoHomeMap()`: back to the base map.
    virtual void GoHomeMap() {}
};

/// The returning player's welcome pop-up (`UIReturningPopUp.ShowFace`); the default shows nothing.
class ReturningPopUpPort : public ServiceSlot<ReturningPopUpPort> {
public:
    virtual ~ReturningPopUpPort() = default;
    virtual void ShowFace() {}
};

}  // namespace wendle
