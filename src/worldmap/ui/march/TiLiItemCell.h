// A stamina item cell: the item, its price when it is sold, the stamina it gives, and the tap.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UIPropItem;
struct PropData;

/// One stamina item of the stamina dialog. An item for sale shows its price and is shown even when none is owned;
/// another shows its owned count and hides itself when none is owned.
class TiLiItemCell : public eng::Component {
public:
    using OnClick = std::function<void(const std::shared_ptr<PropData>&)>;

    // ---- layout fields ----
    eng::Ref<UIPropItem> _propItem;         ///< the item
    eng::Ref<eng::Text> _txtConstNum;       ///< the price; its parent is the price group
    eng::Ref<eng::Text> _txtTiLiCount;      ///< the stamina the item gives
    eng::Ref<eng::Button> _btnClick;        ///< the tap
    eng::Ref<eng::SceneObject> _imgSelect;  ///< the selection mark the stamina dialog shows

    /// Shows `propData`; a tap calls `onClick` with it.
    void Initialize(std::shared_ptr<PropData> propData, OnClick onClick);
    /// The tap of the cell.
    void OnClickCell();

    [[nodiscard]] const std::shared_ptr<PropData>& Data() const { return _propData; }

protected:
    void Awake() override;

private:
    std::shared_ptr<PropData> _propData;  ///< `_propData`
    OnClick _onClick;                     ///< `_onClick`
};

}  // namespace wendle
