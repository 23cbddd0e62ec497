// The alliance dialog: the start panel of a player without an alliance, or the information panel of one alliance.
#pragma once

#include <memory>
#include <vector>

#include "app/ports/AlliancePort.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class Button;
}  // namespace eng

namespace wendle {

class UIAllianceInfo;
class UIAllianceStart;
template <class Owner>
struct BoundWidget;

/// The one alliance dialog. Opened with no context it shows the player's own alliance, or the start panel when the
/// player has none; opened with a `UIAllianceOpenParam` it shows that alliance, and the return button leads back to
/// what the player would see without it. Closing it disposes it.
class UIAlliance : public SingleInstanceUI<UIAlliance> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Alliance/UIAlliance";  ///< layout

    using CGameUI::Dispose;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    /// Subscribes its events, takes or builds the open parameter and shows the alliance.
    void OnUIEnable() override;
    /// Drops its subscriptions and the open parameter.
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once); the panels of the information tabs whose types are
    /// registered by then go into its layout.
    static void RegisterClass();
    /// Puts the shown dialog behind the alliance dialog port.
    static void InstallPort();

    /// Shows the alliance of `param` in the shown dialog, with the return button.
    void ShowAllianceWithData(const UIAllianceOpenParam& param);
    /// The return button: back to the own alliance, or to the start panel.
    void OnReturnClick();

    [[nodiscard]] UIAllianceStart* StartPanel() const { return _allianceStart; }
    [[nodiscard]] UIAllianceInfo* InfoPanel() const { return _allianceInfo; }
    [[nodiscard]] bool IsInAlliance() const { return _isInAlliance; }
    [[nodiscard]] bool IsShowOtherAlliance() const { return _isShowOtherAlliance; }
    [[nodiscard]] const std::shared_ptr<UIAllianceOpenParam>& OpenParam() const { return _openParam; }

protected:
    void Awake() override;
    void Dispose(bool disposing) override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIAlliance>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClickClose() { Dispose(); }
    /// The own alliance's parameter (`InitOpenParam`); false, with the error logged, without any alliance id.
    bool InitOpenParam();
    void ShowAlliance();
    /// The membership check after a base update or an alliance event.
    void CheckAlliance();

    eng::Button* _btnReturn = nullptr;                ///< back to the own alliance, shown over another one
    UIAllianceStart* _allianceStart = nullptr;        ///< the start panel
    UIAllianceInfo* _allianceInfo = nullptr;          ///< the information panel
    bool _isInAlliance = false;                       ///< the player belongs to an alliance
    bool _isShowOtherAlliance = false;                ///< another alliance than the own one is shown
    std::shared_ptr<UIAllianceOpenParam> _openParam;  ///< what is shown; shared with the information panel
};

}  // namespace wendle
