// The resource donation panels: their fields, the daily maxima, the rounded choices, the preview and the request;
// the alliance panel's stock, counters and tip.
#include "alliance/ui/city/UIAllianceDonateRes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "alliance/AllianceBuildingCenter.h"
#include "alliance/AllianceMgr.h"
#include "alliance/ui/city/UIAllianceDonateAllianceRes.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/AllianceRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/UICommonSlider.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using B = UIAllianceDonateRes;
// Runs both resource panels, the player's own and the alliance's, through one flow. Show derives
// the maximum of each resource from the stock, the daily cap and the amount already given, then
// sets up the two choosers. Their callbacks round the choice, write it back to the widgets and
// refresh the preview, and OnClick sends both amounts in one request. The alliance panel changes
// only the virtual parts: stock, counter keys, tip, contribution type and the step before the
// sliders.
constexpr int32_t kCenterType = 151;

// One field list serves both classes, as the alliance panel adds no fields of its own. A field
// added here is therefore expected in both layouts.
std::vector<eng::UiField> Fields() {
    using namespace eng::fields;
    return {MemberComponentRef<eng::Text, &B::_txtPreviewDonate>("_txtPreviewDonate", "Text"),
            MemberComponentRef<eng::Text, &B::_txtTip>("_txtTip", "Text"),
            MemberComponentRef<eng::Button, &B::_btnClick>("_btnClick", "Button"),
            MemberComponentRef<eng::Text, &B::_txtCoin>("_txtCoin", "Text"),
            MemberComponentRef<eng::Text, &B::_txtOil>("_txtOil", "Text"),
            MemberComponentRef<eng::Text, &B::_txtGiveCoin>("_txtGiveCoin", "Text"),
            MemberComponentRef<eng::Text, &B::_txtGiveOil>("_txtGiveOil", "Text"),
            MemberComponentRef<eng::Slider, &B::_sliderCoin>("_sliderCoin", "Slider"),
            MemberComponentRef<eng::Slider, &B::_sliderOil>("_sliderOil", "Slider"),
            MemberComponentRef<UICommonSlider, &B::_commonSliderCoin>("_commonSliderCoin", "UICommonSlider"),
            MemberComponentRef<UICommonSlider, &B::_commonSliderOil>("_commonSliderOil", "UICommonSlider")};
}

void RegisterFields(eng::UiTypeTable& table) {
    table.Register<UIAllianceDonateRes>("UIAllianceDonateRes", Fields());
    table.Register<UIAllianceDonateAllianceRes>("UIAllianceDonateAllianceRes", Fields());
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

int64_t SelfId() { return SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId(); }

/// The command centre's daily donation cap; 0 without a centre.
int64_t DailyCap() {
    const auto centre = AllianceMgr::Instance()->GetBuildingData<AllianceBuildingCenter>(kCenterType);
    return centre ? centre->GetContribute() : 0;
}

// What is left of the cap, never below 0, and held to the stock. With a cap of 50000, 42000 used
// and a stock of 5500, the cap leaves 8000 and the result is 5500; with 60000 used it is 0.
int64_t Left(int64_t used, int64_t stock) { return std::min(std::max<int64_t>(0, DailyCap() - used), stock); }

void SetText(const eng::Ref<eng::Text>& t, int64_t v) {
    if (t) {
        t->SetText(std::to_string(v));
    }
}

}  // namespace

int64_t UIAllianceDonateRes::StockR1() const { return SelfPlayerInfo::Instance()->GetPlayerInfo().R1(); }
int64_t UIAllianceDonateRes::StockR2() const { return SelfPlayerInfo::Instance()->GetPlayerInfo().R2(); }
// The key carries the player's id, so each player has a counter of his own. The alliance panel
// uses another prefix and so counts its gifts apart from these.
std::string UIAllianceDonateRes::UsedKeyR1() const { return "union_r1_" + std::to_string(SelfId()); }
std::string UIAllianceDonateRes::UsedKeyR2() const { return "union_r2_" + std::to_string(SelfId()); }

// The cap applies to coin and oil separately: each is reduced by its own counter only.
int64_t UIAllianceDonateRes::GetR1Max() const { return Left(AllianceMgr::Instance()->GetVar(UsedKeyR1()), StockR1()); }

int64_t UIAllianceDonateRes::GetR2Max() const { return Left(AllianceMgr::Instance()->GetVar(UsedKeyR2()), StockR2()); }

// The maxima must be set before the choosers, because CoinChange and OilChange hold the choice to
// them.
void UIAllianceDonateRes::Show(bool) {
    SetText(_txtCoin, StockR1());
    SetText(_txtOil, StockR2());
    // Integer division drops the part below a thousand: 5500 becomes 5000 and 999 becomes 0, so a
    // maximum always buys whole points.
    _r1Max = ExChangeData * (GetR1Max() / ExChangeData);
    _r2Max = ExChangeData * (GetR2Max() / ExChangeData);
    if (_txtTip) {
        _txtTip->SetText(
            Localization::GetText(TipLang(), _r1Max < ExChangeData ? 0 : _r1Max, _r2Max < ExChangeData ? 0 : _r2Max));
    }
    BeforeSliders();
    UICommonSlider::InitSliderCom(
        _commonSliderCoin.get(), 0, _r1Max, [this](int64_t v) { CoinChange(v); }, 0);
    UICommonSlider::InitSliderCom(
        _commonSliderOil.get(), 0, _r2Max, [this](int64_t v) { OilChange(v); }, 0);
}

int64_t UIAllianceDonateRes::Choice(int64_t value, int64_t max) {
    // Rounded up to whole thousands, the division in single precision as the design computes it.
    const auto thousands =
        static_cast<int64_t>(std::ceil(static_cast<float>(value) / static_cast<float>(ExChangeData)));
    // A value of 2500 gives 3 thousands and so 3000; with a maximum of 2000 it is held to 2000. As
    // the maximum is a whole number of thousands, the result is one too.
    return std::min(ExChangeData * thousands, max);
}

// The rounded choice goes back into both the input and the slider, so they show the amount that
// will be sent and not the raw position. Writing it back is stable: 3000 rounds to 3000 again.
void UIAllianceDonateRes::CoinChange(int64_t value) {
    _r1Choice = Choice(value, _r1Max);
    if (_commonSliderCoin) {
        _commonSliderCoin->SetInputInfo(_r1Choice);
        _commonSliderCoin->SetSliderInfo(_r1Choice);
    }
    SetText(_txtGiveCoin, _r1Choice);
    ShowPreview();
}

void UIAllianceDonateRes::OilChange(int64_t value) {
    _r2Choice = Choice(value, _r2Max);
    if (_commonSliderOil) {
        _commonSliderOil->SetInputInfo(_r2Choice);
        _commonSliderOil->SetSliderInfo(_r2Choice);
    }
    SetText(_txtGiveOil, _r2Choice);
    ShowPreview();
}

void UIAllianceDonateRes::ShowPreview() {
    // Both choices are whole thousands, so nothing is lost in the divisions: 3000 coin and 2000
    // oil preview 5 points.
    SetText(_txtPreviewDonate, _r1Choice / ExChangeData + _r2Choice / ExChangeData);
}

void UIAllianceDonateRes::OnClick() {
    // One resource is enough; the other is then sent as 0. With neither chosen no request is made.
    if (_r1Choice > 0 || _r2Choice > 0) {
        AllianceMgr::Instance()->ReqContribution(ContributionType(), static_cast<int32_t>(_r1Choice),
                                                 static_cast<int32_t>(_r2Choice), 0, 0);
    }
}

// Without the alliance's base info the stock counts as 0, which brings the maximum and the choice
// down to 0 as well.
int64_t UIAllianceDonateAllianceRes::StockR1() const {
    const auto clan = AllianceMgr::Instance()->GetAllianceBaseInfo();
    return clan ? clan->r1 : 0;
}

int64_t UIAllianceDonateAllianceRes::StockR2() const {
    const auto clan = AllianceMgr::Instance()->GetAllianceBaseInfo();
    return clan ? clan->r2 : 0;
}

// The counter belongs to the player who gives, even though the stock is the alliance's.
std::string UIAllianceDonateAllianceRes::UsedKeyR1() const { return "union_c_r1_" + std::to_string(SelfId()); }
std::string UIAllianceDonateAllianceRes::UsedKeyR2() const { return "union_c_r2_" + std::to_string(SelfId()); }

void UIAllianceDonateAllianceRes::BeforeSliders() {
    if (_sliderCoin) {
        _sliderCoin->SetValue(0);
    }
    if (_sliderOil) {
        _sliderOil->SetValue(0);
    }
}

}  // namespace wendle
