// One treasure of the wish choice: its icon, the selection frame and the two clicks.
#pragma once

#include <cstdint>
#include <functional>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
}  // namespace eng

namespace wendle {

class UIPropItem;

/// A copy per treasure of the level's wish list; its widgets are set in the layout. Clicking it makes it the treasure
/// being chosen; the frame over the chosen one opens the treasure's tip.
class UIShovelChoiceItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<UIPropItem> _propItem;   ///< the treasure's icon
    eng::Ref<eng::Button> _btnMask;   ///< the selection frame
    eng::Ref<eng::Button> _btnClick;  ///< the item itself

    /// Stores the treasure and its 1-based place in the wish list and shows the treasure.
    void SetConfig(const JCItemData& reward, int32_t index);
    void SetCallback(std::function<void()> callback) { _callback = std::move(callback); }
    /// Shows the frame exactly when this is the treasure being chosen.
    void SetSelect();

    [[nodiscard]] int32_t Index() const { return _index; }
    [[nodiscard]] eng::Button* BtnMask() const { return _btnMask.get(); }
    [[nodiscard]] const JCItemData& Reward() const { return _reward; }

    void OnClick();
    void OnClickMask();

protected:
    void Awake() override;

private:
    std::function<void()> _callback;
    int32_t _index = 0;
    JCItemData _reward;
};

}  // namespace wendle
