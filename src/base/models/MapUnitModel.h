// The unit and hero records of the own base: made from the player's data, placed and walked, and
// the player's orders on selected units (stance, bunker, scrapping, taking back deployments).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/json/OrderedMap.h"

namespace wendle {

class BaseMapBuildData;
class BaseMapHeroData;
class BaseMapUnitData;
struct CJsonHero;
struct CJsonPlayer;
struct CJsonUnit;

/// Static; the records it makes live in the current map.
class MapUnitModel {
public:
    using Units = eng::OrderedMap<int64_t, std::shared_ptr<CJsonUnit>>;

    /// A new unit of the player walks to a free place: out of its factory, or from the fixed
    /// start point for a unit with a `Source`.
    static void OnUnitAdd(const std::shared_ptr<CJsonUnit>& serverData);
    /// The level editor's new unit, placed under the mouse.
    static void OnUnitAddWithMousePosition(const std::shared_ptr<CJsonUnit>& serverData);
    /// The stance tip of a changed unit.
    static void OnUnitChange(int64_t unitId);
    /// The record and view of a unit on the current map; null without record, row or map.
    static std::shared_ptr<BaseMapUnitData> CreateNewUnit(const std::shared_ptr<CJsonUnit>& serverData);
    /// The first building record that makes units of `group`; null when none.
    [[nodiscard]] static std::shared_ptr<BaseMapBuildData> GetMapBuildDataByGroup(int32_t group);
    /// Infantry factory for group 1, tank factory for group 2, else a kind no building has.
    [[nodiscard]] static int32_t GetBuildTypeByGroup(int32_t group);

    /// The selected units take the stance; one order voice per sound pack, then a message.
    static void SetUnitStatus(int16_t status);
    /// Takes the editor's deployments of the selection back; null without a unit selection.
    static std::shared_ptr<std::vector<int64_t>> CancelDeploy();

    /// Asks the server to let every unit out of the selected bunker.
    static void LeaveInfantryBunker();
    /// Asks the selected ground units, nearest first, into the selected bunker.
    static void EnterInfantryBunker();
    /// The units that left a bunker appear around it.
    static void DisplayLeaveInfantryBunker(const std::vector<int64_t>& units, int64_t buildingId);
    /// The first units, as many as the bunker has room for, walk into it.
    static void DisplayEnterInfantryBunker(const std::vector<int64_t>& units, int64_t buildingId);
    static void _OnUnitMoveEnd(int64_t unitId, int64_t buildingId);
    /// The truncated distance of unit 1 to the selected building minus that of unit 2.
    [[nodiscard]] static int32_t _SortUnitsWithDistance(int64_t id1, int64_t id2);

    /// The vehicles of the selection at this moment walk to the selected recycling station; the
    /// dialog's ids are not consulted.
    static void RecycleUnits(const std::vector<int64_t>& ids, int64_t buildingId);
    static void DisplayRecycleUnits(const std::vector<int64_t>& ids, int64_t buildingId);
    static void _OnUnitRecycle(int64_t uid, int64_t bid);

    /// A hero put into a base patrols it; one taken out of it leaves the map.
    static void OnHeroChange(const std::shared_ptr<CJsonHero>& info);
    static void OnHeroDelete(int64_t heroId);
    static std::shared_ptr<BaseMapHeroData> CreateNewHero(const std::shared_ptr<CJsonHero>& info);

    /// The defence-battle filter: campaign defences leave out group 3.
    static std::shared_ptr<CJsonPlayer> PlayerDataFilter(const std::shared_ptr<CJsonPlayer>& player, int32_t t);
    [[nodiscard]] static Units FilterUnit(const Units& units, int32_t removeGroup);
    [[nodiscard]] static bool RemoveTest(const CJsonUnit& unit, int32_t group);

    /// Walkers are made by the map itself: no miner here.
    [[nodiscard]] static std::shared_ptr<BaseMapUnitData> CreateMiner() { return nullptr; }
    static void OnDeleteMiner(const void* baseMapDisplay) { (void)baseMapDisplay; }

    /// The selected unit ids by the handler's state; empty outside a unit selection.
    [[nodiscard]] static std::vector<int64_t> SelectedUnitIds(bool& hasSelection);
};

}  // namespace wendle
