// What the feature gate reads of the managers above the game flow: buildings, heroes, campaigns, quests, trigger gifts,
// activities, rankings, alliance war and the world map; and the gate itself as the game flow calls it.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/design/ServiceSlot.h"

namespace wendle {

struct BaseMapBuildData;

/// One of the player's buildings as the building manager holds it.
struct BuildingGateState {
    int32_t type = 0;        ///< `BUILDING_TYPE`
    int32_t level = 0;       ///< the logical level
    bool upgrading = false;  ///< an upgrade is under way
    bool repairing = false;  ///< under repair
};

/// What a jump reads of one of the player's buildings (the building manager's `BuildingData`), taken when asked; the
/// dialogs a jump opens share the manager's record. A change of `LastFunType` reaches the model only through
/// `BuildingGatePort::SetLastFunType`.
struct BuildingGateData {
    int64_t BuildingId = 0;    ///< the building's own id on the base map
    int32_t BuildingType = 0;  ///< `BUILDING_TYPE`
    int32_t Level = 0;         ///< below 1 while it is still being built
    int32_t LastFunType = 0;   ///< `EBuildingFunType` the info dialog shows first (1: `Common_Upgrade`)
    bool upgrading = false;    ///< an upgrade (or the first build) is under way
    [[nodiscard]] bool IsUpgrading() const { return upgrading; }
};
using BuildingDataPtr = std::shared_ptr<BuildingGateData>;

/// The hero data of one bag entry as the hero manager holds it.
struct BagHeroData {
    int64_t HeroId = 0;
    int64_t BuildingID = 0;  ///< the hero base the hero stands on; 0 when on none
};
using BagHeroPtr = std::shared_ptr<const BagHeroData>;

/// The world-map queues of one building (`BuildingMgr.GetBuilding(id)`), in seconds from server time.
struct BuildingQueueState {
    bool producing = false;              ///< `IsProducingSoldierQueue`
    int32_t soldierQueueRemainTime = 0;  ///< `SlgSoldierQueueRemainTime`
    int32_t soldierQueueCd = 0;          ///< `SoldierQueueCd`: the queue's full duration
    bool curing = false;                 ///< `IsCuring`
    int32_t cureRemainTime = 0;          ///< `GetCureRemainTime`
    int32_t cureTotalTime = 0;           ///< `GetCureTotalTime`
};

/// The building manager (`BuildingMgr`); the default owns no building.
class BuildingGatePort : public ServiceSlot<BuildingGatePort> {
public:
    virtual ~BuildingGatePort() = default;
    /// The level of the player's building of `buildingType` (`GetBuildingData(...).Level`); none when not owned.
    [[nodiscard]] virtual std::optional<int32_t> GetBuildingLevel(int32_t buildingType) {
        (void)buildingType;
        return std::nullopt;
    }
    /// The localized name of the building type.
    [[nodiscard]] virtual std::string GetBuildingName(int32_t buildingType) {
        (void)buildingType;
        return {};
    }
    /// `LogLv2ShowLv`: the level the player sees for the logical level `level`.
    [[nodiscard]] virtual int32_t LogLv2ShowLv(int32_t buildingType, int32_t level) {
        (void)buildingType;
        return level;
    }
    /// The building the manager holds under the map data's `Id`; none when it holds none.
    [[nodiscard]] virtual std::optional<BuildingGateState> GetBuildingOfMapData(const BaseMapBuildData& data) {
        (void)data;
        return std::nullopt;
    }
    /// `GetBuildingData(buildingType)`: the player's (first) building of that type; null when none.
    [[nodiscard]] virtual BuildingDataPtr GetBuildingData(int32_t buildingType) {
        (void)buildingType;
        return nullptr;
    }
    /// `GetBuilding(buildingId).LastFunType = funType`: the function (`EBuildingFunType`) the building's info dialog
    /// opens with; nothing when the manager holds no building of that id.
    virtual void SetLastFunType(int64_t buildingId, int32_t funType) {
        (void)buildingId;
        (void)funType;
    }
    /// The queues of the player's building of that id (`GetBuilding(id)`); none when it holds none.
    [[nodiscard]] virtual std::optional<BuildingQueueState> GetBuildingQueues(int64_t buildingId) {
        (void)buildingId;
        return std::nullopt;
    }
    /// `GetAllBuildingDatas(buildingType, list)`: appends every building of that type to `list`.
    virtual void GetAllBuildingDatas(int32_t buildingType, std::vector<BuildingDataPtr>& list) {
        (void)buildingType;
        (void)list;
    }
    /// `GetOnceBuildingData(typeId)` given a level-1 server record without completion tips, then its
    /// `GetSelfNameLv()`: the title of a throw-away model of that config id; none without a building row.
    [[nodiscard]] virtual std::optional<std::string> OnceBuildingSelfNameLv(int32_t typeId) {
        (void)typeId;
        return std::nullopt;
    }
    /// `GuideGiveBackBuildingData(typeId)`: puts the first building of that config id that the tutorial took out
    /// back among the player's own buildings.
    virtual void GuideGiveBackBuildingData(int32_t typeId) { (void)typeId; }
    /// `GuideUpdateBuildingData()`: takes out of the player's own buildings those that the new-player guide hides in
    /// its current phase.
    virtual void GuideUpdateBuildingData() {}
    /// `GuideGiveBackAll()`: puts every building the tutorial took out back among the player's own buildings.
    virtual void GuideGiveBackAll() {}
    /// `GetCanBuildTotalCnt(bReCount)`: the buildings that can be built now in the resource, military and defence
    /// groups (recounted first with `bReCount`); the default knows none.
    [[nodiscard]] virtual int32_t GetCanBuildTotalCnt(bool bReCount) {
        (void)bReCount;
        return 0;
    }
};

/// The hero manager (`HeroMgr`) and its hero records (`HeroData.Level`) of values handed through a jump's
/// arguments; the default knows none and has an empty bag.
class HeroGatePort : public ServiceSlot<HeroGatePort> {
public:
    virtual ~HeroGatePort() = default;
    /// The level of the hero held in `hero`; none when `hero` holds no hero.
    [[nodiscard]] virtual std::optional<int32_t> HeroLevel(const std::any& hero) {
        (void)hero;
        return std::nullopt;
    }
    /// `GetBagHero()`: the bag's heroes in bag order; an entry without hero data is null.
    [[nodiscard]] virtual std::vector<BagHeroPtr> GetBagHero() { return {}; }
};

/// The campaign manager (`CampaignMgr`); the default knows no campaign.
class CampaignGatePort : public ServiceSlot<CampaignGatePort> {
public:
    virtual ~CampaignGatePort() = default;
    /// `GetCampaignData(id).IsActive()`; none when the campaign does not exist.
    [[nodiscard]] virtual std::optional<bool> IsCampaignActive(int32_t campaignID) {
        (void)campaignID;
        return std::nullopt;
    }
    /// `GetCampaignShowPop()`: the campaign whose pop-up is due on arrival; 0 for none.
    [[nodiscard]] virtual int32_t GetCampaignShowPop() { return 0; }
};

/// The quest manager (`QuestMgr`); the default has no current chapter.
class QuestGatePort : public ServiceSlot<QuestGatePort> {
public:
    virtual ~QuestGatePort() = default;
    /// The `id` of the current main-quest chapter row (`GetChapterConfig()`); none without one.
    [[nodiscard]] virtual std::optional<int32_t> GetChapterId() { return std::nullopt; }
};

/// The trigger-gift manager (`TriggerGiftMgr`); the default holds no gift.
class TriggerGiftGatePort : public ServiceSlot<TriggerGiftGatePort> {
public:
    virtual ~TriggerGiftGatePort() = default;
    /// `GetAllActiveGift()` is not empty.
    [[nodiscard]] virtual bool HasActiveGift() { return false; }
    /// `GetMinTimeGift().GetEndTime()`: seconds left of the gift ending first; none without a gift.
    [[nodiscard]] virtual std::optional<int64_t> GetMinTimeGiftEndTime() { return std::nullopt; }
};

/// The activity manager (`ActivityMgr`) and the activity buttons' dispatcher (`ActivityEventManager`); the default
/// holds no activity.
class ActivityMgrPort : public ServiceSlot<ActivityMgrPort> {
public:
    virtual ~ActivityMgrPort() = default;
    /// `ActivityMgr.Clear`: the activities, at log-out.
    virtual void Clear() {}
    /// `ActivityMgr.LastBattleVictory = value`: whether the last battle was won.
    virtual void SetLastBattleVictory(bool value) { (void)value; }
    /// `IsActivityOpen(activityType)`: an activity of that type is open.
    [[nodiscard]] virtual bool IsActivityTypeOpen(int32_t activityType) {
        (void)activityType;
        return false;
    }
    /// `GetConfigsFromType(activityType)`: the ids of the activity rows of that type, in the manager's order.
    [[nodiscard]] virtual std::vector<int64_t> GetConfigsFromType(int32_t activityType) {
        (void)activityType;
        return {};
    }
    /// `GetConfigFromType(activityType).startTime`: the start (server seconds) of the activity of that type; none
    /// without one.
    [[nodiscard]] virtual std::optional<int64_t> GetStartTimeFromType(int32_t activityType) {
        (void)activityType;
        return std::nullopt;
    }
    /// `GetConfigFromType(activityType).EndTime`: the end (server seconds) of the activity of that type; none without
    /// one.
    [[nodiscard]] virtual std::optional<int64_t> GetEndTimeFromType(int32_t activityType) {
        (void)activityType;
        return std::nullopt;
    }
    /// `IsPreShowTime(id)`.
    [[nodiscard]] virtual bool IsPreShowTime(int64_t id) {
        (void)id;
        return false;
    }
    /// An activity row as a season reads it: its id and start (server seconds).
    struct ServerTypeConfig {
        int64_t id = 0;
        int64_t startTime = 0;
    };
    /// `GetConfigFromServerType(activityType, serverType)`: the first row of that server type whose activity type
    /// is `activityType`; none without one.
    [[nodiscard]] virtual std::optional<ServerTypeConfig> GetConfigFromServerType(int32_t activityType,
                                                                                  int32_t serverType) {
        (void)activityType;
        (void)serverType;
        return std::nullopt;
    }
    /// `IsActivityOpen(id)` of one row.
    [[nodiscard]] virtual bool IsActivityOpen(int64_t id) {
        (void)id;
        return false;
    }
    /// `GetEndTime(id)`: seconds left of that row.
    [[nodiscard]] virtual int64_t GetEndTime(int64_t id) {
        (void)id;
        return 0;
    }
    /// `ReqActivityConfig(showCenter)`: asks the server for the activity configuration.
    virtual void ReqActivityConfig(bool showCenter) { (void)showCenter; }
    /// True from the login until the first reply (or failure) of an activity-config request: what the activities
    /// answer before it is not the server's. The default has no activities to wait for.
    [[nodiscard]] virtual bool AwaitsActivityConfig() { return false; }
    /// `CheckHaveActive(activityTypes, checkPre)`: the first of those activity types that is open (also in its
    /// pre-show time when `checkPre`); 0 when none is.
    [[nodiscard]] virtual int32_t CheckHaveActive(const std::vector<int32_t>& activityTypes, bool checkPre) {
        (void)activityTypes;
        (void)checkPre;
        return 0;
    }
    /// `ActivityEventManager.Dispatch(activityType)`: runs the button handlers of that activity type.
    virtual void Dispatch(int32_t activityType) { (void)activityType; }
    /// `CanShowQuibFace`: the promotion pop-up is due.
    [[nodiscard]] virtual bool CanShowQuibFace() { return false; }
    /// The timing of a returning-player activity row.
    struct ReturnTiming {
        int64_t startTime = 0;     ///< server seconds
        int64_t durationTime = 0;  ///< minutes
        int64_t delayEndTime = 0;  ///< minutes
    };
    /// `GetReturnConfig(tab)`: the activity row of a returning-player tab; none while that activity is not open.
    [[nodiscard]] virtual std::optional<ReturnTiming> GetReturnConfig(int32_t tab) {
        (void)tab;
        return std::nullopt;
    }
    /// `ActivitySignMgr`: how many rows of the returning sign-in group can be signed now (return sign state 0 for
    /// the row's own day).
    [[nodiscard]] virtual int32_t CountReturnSignable() { return 0; }
    /// `BasePassMgr.UpdateOldPassRedDot()`: the returning pass's red count.
    [[nodiscard]] virtual int32_t UpdateOldPassRedDot() { return 0; }
    /// `BasePassMgr.InitByLogin()`: refreshes the pass red dot after the equipment's login fill.
    virtual void BasePassInitByLogin() {}
    /// `IsShowTime(GetConfigFromType(activityType))`: the activity of that type has ended and is still in its
    /// after-end display time; false without the activity.
    [[nodiscard]] virtual bool IsShowTimeOfType(int32_t activityType) {
        (void)activityType;
        return false;
    }
    /// `NewYearMgr.CheckNewYearDot()`: recounts the new-year entry's badges (function 10055).
    virtual void CheckNewYearDot() {}
};

/// The ranking activity manager (`OnRankMgr`); the default has no time left.
class OnRankGatePort : public ServiceSlot<OnRankGatePort> {
public:
    virtual ~OnRankGatePort() = default;
    /// `RemainTime()`: seconds left of the ranking activity.
    [[nodiscard]] virtual int64_t RemainTime() { return 0; }
    /// `CheckRedDot()`: recounts the ranking activity's badges.
    virtual void CheckRedDot() {}
};

/// The alliance-war manager (`AllianceWarMgr`); the default knows no war.
class AllianceWarGatePort : public ServiceSlot<AllianceWarGatePort> {
public:
    virtual ~AllianceWarGatePort() = default;
    [[nodiscard]] virtual bool IsHaveAllianceWar() { return false; }
    [[nodiscard]] virtual int64_t GetStageRemainingTime() { return 0; }
    [[nodiscard]] virtual std::string GetStageName() { return {}; }
};

/// The world-map managers (`SLGHelpMgr`, `SLGMainMgr`, `SlgOnRankMgr`, `SlgEnemyInfoManager`); the default is in no
/// season state and has no badges to count.
class SlgGatePort : public ServiceSlot<SlgGatePort> {
public:
    virtual ~SlgGatePort() = default;
    /// `SLGHelpMgr.GetCurTimeState()`: the current season states.
    [[nodiscard]] virtual std::vector<int32_t> GetCurTimeState() { return {}; }
    /// `SLGMainMgr.GoSlgMapCity()`: takes the player to the own city on the world map.
    virtual void GoSlgMapCity() {}
    /// `SlgOnRankMgr.CheckRedDot()`: recounts the world-map ranking's badges.
    virtual void CheckSlgOnRankRedDot() {}
    /// `SlgEnemyInfoManager.CheckHuntingDot()`: recounts the hunting badges (function 10087).
    virtual void CheckHuntingDot() {}
};

/// The feature gate (`FunctionMgr`) as the game flow calls it; the feature library installs it at start-up. The
/// default knows no function.
class FunctionMgrPort : public ServiceSlot<FunctionMgrPort> {
public:
    virtual ~FunctionMgrPort() = default;
    [[nodiscard]] virtual bool IsFuncUnlock(int32_t funcID, bool isShowTip) {
        (void)funcID;
        (void)isShowTip;
        return false;
    }
    virtual void UpdateFunction() {}
    virtual void JumpFunc(int32_t funcID, const std::vector<std::any>& args) {
        (void)funcID;
        (void)args;
    }
    /// `GetFunctionData(funcID).baseFuncID`: the parent function's id (0 for a top function); none without the
    /// function's data.
    [[nodiscard]] virtual std::optional<int32_t> GetBaseFuncID(int32_t funcID) {
        (void)funcID;
        return std::nullopt;
    }
    /// `GetAllChildFunc(funcID, checkUnlock)`: the ids of the functions directly below `funcID`.
    [[nodiscard]] virtual std::vector<int32_t> GetAllChildFunc(int32_t funcID, bool checkUnlock) {
        (void)funcID;
        (void)checkUnlock;
        return {};
    }
    /// `GetFunctionData(funcID).CheckUnlock(isShowTip)`; false without the function's data.
    [[nodiscard]] virtual bool CheckUnlock(int32_t funcID, bool isShowTip) {
        (void)funcID;
        (void)isShowTip;
        return false;
    }
    /// `GetFunctionData(funcID).UnlockTip()`: the tips of the function's unlock conditions joined; empty without the
    /// function's data.
    [[nodiscard]] virtual std::string UnlockTip(int32_t funcID) {
        (void)funcID;
        return {};
    }
    /// A number that changes whenever `GetBaseFuncID` may answer differently (the table was built or emptied), so
    /// that a caller may keep the parents it learnt while the number stays; none when the tree cannot tell, and then
    /// nothing may be kept.
    [[nodiscard]] virtual std::optional<uint64_t> TreeVersion() { return std::nullopt; }
};

}  // namespace wendle
