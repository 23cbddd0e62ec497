// One reward entry shown by the item icon, with an "X" count and, for timed items, a duration
// label; and the list cell that feeds one reward row into it.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "ui/shared/ItemIcon.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class CItemData;
struct JCItemData;
class HeroCardItem;
class HeroCardModel;
struct HeroEquipModel;
class HeroEquipItemView;

/// What a flying-item animation starts from.
struct PropMoveData {
    EType type = EType::UNKNOWN;         ///< the item kind
    std::any showData;                   ///< the object shown: the card model or the item record
    eng::Vector2 startPos;               ///< where it starts, in world x and y
    eng::Ref<eng::SceneObject> moveObj;  ///< the moving object, set by the animation
};

class UIPropItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<ItemIcon> _itemIcon;               ///< the item view
    eng::Ref<HeroCardItem> _heroCardIcon;       ///< the hero-card view, optional
    eng::Ref<HeroEquipItemView> _heroEquip;     ///< the equipment view, optional
    eng::Ref<eng::SceneObject> _particleFrame;  ///< the particle effect
    eng::Ref<eng::Text> _txtCount;              ///< the count
    eng::Ref<eng::SceneObject> _goTime;         ///< the duration label, optional
    eng::Ref<eng::Text> _txtTime;               ///< its text, optional

    /// Shows one entry: "X" and its short count; a timed item also its duration.
    void Show(const std::shared_ptr<CItemData>& data);
    /// Shows a reward row.
    void Show(JCItemData& data);
    /// Shows an equipment piece with a tap action; the widget, or null without an equipment view.
    HeroEquipItemView* ShowHeroEquip(const std::shared_ptr<const HeroEquipModel>& data, std::function<void()> callback);
    void SetDescEnable(bool enable);
    /// Replaces the icons of `shown` with one copy of `templ` under `parent` per reward of `rewards`, each shown with
    /// its description on a tap; the old copies go. Without a template or a parent only the old copies go.
    static void RefillRewards(std::vector<eng::Ref<UIPropItem>>& shown, const UIPropItem* templ,
                              eng::SceneObject* parent, std::vector<JCItemData> rewards);
    void SetCallback(std::function<void(const std::shared_ptr<ItemIconData>&)> callback);
    void ShowDesc();
    /// Shows or hides the count text.
    void SetCountEnable(bool enable);
    /// The short count without the "X".
    void SetCount(int64_t count);
    /// Forgets the entry.
    void SetEmpty() { _itemData = nullptr; }
    /// Shows (and plays) or hides the particle effect.
    void SetParticleFrame(bool enable);
    /// The highlight frame: on for a hero.
    void SetQualityFrame();
    void SetQualityFrame(bool on);
    /// The start of a flying-item animation of the entry; null while none is shown.
    [[nodiscard]] std::shared_ptr<PropMoveData> GetMoveData() const;
    /// The hero type of a hero entry, else 0.
    [[nodiscard]] int32_t GetHero() const;
    [[nodiscard]] const std::shared_ptr<CItemData>& ItemData() const { return _itemData; }
    /// The count's label; null without one.
    [[nodiscard]] const eng::Text* CountText() const { return _txtCount.get(); }

private:
    std::shared_ptr<CItemData> _itemData;      ///< the entry shown, or null
    std::shared_ptr<HeroCardModel> _cardData;  ///< the card made for a hero-card entry, or null
};

/// A list cell showing one reward row.
class UIAwardItem : public eng::Component {
public:
    eng::Ref<UIPropItem> prop;  ///< layout field: the entry's view

    /// Shows the row; the row already shown leaves the cell unchanged.
    void SetData(const std::shared_ptr<JCItemData>& data);
    [[nodiscard]] const std::shared_ptr<JCItemData>& Data() const { return _data; }

private:
    std::shared_ptr<JCItemData> _data;
};

}  // namespace wendle
