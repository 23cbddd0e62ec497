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
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

// The dialog's widgets, each named once: the panels of the three grades and the two ways out.
const BindTable<UIAllianceWarShip>& UIAllianceWarShip::Bindings() {
    // Built once, on the first call, and kept from then on, so callers may hold on to the
    // reference.
    static const BindTable<UIAllianceWarShip> table = [] {
        using D = UIAllianceWarShip;
        return BindTable<D>{
            Bind::Part("goFree", &D::_freePanel),
            Bind::Part("goAdvance", &D::_advancePanel),
            Bind::Part("goTop", &D::_topPanel),
            Bind::Widget(eng::WidgetRow{"imgMask", eng::WidgetKind::Btn, {}},
                         static_cast<eng::SceneObject * D::*>(nullptr), &D::OnClickClose),
            Bind::OnClick("btnClose", &D::OnClickClose),
        };
    }();
    return table;
}

void UIAllianceWarShip::RegisterClass() {
    DialogRegistry::RegisterBound<UIAllianceWarShip, CGameUI>(kResKey, true, Bindings());
}

// Sets up the reply handler, the three panels and the target anew at each showing. The panels draw
// without a target; only sending needs one.
void UIAllianceWarShip::OnUIEnable() {
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::AllianceCityInfo>([this](const EventSender&, const CEvent::AllianceCityInfo& e) {
        if (e.type != CEvent::AllianceCityInfo::eType::Worship) {
            return;
        }
        // The reply is matched to a panel by the grade stored at the last send, not by anything
        // read from the event. A value outside 0 to 2 selects no panel, and the tip then shows a
        // reward of 0.
        const UIAllianceWarshipCom* panel = _sendType == 0   ? _freePanel.get()
                                            : _sendType == 1 ? _advancePanel.get()
                                            : _sendType == 2 ? _topPanel.get()
                                                             : nullptr;
        UIPopupTips::Show(Localization::GetText("union_worship8", panel ? panel->GetReward() : int64_t{0}));
        Dispose();
    });
    // Read before the panels are shown, because each gets a copy of this pointer and decides its
    // lock from it.
    _centerCfg = AllianceMgr::Instance()->GetAllianceCenterCfg();
    using Data = UIAllianceWarshipCom::WarshipShowData;
    // Panels count grades from 1 while requests count from 0, so panel 1 sends type 0 and panel 3
    // sends type 2. The null third member is the cost row, which the panel looks up itself in
    // Show.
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

// The grade is stored before the request goes out, so the reply handler finds it even if the reply
// were handled during the call. Without a target the grade is still recorded, but nothing is
// requested.
void UIAllianceWarShip::Send(int32_t type) {
    _sendType = type;
    if (_target) {
        AllianceMgr::Instance()->ReaWorship(_target->player_id, type);
    }
}

}  // namespace wendle
