// The backpack's information panel: the chosen entry's description and its one action.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "base/dialogs/backpack/UIBackpackRowItemData.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "player/items/BagPropItemData.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace wendle {

struct PropData;
class UICardDescPopCom;
class UIEquipDescPopCom;
class UIPropDescPopCom;

/// Registered as "UIBackpackItemInfoCom"; its parts are set in the layout.
class UIBackpackItemInfoCom : public eng::Component {
public:
    /// The quality backgrounds, quality 0 to 5 and more.
    static constexpr std::array<const char*, 6> QualityBg = {"ui_beibao_pinzhi_bg_grey",   "ui_beibao_pinzhi_bg_green",
                                                             "ui_beibao_pinzhi_bg_blue",   "ui_beibao_pinzhi_bg_purple",
                                                             "ui_beibao_pinzhi_bg_orange", "ui_beibao_pinzhi_bg_red"};
    /// The pictures' folder of the three descriptions.
    static constexpr const char* QualityBgRoot = "Assets/ArtResources/Textures/Atlas/Backpack/";

    /// The background of a quality; 6 and more take the last (below 0 the first).
    [[nodiscard]] static std::string GetQualityBg(int32_t quality);

    // ---- layout fields ----
    eng::Ref<UIPropDescPopCom> _propDescPopCom;    ///< the item description
    eng::Ref<UIEquipDescPopCom> _equipDescPopCom;  ///< the equipment description
    eng::Ref<UICardDescPopCom> _cardDescPopCom;    ///< the card description
    eng::Ref<eng::Button> _btnAction;              ///< the action button
    eng::Ref<eng::Text> _txtBtnTitle;              ///< its title

    /// Describes an entry (a copy is kept).
    void ShowItemInfo(const UIBackpackRowItemData& itemData);
    /// Describes the kept entry again with current data.
    void Refresh();
    /// The action of the kept item entry.
    void OnClickAction();

    [[nodiscard]] const UIBackpackRowItemData& ItemData() const { return _itemData; }

protected:
    void Awake() override;

private:
    /// The action row of a stack: 0 none, 1 compose, 2 use, 3 open, 4 resource card, 5 speed card, 6 gift.
    [[nodiscard]] static int32_t ActionOf(PropData& stack);
    void ComposeHero();
    void UseProp();
    void OpenCard(bool resource);

    UIBackpackRowItemData _itemData;      ///< the entry shown
    std::shared_ptr<PropData> _propData;  ///< its stack, for an item entry
};

}  // namespace wendle
