// One slot of the defence formation editor: the slot's hero, its selection marker and the button that edits it.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class SceneObject;
}  // namespace eng

namespace wendle {

class UIHeroItem;

/// Finds its children "imgSelect", "goHeroItem" (a `UIHeroItem`) and "btnSelect" by name. `heroType` is the slot's
/// world-map hero type; it comes from the layout and no code sets it.
class SelectHeroTypeItem : public eng::Component {
public:
    using Action = std::function<void(int32_t)>;

    int32_t heroType = 0;  ///< layout field: the world-map hero type of this slot (1, 2, 3)

    /// Keeps `action`, shows the marker when `isSelect`, and the hero cell with `heroId` (hidden for 0).
    void SetInfo(int64_t heroId, bool isSelect, Action action);
    /// The kept action with `heroType`, when there is one.
    void OnClickSelect();

    [[nodiscard]] eng::SceneObject* imgSelect();
    [[nodiscard]] UIHeroItem* HeroItem();

protected:
    void Awake() override;

private:
    void FindChildren();  ///< the named children, once

    eng::Ref<eng::SceneObject> _imgSelect;  ///< "imgSelect"
    eng::Ref<UIHeroItem> _goHeroItem;       ///< "goHeroItem"
    eng::Ref<eng::Button> _btnSelect;       ///< "btnSelect"
    Action _action;                         ///< `_action`
    bool found_ = false;
};

}  // namespace wendle
