// What the world-map speed-up pop-up asks of the world-map unit manager, which sits above it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "foundation/design/ServiceSlot.h"
#include "ui/shared/UseAccContex.h"  // (sic)

namespace wendle {

/// The world-map unit manager (`SlgUnitMgr`): item speed-ups and credit finishes of its queues.
/// The default sends nothing and never replies.
class SlgUnitMgrPort : public ServiceSlot<SlgUnitMgrPort> {
public:
    virtual ~SlgUnitMgrPort() = default;
    /// `ReqSlgItemSpeedUp`: uses the items (owned item id -> pieces) on the timer of `buildingId`
    /// (a research's config id for `Research`); success fires `CEvent.SlgItemSpeedUpSuccess`.
    virtual void ReqSlgItemSpeedUp(int64_t buildingId, ESlgAccGroup group, const std::map<int64_t, int32_t>& items) {
        (void)buildingId;
        (void)group;
        (void)items;
    }
    /// `ReqSoldierCompleteQueue`: finishes a queue of the building for credits (0 production,
    /// 2 treatment); `reply` gets the reply's code.
    virtual void ReqSoldierCompleteQueue(int64_t buildingId, int32_t queueType, std::function<void(int32_t)> reply) {
        (void)buildingId;
        (void)queueType;
        (void)reply;
    }
};

/// One unit research as the world-map research manager holds it.
struct SlgAcademyView {
    int32_t TypeId = 0;              ///< the research's config id
    bool upgrading = false;          ///< the research is running
    int32_t researchRemainTime = 0;  ///< `GetResearchRemainTime`: seconds left
    int32_t researchNeedTime = 0;    ///< the needed seconds the same call reports
    bool IsUnlocked = false;         ///< `IsUnlocked`: the soldier kind is open to the player
    int32_t ConfigLevel = 0;         ///< the level of the soldier row it researches
    int32_t unit_type = 0;           ///< the production group of that soldier row (`AboutUnit`)
};

/// The world-map research manager (`SlgAcademyMgr`). The default holds no research.
class SlgAcademyMgrPort : public ServiceSlot<SlgAcademyMgrPort> {
public:
    virtual ~SlgAcademyMgrPort() = default;
    /// `GetAcademyData(id, true)`: the research of that config id; none when there is none.
    [[nodiscard]] virtual std::optional<SlgAcademyView> GetAcademyData(int32_t id) {
        (void)id;
        return std::nullopt;
    }
    /// `ReqCompletedUpgradeAcademy`: finishes the research for credits; `reply` gets the code.
    virtual void ReqCompletedUpgradeAcademy(int32_t typeId, std::function<void(int32_t)> reply) {
        (void)typeId;
        (void)reply;
    }
    /// `GetAcademyDatas(buildingType)`: the research entries the building kind hosts, in list order.
    [[nodiscard]] virtual std::vector<SlgAcademyView> GetAcademyDatas(int32_t buildingType) {
        (void)buildingType;
        return {};
    }
    /// `GetAcademyLevel(id)`: the level researched for a soldier config id; 0 when none.
    [[nodiscard]] virtual int32_t GetAcademyLevel(int32_t id) {
        (void)id;
        return 0;
    }
    /// The building kind (`BUILDING_TYPE`) hosting the research of a soldier group.
    [[nodiscard]] static int32_t GetBuildingTypeByAcademyGroupType(int32_t group) {
        switch (group) {
            case 1:
                return 26;
            case 2:
            case 3:
                return 31;
            case 5:
                return 12;
            case 12:
            case 13:
                return 50;
            case 10000:
                return 5;
            default:
                return 201;
        }
    }
    /// A world-map research of the building kind `buildingType` is running (`CheckIsResearching`).
    [[nodiscard]] virtual bool CheckIsResearching(int32_t buildingType) {
        (void)buildingType;
        return false;
    }
};

}  // namespace wendle
