// The newbie protection dialog: the activity's time left, with a title and two ways out.
#pragma once

#include <vector>

#include "activities/ui/newbie/NewbieProtectionCore.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

/// Opened without a context by the activity relay's handler of the newbie protection activity.
class UINewbieProtectionDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Activity/UINewbieProtectionDialog";

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    /// Takes the config and shows the time left, once per showing.
    void OnUIEnable() override;
    /// The close button: closes without bringing back the dialog below.
    void OnClickClose() { CloseAbsolute(); }
    /// The return button: closes and brings back the dialog below.
    void OnClickReturn() { Back(); }

    [[nodiscard]] const NewbieProtectionCore& Core() const { return core_; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UINewbieProtectionDialog>>& Bindings();
    /// The core's widgets, which only a synthesised layout needs here (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    NewbieProtectionCore core_;  ///< `_txtTimer` and `_config`
    eng::Ref<eng::Text> _txtTitle;
};

}  // namespace wendle
