// One reward row as a picture on its quality background with a short count; hero cards show
// the card view and the two equipment-box rewards the equipment-type view. Every part is
// optional: an unbound part is skipped.
#pragma once

#include <memory>

#include "config/items/JCItemData.gen.h"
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
class HeroCardModel;
class UICommonEquipItem;

class UICommonReward : public eng::Component {
public:
    static constexpr float kIconSize = 75;  ///< the picture fits into this square

    // ---- layout fields (all optional) ----
    eng::Ref<eng::SceneObject> _goNormal;    ///< the normal view
    eng::Ref<eng::Image> _imgIcon;           ///< the picture
    eng::Ref<eng::Text> _txtCount;           ///< the short count
    eng::Ref<eng::Text> _txtRare;            ///< the rare label
    eng::Ref<UICommonEquipItem> _equipItem;  ///< the equipment-type view
    eng::Ref<HeroCardItem> _heroCardIcon;    ///< the hero-card view
    eng::Ref<eng::Button> _btnTouch;         ///< the tap area
    eng::Ref<eng::Image> _imgBackground;     ///< the quality background

    /// Fills the widget; `touch` shows the tap area.
    void SetReward(const JCItemData& reward, bool touch);
    /// The plain background and no count.
    void HideFrameAndNumber();
    /// The count as a range from zero: "0~" and the short count.
    void SetCountSide();
    void SetRare(bool visible);
    /// The tap: the card panel for a hero card, else the item panel or the name and description.
    void OnClickTouch();

    [[nodiscard]] const std::shared_ptr<HeroCardModel>& CardData() const { return _cardData; }

protected:
    void Awake() override;

private:
    std::shared_ptr<HeroCardModel> _cardData;
    JCItemData _reward;
    bool _touch = false;
};

}  // namespace wendle
