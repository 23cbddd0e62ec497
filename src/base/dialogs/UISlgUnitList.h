// The row of a production building's world-map soldier cells: one cell per level of its soldier line.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
}

namespace wendle {

class BuildingData;
class SlgUnitData;
class UISlgUnitItem;

/// A scene component of the soldier page. Cells are cloned from the template under "goContent" as needed and
/// reused; those beyond the list are hidden.
class UISlgUnitList : public eng::Component {
public:
    /// Binds the building's trainable soldiers to the cells (enabled, no action).
    void UpdateList(const std::shared_ptr<BuildingData>& build);
    /// Highlights the shown cell of `unit`'s soldier, and only that one.
    void Highlight(const std::shared_ptr<SlgUnitData>& unit);
    [[nodiscard]] const std::vector<UISlgUnitItem*>& Items() const { return _unitItems; }

protected:
    void Awake() override;

private:
    /// Finds the template and the parent of the cells (once).
    void Bind();

    std::shared_ptr<BuildingData> _buildingData;                ///< the building shown
    std::vector<std::shared_ptr<SlgUnitData>> _canProduceList;  ///< its trainable soldiers
    std::vector<UISlgUnitItem*> _unitItems;                     ///< the cells made so far
    UISlgUnitItem* _template = nullptr;                         ///< the hidden cell template
    eng::SceneObject* _content = nullptr;                       ///< the parent of the cells
    bool bound_ = false;
};

}  // namespace wendle
