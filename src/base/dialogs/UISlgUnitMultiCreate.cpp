// The creation panel of the world-map soldier page.
#include "base/dialogs/UISlgUnitMultiCreate.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "app/Global.h"
#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/dialogs/CountStepper.h"
#include "base/dialogs/UISlgUnitItem.h"
#include "base/soldiers/SlgUnitData.h"
#include "base/soldiers/SlgUnitMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/legacy/Data.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/shared/UIPopupBuyResource.h"
#include "ui/shared/UIPopupSlgUseAccelerate.h"
#include "ui/shared/UseAccContex.h"
#include "ui/shared/WidgetShow.h"
#include "util/game/UtilityScene.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"
#include "worldmap/buffs/SlgBuffMgr.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// Drives a training panel with four faces: choosing an amount, a running batch, a finished batch
// and a locked soldier. ShowUI stores the building id and the soldier, and SetUIStyle shows one
// face and fills it. On the first face the buttons and the slider work on _createCnt, and
// UpdateNumber derives from it the time, resources and credits that OnProduce and OnBtnComplete
// check. A running batch is polled by RefreshQuickButton_. Click handlers send requests through
// SlgUnitMgr and do not switch the face themselves.
void RegisterType(eng::UiTypeTable& table) { table.Register<UISlgUnitMultiCreate>("UISlgUnitMultiCreate", {}); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

// Gives null both for a missing object and for an object without a T, so callers have one case to
// test.
template <class T>
T* Find(eng::SceneObject& root, std::string_view name) {
    eng::SceneObject* o = Utility::FindDeepChild(root, name);
    return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

// The last part of each path is the name Bind searches for, so a rename has to be made in both
// places or the widget stays unbound. With at set to "root/panel", the finished cell becomes
// "root/panel/goReceive/goFinishItem".
std::vector<eng::WidgetRow> UISlgUnitMultiCreate::Widgets(const std::string& at) {
    using K = eng::WidgetKind;
    const auto in = [&at](const std::string& n) { return at + "/" + n; };
    std::vector<eng::WidgetRow> w = {{at, K::Registered, "UISlgUnitMultiCreate"}};
    for (eng::WidgetRow& s : eng::WidgetTable(at, {"goStartProduce",
                                                   "goStartProduce/txtNumber",
                                                   "goStartProduce/txtNeedTime",
                                                   "goStartProduce/goR1/txtR1Cnt",
                                                   "goStartProduce/goR2/txtR2Cnt",
                                                   "goStartProduce/goR5/txtR5Cnt",
                                                   "goStartProduce/goR6/txtR6Cnt",
                                                   "goStartProduce/txtMoneyCompleteCnt",
                                                   "goStartProduce/btnSub",
                                                   "goStartProduce/btnAdd",
                                                   "goStartProduce/btnProduce",
                                                   "goStartProduce/btnComplete",
                                                   "goProducing",
                                                   "goProducing/txtTrainTip",
                                                   "goProducing/txtRemainTime",
                                                   "goProducing/txtQuick",
                                                   "goProducing/txtQuickFee",
                                                   "goProducing/btnQuick",
                                                   "goProducing/btnAcc",
                                                   "goProducing/btnCancel",
                                                   "goReceive",
                                                   "goReceive/txtFinishTip",
                                                   "goReceive/btnReceive",
                                                   "goUnlock",
                                                   "goUnlock/txtUnlocktip",
                                                   "goUnlock/btnGoUnlock",
                                                   "goTouch",
                                                   "goConsume",
                                                   "txtMoneyCnt"})) {
        w.push_back(std::move(s));
    }
    // Sliders and soldier cells are added one by one because their kind, and for the cells the
    // registered type name, is spelled out here.
    w.push_back({in("goStartProduce/sliderCount"), K::Slider, {}});
    w.push_back({in("goProducing/goProgress"), K::Slider, {}});
    w.push_back({in("goProducing/goProducingItem"), K::Registered, "UISlgUnitItem", {"Image"}});
    w.push_back({in("goReceive/goFinishItem"), K::Registered, "UISlgUnitItem", {"Image"}});
    return w;
}

void UISlgUnitMultiCreate::Awake() { Bind(); }

void UISlgUnitMultiCreate::Bind() {
    // Awake and ShowUI both come here, in either order. The guard matters because the listeners
    // below are added without clearing older ones: a second pass would make one press act twice.
    if (bound_) {
        return;
    }
    bound_ = true;
    // The widgets are looked up under the panel itself: the dialog around it holds another page whose widgets carry
    // some of the same names ("btnQuick", "txtRemainTime").
    eng::SceneObject& self = GameObject();
    goStartProduce = Utility::FindDeepChild(self, "goStartProduce");
    goProducing = Utility::FindDeepChild(self, "goProducing");
    goReceive = Utility::FindDeepChild(self, "goReceive");
    goUnlock = Utility::FindDeepChild(self, "goUnlock");
    goTouch = Utility::FindDeepChild(self, "goTouch");
    goConsume = Utility::FindDeepChild(self, "goConsume");
    txtMoneyCnt = Find<eng::Text>(self, "txtMoneyCnt");
    txtNumber = Find<eng::Text>(self, "txtNumber");
    sliderCount = Find<eng::Slider>(self, "sliderCount");
    txtNeedTime = Find<eng::Text>(self, "txtNeedTime");
    txtMoneyCompleteCnt = Find<eng::Text>(self, "txtMoneyCompleteCnt");
    // The order r1, r2, r5, r6 is the one in which UpdateCostInfo fills _cost, so the two have to
    // change together.
    costRows.texts = {Find<eng::Text>(self, "txtR1Cnt"), Find<eng::Text>(self, "txtR2Cnt"),
                      Find<eng::Text>(self, "txtR5Cnt"), Find<eng::Text>(self, "txtR6Cnt")};
    goProducingItem = Find<UISlgUnitItem>(self, "goProducingItem");
    goProgress = Find<eng::Slider>(self, "goProgress");
    txtTrainTip = Find<eng::Text>(self, "txtTrainTip");
    txtRemainTime = Find<eng::Text>(self, "txtRemainTime");
    txtQuick = Find<eng::Text>(self, "txtQuick");
    txtQuickFee = Find<eng::Text>(self, "txtQuickFee");
    goFinishItem = Find<UISlgUnitItem>(self, "goFinishItem");
    txtFinishTip = Find<eng::Text>(self, "txtFinishTip");
    txtUnlocktip = Find<eng::Text>(self, "txtUnlocktip");
    using Handler = void (UISlgUnitMultiCreate::*)();
    const std::pair<const char*, Handler> clicks[] = {
        {"btnSub", &UISlgUnitMultiCreate::OnClickSub},          {"btnAdd", &UISlgUnitMultiCreate::OnClickAdd},
        {"btnProduce", &UISlgUnitMultiCreate::OnProduce},       {"btnReceive", &UISlgUnitMultiCreate::OnReceive},
        {"btnQuick", &UISlgUnitMultiCreate::OnQuick},           {"btnAcc", &UISlgUnitMultiCreate::OnClickAcc_},
        {"btnCancel", &UISlgUnitMultiCreate::OnCancel},         {"btnComplete", &UISlgUnitMultiCreate::OnBtnComplete},
        {"btnGoUnlock", &UISlgUnitMultiCreate::OnGoUnlockClick}};
    // A button the layout lacks is skipped, and the rest are still wired.
    for (const auto& [name, handler] : clicks) {
        if (auto* b = Find<eng::Button>(self, name)) {
            b->onClick.AddListener(eng::Delegate<void()>(this, handler));
        }
    }
    if (sliderCount) {
        sliderCount->onValueChanged.AddListener(
            eng::Delegate<void(float)>(this, &UISlgUnitMultiCreate::OnSliderChanged_));
    }
}

// Ends the polling while the panel is disabled; SetUIStyle starts it again when it is given
// Face::Producing.
void UISlgUnitMultiCreate::OnDisable() { CancelInvoke(&UISlgUnitMultiCreate::RefreshQuickButton_); }

bool UISlgUnitMultiCreate::Refreshing() const { return IsInvoking(&UISlgUnitMultiCreate::RefreshQuickButton_); }

// Looked up by id at each use instead of being held, so callers see the manager's current answer
// and have to test it for null.
std::shared_ptr<BuildingData> UISlgUnitMultiCreate::Building() const {
    return BuildingMgr::Instance()->GetBuilding(_buildingId);
}

// Without a soldier or a config row the name is empty, and the texts built around it are still
// set.
std::string UISlgUnitMultiCreate::RowName() const {
    // Localized once: the row's name is already the player's text, not a key.
    return _unitData && _unitData->LocalConfig() ? _unitData->LocalConfig()->Name() : std::string();
}

void UISlgUnitMultiCreate::ShowUI(int64_t buildingId, std::shared_ptr<SlgUnitData> data, Face t) {
    Bind();  // a host may show the panel before it woke
    // Both values are stored before SetUIStyle, which reads them at once: the training limit goes
    // by the building id, the costs and names by the soldier.
    _buildingId = buildingId;
    _unitData = std::move(data);
    SetUIStyle(t);
}

void UISlgUnitMultiCreate::SetUIStyle(Face t) {
    // Cancelled whatever the new face is: leaving Producing must end the polling, and entering it
    // again must not stack a second repeat on the first.
    CancelInvoke(&UISlgUnitMultiCreate::RefreshQuickButton_);
    _style = t;
    // None hides the whole panel and returns before any face is filled. The other faces switch the
    // panel on again, so it can come back from None.
    if (t == Face::None) {
        GameObject().SetActive(false);
        return;
    }
    GameObject().SetActive(true);
    SetShown(goStartProduce, t == Face::StartProduce);
    SetShown(goProducing, t == Face::Producing);
    SetShown(goReceive, t == Face::ProduceOver);
    SetShown(goUnlock, t == Face::Lock);
    const auto building = Building();
    // The size of the batch in the building's queue, used by the running and finished faces; it is
    // unrelated to _createCnt, the amount being chosen for a new one.
    const int32_t number = building ? building->ProducingSoldierNumber() : 0;
    switch (t) {
        case Face::StartProduce:
            // The limit serves as both the ceiling and the starting amount: a limit of 200 opens
            // the face at 200 of 200. Both fields have to be set before the two updates below read
            // them.
            _remainNumber = _createCnt = SlgBuffMgr::Instance()->ActualSlgTrainLimit(_buildingId);
            UpdateNumber();
            UpdateSlider();
            break;
        case Face::Producing:
            if (goProducingItem) {
                // Bound with enable false, so the cell is a plain picture that ignores clicks and
                // selection events. The promote button is hidden afterwards because SetShowData
                // may have just shown it.
                goProducingItem->SetShowData(_unitData, false, nullptr);
                goProducingItem->SetPromoteBtnVisible(false);
            }
            SetText(txtTrainTip, Localization::GetText("slg_soldier_text_8", RowName(), number));
            // Each call works the remaining time out from the server clock instead of counting
            // down, so a late or skipped call does not make the display drift.
            InvokeRepeating(&UISlgUnitMultiCreate::RefreshQuickButton_, 0, kRefreshRate);
            break;
        case Face::ProduceOver:
            if (goFinishItem) {
                goFinishItem->SetShowData(_unitData, false, nullptr);
                goFinishItem->SetPromoteBtnVisible(false);
            }
            // The pattern has no spaces: 50 soldiers named Scout give "Scout*50" with the
            // localized tip directly behind it.
            SetText(txtFinishTip,
                    text::Format("{0}*{1}{2}", RowName(), number, Localization::GetText("full_tool_tip")));
            break;
        case Face::Lock: {
            // The hint names the building where the soldier is researched; when there is none, the
            // line is emptied so that text from an earlier soldier does not remain.
            const auto research = _unitData ? _unitData->GetResearchBuilding() : nullptr;
            SetText(txtUnlocktip, research ? Localization::GetText("slg_soldier_text_4", RowName(), research->Name())
                                           : std::string());
            break;
        }
        case Face::None:
            break;
    }
}

// Label and costs are refreshed together, so the figures that OnProduce and OnBtnComplete check
// belong to the amount on display. Code that changes _createCnt has to end here.
void UISlgUnitMultiCreate::UpdateNumber() {
    SetText(txtNumber, std::to_string(_createCnt));
    UpdateCostInfo();
}

void UISlgUnitMultiCreate::UpdateSlider() { count_stepper::Place(sliderCount, _createCnt, _remainNumber); }

void UISlgUnitMultiCreate::OnClickSub() {
    // The two buttons differ in the step alone, -1 here and 1 in OnClickAdd. They share the count,
    // the limit and both refresh callbacks, so a change to one belongs in the other.
    count_stepper::Press(
        _createCnt, _remainNumber, -1, [this] { UpdateSlider(); }, [this] { UpdateNumber(); });
}

void UISlgUnitMultiCreate::OnClickAdd() {
    count_stepper::Press(
        _createCnt, _remainNumber, 1, [this] { UpdateSlider(); }, [this] { UpdateNumber(); });
}

void UISlgUnitMultiCreate::OnSliderChanged_(float value) {
    // The slider works on the same _createCnt as the buttons and passes the same callbacks, which
    // keeps the three controls on one amount.
    count_stepper::Slide(
        value, _createCnt, _remainNumber, [this] { UpdateSlider(); }, [this] { UpdateNumber(); });
}

void UISlgUnitMultiCreate::UpdateCostInfo() {
    if (!_unitData) {
        return;
    }
    SlgBuffMgr& buffs = *SlgBuffMgr::Instance();
    const int32_t n = _createCnt;
    // The buff is applied to the time of the whole batch, not to that of one soldier. The resource
    // loop below does the same: 20 soldiers at 30 each pass 600 through the cost buff.
    _costTime = buffs.SOLDIER_PROD(SlgCostRows::Times(_unitData->ProduceOneTime(), n));
    SetText(txtNeedTime, Utility::ToSampleDayHourMin(_costTime));
    const auto cost = _unitData->Cost();
    if (!cost) {
        return;
    }
    // Index i here is index i in _cost, and _cost also feeds the credit conversion below by
    // position, so a reordering has to reach all of them.
    const int64_t one[4] = {cost->r1, cost->r2, cost->r5, cost->r6};
    for (size_t i = 0; i < _cost.size(); ++i) {
        _cost[i] = buffs.SLDR_PROD_COST_PCT(SlgCostRows::Times(n, one[i]));
    }
    costRows.Show(_cost);
    // The fee for finishing at once is the credit value of the full resource cost plus that of the
    // training time, whatever the player already owns. The first part is widened to 64 bits before
    // the addition: 2,000,000,000 plus 500,000,000 would not fit in 32.
    _pNeedCreditsCnt = SlgCostRows::Times(
        int64_t{Global::R1R2R5ToCredits(_cost[0], _cost[1], _cost[2], _cost[3])} + Global::SlgTime2Credits(_costTime),
        1);
    Global::SetTextContent(txtMoneyCompleteCnt, EType::TYPE_CREDIT, _pNeedCreditsCnt, false, "N0");
}

// The shared gate of OnProduce and OnBtnComplete. An amount or limit below 1 is refused silently,
// while an occupied queue is explained to the player.
bool UISlgUnitMultiCreate::CanTrain() const {
    if (_remainNumber < 1 || _createCnt < 1) {
        return false;
    }
    const auto building = Building();
    if (building && building->IsExistSoldierQueue()) {
        // A finished batch that has not been collected still occupies the queue, so it blocks
        // training too, with a different message from a batch still running.
        DialogsPort::Current()->ShowMessage(
            Localization::GetText(building->IsProduceOverSoldierQueue() ? "slg_soldier_text_27"
                                                                        : "slg_soldier_text_26"),
            static_cast<int32_t>(EMessageTipsStyle::IDLE));
        return false;
    }
    return true;
}

void UISlgUnitMultiCreate::OnProduce() {
    if (!CanTrain()) {
        return;
    }
    // With every resource at hand the request goes out at once. Otherwise the popup is given what
    // is missing, and the request waits for its answer.
    if (SlgCostRows::NoneMissing(_cost)) {
        DoReqProduce_();
        return;
    }
    UIPopupBuyResource::Show(
        SlgCostRows::Missing(_cost),
        [this](bool ok) {
            // The same request as on the direct path; a false answer sends nothing.
            if (ok) {
                DoReqProduce_();
            }
        },
        false);
}

void UISlgUnitMultiCreate::DoReqProduce_() {
    if (_unitData) {
        SlgUnitMgr::Instance()->ReqSoldierAddQueue(_buildingId, {{_unitData->TypeId(), _createCnt, 0}});
    }
}

void UISlgUnitMultiCreate::OnBtnComplete() {
    if (!CanTrain() || !_unitData) {
        return;
    }
    if (BagMgr::Instance()->CheckResEnough(EType::TYPE_CREDIT, _pNeedCreditsCnt, 0)) {
        // The question quotes the label's own text, so the player confirms the figure in the form
        // shown on the panel.
        const std::string fee = txtMoneyCompleteCnt ? txtMoneyCompleteCnt->text() : std::string();
        // Building, soldier and amount are copied into the callback, so the answer applies to the
        // order that was asked about even if the slider moves in the meantime.
        const int64_t building = _buildingId;
        const int32_t id = _unitData->TypeId(), n = _createCnt;
        DialogsPort::Current()->Open2(Localization::GetText("tip"), Localization::GetText("slg_soldier_text_17", fee),
                                      Localization::GetText("slg_city_effect_10"),
                                      Localization::GetText("slg_city_effect_9"), [building, id, n](int32_t button) {
                                          // The second button confirms; any other value closes the
                                          // matter without a request.
                                          if (button == 2) {  // Button2
                                              SlgUnitMgr::Instance()->ReqSoldierDirect(building, {{id, n, 0}});
                                          }
                                      });
        return;
    }
    // Too few credits: the payment prompt gets the full fee, and its callback works the costs out
    // again.
    JCItemData need;
    need.type = static_cast<int32_t>(EType::TYPE_CREDIT);
    need.number = _pNeedCreditsCnt;
    Global::ShowPayRec(&need, false, [this] { UpdateCostInfo(); });
}

void UISlgUnitMultiCreate::RefreshQuickButton_() {
    const auto building = Building();
    // Without a building there is nothing to poll, so the repeat ends itself here.
    if (!building) {
        CancelInvoke(&UISlgUnitMultiCreate::RefreshQuickButton_);
        return;
    }
    if (building->IsProducingSoldierQueue()) {
        const int64_t duration = building->SoldierQueueCd();
        // Both clamps keep the result in range: a server time before the start counts as 0
        // elapsed, and one past the end leaves 0. For a batch of 600 begun 150 ago, 450 are left
        // and the bar below stands at 1 - 450/600 = 0.25.
        const int64_t elapsed = std::max<int64_t>(Utility::GetServerTime() - building->SoldierQueueBeginProduce(), 0);
        const int32_t left = static_cast<int32_t>(std::max<int64_t>(duration - elapsed, 0));
        SetText(txtRemainTime, Utility::ToDHM(left));
        const int32_t fee = Global::SlgTime2Credits(left);
        // A fee below 1 is labelled as free.
        SetText(txtQuick, Localization::GetText(fee < 1 ? "str_buy_free" : "slg_wound_26"));
        Global::SetTextContent(txtQuickFee, EType::TYPE_CREDIT, fee, false, "N0");
        if (goProgress) {
            // A batch of no duration counts as done instead of dividing by 0.
            goProgress->SetValueWithoutNotify(
                duration > 0 ? 1.0f - (1.0f / static_cast<float>(duration)) * static_cast<float>(left) : 1.0f);
        }
    }
    // Polling ends once the batch is over, but the panel keeps its face until SetUIStyle is called
    // with another.
    if (building->IsProduceOverSoldierQueue()) {
        CancelInvoke(&UISlgUnitMultiCreate::RefreshQuickButton_);
    }
}

void UISlgUnitMultiCreate::OnQuick() {
    const auto building = Building();
    if (!building || !building->IsProducingSoldierQueue()) {
        return;
    }
    // The fee is worked out again at the press, since the one on the label dates from the last
    // refresh and the remaining time has moved on.
    const int32_t fee = Global::SlgTime2Credits(building->SlgSoldierQueueRemainTime());
    if (BagMgr::Instance()->CheckResEnough(EType::TYPE_CREDIT, fee, 0)) {
        SlgUnitMgr::Instance()->ReqSoldierCompleteQueue(_buildingId, 0, nullptr);
        return;
    }
    JCItemData need;
    need.type = static_cast<int32_t>(EType::TYPE_CREDIT);
    need.number = fee;
    Global::ShowPayRec(&need, false, nullptr);
}

void UISlgUnitMultiCreate::OnClickAcc_() {
    const auto building = Building();
    if (!building) {
        return;
    }
    // The popup needs the remaining time and the full length of the batch. With nothing left it is
    // not opened, so a press just as the batch ends does nothing.
    const int32_t left = building->SlgSoldierQueueRemainTime();
    const int32_t total = building->IsProducingSoldierQueue() ? building->SoldierQueueCd() : 0;
    if (left > 0) {
        UIPopupSlgUseAccelerate::Show(left, total, _buildingId, static_cast<ESlgAccGroup>(kAccGroup));
    }
}

void UISlgUnitMultiCreate::OnCancel() {
    const int64_t id = _buildingId;
    DialogsPort::Current()->Open1(Localization::GetText("tip"), Localization::GetText("slg_soldier_text_10"),
                                  Localization::GetText("slg_city_effect_9"), [id](int32_t button) {
                                      // The building is looked up and tested again when the answer
                                      // comes, because the batch may have finished while the
                                      // question was open; then no cancel request is sent. The
                                      // confirming button is 1 here, but 2 in OnBtnComplete.
                                      const auto building = BuildingMgr::Instance()->GetBuilding(id);
                                      if (button == 1 && building && building->IsProducingSoldierQueue()) {
                                          SlgUnitMgr::Instance()->ReqSoldierCancelQueue(id);
                                      }
                                  });
}

void UISlgUnitMultiCreate::OnReceive() {
    const auto building = Building();
    // Tested at the press, so a batch still running cannot be collected even if the button is
    // reachable.
    if (building && building->IsProduceOverSoldierQueue()) {
        SlgUnitMgr::Instance()->ReqSoldierReceiveQueue(_buildingId);
    }
}

void UISlgUnitMultiCreate::OnGoUnlockClick() {
    const auto building = Building();
    if (!building) {
        return;
    }
    BUILDING_TYPE research{};
    // Airport and tank factory share one research building, and the infantry factory has its own.
    // Any other type returns without opening a dialog, so a new kind of production building needs
    // a case here.
    switch (building->IDType()) {
        case BUILDING_TYPE::BUILDING_AIRPORT:
        case BUILDING_TYPE::BUILDING_TANK_FACTORY:
            research = BUILDING_TYPE::BUILDING_BATTAL_LAB;
            break;
        case BUILDING_TYPE::BUILDING_INFANTRY_FACTORY:
            research = BUILDING_TYPE::BUILDING_INFANTRY_TRAINDINGCAMP;
            break;
        default:
            return;
    }
    // This lookup goes by building type, unlike Building(), which goes by id. When it finds
    // nothing, the dialog is not opened, since the building is the context it is given.
    const auto lab = BuildingMgr::Instance()->GetBuildingData(static_cast<int32_t>(research));
    if (!lab) {
        return;
    }
    DialogContext context;
    context.customContex = lab;
    context.tabIndex = 1;
    DialogsPort::Current()->OpenUI("UIUnitResearchNew", &context, false);
}

}  // namespace wendle
