// One box of the backpack grid: an item stack, a hero card or an equipment piece with its count,
// worn mark and selection mark.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "base/dialogs/backpack/UIBackpackRowItemData.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class HeroCardItem;
class HeroEquipItemView;
class ItemIcon;

/// The box-selection hook of the backpack dialog (`UIBackpack.OnClickBox`): the entry and the
/// box's selection mark. Kept in global state, so a reset clears it.
struct BackpackBoxHook {
    std::function<void(const UIBackpackRowItemData&, eng::SceneObject*)> OnClickBox;
    const void* owner = nullptr;  ///< the dialog that set it, which clears it when it goes
};
/// The hook now (empty while no backpack is made).
[[nodiscard]] BackpackBoxHook& BackpackBoxHooks();

/// Registered as "UIBackpackBoxItem"; its parts are set in the layout.
class UIBackpackBoxItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<ItemIcon> _itemIcon;                ///< the item icon (`ItemIcon`)
    eng::Ref<HeroCardItem> _heroCardItem;        ///< the hero-card icon (`HeroCardItem`)
    eng::Ref<HeroEquipItemView> _heroEquipItem;  ///< the equipment icon (`HeroEquipItem`), optional
    eng::Ref<eng::Text> _txtCount;               ///< the count
    eng::Ref<eng::Button> _btnClick;             ///< the click area
    eng::Ref<eng::SceneObject> _goSelect;        ///< the selection mark
    eng::Ref<eng::SceneObject> _goWear;          ///< the worn mark
    eng::Ref<eng::Image> _imgWearHero;           ///< the wearer's picture

    /// The click area.
    [[nodiscard]] eng::Button* ClickButton() const { return _btnClick.get(); }
    /// Shows an entry (the empty one hides every icon).
    void Show(const UIBackpackRowItemData& data);
    /// Hides the selection mark; shows it and acts as clicked when the entry is `id`.
    void SetSelect(int64_t id);
    /// The click: the dialog's hook with the entry and the mark; nothing for an empty entry or
    /// without a hook.
    void OnClickProp();

    [[nodiscard]] const UIBackpackRowItemData& ShowData() const { return _showData; }

protected:
    void Awake() override;

private:
    void ShowEquipFace();
    void ShowBaseFace();
    /// The worn mark, with the wearer's small picture when the hero is found.
    void ShowWearer(bool worn, int64_t heroId);

    UIBackpackRowItemData _showData;  ///< the entry shown
};

}  // namespace wendle
