// The donation dialog: up to three tabs (own resources, credits, the alliance's resources), each a donation panel.
#pragma once

#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Toggle;
}  // namespace eng

namespace wendle {

class UIAllianceDonateAllianceRes;
class UIAllianceDonateBase;
class UIAllianceDonateGreen;
class UIAllianceDonateRes;
class UILink;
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

    eng::Ref<UILink> _uiLink;
    eng::Ref<UISingleTogle> _tabToggle;  ///< "toggleContent" (sic)
    eng::Ref<eng::Toggle> _toggleRes;
    eng::Ref<eng::Toggle> _toggleGreen;  ///< "toggleDollar"
    eng::Ref<eng::Toggle> _toggleAlliance;
    eng::Ref<UIAllianceDonateRes> _panelRes;                  ///< "goRes"
    eng::Ref<UIAllianceDonateGreen> _panelGreen;              ///< "goDollar"
    eng::Ref<UIAllianceDonateAllianceRes> _panelAllianceRes;  ///< "goAllianceRes"

protected:
    void Awake() override;
};

}  // namespace wendle
