// The production dialog of an infantry factory, tank factory or airport: the base-unit production panel under the
// building's name, with a close button.
#pragma once

#include <vector>

#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Text;
}

namespace wendle {

class UIProduceFactoryNormal;
template <class Owner>
struct BoundWidget;

/// Opened with the building's `BuildingData` as context; the panel on the dialog's own object does the work.
class UIProduceFactory final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Factory/UIProduceFactory";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// The production panel; null before creation.
    [[nodiscard]] UIProduceFactoryNormal* Panel() const { return panel_; }

    eng::Text* txtTitle = nullptr;  ///< the building's name

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIProduceFactory>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void RefreshContent();  ///< `_RefreshContent`: the context's building, the title, the panel's refresh
    void OnClickClose();    ///< `_OnClickClose`

    UIProduceFactoryNormal* panel_ = nullptr;
};

}  // namespace wendle
