// The world-map page of the research dialog: the building's world-map soldier unlocks in a scroll list, running
// ones first, then those still locked, then the unlocked ones.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"

namespace wendle {

class BuildingData;
class ScrollViewFiller;
class SlgAcademyData;
class UIUnitResearchItemSlg;

/// A scene component of the research dialog with its scroll list and cell template set in the layout. It listens
/// only while active, so a hidden page never redraws.
class UIUnitResearchSlg : public eng::Component, public CEventOwner {
public:
    eng::Ref<ScrollViewFiller> svf;          ///< the recycling scroll list
    eng::Ref<UIUnitResearchItemSlg> goItem;  ///< the cell template

    /// Stores the building and rebuilds the list, scrolled to the top.
    void RefreshContent(const std::shared_ptr<BuildingData>& data);
    [[nodiscard]] const std::vector<std::shared_ptr<SlgAcademyData>>& DataList() const { return dataList; }
    /// List rebuilds so far.
    [[nodiscard]] int32_t Refreshes() const { return refreshes_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshContent_(bool bTop);  ///< `_RefreshContent`

    std::shared_ptr<BuildingData> buildingData;             ///< the research building
    std::vector<std::shared_ptr<SlgAcademyData>> dataList;  ///< the unlocks shown, in order
    int32_t refreshes_ = 0;
};

}  // namespace wendle
