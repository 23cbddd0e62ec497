// One section of the props bag: its title, its row of item cells and, for some bag types, a use button.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "player/items/BagPropItemData.h"
#include "ui/common/widgets/ServerListBound.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UIBagItem;

/// A section cell, made from the dialog's template and given a section by `Show`.
class UIPropsBagItem : public eng::Component {
public:
    static constexpr int32_t kGiftChest = 17001;      ///< the gift chest the gift cells' claim note is about
    static constexpr int32_t kBanditActivity = 2001;  ///< the activity that makes tokens usable
    static constexpr float kEmptyWidth = 705;         ///< an empty owned-only row's width
    static constexpr float kEmptyHeight = 130;        ///< and its height

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtTypeName;           ///< the title
    eng::Ref<eng::SceneObject> _goItemContent;  ///< the item row
    eng::Ref<UIBagItem> _goItem;                ///< the item cell template
    eng::Ref<eng::Button> _btnType;             ///< the title's explanation
    eng::Ref<eng::Button> _btnUse;              ///< the use button

    /// Shows `showData`: the title, the use button and the item row.
    void Show(std::shared_ptr<BagPropItemData> showData);
    /// Destroys the item cells.
    void Dispose();
    /// The use button's action for the shown bag type.
    void GoUse();
    /// Opens the reward dialog of the owned gift stack `stackId` with its claim button, without the
    /// waiting screen (the gift cells here and the backpack's information panel share it).
    static void OpenBanditReward(int64_t stackId);

    [[nodiscard]] const std::shared_ptr<BagPropItemData>& ShowData() const { return _showData; }
    /// The item cells made so far, in row order (hidden ones included).
    [[nodiscard]] const std::vector<eng::Ref<UIBagItem>>& ListItem() const { return _listItem; }

protected:
    void Awake() override;

private:
    void RefreshUseButton();
    void RefreshItems();
    UIBagItem* CellAt(size_t i);
    void OnClickType();

    std::shared_ptr<BagPropItemData> _showData;  ///< the section shown
    std::vector<eng::Ref<UIBagItem>> _listItem;  ///< the item cells, reused by position
    ServerListBound stacks_{"UIPropsBagItem", "item stacks", ServerListBound::kScrolledRows};  ///< the item cells made
};

}  // namespace wendle
