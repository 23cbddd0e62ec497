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
#include "ui/framework/WidgetBinding.h"
#include "ui/framework/widgets/UISingleTogle.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

constexpr int16_t kOfficerAbove = 3;  ///< ranks above this see the alliance-resource tab

using widget_show::SetShown;

}  // namespace

// The tab group with the resource, dollar and alliance resource tabs, the three panels the tabs show, and the mask
// and close button (both close).
const BindTable<UIAllianceContribute>& UIAllianceContribute::Bindings() {
    static const BindTable<UIAllianceContribute> table = [] {
        using K = eng::WidgetKind;
        using U = UIAllianceContribute;
        const std::string tabs = "toggleContent";
        return BindTable<U>{
            Bind::Part(tabs, &U::_tabToggle),
            Bind::Widget(eng::WidgetRow{tabs + "/toggleRes", K::Toggle, {}}, &U::_toggleRes),
            Bind::Widget(eng::WidgetRow{tabs + "/toggleDollar", K::Toggle, {}}, &U::_toggleGreen),
            Bind::Widget(eng::WidgetRow{tabs + "/toggleAllianceRes", K::Toggle, {}}, &U::_toggleAlliance),
            Bind::Part("goRes", &U::_panelRes),
            Bind::Part("goDollar", &U::_panelGreen),
            Bind::Part("goAllianceRes", &U::_panelAllianceRes),
            Bind::OnClick("imgMask", &U::Dispose),
            Bind::OnClick("btnClose", &U::Dispose),
        };
    }();
    return table;
}

void UIAllianceContribute::RegisterClass() {
    DialogRegistry::RegisterBound<UIAllianceContribute, CGameUI>(kResKey, true, Bindings());
}

void UIAllianceContribute::Awake() {
    CGameUI::Awake();
    if (!GameObject().GetComponent<UILink>()) {
        return;
    }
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
