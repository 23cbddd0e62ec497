// The supply dialog: its widgets, the content and maxima, the two choosers, the confirm and the success.
#include "alliance/ui/city/UIAllianceSupply.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "alliance/AllianceMgr.h"
#include "base/BagMgr.h"
#include "base/buildings/AllianceBuildingData.h"
#include "config/JCManager.h"
#include "config/tables/JCAlliance.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UICommonSlider.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Lets the player choose how much coin and oil to give one alliance member and sends that choice
// as a supply request. Showing the dialog subscribes to the reply, looks up the store's config row
// and takes the target from the payload, after which the content step derives a maximum for each
// resource and sets up the choosers. The choosers' callbacks write the clamped amounts into shared
// fields, which the confirm step reads. Confirming leaves the dialog open; the supply event closes
// it. The config row and player data must be set before the content is drawn, because the maxima
// depend on both.
constexpr int32_t kUraniumStoreType = 154;
constexpr int64_t kTipOtherBelowCentre = 6;  ///< the loyalty tip shows for targets whose centre is below this

/// Halves to even, as the design's rounding does (the default rounding mode of the floating-point unit).
double RoundEven(double v) { return std::nearbyint(v); }

using widget_show::SetText;

}  // namespace

// The dialog's widgets, each named once: the title, the own stock, the amounts given with their sliders, the tips and
// the buttons.
const BindTable<UIAllianceSupply>& UIAllianceSupply::Bindings() {
    // The lambda runs on the first call only, and the static keeps the table alive, so the
    // returned reference stays valid for later callers.
    static const BindTable<UIAllianceSupply> table = [] {
        using K = eng::WidgetKind;
        using D = UIAllianceSupply;
        // The null member pointer given for imgMask means that it has a click handler but no field
        // holding the widget.
        return BindTable<D>{
            Bind::Text("txtTitle", &D::_txtTitle),
            Bind::Text("txtResCoin", &D::_txtMineCoin),
            Bind::Text("txtResOil", &D::_txtMineOil),
            Bind::Text("txtCoinGive", &D::_txtGiveCoin),
            Bind::Text("txtOilGive", &D::_txtGiveOil),
            Bind::Text("txtTipTax", &D::_txtTipTax),
            Bind::Text("txtTipOther", &D::_txtTipOther),
            Bind::Widget(eng::WidgetRow{"sliderCoin", K::Slider, {}}, &D::_sliderCoin),
            Bind::Widget(eng::WidgetRow{"sliderOli", K::Slider, {}}, &D::_sliderOil),
            Bind::Part("goCommonSliderCoin", &D::_comSliderCoin),
            Bind::Part("goCommonSliderOil", &D::_comSliderOil),
            Bind::OnClick("btnConfirm", &D::OnClickConfirm),
            Bind::Widget(eng::WidgetRow{"imgMask", K::Btn, {}}, static_cast<eng::SceneObject * D::*>(nullptr),
                         &D::OnClickClose),
            Bind::OnClick("btnClose", &D::OnClickClose),
        };
    }();
    return table;
}

void UIAllianceSupply::RegisterClass() {
    DialogRegistry::RegisterBound<UIAllianceSupply, CGameUI>(kResKey, true, Bindings());
}

void UIAllianceSupply::OnUIEnable() {
    // Dropping earlier handlers first keeps a second showing from stacking another subscription,
    // which would show the success tip twice.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::AllianceCityInfo>([this](const EventSender&, const CEvent::AllianceCityInfo& e) {
        if (e.type == CEvent::AllianceCityInfo::eType::Supply) {
            UIPopupTips::ShowLocalized("union_aid6");
            Dispose();
        }
    });
    _selfPlayerData = &SelfPlayerInfo::Instance()->GetPlayerInfo();
    // Cleared first, so a missing store, table or row leaves null here rather than the row of an
    // earlier showing.
    _storeCfg = nullptr;
    const auto store = AllianceMgr::Instance()->GetBuildingData(kUraniumStoreType);
    if (const auto table = JCManager::Instance()->GetConfig<JCAllianceStore>(); table && store) {
        if (const JCAllianceStoreData* row = table->GetStoreCfg(store->Level())) {
            // The aliasing constructor points at the row but shares ownership of the whole table,
            // so the row lives as long as this pointer does.
            _storeCfg = std::shared_ptr<const JCAllianceStoreData>(table, row);
        }
    }
    if (const auto* target = Payload<std::shared_ptr<CJsonAllianceMember>>(); target && *target) {
        _target = *target;
        ShowContent();
    }
}

void UIAllianceSupply::OnUIDisable() { CEventManager::UnregEventHandler(this); }

// Rounding comes last, after all three limits. With share 0.2, capacities 100000 and 15000 and
// stock 40000, the limits are 20000, 15000 and 40000, so the result is 15000. A negative limit
// gives 0, so the result can always serve as the upper bound of a clamp from 0.
int64_t UIAllianceSupply::MaxGive(double share, int64_t ownCapacity, int64_t targetCapacity, int64_t stock) {
    double max = std::min(share * static_cast<double>(ownCapacity), static_cast<double>(targetCapacity));
    max = std::min(max, static_cast<double>(stock));
    return std::max<int64_t>(0, static_cast<int64_t>(RoundEven(max)));
}

void UIAllianceSupply::ShowContent() {
    if (!_target || !_selfPlayerData) {
        return;
    }
    SetText(_txtTitle, Localization::GetText("union_aid2", _target->name, _target->lev));
    SetText(_txtMineCoin, std::to_string(_selfPlayerData->R1()));
    SetText(_txtMineOil, std::to_string(_selfPlayerData->R2()));
    if (_txtTipOther) {
        // A target at level 5 sees the tip shown, one at level 6 has it hidden; the text is set
        // either way.
        _txtTipOther->GameObject().SetActive(_target->cc_lev < kTipOtherBelowCentre);
        _txtTipOther->SetText(Localization::GetText("union_aid5", _storeCfg ? _storeCfg->award_loyalty : 0));
    }
    // The tax is stored as a fraction and shown as a percentage: 0.25 becomes 25.
    SetText(_txtTipTax, Localization::GetText("union_aid4", _storeCfg ? _storeCfg->funded_tax * 100.0f : 0.0f));
    // Rounds the share to whole percent, which also removes float noise: 0.125 becomes 12.5, then
    // 12 by the even rule, then 0.12. Without a config row the share is 0, so both maxima are 0
    // and no confirm can pass the minimum.
    const double share = _storeCfg ? RoundEven(static_cast<double>(_storeCfg->capacity_percent) * 100.0) / 100.0 : 0;
    BagMgr* bag = BagMgr::Instance();
    _coinMax = MaxGive(share, bag ? bag->R1Max() : 0, _target->r1max, _selfPlayerData->R1());
    _oilMax = MaxGive(share, bag ? bag->R2Max() : 0, _target->r2max, _selfPlayerData->R2());
    // Amounts from an earlier showing are cleared and drawn here, without relying on the sliders
    // to call back during their setup.
    _coinGiveNum = _oilGiveNum = 0;
    ShowGive();
    UICommonSlider::InitSliderCom(
        _comSliderCoin.get(), 0, _coinMax, [this](int64_t v) { OnCoinChange(v); }, 0);
    UICommonSlider::InitSliderCom(
        _comSliderOil.get(), 0, _oilMax, [this](int64_t v) { OnOilChange(v); }, 0);
}

void UIAllianceSupply::OnCoinChange(int64_t value) {
    // Holds the amount within the maximum whatever the slider reports: with a maximum of 15000,
    // 20000 becomes 15000 and -1 becomes 0.
    _coinGiveNum = static_cast<int32_t>(std::clamp<int64_t>(value, 0, _coinMax));
    ShowGive();
}

void UIAllianceSupply::OnOilChange(int64_t value) {
    _oilGiveNum = static_cast<int32_t>(std::clamp<int64_t>(value, 0, _oilMax));
    ShowGive();
}

void UIAllianceSupply::ShowGive() {
    SetText(_txtGiveCoin, std::to_string(_coinGiveNum));
    SetText(_txtGiveOil, std::to_string(_oilGiveNum));
}

void UIAllianceSupply::OnClickConfirm() {
    if (!_target) {
        return;
    }
    // Widened before adding, since two large 32-bit amounts could overflow. The bound itself is
    // refused: 3000 + 2000 gets the tip, 3000 + 2001 is sent.
    if (static_cast<int64_t>(_coinGiveNum) + _oilGiveNum <= kMinTotal) {
        UIPopupTips::ShowLocalized("union_aid7");
        return;
    }
    AllianceMgr::Instance()->ReqSupply(_target->player_id, _coinGiveNum, _oilGiveNum, 0);
}

}  // namespace wendle
