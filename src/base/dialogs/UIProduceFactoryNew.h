// The tabbed production dialog of the infantry factory, tank factory and airport: the base-unit page and, once
// world-map soldier production is open, the world-map soldier page.
#pragma once

#include <cstdint>
#include <vector>

#include "base/dialogs/FactoryTabs.h"

namespace wendle {

class UIProduceFactoryNormal;
class UIProduceFactorySlg;
template <class Owner>
struct BoundWidget;

/// Opened with the building's `BuildingData` as context (see `FactoryTabbedDialog`).
class UIProduceFactoryNew final : public FactoryTabbedDialog<UIProduceFactoryNormal, UIProduceFactorySlg> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Factory/UIProduceFactoryNew";  ///< layout

    void OnUIEnable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void ShowPage(int32_t tab) override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIProduceFactoryNew>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClickClose_();  ///< `_OnClickClose`
};

}  // namespace wendle
