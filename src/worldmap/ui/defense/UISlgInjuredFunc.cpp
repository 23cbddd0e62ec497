// The hospital's function panel: state, price, countdown and requests.
#include "worldmap/ui/defense/UISlgInjuredFunc.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/Global.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/soldiers/SlgUnitMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/legacy/Data.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/shared/UIPopupBuyResource.h"
#include "ui/shared/UIPopupSlgUseAccelerate.h"
#include "ui/shared/UseAccContex.h"
#include "util/time/UtilityCountdown.h"
#include "worldmap/ui/defense/UISlgInjuredModel.h"

namespace wendle {
namespace {

// Turns the shared selection into prices and requests, in one of two modes chosen by the model's
// IsCuring. SetContent picks the mode: idle writes the price of the selection, curing starts a
// countdown that runs on counters held here. Changes of the selection come back through the
// callback that Initialize leaves in the model. The cure buttons read the model again at the click
// and send their requests to SlgUnitMgr, without switching the mode themselves. SetModel has to
// come before Initialize, or the panel neither fills nor hears of changes.
void Show(eng::Component* c, bool on) {
    if (c) {
        c->GameObject().SetActive(on);
    }
}
void Show(eng::SceneObject* o, bool on) {
    if (o) {
        o->SetActive(on);
    }
}
GrayGraphics* GrayOf(eng::Button* b) {
    if (!b) {
        return nullptr;
    }
    GrayGraphics* g = b->GameObject().GetComponent<GrayGraphics>();
    return g ? g : b->GameObject().AddComponent<GrayGraphics>();
}
template <class Run>
void OnClick(eng::Button* b, Run run) {
    if (b) {
        b->onClick.AddListener(eng::Delegate<void()>(run));
    }
}

}  // namespace

void UISlgInjuredFunc::Bind() {
    if (bound_) {
        return;
    }
    // The widget references must be filled before this call: the flag is set even when a button is
    // missing, so that button would get no listener later.
    bound_ = true;
    _btnCureGray = GrayOf(_btnCure.get());
    _btnCompleteCureGray = GrayOf(_btnCompleteCure.get());
    OnClick(_btnQuickSelect.get(), [this] { OnQuickSelectClick(); });
    OnClick(_btnCure.get(), [this] { OnCureClick(); });
    OnClick(_btnAcc.get(), [this] { OnCureSpeedClick(); });
    OnClick(_btnCompleteCure.get(), [this] { OnCompleteCureClick(); });
    OnClick(_btnCancelCure.get(), [this] { OnCancelCureClick(); });
}

void UISlgInjuredFunc::OnEnable() {
    CEventManager::RegEventHandler<CEvent::ConfirmCureCancel>(
        this, [this](const EventSender&, const CEvent::ConfirmCureCancel&) { OnConfirmCureCancel(); });
}

void UISlgInjuredFunc::OnDisable() {
    // Nothing in OnEnable starts the countdown again; after a disable it takes a new SetContent.
    CancelInvoke(&UISlgInjuredFunc::OnCureProgress);
    CEventManager::UnregEventHandler(this);
}

void UISlgInjuredFunc::Initialize() {
    SetContent();
    if (_model) {
        // Drops this panel's earlier entry first, so a repeated Initialize replaces the callback
        // and one change does not write the price twice.
        std::erase_if(_model->cureDataChange, [this](const auto& h) { return h.first == this; });
        _model->cureDataChange.emplace_back(this, [this] { OnCureDataChange(); });
    }
}

void UISlgInjuredFunc::SetContent() {
    if (!_model) {
        return;
    }
    const bool curing = _model->IsCuring();
    // A running cure keeps the panel visible even with no rows, since its countdown and cancel
    // button are needed then.
    GameObject().SetActive(!_model->GetInjuredList().empty() || curing);
    SetState(curing);
    // Must come before either branch. A leftover repeat would advance _cureTime twice per tick
    // beside a new countdown, or keep overwriting the credits label after SetPrepareContent has
    // written the price.
    CancelInvoke(&UISlgInjuredFunc::OnCureProgress);
    if (curing) {
        SetCuringContent();
    } else {
        SetPrepareContent();
    }
}

void UISlgInjuredFunc::OnCureDataChange() {
    if (!_model) {
        return;
    }
    SetState(_model->IsCuring());
    // Rewrites the price without restarting the countdown, so a changed count does not reset the
    // counters.
    SetPrepareContent();
}

void UISlgInjuredFunc::SetState(bool isCuring) {
    Show(_btnQuickSelect.get(), !isCuring);
    Show(_btnCure.get(), !isCuring);
    Show(_goRes.get(), !isCuring);
    Show(_btnCancelCure.get(), isCuring);
    Show(_btnAcc.get(), isCuring);
    Show(_goSlider.get(), isCuring);
    // Stays visible in both modes because OnCompleteCureClick serves both: it heals the selection
    // at once or finishes the running cure.
    Show(_btnCompleteCure.get(), true);
    Show(_btnCureSpeed.get(), false);
}

void UISlgInjuredFunc::SetPrepareContent() {
    if (!_model) {
        return;
    }
    // Labels, kinds and price.res are matched by index alone, in the order R1, R2, R5, R6.
    // resCheck_ and OnCureClick rely on the same order.
    const UISlgInjuredModel::Price price = _model->CostInfo();
    const std::array<eng::Text*, 4> texts{_txtR1.get(), _txtR2.get(), _txtR5.get(), _txtR6.get()};
    constexpr std::array<EType, 4> kinds{EType::TYPE_R1, EType::TYPE_R2, EType::TYPE_R5, EType::TYPE_R6};
    for (size_t r = 0; r < texts.size(); ++r) {
        Global::SetTextContent(texts[r], kinds[r], price.res[r], true, "N0");
    }
    // The credits for the resources and for the time are added in 64 bits and shown as one price.
    Global::SetTextContent(_txtQuickCureMoneyCnt.get(), EType::TYPE_CREDIT,
                           static_cast<int64_t>(price.money[0]) + price.money[1], true, "N0");
    if (_txtCureTime) {
        _txtCureTime->SetText(Utility::ToSampleHMS(price.time));
    }
    const bool gray = price.res[0] < 1;
    for (GrayGraphics* g : {_btnCureGray.get(), _btnCompleteCureGray.get()}) {
        if (g) {
            g->SetGray(gray);
        }
    }
}

void UISlgInjuredFunc::SetCuringContent() {
    if (!_model || !_model->IsCuring()) {
        return;
    }
    // Remaining and total time are read from the model once; afterwards _cureTime counts the
    // ticks. The direct call below fills the labels at once, as the first repeat comes only after
    // kTick.
    _cureTime = 0;
    _cureRemainTime = _model->CureRemainTime();
    _curTotalTime = _model->CureTotalTime();
    OnCureProgress();
    InvokeRepeating(&UISlgInjuredFunc::OnCureProgress, kTick, kTick);
}

void UISlgInjuredFunc::OnCureProgress() {
    // With 3 seconds left the runs show 3, 2, 1 and 0; the next one finds 4 > 3, stops the repeat
    // and writes 0 once more.
    if (_cureTime > _cureRemainTime) {
        CancelInvoke(&UISlgInjuredFunc::OnCureProgress);
    }
    const int32_t r = std::max(0, _cureRemainTime - _cureTime);
    if (_txtQuickCureMoneyCnt) {
        _txtQuickCureMoneyCnt->SetText(std::to_string(Global::SlgTime2Credits(r)));
    }
    if (_slider) {
        // The share already done: a total of 100 with 40 left at the start and 10 ticks counted
        // gives (100 + 10 - 40) / 100 = 0.7. A total below 1 gives 0 and avoids the division by
        // zero.
        _slider->SetValueWithoutNotify(_curTotalTime >= 1
                                           ? static_cast<float>(_curTotalTime + _cureTime - _cureRemainTime) /
                                                 static_cast<float>(_curTotalTime)
                                           : 0.0F);
    }
    if (_sliderTime) {
        _sliderTime->SetText(Utility::ToSampleHMS(r));
    }
    _cureTime += 1;
}

void UISlgInjuredFunc::OnQuickSelectClick() {
    if (_model) {
        _model->QuickSelectInjuredSoldier();
    }
}

// Reads the model without a null check, so the caller has to make sure that there is one, as
// OnCureClick does.
Data UISlgInjuredFunc::resCheck_() const {
    const UISlgInjuredModel::Price price = _model->CostInfo();
    BagMgr& bag = *BagMgr::Instance();
    const std::array<int64_t, 4> stock{bag.R1(), bag.R2(), bag.R5(), bag.R6()};
    constexpr std::array<const char*, 4> keys{"r1", "r2", "r5", "r6"};
    Data need(DATA_TYPE::Type_Dictionary);
    for (size_t r = 0; r < keys.size(); ++r) {
        // A price of 500 against a stock of 200 gives 300; against 800 it gives 0, never a
        // negative need.
        need.add(keys[r], std::max<int64_t>(0, price.res[r] - stock[r]));
    }
    return need;
}

void UISlgInjuredFunc::OnCureClick() {
    if (!_model || !_model->GetBuildingData()) {
        return;
    }
    int64_t sum = 0;
    UISlgInjuredModel::Queue queue = _model->BuildQueue(&sum);
    // An empty selection gives a sum of 0 and sends nothing. This check is what stops the click,
    // since greying does not.
    if (sum < 1) {
        return;
    }
    const UISlgInjuredModel::Price price = _model->CostInfo();
    BagMgr& bag = *BagMgr::Instance();
    const bool short_ =
        price.res[0] > bag.R1() || price.res[1] > bag.R2() || price.res[2] > bag.R5() || price.res[3] > bag.R6();
    // Taken by value for the pop-up's callback, which so needs neither this panel nor the model
    // when it answers.
    const int64_t buildingId = _model->GetBuildingData()->BuildingId();
    if (!short_) {
        SlgUnitMgr::Instance()->ReqSoldierAddQueue(buildingId, queue);
        return;
    }
    // The queue is taken now: the pop-up answers later, when the selection may have changed.
    UIPopupBuyResource::Show(
        resCheck_(),
        [buildingId, queue](bool ok) {
            if (ok) {
                SlgUnitMgr::Instance()->ReqSoldierAddQueue(buildingId, queue);
            }
        },
        false);
}

void UISlgInjuredFunc::OnCompleteCureClick() {
    if (!_model || !_model->GetBuildingData()) {
        return;
    }
    const int64_t buildingId = _model->GetBuildingData()->BuildingId();
    BagMgr& bag = *BagMgr::Instance();
    // A running cure is paid by its remaining time alone; otherwise the price covers both the
    // resources and the time of the selection.
    if (_model->IsCuring()) {
        const int32_t price = Global::SlgTime2Credits(_cureRemainTime - _cureTime);
        if (bag.CheckResEnough(EType::TYPE_CREDIT, price, BagMgr::ShowPopAction([](bool) {}))) {
            SlgUnitMgr::Instance()->ReqSoldierCompleteQueue(buildingId, 2, nullptr);
        }
        return;
    }
    const UISlgInjuredModel::Price price = _model->CostInfo();
    if (!bag.CheckResEnough(EType::TYPE_CREDIT, static_cast<int64_t>(price.money[0]) + price.money[1],
                            BagMgr::ShowPopAction([](bool) {}))) {
        return;
    }
    int64_t sum = 0;
    const UISlgInjuredModel::Queue queue = _model->BuildQueue(&sum);
    if (sum >= 1) {
        SlgUnitMgr::Instance()->ReqSoldierHeal(buildingId, queue);
    }
}

void UISlgInjuredFunc::OnCureSpeedClick() {
    if (_model && _model->GetBuildingData() && _model->IsCuring()) {
        // The times come fresh from the model, not from the countdown's own counters.
        UIPopupSlgUseAccelerate::Show(_model->CureRemainTime(), _model->CureTotalTime(),
                                      _model->GetBuildingData()->BuildingId(), ESlgAccGroup::Treatment);
    }
}

void UISlgInjuredFunc::OnCancelCureClick() {
    if (_model && _model->IsCuring()) {
        // Only asks for the tip; the request itself goes out from OnConfirmCureCancel when the
        // confirmation arrives on the bus.
        CEventManager::FireEvent(EventSender(this), CEvent::OpenCureCancelTip());
    }
}

void UISlgInjuredFunc::OnConfirmCureCancel() {
    // Tested again because the cure may have ended while the tip was open.
    if (_model && _model->GetBuildingData() && _model->IsCuring()) {
        SlgUnitMgr::Instance()->ReqSoldierCancelQueue(_model->GetBuildingData()->BuildingId());
    }
}

}  // namespace wendle
