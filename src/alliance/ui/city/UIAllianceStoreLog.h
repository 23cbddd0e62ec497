// The alliance store's exchange log: the alliance's recent purchases, newest first.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class ScrollViewFiller;
struct AllianceStateMsg;

/// Opened from the member store's log button; asks the server each time it shows and keeps nothing between.
class UIAllianceStoreLog final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Alliance/City/UIAllianceStoreLog";  ///< layout
    using StateList = std::vector<std::shared_ptr<AllianceStateMsg>>;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    eng::Ref<ScrollViewFiller> _objStateList;
    eng::Ref<eng::SceneObject> _objStateItem;  ///< the row template
    std::shared_ptr<StateList> _stateData = std::make_shared<StateList>();

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIAllianceStoreLog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClickClose() { Dispose(); }
};

}  // namespace wendle
