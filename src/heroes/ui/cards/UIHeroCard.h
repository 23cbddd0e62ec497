// The hero cards dialog: the cards one hero wears in its left, right and all-round slots, the bag of unworn
// cards, wearing and taking off by double tap, and paging through a list of heroes.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
class Image;
class SceneObject;
}  // namespace eng

namespace wendle {

class HeroCardData;
class HeroData;
class HeroMgr;
class ScrollViewFiller;
class UIHeroBagItemData;
class UIHeroCardItem;
class UIHeroCardPropItem;
struct ItemIconData;
template <class Owner>
struct BoundWidget;

/// Opened by its class name ("UIHeroCard") with the heroes to page through as the context's payload (a
/// `std::vector<std::shared_ptr<UIHeroBagItemData>>`, or the bag heroes of the quest jump) and the first hero's
/// index as its tab index. The close buttons destroy it.
class UIHeroCard final : public CGameUI {
public:
    static constexpr const char* kResKey = "Hero/UIHeroCard";  ///< layout
    static constexpr int32_t kPackBagType = 6;                 ///< the bag type of card packs
    static constexpr int32_t kAllRoundPos = 4;                 ///< `posIndex` of the all-round slots

    using CGameUI::Dispose;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class and its cells with the dialog registry (once).
    static void RegisterClass();

    /// Redraws everything for the hero at the current index.
    void ShowContent();
    /// The bag's double tap: the checks in order, then the wear request.
    void WearEquip(const std::shared_ptr<HeroCardData>& card);
    /// A worn card's double tap: the take-off request.
    void UnloadCard(const std::shared_ptr<HeroCardData>& card);
    /// The next hero (after the last, the first).
    void OnChangeLeft();
    /// The previous hero (before the first, the last).
    void OnChangeRight();
    /// Opens every card pack the player holds at once.
    void OnClickProp(const ItemIconData& data);

    [[nodiscard]] const std::vector<std::shared_ptr<HeroCardData>>& BagList() const { return _listData; }
    [[nodiscard]] int32_t ShowIndex() const { return _showBuildingIndex; }
    [[nodiscard]] const std::vector<int32_t>& PropList() const { return _propList; }

    // ---- bound widgets ----
    eng::Ref<eng::Image> _imgHeroIcon;
    eng::Ref<eng::SceneObject> _goTactics;
    eng::Ref<eng::SceneObject> _goLogistics;
    eng::Ref<eng::SceneObject> _goPropContent;
    eng::Ref<eng::SceneObject> _goPropItem;
    eng::Ref<eng::Button> _btnLeft;
    eng::Ref<eng::Button> _btnRight;
    eng::Ref<ScrollViewFiller> _svfScrollView;
    eng::Ref<UIHeroCardPropItem> _itemTemplate;
    eng::Ref<UIHeroCardItem> _goEquipL;
    eng::Ref<UIHeroCardItem> _goEquipR;
    std::vector<eng::Ref<UIHeroCardItem>> _leftEquip;   ///< the left group's slots in order
    std::vector<eng::Ref<UIHeroCardItem>> _rightEquip;  ///< the right group's slots in order

protected:
    void Awake() override;
    void Dispose(bool disposing) override;

private:
    /// The cards dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroCard>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    /// The slots and the bag for `_heroData`.
    void ShowSlotsAndBag();
    void ShowPackStrip();
    /// Takes the context's heroes and index, once.
    void ReadContext();

    std::vector<std::shared_ptr<HeroCardData>> _listData;
    std::vector<std::shared_ptr<UIHeroBagItemData>> _allHeroBagDatas;
    int32_t _showBuildingIndex = -1;
    std::shared_ptr<UIHeroBagItemData> _showParam;
    HeroMgr* _heroMgr = nullptr;
    std::shared_ptr<HeroData> _heroData;
    std::vector<eng::Ref<eng::SceneObject>> _listItem;  ///< the pack strip's icons
    std::vector<int32_t> _propList;                     ///< the item config ids of the packs held
};

}  // namespace wendle
