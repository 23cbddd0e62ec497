// One reward row as a picture on its quality background with a short count; the two
// equipment-box rewards show the equipment-type view instead.
#pragma once

#include <memory>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

class UICommonEquipItem;
class HeroCardItem;
class HeroCardModel;

class UICommonRewardIcon : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Image> _imgIcon;           ///< the picture
    eng::Ref<eng::Text> _txtCount;           ///< the short count
    eng::Ref<UICommonEquipItem> _equipItem;  ///< the equipment-type view, optional
    eng::Ref<HeroCardItem> _heroCardIcon;    ///< the hero-card view, optional
    eng::Ref<eng::Button> _btnTouch;         ///< the tap area
    eng::Ref<eng::Image> _imgBackground;     ///< the quality background

    /// Fills the widget; `sizeChange` fits the picture into 50 by 50, `touch` shows the tap area.
    void SetReward(const JCItemData& reward, bool sizeChange, bool touch);
    /// The plain background and no count.
    void HideFrameAndNumber();
    /// The tap: a hero card's name, targets and description lines; another reward's name and
    /// description, nothing without a description.
    void OnClickTouch();
    [[nodiscard]] const std::shared_ptr<HeroCardModel>& CardData() const { return _cardData; }
    /// The reward last shown.
    [[nodiscard]] const JCItemData& Reward() const { return _reward; }

    /// A shown copy of `tmpl` under `parent` holding `reward` (as `SetReward`, with the tap area when `touch`),
    /// appended to `made`; null, and nothing added, without a template or parent or when the copy cannot be made.
    static UICommonRewardIcon* AddCopy(const UICommonRewardIcon* tmpl, eng::SceneObject* parent,
                                       const JCItemData& reward, bool sizeChange,
                                       std::vector<eng::Ref<UICommonRewardIcon>>& made, bool touch = false);
    /// Destroys the copies in `made` that still exist and empties it.
    static void DestroyCopies(std::vector<eng::Ref<UICommonRewardIcon>>& made);

protected:
    void Awake() override;

private:
    std::shared_ptr<HeroCardModel> _cardData;
    JCItemData _reward;
    bool _sizeChange = false;
    bool _touch = false;
};

}  // namespace wendle
