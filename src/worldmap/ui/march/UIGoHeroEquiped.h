// One slot of the hero picker: a highlight, an empty-slot marker or the hero it holds, and a tap that selects it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class SceneObject;
}  // namespace eng

namespace wendle {

class UIHeroBagItemData;
class UIHeroItem;

/// `UIGoHeroEquiped` (sic). Its slot index is fixed by the layout; it forgets its hero when hidden. A tap anywhere on
/// it (its own button or the hero cell) calls the picker's callback with the slot.
class UIGoHeroEquiped : public eng::Component {
public:
    using ClickAction = std::function<void(UIGoHeroEquiped*)>;  ///< receives the slot (sic)

    // ---- layout fields ----
    int32_t _index = 0;                 ///< `_index`: the slot, 0 to 2
    eng::Ref<eng::Image> _imgSelect;    ///< the highlight
    eng::Ref<eng::SceneObject> _goAdd;  ///< the empty-slot marker
    eng::Ref<UIHeroItem> _goHeroItem;   ///< the hero cell

    /// Keeps `onClick`, refreshes and clears the highlight.
    void Initialize(ClickAction onClick);
    /// Shows `data`, or an empty slot for none.
    void UpdateUI(std::shared_ptr<UIHeroBagItemData> data);
    /// Shows or hides the highlight.
    void SetSelect(bool select);
    /// The tap of the slot: the callback, when one is kept.
    void OnClick();

    [[nodiscard]] int32_t Index() const { return _index; }
    [[nodiscard]] const std::shared_ptr<UIHeroBagItemData>& Data() const { return _data; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void RefreshUI();  ///< `_RefreshUI`

    std::shared_ptr<UIHeroBagItemData> _data;  ///< `_data`
    ClickAction _onClick;                      ///< `_onClick`
};

}  // namespace wendle
