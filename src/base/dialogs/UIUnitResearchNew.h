// The research dialog of a research building: the normal page and, outside the defence lab and once world-map
// soldier production is open, the world-map soldier unlocks.
#pragma once

#include <cstdint>
#include <vector>

#include "base/dialogs/FactoryTabs.h"
#include "engine/ui/LayoutSynthesizer.h"

namespace wendle {

class UIUnitResearchNormal;
class UIUnitResearchSlg;
template <class Owner>
struct BoundWidget;

/// Opened with the building's `BuildingData` as context (see `FactoryTabbedDialog`).
class UIUnitResearchNew final : public FactoryTabbedDialog<UIUnitResearchNormal, UIUnitResearchSlg> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Research/UIUnitResearchNew";  ///< layout

    void OnUIEnable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void ShowPage(int32_t tab) override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIUnitResearchNew>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void RefreshSlgTabStatus_();  ///< `_RefreshSlgTabStatus`
};

}  // namespace wendle
