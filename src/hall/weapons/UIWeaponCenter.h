// The weapon center dialog: the host of the draw, equipping, fusion and exchange pages, its
// catalogue of every weapon and the weapon tip the pages ask for.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class TabButtonGroup;
class UIWeaponOutputItem;
class WeaponData;

/// Each tab's page is attached under the pages' container on first use and kept; switching tabs only
/// shows one loaded page and hides the others. The close button first leaves the catalogue.
class UIWeaponCenter final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Weapon/UIWeaponCenter";  ///< layout
    static constexpr int32_t kBuildingType = 42;  ///< the weapon-center building
    static constexpr int32_t kTabCount = 4;       ///< draw, equipping, fusion, exchange

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;
    /// A page has loaded: it is kept under its own index and shown.
    void OnAttachUI(UIAttach* uiAttach) override;

    /// Shows page `i`, loading it on first use.
    void SwitchPage(int32_t i);
    /// A tab press: another index switches.
    void OnClickTab(int32_t index);
    /// Shows or hides the catalogue (`_ShowOutput`).
    void ShowOutput(bool bShow);
    /// The close button: the catalogue first, then the dialog.
    void OnClickClose();
    /// The rule button.
    void OnClickRule();
    /// Shows the tip of `weapon` at the world position `pos` (nothing without a weapon).
    void ShowWeaponTips(const std::shared_ptr<WeaponData>& weapon, eng::Vector3 pos);
    /// Hides the tip again (`_HideWeaponTips`, bound to the tip).
    void HideWeaponTips();

    /// The text of the tip of `weapon`.
    [[nodiscard]] static std::string WeaponTipText(WeaponData& weapon);

    /// The pages by tab; an entry without a page is loading (or failed to load).
    [[nodiscard]] const std::map<int32_t, eng::Ref<UIAttach>>& FunAttach() const { return _funAttach; }
    [[nodiscard]] bool IsShowOutput() const { return _bShowOutput; }
    [[nodiscard]] const std::vector<eng::Ref<UIWeaponOutputItem>>& OutputItems() const { return _outputItems; }

    // ---- the widgets, for the roads and tests that look at the dialog (null when the layout lacks one)
    [[nodiscard]] eng::Text* TxtTitle() const { return _txtTitle.get(); }
    [[nodiscard]] TabButtonGroup* Tabs() const { return _tabs.get(); }
    [[nodiscard]] eng::SceneObject* GoContainer() const { return _goContainer.get(); }
    [[nodiscard]] eng::SceneObject* GoOutput() const { return _goOutput.get(); }
    [[nodiscard]] eng::SceneObject* GoWeaponTips() const { return _goWeaponTips.get(); }
    [[nodiscard]] eng::Text* TxtWeaponTips() const { return _txtWeaponTips.get(); }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIWeaponCenter>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    eng::Ref<eng::Text> _txtTitle;             ///< the title: the building's name
    eng::Ref<TabButtonGroup> _tabs;            ///< the tab bar
    eng::Ref<eng::SceneObject> _goContainer;   ///< the pages' container
    eng::Ref<eng::SceneObject> _goOutput;      ///< the output block
    eng::Ref<UIWeaponOutputItem> _outputItem;  ///< its first cell
    eng::Ref<eng::SceneObject> _goWeaponTips;  ///< the weapon tip
    eng::Ref<eng::Text> _txtWeaponTips;        ///< its text
    /// The title from the weapon-center building; unchanged without one.
    void TitleFromBuilding();

    std::map<int32_t, eng::Ref<UIAttach>> _funAttach;        ///< the pages by tab
    bool _bShowOutput = false;                               ///< the catalogue shows
    std::vector<eng::Ref<UIWeaponOutputItem>> _outputItems;  ///< built at the first showing
    bool outputBuilt_ = false;                               ///< the cells were built
};

}  // namespace wendle
