// The tabbed production dialog of the infantry factory, tank factory and airport: the base-unit page and, once
// world-map soldier production is open, the world-map soldier page.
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
class UIProduceFactoryNormal;
class UIProduceFactorySlg;
template <class Owner>
struct BoundWidget;

/// Opened with the building's `BuildingData` as context; a context tab other than 0 asks for the world-map page.
/// The tab shown is written back into the context on hide, so the same context shows it again.
class UIProduceFactoryNew final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Factory/UIProduceFactoryNew";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void OnNormalClick();  ///< the base-unit page's tab
    void OnSlgClick();     ///< the world-map soldier page's tab

    [[nodiscard]] int32_t SelectTabIndex() const { return _selectTabIndex; }
    [[nodiscard]] const std::shared_ptr<BuildingData>& Building() const { return _curBuildingData; }

    // ---- widgets, bound on creation ----
    eng::Text* txtTitle = nullptr;
    eng::SceneObject* btnNormal = nullptr;
    eng::SceneObject* btnSlg = nullptr;
    UIProduceFactoryNormal* goNormal = nullptr;
    UIProduceFactorySlg* goSlg = nullptr;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIProduceFactoryNew>>& Bindings();
    void RefreshTabUI_(eng::SceneObject* btn, bool select);  ///< `_RefreshTabUI`
    void RefreshContent_();                                  ///< `_RefreshContent`
    void OnClickClose_();                                    ///< `_OnClickClose`

    std::shared_ptr<BuildingData> _curBuildingData;  ///< the building shown
    int32_t _selectTabIndex = 0;                     ///< 0 base units, 1 world-map soldiers
};

}  // namespace wendle
