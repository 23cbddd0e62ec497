// The dialog of a training slot that holds a hero: the hero's portrait, level, stars and name, its rank-up button
// (ordinary or break-through) and the way to end its training.
#pragma once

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

struct CJsonHeroesShareLevel;
class GrayGraphics;
class HeroData;
class UIHeroBagItemData;
template <class Owner>
struct BoundWidget;

/// Opened by its class name from a slot with a hero, after the slot has set `HeroMgr::ClickingSlot`; hidden
/// (cached) by its close button.
class UIHeroDrillDetail final : public CGameUI {
public:
    static constexpr const char* kResKey = "Hero/UIHeroDrillDetail";  ///< layout
    static constexpr const char* kButtonRoot = "Assets/ArtResources/Textures/Atlas/HeroAltar/";
    static constexpr const char* kRankUpPicture = "yxjt_icon_shengxing";  ///< below level 200
    static constexpr const char* kBreakPicture = "ui_yxtx_icon01";        ///< from level 200

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// Takes the clicked slot's record; false (the dialog closed) without one.
    bool InitConfig();
    void InitUI();
    /// The rank-up button's click (`_OnClickUp`).
    void OnClickUp();
    void OnClickStop();
    void OnClickClose();

    [[nodiscard]] const std::vector<eng::Ref<eng::SceneObject>>& Stars() const { return _starsList; }
    [[nodiscard]] const std::shared_ptr<CJsonHeroesShareLevel>& Config() const { return _config; }

    // ---- bound widgets ----
    eng::Ref<eng::Image> _imgHeroIcon;
    eng::Ref<eng::Image> _imgHeroType;
    eng::Ref<eng::Text> _txtHeroLv;
    eng::Ref<eng::SceneObject> _goStars;
    eng::Ref<eng::Image> _imgStar;
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Button> _btnUp;
    eng::Ref<GrayGraphics> _upGray;
    eng::Ref<eng::SceneObject> _goUpRed;

protected:
    void Awake() override;

private:
    /// The slot details' widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroDrillDetail>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void ClearStars();

    std::vector<eng::Ref<eng::SceneObject>> _starsList;
    std::shared_ptr<CJsonHeroesShareLevel> _config;
    std::shared_ptr<UIHeroBagItemData> _bagItemData;
    std::shared_ptr<HeroData> _heroData;
};

}  // namespace wendle
