// The research dialog of a research building: the normal page and, outside the defence lab and once world-map
// soldier production is open, the world-map soldier unlocks.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class BuildingData;
class UIUnitResearchNormal;
class UIUnitResearchSlg;
template <class Owner>
struct BoundWidget;

/// Opened with the building's `BuildingData` as context; a context tab other than 0 asks for the world-map page.
/// The tab shown is written back into the context on hide, so the same context shows it again.
class UIUnitResearchNew final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Research/UIUnitResearchNew";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void OnNormalClick();  ///< the normal page's tab
    void OnSlgClick();     ///< the world-map page's tab

    [[nodiscard]] int32_t SelectTabIndex() const { return selectTabIndex; }
    [[nodiscard]] const std::shared_ptr<BuildingData>& Building() const { return curBuildingData; }

    // ---- widgets, bound on creation ----
    eng::Text* txtTitle = nullptr;
    eng::SceneObject* btnNormal = nullptr;
    eng::SceneObject* btnSlg = nullptr;
    UIUnitResearchNormal* goNormal = nullptr;
    UIUnitResearchSlg* goSlg = nullptr;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIUnitResearchNew>>& Bindings();
    void RefreshSlgTabStatus_();  ///< `_RefreshSlgTabStatus`
    void SelectTab(int32_t tab);

    std::shared_ptr<BuildingData> curBuildingData;  ///< the building from the context
    int32_t selectTabIndex = 0;                     ///< 0 normal, 1 world map
};

}  // namespace wendle
