// The pool's distribution: the member line, the three choosers cut to the pool, the confirm and its success.
#include "alliance/ui/resources/UIAllianceResDistribute.h"

#include <algorithm>
#include <any>
#include <string>

#include "alliance/AllianceMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UICommonSlider.h"

namespace wendle {
namespace {

std::shared_ptr<CJsonAllianceMember> TargetMemberOf(const std::shared_ptr<UIContex>& context) {
    if (!context) {
        return nullptr;
    }
    if (const auto* p = std::any_cast<std::shared_ptr<CJsonAllianceMember>>(&context->customContex)) {
        return *p;
    }
    return nullptr;
}

}  // namespace

void UIAllianceResDistribute::RegisterClass() {
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> widgets = {{"imgMask", K::Btn, {}}, {"txtTarget", K::Txt, {}}};
    for (const char* name : {"Coin", "Oil", "U"}) {
        const std::string n(name);
        widgets.push_back({"goCommonSlider" + n, K::Registered, "UICommonSlider"});
        widgets.push_back({"txtRes" + n, K::Txt, {}});
        widgets.push_back({"txt" + n + "Give", K::Txt, {}});
        widgets.push_back({"txt" + n + "Max", K::Txt, {}});
        widgets.push_back({"slider" + n, K::Slider, {}});
    }
    widgets.push_back({"btnConfirm", K::Btn, {}});
    widgets.push_back({"btnReturn", K::Btn, {}});
    widgets.push_back({"btnClose", K::Btn, {}});
    DialogRegistry::Register<UIAllianceResDistribute, CGameUI>(kResKey, true, std::move(widgets));
}

void UIAllianceResDistribute::Awake() {
    CGameUI::Awake();
    _uiLink = GameObject().GetComponent<UILink>();
    if (!_uiLink) {
        return;
    }
    _comSliderCoin = _uiLink->Get<UICommonSlider>("goCommonSliderCoin");
    _comSliderOil = _uiLink->Get<UICommonSlider>("goCommonSliderOil");
    _comSliderU = _uiLink->Get<UICommonSlider>("goCommonSliderU");
    _uiLink->AddClickEvent("btnConfirm", [this] { OnClickConfirm(); });
    _uiLink->AddClickEvent("btnReturn", [this] { Close(); });
    _uiLink->AddClickEvent("imgMask", [this] { Close(); });
    _uiLink->AddClickEvent("btnClose", [] {
        if (CUIManager* mgr = CUIManager::Current()) {
            mgr->CloseAll();
        }
    });
}

void UIAllianceResDistribute::OnUIEnable() {
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::AllianceAllocateRes>([this](const EventSender&, const CEvent::AllianceAllocateRes&) {
        UIPopupTips::ShowLocalized("oreswar_dist_suc");
        Close();
    });
    _target = TargetMemberOf(uicontext);
    _allianceData = AllianceMgr::Instance()->GetAllianceBaseInfo();
    if (!_uiLink) {
        return;
    }
    if (auto* target = _uiLink->Get<eng::Text>("txtTarget"); target && _target) {
        target->SetText(Localization::GetText("oreswar_res_to", _target->name, _target->lev));
    }
    _giveNumCoin = _giveNumOil = _giveNumU = 0;
    ShowConfirm();
    const int32_t r1 = _allianceData ? _allianceData->r1 : 0;
    const int32_t r2 = _allianceData ? _allianceData->r2 : 0;
    const int32_t r5 = _allianceData ? _allianceData->r5 : 0;
    UICommonSlider::InitSliderCom(
        _comSliderCoin.get(), 0, r1,
        [this, r1](int64_t v) { OnChoose(_giveNumCoin, r1, v, "txtResCoin", "txtCoinGive"); }, 0);
    UICommonSlider::InitSliderCom(
        _comSliderOil.get(), 0, r2, [this, r2](int64_t v) { OnChoose(_giveNumOil, r2, v, "txtResOil", "txtOilGive"); },
        0);
    UICommonSlider::InitSliderCom(
        _comSliderU.get(), 0, r5, [this, r5](int64_t v) { OnChoose(_giveNumU, r5, v, "txtResU", "txtUGive"); }, 0);
}

void UIAllianceResDistribute::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIAllianceResDistribute::OnChoose(int32_t& amount, int32_t pool, int64_t value, const char* restText,
                                       const char* giveText) {
    amount = static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::max(pool, 0)));
    if (_uiLink) {
        if (auto* rest = _uiLink->Get<eng::Text>(restText)) {
            rest->SetText(std::to_string(pool - amount));
        }
        if (auto* give = _uiLink->Get<eng::Text>(giveText)) {
            give->SetText(std::to_string(amount));
        }
    }
    ShowConfirm();
}

void UIAllianceResDistribute::ShowConfirm() {
    if (_uiLink) {
        _uiLink->SetVisible("btnConfirm", _giveNumCoin > 0 || _giveNumOil > 0 || _giveNumU > 0);
    }
}

void UIAllianceResDistribute::OnClickConfirm() {
    if (!_target) {
        return;
    }
    AllianceMgr::Instance()->ReqAllocateRes(_giveNumCoin, _giveNumOil, _giveNumU, _target->player_id);
}

}  // namespace wendle
