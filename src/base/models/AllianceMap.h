// An alliance's city: its buildings on a home-base grid. The own alliance's city shares the
// alliance manager's live building models; another alliance's city gets models of its own.
#pragma once

#include <cstdint>
#include <memory>

#include "base/map/BaseMap.h"
#include "base/map/MapDefine.h"
#include "engine/json/OrderedMap.h"

namespace wendle {

class BaseMapViewFactory;
struct CJsonAllianceInfo;
struct CJsonBuilding;
namespace CEvent {
struct AllianceBuildingUpdate;
}  // namespace CEvent

/// The alliance city map.
class AllianceMap : public BaseMap {
public:
    /// Builds the city of `allianceInfo` at expansion `expandNum`, then follows its buildings.
    void InitAllianceMap(const std::shared_ptr<CJsonAllianceInfo>& allianceInfo, int32_t expandNum);

    /// The alliance record the map was made from.
    [[nodiscard]] const std::shared_ptr<CJsonAllianceInfo>& AllianceInfo() const { return _allianceInfo; }

    /// Follows the alliance's building pushes only.
    void RegisterEvents() override;
    /// The map's records of the alliance buildings (the base form reads home-base rows; the
    /// city's models come from the alliance).
    void InitMapBuilding(const eng::OrderedMap<int64_t, std::shared_ptr<CJsonBuilding>>* buildings);
    /// A pushed alliance building: the map's model takes a copy of the live record, and its
    /// selection, look and widgets follow.
    virtual void OnBuildingChange(const CEvent::AllianceBuildingUpdate& e);
    using BaseMap::OnBuildingChange;

    /// What makes the entity views of the next build's world; null: the entity layer's own.
    std::shared_ptr<BaseMapViewFactory> viewFactory;

    /// Makes the variant for the map root's alliance entry.
    [[nodiscard]] static MapVariant Make(const std::shared_ptr<CJsonAllianceInfo>& allianceInfo);

private:
    void InitData(const std::shared_ptr<CJsonAllianceInfo>& info);

    std::shared_ptr<CJsonAllianceInfo> _allianceInfo;
};

}  // namespace wendle
