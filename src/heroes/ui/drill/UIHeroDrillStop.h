// The confirmation of taking a hero out of its training slot: the hero, the level it keeps and the one it returns
// to, and the cooldown the emptied slot will have.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonHeroesShareLevel;
class UIHeroBagItemData;
template <class Owner>
struct BoundWidget;

/// Opened by its class name ("UIHeroDrillStop") for the slot `HeroMgr::ClickingSlot` names; it closes itself (kept
/// cached) when the slot has no record.
class UIHeroDrillStop final : public CGameUI {
public:
    static constexpr const char* kResKey = "Hero/UIHeroDrillStop";  ///< layout
    static constexpr const char* kDrillDialog = "UIHeroDrillDialog";

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// Takes the clicked slot's record; false (the dialog closed) without one.
    bool InitConfig();
    void InitUI();
    /// Destroys the star copies.
    void ClearList();
    void OnClickConfirm();
    void OnHeroTrainingSuccess();

    [[nodiscard]] const std::vector<eng::Ref<eng::SceneObject>>& Stars() const { return _starsList; }

    // ---- bound widgets ----
    eng::Ref<eng::Image> _imgHeroIcon;
    eng::Ref<eng::Image> _imgHeroType;
    eng::Ref<eng::Text> _txtHeroLv1;
    eng::Ref<eng::Text> _txtHeroLv2;
    eng::Ref<eng::Text> _txtTimer;
    eng::Ref<eng::SceneObject> _goStars;
    eng::Ref<eng::Image> _imgStar;

private:
    /// The stop notice's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroDrillStop>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    std::shared_ptr<CJsonHeroesShareLevel> _config;
    std::shared_ptr<UIHeroBagItemData> _bagItemData;
    std::vector<eng::Ref<eng::SceneObject>> _starsList;
};

}  // namespace wendle
