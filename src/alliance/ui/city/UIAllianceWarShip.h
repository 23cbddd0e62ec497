// The warship dialog: three grades of tribute sent to one alliance member for his loyalty.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace wendle {

class UIAllianceWarshipCom;
struct CJsonAllianceMember;
struct JCCommandCenterData;
template <class Owner>
struct BoundWidget;

/// Opened with the target's `CJsonAllianceMember`; the grades follow the command centre's row at its level.
class UIAllianceWarShip final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Alliance/City/UIAllianceWarShip";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void OnClickFree();
    void OnClickAdvance();
    void OnClickTop();

    /// The panels of the three grades; null without one.
    [[nodiscard]] UIAllianceWarshipCom* FreePanel() const { return _freePanel.get(); }
    [[nodiscard]] UIAllianceWarshipCom* AdvancePanel() const { return _advancePanel.get(); }
    [[nodiscard]] UIAllianceWarshipCom* TopPanel() const { return _topPanel.get(); }
    /// The grade last requested: 0 free, 1 advanced, 2 top.
    [[nodiscard]] int32_t SendType() const { return _sendType; }

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIAllianceWarShip>>& Bindings();
    void OnClickClose() { Dispose(); }
    void Send(int32_t type);

    eng::Ref<UIAllianceWarshipCom> _freePanel;
    eng::Ref<UIAllianceWarshipCom> _advancePanel;
    eng::Ref<UIAllianceWarshipCom> _topPanel;
    std::shared_ptr<const JCCommandCenterData> _centerCfg;
    std::shared_ptr<CJsonAllianceMember> _target;
    int32_t _sendType = 0;  ///< see SendType
};

}  // namespace wendle
