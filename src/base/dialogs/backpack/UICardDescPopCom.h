// The hero-card description of the backpack and the item pop-up: title and ability lines.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "ui/shared/ItemDetailViews.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class HeroCardData;
class HeroCardItem;

/// Registered as "UICardDescPopCom"; its parts are set in the layout.
class UICardDescPopCom final : public CardDescPanelView {
public:
    // ---- layout fields ----
    eng::Ref<eng::Image> _imgQuality;             ///< the quality background
    eng::Ref<eng::Text> _txtName;                 ///< the name
    eng::Ref<eng::Text> _txtLevel;                ///< the level
    eng::Ref<eng::Text> _txtCount;                ///< the count
    eng::Ref<eng::Text> _txtDesc;                 ///< the description
    eng::Ref<eng::Text> _attrTemp;                ///< the ability-line template
    eng::Ref<eng::SceneObject> _baseAttrContent;  ///< the ability lines
    eng::Ref<HeroCardItem> _heroCardItem;         ///< the card icon
    eng::Ref<eng::SceneObject> _goInfoContent;    ///< the whole content

    /// A card as the item pop-up hands it (the model carries no name or quality of its own).
    void Show(const std::shared_ptr<HeroCardModel>& card) override;
    /// An owned card.
    void ShowCard(const std::shared_ptr<HeroCardData>& card);

    [[nodiscard]] const std::vector<eng::Text*>& ListDescItem() const { return _listDescItem; }

private:
    void Fill(const std::shared_ptr<HeroCardModel>& model, const std::string& name, int32_t quality);

    std::shared_ptr<HeroCardModel> _cardData;  ///< the card shown
    std::vector<eng::Text*> _listDescItem;     ///< the lines made so far, by position
};

}  // namespace wendle
