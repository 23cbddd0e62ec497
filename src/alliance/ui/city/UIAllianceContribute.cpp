// The donation dialog: its widgets, the tabs by rank and stock, the tab change and the close on success.
#include "alliance/ui/city/UIAllianceContribute.h"

#include "alliance/AllianceMgr.h"
#include "alliance/ui/city/UIAllianceDonateAllianceRes.h"
#include "alliance/ui/city/UIAllianceDonateGreen.h"
#include "alliance/ui/city/UIAllianceDonateRes.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Toggle.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/widgets/UISingleTogle.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

constexpr int16_t kOfficerAbove = 3;  ///< ranks above this see the alliance-resource tab

using widget_show::SetShown;

}  // namespace

void UIAllianceContribute::RegisterClass() {
    using K = eng::WidgetKind;
    DialogRegistry::Register<UIAllianceContribute, CGameUI>(
        kResKey, true,
        {{"toggleContent", K::Registered, "UISingleTogle"},
         {"toggleContent/toggleRes", K::Toggle, {}},
         {"toggleContent/toggleDollar", K::Toggle, {}},
         {"toggleContent/toggleAllianceRes", K::Toggle, {}},
         {"goRes", K::Registered, "UIAllianceDonateRes"},
         {"goDollar", K::Registered, "UIAllianceDonateGreen"},
         {"goAllianceRes", K::Registered, "UIAllianceDonateAllianceRes"},
         {"imgMask", K::Btn, {}},
         {"btnClose", K::Btn, {}}});
}

void UIAllianceContribute::Awake() {
    CGameUI::Awake();
    _uiLink = GameObject().GetComponent<UILink>();
    if (!_uiLink) {
        return;
    }
    _tabToggle = _uiLink->Get<UISingleTogle>("toggleContent");
    _toggleRes = _uiLink->Get<eng::Toggle>("toggleRes");
    _toggleGreen = _uiLink->Get<eng::Toggle>("toggleDollar");
    _toggleAlliance = _uiLink->Get<eng::Toggle>("toggleAllianceRes");
    _panelRes = _uiLink->Get<UIAllianceDonateRes>("goRes");
    _panelGreen = _uiLink->Get<UIAllianceDonateGreen>("goDollar");
    _panelAllianceRes = _uiLink->Get<UIAllianceDonateAllianceRes>("goAllianceRes");
    const auto bind = [](const eng::Ref<eng::Toggle>& toggle, UIAllianceDonateBase* panel) {
        if (!toggle) {
            return;
        }
        // The panels live as long as the dialog that holds the toggles.
        toggle->onValueChanged.AddListener([panel](bool isOn) { TabChange(isOn, panel); });
        // No tab is on until the group switches the first visible one on.
        toggle->SetIsOnWithoutNotify(false);
        if (panel) {
            panel->GameObject().SetActive(false);
        }
    };
    bind(_toggleRes, _panelRes.get());
    bind(_toggleGreen, _panelGreen.get());
    bind(_toggleAlliance, _panelAllianceRes.get());
    _uiLink->AddClickEvent("btnClose", [this] { Dispose(); });
    _uiLink->AddClickEvent("imgMask", [this] { Dispose(); });
}

void UIAllianceContribute::TabChange(bool isOn, UIAllianceDonateBase* panel) {
    if (!panel) {
        return;
    }
    panel->GameObject().SetActive(isOn);
    panel->Show(isOn);
}

void UIAllianceContribute::OnUIEnable() {
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::AllianceCityInfo>([this](const EventSender&, const CEvent::AllianceCityInfo& e) {
        if (e.type == CEvent::AllianceCityInfo::eType::Contribution) {
            Dispose();
        }
    });
    const int16_t rank = AllianceMgr::Instance()->GetMineAllianceRank();
    if (rank <= 0) {
        return;
    }
    SetShown(_toggleRes, _panelRes && (_panelRes->GetR1Max() >= 1 || _panelRes->GetR2Max() > 0));
    SetShown(_toggleAlliance, rank > kOfficerAbove);
    if (_tabToggle) {
        _tabToggle->SetGroupToggle();
    }
}

void UIAllianceContribute::OnUIDisable() { CEventManager::UnregEventHandler(this); }

}  // namespace wendle
