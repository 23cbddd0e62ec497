// The hero pedestal: one hero base at a time with the hero standing on it, the player's heroes to put up, swap or
// take down, arrows through every own hero base, and the ways on to the hero's equipment cards and details.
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
class Text;
}  // namespace eng

namespace wendle {

class BuildingData;
class ScrollViewFiller;
class UICommonFunctionJump;
class UIHeroAttrCom;
class UIHeroBagItemData;
class UIHeroPedestalItem;
template <class Owner>
struct BoundWidget;

/// Opened by its class name ("UIHeroPedestal") with the hero base's `BuildingData` as the payload, by the building's
/// hero button and by the task jump to that building kind. Every close disposes it.
class UIHeroPedestal final : public CGameUI {
public:
    static constexpr const char* kResKey = "Hero/UIHeroPedestal";  ///< layout
    static constexpr int32_t kHeroBaseKind = 43;                   ///< the hero-base building kind
    static constexpr int32_t kHeroBaseGuideStep = 2;               ///< the hero-base tutorial's pedestal step
    static constexpr int32_t kMaxStarShown = 10;
    static constexpr const char* kCardDialog = "UIHeroCard";
    static constexpr const char* kDetailsDialog = "UIHeroDetails";
    static constexpr const char* kAltarDialog = "UIHeroAltarDialog";

    using CGameUI::Dispose;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class and its list cell with the dialog registry (once).
    static void RegisterClass();

    /// Draws the shown base: its hero, the hero list.
    void ShowContent();
    /// The standing hero's block, or the emptied attribute panel without one.
    void ShowHeroInfo();
    void InitScrollView();
    /// A list cell was clicked: puts the hero up, takes it down, or does nothing for a hero that may not stand here.
    void OnClickHero(const std::shared_ptr<UIHeroBagItemData>& data);
    /// A placement succeeded: everything is drawn again and the base map drops its building selection.
    void OnGoBattle();
    void OnWeapon();
    void OnDetail();
    /// The next base (wrapping to the first).
    void OnChangeLeft();
    /// The previous base (wrapping to the last).
    void OnChangeRight();

    [[nodiscard]] int32_t ShowBuildingIndex() const { return _showBuildingIndex; }
    [[nodiscard]] int64_t CurBuildingID() const { return _curBuildingID; }
    [[nodiscard]] const std::vector<std::shared_ptr<UIHeroBagItemData>>& DataList() const { return _dataList; }
    [[nodiscard]] const std::shared_ptr<UIHeroBagItemData>& ShowParam() const { return _showParam; }
    [[nodiscard]] size_t BaseCount() const { return _allPedestal.size(); }

    // ---- bound widgets ----
    eng::Ref<eng::Text> _txtStarNum;
    eng::Ref<eng::Image> _imgHeroIcon;
    eng::Ref<eng::Image> _imgSkillIcon;
    eng::Ref<eng::Image> _imgTalentIcon;
    eng::Ref<eng::SceneObject> _goHero;
    eng::Ref<UIHeroPedestalItem> _itemTemplate;
    eng::Ref<ScrollViewFiller> _svfScrollView;
    eng::Ref<UIHeroAttrCom> _comAttr;
    eng::Ref<UICommonFunctionJump> _comHeroEquip;

protected:
    void Awake() override;
    void Dispose(bool disposing) override;

private:
    /// The pedestal's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroPedestal>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    /// The hero-base tutorial stands at the pedestal step.
    [[nodiscard]] static bool AtGuideStep();
    void ChooseBase();

    std::vector<std::shared_ptr<BuildingData>> _allPedestal;
    int32_t _showBuildingIndex = -1;
    int64_t _curBuildingID = 0;
    std::vector<std::shared_ptr<UIHeroBagItemData>> _dataList;
    std::shared_ptr<UIHeroBagItemData> _showParam;
    std::shared_ptr<UIHeroBagItemData> _clickParam;
};

}  // namespace wendle
