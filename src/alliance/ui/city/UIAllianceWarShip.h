// The warship dialog: three grades of tribute sent to one alliance member for his loyalty.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace wendle {

class UIAllianceWarshipCom;
class UILink;
struct CJsonAllianceMember;
struct JCCommandCenterData;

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

    eng::Ref<UILink> _uiLink;
    eng::Ref<UIAllianceWarshipCom> _freePanel;     ///< "goFree"
    eng::Ref<UIAllianceWarshipCom> _advancePanel;  ///< "goAdvance"
    eng::Ref<UIAllianceWarshipCom> _topPanel;      ///< "goTop"
    std::shared_ptr<const JCCommandCenterData> _centerCfg;
    std::shared_ptr<CJsonAllianceMember> _target;
    int32_t _sendType = 0;  ///< the grade last requested: 0 free, 1 advanced, 2 top

protected:
    void Awake() override;

private:
    void Send(int32_t type);
};

}  // namespace wendle
