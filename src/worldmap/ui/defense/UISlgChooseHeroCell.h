// One hero of the defence formation editor's grid: the hero cell, its highlight and its already-in-the-formation
// marker.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class SceneObject;
}  // namespace eng

namespace wendle {

class UIHeroBagItemData;
class UIHeroItem;

/// Its widget references come from the layout; a copy of the template keeps its own.
class UISlgChooseHeroCell : public eng::Component {
public:
    using Action = std::function<void(const std::shared_ptr<UIHeroBagItemData>&)>;

    // ---- layout fields ----
    eng::Ref<UIHeroItem> _goHeroItem;        ///< the hero cell
    eng::Ref<eng::SceneObject> _goSelect;    ///< the highlight
    eng::Ref<eng::SceneObject> _goAssigned;  ///< already in the formation
    eng::Ref<eng::Button> _btnSelect;        ///< the cell's button

    /// Keeps `data` and `onClickSelect`, shows the hero and the two markers.
    void SetInfo(std::shared_ptr<UIHeroBagItemData> data, bool isAssigned, bool isSelect, Action onClickSelect);
    /// The kept action with the kept hero, when there is one.
    void OnClickSelect();

    [[nodiscard]] const std::shared_ptr<UIHeroBagItemData>& Data() const { return heroBagItemData_; }

protected:
    void Awake() override;

private:
    Action _action;                                       ///< `_action`
    std::shared_ptr<UIHeroBagItemData> heroBagItemData_;  ///< `_UIHeroBagItemData`: the hero shown
};

}  // namespace wendle
