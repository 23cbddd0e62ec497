// One row of a hero's experience item list: the item, the number owned, the experience of one use and the use
// button with its long press.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Text;
}

namespace wendle {

class GrayGraphics;
class ItemIcon;
class KQButton;
struct PropData;

/// Registered as "UIHeroExpPropItem". Reports through the two statics its host sets.
class UIHeroExpPropItem : public eng::Component {
public:
    using Action = std::function<void(const std::shared_ptr<PropData>&)>;

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtName;    ///< the item's name
    eng::Ref<eng::Text> _txtCount;   ///< "({0})" with the number owned
    eng::Ref<eng::Text> _txtDesc;    ///< the experience of one use
    eng::Ref<ItemIcon> _goItemIcon;  ///< the item picture
    eng::Ref<KQButton> _btnUse;      ///< the use button: click and long press

    [[nodiscard]] const eng::Text* TxtName() const { return _txtName.get(); }
    [[nodiscard]] const eng::Text* TxtCount() const { return _txtCount.get(); }
    [[nodiscard]] const eng::Text* TxtDesc() const { return _txtDesc.get(); }
    [[nodiscard]] const KQButton* BtnUse() const { return _btnUse.get(); }

    /// Registers the layout type (once).
    static void RegisterClass();
    /// The action of a click of the use button (shared by all rows).
    [[nodiscard]] static Action& ClickAction();
    /// The action of every frame of a long press of the use button (shared by all rows).
    [[nodiscard]] static Action& LongPressAction();

    /// Shows item `propID`.
    void Show(int32_t propID);
    void OnClick();
    void OnLongPress();

    [[nodiscard]] const std::shared_ptr<PropData>& ShowData() const { return _showData; }
    [[nodiscard]] bool IsButtonGray() const;

protected:
    void Awake() override;

private:
    eng::Ref<GrayGraphics> _grayBtn;      ///< the use button's grey-out
    std::shared_ptr<PropData> _showData;  ///< the item shown
};

}  // namespace wendle
