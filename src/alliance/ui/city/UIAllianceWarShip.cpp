// The warship dialog: its panels, the three grade actions and the reward tip of the success.
#include "alliance/ui/city/UIAllianceWarShip.h"

#include "alliance/AllianceMgr.h"
#include "alliance/ui/city/UIAllianceWarshipCom.h"
#include "config/tables/JCAlliance.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle {

void UIAllianceWarShip::RegisterClass() {
    using K = eng::WidgetKind;
    eng::WidgetRow free{"goFree", K::Registered, "UIAllianceWarshipCom"};
    eng::WidgetRow advance{"goAdvance", K::Registered, "UIAllianceWarshipCom"};
    eng::WidgetRow top{"goTop", K::Registered, "UIAllianceWarshipCom"};
    DialogRegistry::Register<UIAllianceWarShip, CGameUI>(
        kResKey, true, {free, advance, top, {"imgMask", K::Btn, {}}, {"btnClose", K::Btn, {}}});
}

void UIAllianceWarShip::Awake() {
    CGameUI::Awake();
    _uiLink = GameObject().GetComponent<UILink>();
    if (!_uiLink) {
        return;
    }
    _freePanel = _uiLink->Get<UIAllianceWarshipCom>("goFree");
    _advancePanel = _uiLink->Get<UIAllianceWarshipCom>("goAdvance");
    _topPanel = _uiLink->Get<UIAllianceWarshipCom>("goTop");
    _uiLink->AddClickEvent("btnClose", [this] { Dispose(); });
    _uiLink->AddClickEvent("imgMask", [this] { Dispose(); });
}

void UIAllianceWarShip::OnUIEnable() {
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::AllianceCityInfo>([this](const EventSender&, const CEvent::AllianceCityInfo& e) {
        if (e.type != CEvent::AllianceCityInfo::eType::Worship) {
            return;
        }
        const UIAllianceWarshipCom* panel = _sendType == 0   ? _freePanel.get()
                                            : _sendType == 1 ? _advancePanel.get()
                                            : _sendType == 2 ? _topPanel.get()
                                                             : nullptr;
        UIPopupTips::Show(Localization::GetText("union_worship8", panel ? panel->GetReward() : int64_t{0}));
        Dispose();
    });
    _centerCfg = AllianceMgr::Instance()->GetAllianceCenterCfg();
    using Data = UIAllianceWarshipCom::WarshipShowData;
    if (_freePanel) {
        _freePanel->Show(Data{1, _centerCfg, nullptr}, [this] { OnClickFree(); });
    }
    if (_advancePanel) {
        _advancePanel->Show(Data{2, _centerCfg, nullptr}, [this] { OnClickAdvance(); });
    }
    if (_topPanel) {
        _topPanel->Show(Data{3, _centerCfg, nullptr}, [this] { OnClickTop(); });
    }
    if (const auto* target = Payload<std::shared_ptr<CJsonAllianceMember>>(); target && *target) {
        _target = *target;
    }
}

void UIAllianceWarShip::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIAllianceWarShip::OnClickFree() { Send(0); }
void UIAllianceWarShip::OnClickAdvance() { Send(1); }
void UIAllianceWarShip::OnClickTop() { Send(2); }

void UIAllianceWarShip::Send(int32_t type) {
    _sendType = type;
    if (_target) {
        AllianceMgr::Instance()->ReaWorship(_target->player_id, type);
    }
}

}  // namespace wendle
