// The normal page of the research dialog: the building's unit researches in a scroll list, in the research list's
// order, with the research list's cells.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"

namespace wendle {

class AcademyData;
class BuildingData;
class ScrollViewFiller;
class UIUnitResearchItem;

/// A scene component of the research dialog with its scroll list and cell template set in the layout. It listens
/// only while active, so a hidden page never redraws.
class UIUnitResearchNormal : public eng::Component, public CEventOwner {
public:
    eng::Ref<ScrollViewFiller> svf;       ///< the recycling scroll list
    eng::Ref<UIUnitResearchItem> goItem;  ///< the cell template

    /// Stores the building and rebuilds the list, scrolled to the top.
    void RefreshContent(const std::shared_ptr<BuildingData>& data);
    [[nodiscard]] const std::vector<std::shared_ptr<AcademyData>>& DataList() const { return dataList; }
    /// List rebuilds so far.
    [[nodiscard]] int32_t Refreshes() const { return refreshes_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshContent_(bool bTop);  ///< `_RefreshContent`

    std::shared_ptr<BuildingData> buildingData;          ///< the research building
    std::vector<std::shared_ptr<AcademyData>> dataList;  ///< the researches shown, in order
    std::set<int32_t> logged_;                           ///< research types logged for a missing row
    int32_t refreshes_ = 0;
};

}  // namespace wendle
