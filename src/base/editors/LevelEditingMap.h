// The level editor's map: a base layout composed by hand on an in-memory copy of a player record,
// which every editing action changes and which no server ever sees.
#pragma once

#include <cstdint>
#include <memory>

#include "base/map/BaseMap.h"
#include "base/map/MapDefine.h"

namespace wendle {

class BaseMapViewFactory;

/// The map data control of the level editor; its input handler is a `LevelEditingHandler`.
class LevelEditingMap : public BaseMap {
public:
    /// Shows the map, builds it for the record's expansion count and follows its events.
    void InitLevelEditingMap(const std::shared_ptr<CJsonPlayer>& info);
    /// The build sequence: size for `expandNum` (no reset), grids, the handler, the data (when
    /// `initData`), placement with the overlap test, the buildings' looks and the walkers.
    void BuildLevelEditingMap(const std::shared_ptr<CJsonPlayer>& info, int32_t expandNum, bool initData);
    /// Loads a deep copy of the record (level-0 buildings left out) into a new entity world; a
    /// null record is logged and loads nothing.
    void InitData(const std::shared_ptr<CJsonPlayer>& info);
    /// Removes every building of level 0 from the record's buildings.
    static void FilterPlayerData(CJsonPlayer& player);

    /// Heroes around their bases (reviving ones still at the centre), walkers placed and idle.
    void InitBehaviour() override;
    void ActiveBehaviour(bool active) override;
    /// The unit, building, turret, hero and research events the editor's records follow.
    void RegisterEvents() override;
    /// Units and heroes only: positions go into the level's own records, never to a server.
    void UpdateData() override;
    /// The unit's copy joins the level; a free unit is dropped at the pointer and ends the insertion.
    void OnUnitAdd(const std::shared_ptr<UnitData>& data) override;
    /// Reviving heroes follow their moved hero base to its new centre, idle.
    void OnBuildingPositionChange(const std::shared_ptr<BaseMapBuildData>& build);

    /// What makes the entity views of the next build's world; null: the entity layer's own.
    std::shared_ptr<BaseMapViewFactory> viewFactory;

    /// Makes the variant for the map root's level-editing entry.
    [[nodiscard]] static MapVariant Make(const std::shared_ptr<CJsonPlayer>& info);
};

}  // namespace wendle
