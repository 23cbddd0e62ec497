// The panel unfolded under a city buff row: one cell per item of the row's group.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

class SlgCityBuffGroupData;
class UISlgBuffPropItem;

/// Cells are clones of `propItem` under its parent, made as needed and kept, hidden when not needed.
class UISlgBuffPropItems : public eng::Component {
public:
    eng::Ref<UISlgBuffPropItem> propItem;  ///< the cell template, hidden on creation

    /// A different group redraws the cells; every cell's state is then refreshed.
    void SetData(std::shared_ptr<SlgCityBuffGroupData> group);

    [[nodiscard]] const std::vector<eng::Ref<UISlgBuffPropItem>>& Items() const { return _items; }
    [[nodiscard]] const std::shared_ptr<SlgCityBuffGroupData>& Group() const { return _data; }

protected:
    void Awake() override;

private:
    void Redraw();

    std::shared_ptr<SlgCityBuffGroupData> _data;
    std::vector<eng::Ref<UISlgBuffPropItem>> _items;
};

}  // namespace wendle
