// One reward line of the alliance war description: its title and one cell per item.
#pragma once

#include <vector>

#include "alliance/ui/war/WarDescData.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class RectTransform;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UILink;

/// A component of a reward-page row; its widgets are set in the layout. Cells are made on first use and reused by
/// position.
class UIAllianceDescItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::RectTransform> _goPreviewContent;  ///< parent of the item cells
    eng::Ref<eng::SceneObject> _goProp;              ///< the item cell template

    void Show(const WarDescData& data);

    [[nodiscard]] const std::vector<eng::Ref<UILink>>& Cells() const { return _listItem; }

private:
    WarDescData _showData;
    std::vector<eng::Ref<UILink>> _listItem;  ///< the cells made so far
};

}  // namespace wendle
