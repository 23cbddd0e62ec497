// The own gatherers at a resource point: the point's name, amount and gather speed, the time left and the amount
// gathered, the heroes and one soldier cell per kind and level of the teams there.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/WidgetBinding.h"
#include "worldmap/info/SlgResourceInfoManager.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UIHeroItem;
class UISlgSoliderItem;  // (sic)

/// Opened by the resource point pop-up with the point's `ResourceInfo` (by value, its teams filled) as payload.
class UISlgResourceDetails final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Slg/UISlgResourceDetails";  ///< layout
    static constexpr size_t kHeroItems = 3;  ///< hero cells the synthesised layout holds

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;
    /// The time left and the amount gathered; disposes the dialog once the gathering is over.
    void Update() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// Fills the dialog from the context's point; nothing without one.
    void SetInfo();
    void OnClickClose() { Dispose(); }

    [[nodiscard]] const ResourceInfo& resourceInfo() const { return _resourceInfo; }
    [[nodiscard]] const std::vector<eng::Ref<UIHeroItem>>& heroItems() const { return _heroItems; }
    /// The soldier cells (sic) made by the last filling, in the order made.
    [[nodiscard]] const std::vector<eng::Ref<UISlgSoliderItem>>& SoldierItems() const { return soldierItems_; }

    // ---- widgets ----
    eng::Ref<eng::Text> _txtTItleLv;  ///< (sic)
    eng::Ref<eng::Text> _txtTotalNum;
    eng::Ref<eng::Text> _txtCamSpeed;
    eng::Ref<eng::Text> _txtTime;
    eng::Ref<eng::Text> _txtCamNum;
    eng::Ref<eng::Text> _txtSoilderNum;  ///< (sic)
    eng::Ref<eng::SceneObject> _goHeroGrid;
    eng::Ref<eng::SceneObject> _txtNull;
    eng::Ref<UISlgSoliderItem> _uISlgSoliderItem;  ///< the template soldier cell (sic)

protected:
    void Awake() override;

private:
    /// The widgets and what the screen binds to them.
    static const BindTable<UISlgResourceDetails>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    void SetHeroes();
    void SetSoldiers();

    ResourceInfo _resourceInfo;
    bool _filled = false;  ///< a point was given; the countdown runs
    std::vector<eng::Ref<UIHeroItem>> _heroItems;
    std::vector<eng::Ref<UISlgSoliderItem>> soldierItems_;  ///< the cells made (sic)
};

}  // namespace wendle
