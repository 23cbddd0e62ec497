// A defender's base as the field of a battle: loaded without units, heroes or walkers, placed
// without the overlap test, with its edge shown and its power counted.
#pragma once

#include <cstdint>
#include <memory>

#include "base/map/BaseMap.h"
#include "base/map/MapDefine.h"
#include "engine/json/OrderedMap.h"

namespace wendle {

class BaseMapViewFactory;
struct CJsonBuilding;

/// The battle map.
class BattleMap : public BaseMap {
public:
    /// The battle mode of a replayed battle: only then does the map work on a copy of the record.
    static constexpr int32_t kPlayback = 1111;

    /// Builds the map of `info` for a battle of `mode`, then recounts the base's power.
    void InitBattleMap(const std::shared_ptr<CJsonPlayer>& info, int32_t mode);
    /// The build sequence: size for `expandNum`, grids, input handler, the data (when `initData`),
    /// placement without the overlap test, and the edge line shown.
    void BuildBattleMap(const std::shared_ptr<CJsonPlayer>& info, int32_t expandNum, bool initData);
    /// The buildings of `player` that stand in the battle: hit points of 0 or more, no super-trap
    /// base. The record itself is not changed.
    [[nodiscard]] static eng::OrderedMap<int64_t, std::shared_ptr<CJsonBuilding>> FilterBuilding(
        const CJsonPlayer& player);

    /// A battle map follows no live data.
    void RegisterEvents() override {}

    [[nodiscard]] int32_t battleMode() const { return _battleMode; }

    /// What makes the entity views of the next build's world; null: the entity layer's own.
    std::shared_ptr<BaseMapViewFactory> viewFactory;

    /// Makes the variant for the map root's battle entry.
    [[nodiscard]] static MapVariant Make(const std::shared_ptr<CJsonPlayer>& info, int32_t mode);

private:
    void InitData(const std::shared_ptr<CJsonPlayer>& info);

    int32_t _battleMode = 0;
};

}  // namespace wendle
