// The hero level-up dialog: every experience item with its count, the hero's level and experience, one item per
// request (a held button spends one per answer), and the questions at a star's cap or when an item overshoots it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "player/items/BagPropItemData.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class HeroData;
class UIHeroBagItem;
class UIHeroBagItemData;
class UIHeroExpPropItem;
struct PropData;
template <class Owner>
struct BoundWidget;

/// Opened by its class name ("UIHeroLevelUp") with the hero's `UIHeroBagItemData` as the context's payload. The
/// close buttons destroy it.
class UIHeroLevelUp final : public CGameUI {
public:
    static constexpr const char* kResKey = "Hero/UIHeroLevelUp";  ///< layout

    using CGameUI::Dispose;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class and its rows with the dialog registry (once).
    static void RegisterClass();

    /// One row per experience item, higher ids first; rows are made once per id.
    void InitPropList();
    void ShowContent();
    /// Whether `propData` goes out now: false for a hero at its top star and level, or without the item; a hero
    /// due to rank up gets the rank-up notice instead; an item worth more than the level's missing experience asks
    /// the player first and goes out on their yes.
    bool CheckHeroExp(const std::shared_ptr<PropData>& propData);
    void SendLevelUpMsg(const std::shared_ptr<PropData>& propData);
    void OnClick(const std::shared_ptr<PropData>& propData);
    void OnLongPress(const std::shared_ptr<PropData>& propData);
    void OnHeroLevelUp();

    [[nodiscard]] const std::vector<eng::Ref<UIHeroExpPropItem>>& Rows() const { return _listItem; }
    /// The row of item `id`, or null.
    [[nodiscard]] UIHeroExpPropItem* RowOf(int32_t id) const;
    [[nodiscard]] bool IsSendMsg() const { return _isSendMsg; }

    // ---- bound widgets ----
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtExp;
    eng::Ref<eng::Text> _txtLevel;
    eng::Ref<eng::Image> _sliderExp;
    eng::Ref<eng::SceneObject> _effectUpLight;
    eng::Ref<UIHeroBagItem> _itemCom;
    eng::Ref<eng::SceneObject> _propContent;
    eng::Ref<UIHeroExpPropItem> _propListItem;

    [[nodiscard]] const eng::Text* TxtName() const { return _txtName.get(); }
    [[nodiscard]] const eng::Text* TxtExp() const { return _txtExp.get(); }
    [[nodiscard]] const eng::Text* TxtLevel() const { return _txtLevel.get(); }

protected:
    void Awake() override;
    void Dispose(bool disposing) override;

private:
    /// The level-up's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroLevelUp>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    std::shared_ptr<UIHeroBagItemData> _openParam;
    std::shared_ptr<HeroData> _heroData;
    BagPropItemData _bagPropItem;
    std::vector<eng::Ref<UIHeroExpPropItem>> _listItem;
    std::map<int32_t, size_t> _listItemMap;
    bool _isSendMsg = false;
    int64_t _showLevel = 0;
};

}  // namespace wendle
