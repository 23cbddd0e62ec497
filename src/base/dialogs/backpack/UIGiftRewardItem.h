// One reward cell of the gift reward pop-up: an item or a hero card, and where its icon starts a flight.
#pragma once

#include <any>
#include <memory>
#include <optional>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace wendle {

class HeroCardItem;
class ItemIcon;
struct PropMoveData;

/// Registered as "UIGiftRewardItem"; the pop-up copies it from its template, one per reward.
class UIGiftRewardItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<HeroCardItem> _heroItem;  ///< the hero-card icon
    eng::Ref<ItemIcon> _propItem;      ///< the item icon

    /// `Show(data)`: keeps the reward; type 81 shows a hero card, type 1 an item (with its "{0}X{1}" tip),
    /// any other type nothing.
    void Show(const JCItemData& data);
    /// `SetEmpty()`: forgets the reward and hides the item icon.
    void SetEmpty();
    /// `GetMoveData()`: the reward's kind, what is shown and the cell's world position; null without a
    /// reward or when the cell shows nothing.
    [[nodiscard]] std::shared_ptr<PropMoveData> GetMoveData() const;

    /// `_baseData`: the reward shown, or none.
    [[nodiscard]] const std::optional<JCItemData>& BaseData() const { return _baseData; }
    /// `_showData`: the `PropData` or the hero-card model made for the reward, or empty.
    [[nodiscard]] const std::any& ShowData() const { return _showData; }

private:
    void ShowProp(const JCItemData& data);
    void ShowHeroCard(const JCItemData& data);

    std::optional<JCItemData> _baseData;  ///< the reward shown
    std::any _showData;                   ///< `std::shared_ptr<PropData>` or `std::shared_ptr<HeroCardModel>`
};

}  // namespace wendle
