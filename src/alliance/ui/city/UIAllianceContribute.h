// The donation dialog: up to three tabs (own resources, credits, the alliance's resources), each a donation panel.
#pragma once

#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/WidgetBinding.h"

namespace eng {
class Toggle;
}  // namespace eng

namespace wendle {

class UIAllianceDonateAllianceRes;
class UIAllianceDonateBase;
class UIAllianceDonateGreen;
class UIAllianceDonateRes;
class UISingleTogle;  // (sic)

/// Opened without payload; built afresh each time, so the choices start at 0, and closed by a successful
/// contribution.
class UIAllianceContribute final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Alliance/City/UIAllianceContribute";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// Shows `panel` exactly while its tab is on and lets it draw itself.
    static void TabChange(bool isOn, UIAllianceDonateBase* panel);

    [[nodiscard]] eng::Toggle* ToggleRes() const { return _toggleRes.get(); }
    [[nodiscard]] eng::Toggle* ToggleAlliance() const { return _toggleAlliance.get(); }
    [[nodiscard]] UIAllianceDonateRes* PanelRes() const { return _panelRes.get(); }
    [[nodiscard]] UIAllianceDonateGreen* PanelGreen() const { return _panelGreen.get(); }
    [[nodiscard]] UIAllianceDonateAllianceRes* PanelAllianceRes() const { return _panelAllianceRes.get(); }

protected:
    void Awake() override;

private:
    static const BindTable<UIAllianceContribute>& Bindings();

    eng::Ref<UISingleTogle> _tabToggle;  ///< the tab group (sic)
    eng::Ref<eng::Toggle> _toggleRes;
    eng::Ref<eng::Toggle> _toggleGreen;  ///< the dollar tab
    eng::Ref<eng::Toggle> _toggleAlliance;
    eng::Ref<UIAllianceDonateRes> _panelRes;                  ///< the resource panel
    eng::Ref<UIAllianceDonateGreen> _panelGreen;              ///< the dollar panel
    eng::Ref<UIAllianceDonateAllianceRes> _panelAllianceRes;  ///< the alliance resource panel
};

}  // namespace wendle
