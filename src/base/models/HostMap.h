// A player's base on the home screen: the own base, another player's base seen read-only, or the
// defence-layout editor. One map class serves the three, differing in what it loads and follows.
#pragma once

#include <cstdint>
#include <memory>

#include "base/map/BaseMap.h"
#include "base/map/MapDefine.h"

namespace wendle {

class BaseMapViewFactory;

/// The home-screen base map.
class HostMap : public BaseMap {
public:
    HostMap();

    [[nodiscard]] HostMapMode Mode() const { return _mode; }
    /// Set before the map is built.
    void SetMode(HostMapMode mode) { _mode = mode; }

    /// Builds the map of `info` in `mode` and starts following the events of that mode.
    void InitHostMap(const std::shared_ptr<CJsonPlayer>& info, HostMapMode mode);
    /// The build sequence: size for `expandNum`, grids, input handler, the data (when `initData`),
    /// placement with the overlap test and the behaviours. Also the rebuild after an expansion,
    /// around the data already loaded. A mode outside the three raises std::out_of_range.
    void BuildHostMap(const std::shared_ptr<CJsonPlayer>& info, int32_t expandNum, bool initData);

    /// Leaves out of the map's copy what the mode does not show: level-0 buildings when observing
    /// or editing, and the super-trap bases when observing.
    void FilterPlayerData(CJsonPlayer& player) const;
    /// What each mode changes after loading: an observer sees no mines; the editor keeps its unit
    /// records but not their entities, ready to deploy them again.
    void InitModeDifference();

    void InitBehaviour() override;
    void ActiveBehaviour(bool active) override;
    void RegisterEvents() override;
    void UpdateData() override;

    /// Reviving heroes follow their moved hero base to its new centre.
    void OnBuildingPositionChange(const std::shared_ptr<BaseMapBuildData>& build);

    /// Buildings placed by the last build, and those that could not be (overlap or off the map).
    [[nodiscard]] int32_t PlacedCount() const { return _placed; }
    [[nodiscard]] int32_t FailingCount() const { return _failing; }

    /// What makes the entity views of the next build's world; null: the entity layer's own.
    std::shared_ptr<BaseMapViewFactory> viewFactory;

    /// Makes the variant for the map root's host entry.
    [[nodiscard]] static MapVariant Make(const std::shared_ptr<CJsonPlayer>& info, HostMapMode mode);

protected:
    [[nodiscard]] bool CanRebuildInPlace() const override { return _mode == HostMapMode::hostMap; }
    void RebuildInPlace(int32_t level) override;

private:
    void InitData(const std::shared_ptr<CJsonPlayer>& info);
    void CountPlacement();

    HostMapMode _mode = HostMapMode::hostMap;
    int32_t _placed = 0;
    int32_t _failing = 0;
};

/// The name of a host-map mode as the log prints it ("hostMap", "observer", "battleEditor").
[[nodiscard]] const char* HostMapModeName(HostMapMode mode);

}  // namespace wendle
