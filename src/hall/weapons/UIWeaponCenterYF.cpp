// The draw page: the button groups and their priority, the card lotteries, the free countdown,
// the storage limit, the draw requests and the award flight.
#include "hall/weapons/UIWeaponCenterYF.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "activities/LotteryData.h"
#include "activities/LotteryMgr.h"
#include "app/Global.h"
#include "app/ports/BagMgrPort.h"
#include "base/weapons/WeaponCardExchangeData.h"
#include "base/weapons/WeaponData.h"
#include "base/weapons/WeaponMgr.h"
#include "config/items/JCItemData.gen.h"
#include "engine/core/Engine.h"
#include "engine/core/RandomSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "hall/weapons/UIWeaponItem.h"
#include "hall/weapons/UIWeaponYFCardItem.h"
#include "hall/weapons/WeaponWidgets.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgRsp.h"
#include "net/messages/ActivityMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "player/items/PropData.h"
#include "player/PlayerPorts.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EButtonType.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/framework/widgets/UIFeeButton.h"
#include "util/text/StringUtil.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

// Runs the weapon draw page, from choosing which draw buttons show to animating what a draw
// brought. Enabling the page calls Refresh, which reads the score, the card lotteries, the buttons
// and the owned list in that order, since the buttons depend on the lotteries fetched for the
// cards. A press passes the award and storage checks, sends a request, and its reply goes through
// OnLotteryReply and ShowAwards into AwardRoutine, which ends with another Refresh. The
// `_bShowingAward` flag keeps draw presses out while that routine runs. Disabling the page stops
// the routine and resets what it was showing.
[[maybe_unused]] const bool kRegistered = [] {
    UIWeaponCenterYF::RegisterClass();
    return true;
}();

constexpr const char* kLotteryLock = "game.lottery";  ///< the screen lock of a draw
// Passed to AddLock together with the lock's name. The reply handler removes the lock by that same
// name, so both calls must keep using one constant.
constexpr float kLockSeconds = 5;
constexpr float kTipRaise = 60;            ///< the tip shows this far above the pressed card
constexpr float kCountdownSeconds = 0.5f;  ///< the free countdown's step
constexpr double kAniSeconds = 0.5;        ///< the animation before and after the flights are laid out
// With a flight of 500 units the control point moves by up to 150 units either way on x and on y.
constexpr float kSpread = 0.3f;            ///< control-point offsets, as a share of the flight's length
// The index here is shared with the labels below, `_feeButtons`, `_lotteryPaid` and
// `kPaidLotteries`. Reordering one of them alone would pair a button with another draw's text,
// cost or request.
constexpr const char* kFeeNames[3] = {"UIFeeButton1", "UIFeeButton10", "UIFeeButton50"};
constexpr const char* kFeeLabels[3] = {"wc_label1_1", "wc_label1_10", "wc_label1_50"};

void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIWeaponYFItem;
    table.Register<T>("UIWeaponYFItem", {ComponentRef<T, UIWeaponItem>(
                                            "weapon", "UIWeaponItem", [](const T& t) { return t.weapon.get(); },
                                            [](T& t, UIWeaponItem* x) { t.weapon = x; })});
}

// The bool exists so that its initializer runs with the program's static initialization and hands
// RegisterType to the type table; nothing reads its value.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

// A missing mark gives the zero vector, so a layout without it moves the flight's end to the
// origin instead of dereferencing null.
eng::Vector3 PosOf(const eng::Ref<eng::SceneObject>& o) {
    const eng::SceneObject* obj = o.get();
    return obj ? obj->transform().position() : eng::Vector3{};
}

// Leaves z out, because the distance only scales the control point's offsets, and those are on x
// and y.
float PlaneDistance(eng::Vector3 a, eng::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A null lottery counts as having no draws, so callers may dereference the pointer once this
// returns true.
bool HasDraws(const std::shared_ptr<LotteryData>& l) { return l && l->CanLotteryTimes() > 0; }

constexpr const char* kCards = "goCards";     ///< the card cells' holder
constexpr const char* kFly = "goFly";         ///< the fly cards' holder
constexpr const char* kOwnCnt = "txtOwnCnt";  ///< the owned count

}  // namespace

// ---- the list cell ----

void UIWeaponYFItem::SetFillParam(const AnyRef& param, int32_t index) {
    (void)index;
    // A parameter that holds no weapon leaves the cell with the weapon it showed before.
    std::shared_ptr<WeaponData> data = param.Shared<WeaponData>();
    if (!data) {
        return;
    }
    _data = std::move(data);
    if (UIWeaponItem* card = weapon.get()) {
        // The handler ignores the press's flag and reads `_data` when pressed, so after a refill
        // it reports the weapon the cell holds by then.
        card->SetShowData(
            _data, true, false, [this](bool) { OnCardClick(); }, false);
    }
}

void UIWeaponYFItem::OnCardClick() {
    if (!_data) {
        return;
    }
    // Without a card the tip is requested at the origin, and the raise is not applied.
    eng::Vector3 pos{};
    if (UIWeaponItem* card = weapon.get()) {
        pos = card->GameObject().transform().position();
        pos.y += kTipRaise;
    }
    CEventManager::FireEvent(EventSender(), CEvent::ShowWeaponTips(_data, pos));
}

// ---- the page ----

// The page's widgets, each named once: the score bar and texts, the card cells, the fee buttons (each press
// reaching the handler its refresh set), the draw buttons, the flight marks, the weapon list and the fly cards.
const BindTable<UIWeaponCenterYF>& UIWeaponCenterYF::Bindings() {
    // Built on the first call and shared by every instance of the page. The entries therefore take
    // the page as an argument and must not capture one while the table is being built.
    static const BindTable<UIWeaponCenterYF> table = [] {
        using K = eng::WidgetKind;
        using D = UIWeaponCenterYF;
        BindTable<D> t = {
            Bind::Widget(eng::WidgetRow{"sliderScore", K::Slider, {}}, &D::_sliderScore),
            Bind::Text("txtCurScore", &D::_txtCurScore),
            Bind::Text("txtNeedScore", &D::_txtNeedScore),
            Bind::Text("txtFreeTips", &D::_txtFreeTips),
            Bind::Text("txtAddScore", &D::_txtAddScore),
            Bind::Text(kOwnCnt, &D::_txtOwnCnt),
            Bind::Part(std::string(kCards) + "/UIWeaponYFCardItem", &D::firstCard_),
        };
        for (int32_t i = 0; i < 3; ++i) {
            const std::string name = kFeeNames[i];
            // The index and name are captured by value because the entry runs long after the loop
            // has ended.
            t.emplace_back(eng::WidgetRow{name, K::Btn, {}}, [i, name](D& d, UILink& link) {
                d._feeButtons[i] = link.Get<UIFeeButton>(name);
                link.AddClickEvent(name, [&d, i] {
                    // Looks the button up at press time, so a press after the button is gone does
                    // nothing.
                    if (UIFeeButton* b = d._feeButtons[i].get()) {
                        b->OnClick();
                    }
                });
            });
        }
        Append(t, {
                      Bind::Object("btnYF", &D::_btnYF, &D::OnClickYF),
                      Bind::Object("btnYFAll", &D::_btnYFAll, &D::OnClickYFAll),
                      Bind::Object("btnFree", &D::_btnFree, &D::OnClickFree),
                      Bind::OnClick("btnOutput", &D::OnClickOutput),
                      Bind::Object("goScoreStart", &D::_goScoreStart),
                      Bind::Object("goScoreEnd", &D::_goScoreEnd),
                      Bind::Object("goFlyStart", &D::_goFlyStart),
                      Bind::Object("goFlyEnd", &D::_goFlyEnd),
                      Bind::Object("goFlyEndR12", &D::_goFlyEndR12),
                      Bind::Widget(eng::WidgetRow{"scrollView", K::Registered, "ScrollViewFiller"}, &D::_svf),
                      Bind::Widget(eng::WidgetRow{"UIWeaponYFItem", K::Registered, "UIWeaponYFItem"}, &D::_yfItem),
                      Bind::Part(std::string(kFly) + "/UIWeaponItemFly", &D::firstFly_),
                      Bind::Part("UIWeaponItemR1", &D::_itemR1),
                      Bind::Part("UIWeaponItemR2", &D::_itemR2),
                      Bind::Image("imgAni", &D::_imgAni),
                  });
        return t;
    }();
    return table;
}

// How the widgets are laid out: the cards stand side by side, the layout's first card and its copies alike; the fee
// buttons carry their fee part; the fly cards stand in a holder of their own.
const LayoutHintTable& UIWeaponCenterYF::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        LayoutHintTable t{HintFor(kOwnCnt), eng::WidgetRow{kCards, K::Go, {}, {"HorizontalLayoutGroup"}}};
        for (const char* name : kFeeNames) {
            t.push_back(HintWithParts(name, {"UIFeeButton"}));
        }
        Append(t, {HintFor("UIWeaponYFItem"), eng::WidgetRow{kFly, K::Go, {}}});
        return t;
    }();
    return hints;
}

void UIWeaponCenterYF::RegisterClass() {
    RegisterBoundWithHints<UIWeaponCenterYF, UIAttach>(kResKey, true, Bindings(), LayoutHints());
}

void UIWeaponCenterYF::Awake() {
    UIAttach::Awake();
    weapons::SetText(_txtAddScore, "");
    weapons::SetActive(_imgAni, false);
    weapons::SetActive(_itemR1, false);
    weapons::SetActive(_itemR2, false);
    weapons::SetActive(_yfItem, false);
    // The cells must be grown before HideFlyCards, which walks `_flyItems` and would find nothing
    // to hide in an empty list.
    weapons::GrowCells(_flyItems, firstFly_, kFlyCards);
    HideFlyCards();
}

void UIWeaponCenterYF::OnEnable() {
    UIAttach::OnEnable();
    // Runs on every enable, so a score, lottery count or weapon list that changed while the page
    // was off is read again.
    Refresh();
}

void UIWeaponCenterYF::OnDisable() {
    UIAttach::OnDisable();
    CEventManager::UnregEventHandler(this);
    // Stopping the routine midway skips the cleanup at its end, so the flag and the cards are
    // reset here. A flag left on would keep every draw button inert after the page is shown again.
    StopAward();
    _bShowingAward = false;
    weapons::SetActive(_itemR1, false);
    weapons::SetActive(_itemR2, false);
    HideFlyCards();
}

void UIWeaponCenterYF::HideFlyCards() {
    for (const auto& card : _flyItems) {
        weapons::SetActive(card, false);
    }
}

void UIWeaponCenterYF::StopAward() {
    // The handle is cleared after the stop, which makes a second call a no-op. AwardRoutine clears
    // it as well when it finishes by itself.
    if (_awdCor) {
        StopRoutine(_awdCor);
        _awdCor = {};
    }
}

void UIWeaponCenterYF::SetCurWeaponScore(int64_t value) {
    // The value is stored before the life check, so the number stays current even when the widgets
    // can no longer be written.
    _curWeaponScore = value;
    if (!IsAlive()) {
        return;
    }
    weapons::SetText(_txtCurScore, StringUtil::Format("{0:N0}", value));
    if (eng::Slider* slider = _sliderScore.get()) {
        slider->SetValue(WeaponMgr::Instance()->GetShowScorePec(static_cast<int32_t>(value)));
    }
}

bool UIWeaponCenterYF::CheckWeaponCapacity(bool bShowTips) {
    // Counts the list as of the last RefreshList. Until that has run once the count is unknown and
    // the check passes; afterwards 299 weapons pass and 300 are refused.
    if (!ownListed_ || static_cast<int32_t>(_ownWeapons.size()) < kMaxOwned) {
        return true;
    }
    if (bShowTips) {
        UIPopupTips::ShowLocalized("system_tips_50");
    }
    return false;
}

void UIWeaponCenterYF::Refresh() {
    RefreshScore();
    RefreshCards();
    RefreshButtons();
    RefreshList();
}

void UIWeaponCenterYF::RefreshScore() {
    WeaponMgr* mgr = WeaponMgr::Instance();
    const int32_t score = mgr->GetCurWeaponScore();
    SetCurWeaponScore(score);
    const auto& rows = mgr->GetWeaponCardExchangeDatas();
    if (rows.empty()) {
        return;
    }
    // Starts from the last row, which stays the target once the score has reached every row.
    // Otherwise the first row above the score wins, which is the nearest one as long as the rows
    // ascend. With rows at 100, 300 and 600, a score of 250 targets 300 and a score of 700 keeps
    // 600.
    std::shared_ptr<WeaponCardExchangeData> target = rows.back();
    for (const auto& row : rows) {
        if (row && row->Score() > score) {
            target = row;
            break;
        }
    }
    if (!target) {
        return;
    }
    const std::shared_ptr<PropData> prop = target->Prop();
    const std::string name = prop ? prop->Name() : std::string();
    // Widened before subtracting so the difference cannot overflow, and held at 0 once the target
    // is reached: 300 against 250 leaves 50, while 600 against 700 leaves 0.
    const int64_t missing = std::max<int64_t>(int64_t{target->Score()} - score, 0);
    weapons::SetText(_txtNeedScore, Localization::GetText("wc_t2", name, missing, 0, 0));
}

void UIWeaponCenterYF::RefreshCards() {
    // The lotteries are fetched and sorted once, and the cells are grown to match. Later calls
    // read the remaining draws from the same shared objects.
    if (!cardsFetched_) {
        cardsFetched_ = true;
        _cardLotteryDatas = LotteryMgr::Instance()->GetLotteryDatas(LotteryData::WeaponCenterCardYFGroup);
        std::sort(_cardLotteryDatas.begin(), _cardLotteryDatas.end(),
                  [](const auto& a, const auto& b) { return a->LotteryId() < b->LotteryId(); });
        weapons::GrowCells(_cardYSItems, firstCard_, _cardLotteryDatas.size());
    }
    // A selection that still has draws is kept, so a refresh does not undo the player's choice.
    // Otherwise the lowest id with draws takes over. If none has draws the old selection stays,
    // which is why the press handlers test HasDraws again.
    if (!(_selectLotteryData && _selectLotteryData->CanLotteryTimes() >= 1)) {
        for (const auto& l : _cardLotteryDatas) {
            if (HasDraws(l)) {
                _selectLotteryData = l;
                break;
            }
        }
    }
    for (size_t k = 0; k < _cardYSItems.size(); ++k) {
        UIWeaponYFCardItem* cell = _cardYSItems[k].get();
        if (!cell) {
            continue;
        }
        // Cells and lotteries are paired by index, and a cell past the last lottery is hidden.
        const bool shown = k < _cardLotteryDatas.size();
        weapons::SetActive(&cell->GameObject(), shown);
        if (shown) {
            cell->SetShowData(
                _cardLotteryDatas[k], [this](UIWeaponYFCardItem* c) { OnClickCard(c); },
                _cardLotteryDatas[k] == _selectLotteryData);
        }
    }
}

void UIWeaponCenterYF::OnClickCard(UIWeaponYFCardItem* cell) {
    if (!cell || !HasDraws(cell->Data())) {
        return;
    }
    // The selection is set first and has draws, so RefreshCards keeps it and only moves the mark
    // to the pressed cell.
    _selectLotteryData = cell->Data();
    RefreshCards();
    RefreshButtons();
}

void UIWeaponCenterYF::RefreshButtons() {
    if (!lotteriesFetched_) {
        lotteriesFetched_ = true;
        LotteryMgr* lotteries = LotteryMgr::Instance();
        _lotteryFree = lotteries->GetOnceLotteryData(kFreeLottery);
        for (int32_t i = 0; i < 3; ++i) {
            _lotteryPaid[i] = lotteries->GetOnceLotteryData(kPaidLotteries[i]);
        }
    }
    // The three states exclude each other. With no free draw and card lotteries holding 0 and 2
    // draws, `card` is true and the fee buttons hide; they show only when both other kinds are
    // used up.
    const bool free = HasDraws(_lotteryFree);
    const bool card = !free && std::any_of(_cardLotteryDatas.begin(), _cardLotteryDatas.end(), HasDraws);
    weapons::SetActive(_btnFree, free);
    weapons::SetActive(_btnYF, card);
    weapons::SetActive(_btnYFAll, card);
    const bool paid = !free && !card;
    for (int32_t i = 0; i < 3; ++i) {
        UIFeeButton* fee = _feeButtons[i].get();
        weapons::SetActive(fee, paid);
        if (paid && fee && _lotteryPaid[i]) {
            // Installs the handler that a press on the fee button reaches through the binding
            // table. The index is captured by value so each button keeps its own lottery.
            fee->SetShowContent(
                Localization::GetText(kFeeLabels[i]), _lotteryPaid[i]->Cost(), [this, i] { OnClickFee(i); }, true);
        }
    }
    // Cancelled before the state is acted on, so repeated refreshes do not stack timers, and a
    // free draw that is ready leaves no countdown running.
    CancelInvoke(&UIWeaponCenterYF::FreeCountdownTick);
    if (free) {
        weapons::SetText(_txtFreeTips, "");
        return;
    }
    // Writes the first text at once, because the repeating call starts only after half a second.
    FreeCountdownTick();
    InvokeRepeating(&UIWeaponCenterYF::FreeCountdownTick, kCountdownSeconds, kCountdownSeconds);
}

void UIWeaponCenterYF::FreeCountdownTick() {
    if (!_lotteryFree) {
        return;
    }
    // Once the free draw is ready, RefreshButtons takes over: it cancels this timer, clears the
    // text and swaps the button group. It returns before calling back here, so the two do not
    // recurse endlessly.
    if (HasDraws(_lotteryFree)) {
        RefreshButtons();
        return;
    }
    // Held at 0 so a refresh time already past does not show as a negative countdown.
    const int64_t left = std::max<int64_t>(_lotteryFree->RemainRefreshTime(), 0);
    weapons::SetText(_txtFreeTips,
                     Localization::GetText("wc_descriptin6", Utility::ToDayHourMin(static_cast<int32_t>(left))));
}

void UIWeaponCenterYF::RefreshList() {
    WeaponMgr::Instance()->GetOwnedWeapons(&_ownWeapons);
    // From here on CheckWeaponCapacity enforces the limit, since `_ownWeapons` now holds a real
    // count.
    ownListed_ = true;
    if (ScrollViewFiller* svf = _svf.get()) {
        svf->SetTemplate(_yfItem.get());
        svf->SetItemsParams(ScrollItemList(_ownWeapons));
        svf->RefreshItems(true);
    }
    weapons::SetText(_txtOwnCnt, StringUtil::Format("({0}/{1})", _ownWeapons.size(), kMaxOwned));
}

void UIWeaponCenterYF::ReqLockedLottery(int32_t id, int32_t times) {
    // The lock goes up before the request leaves, so no second press can slip in between.
    ScreenLockPort::Current()->AddLock(kLotteryLock, kLockSeconds);
    eng::Ref<UIWeaponCenterYF> self(this);
    LotteryMgr::Instance()->ReqLottery(
        id,
        [self](const std::shared_ptr<CSTcpMsg>& msg) {
            // Removed before the page is looked at, so the screen is released on a failed reply
            // too, and when the page has gone in the meantime.
            ScreenLockPort::Current()->RemoveLock(kLotteryLock);
            if (UIWeaponCenterYF* page = self.get()) {
                page->OnLotteryReply(msg);
            }
        },
        times);
}

void UIWeaponCenterYF::OnClickFree() {
    if (_bShowingAward || !CheckWeaponCapacity(true)) {
        return;
    }
    // Tested again at the press, because the button shows the state of the last refresh and the
    // count may have changed since.
    if (HasDraws(_lotteryFree)) {
        ReqLockedLottery(_lotteryFree->LotteryId(), 1);
    }
}

void UIWeaponCenterYF::OnClickYF() {
    if (_bShowingAward || !CheckWeaponCapacity(true)) {
        return;
    }
    if (HasDraws(_selectLotteryData)) {
        ReqLockedLottery(_selectLotteryData->LotteryId(), 1);
    }
}

void UIWeaponCenterYF::OnClickYFAll() {
    if (_bShowingAward || !CheckWeaponCapacity(true)) {
        return;
    }
    if (HasDraws(_selectLotteryData)) {
        // Asks for all remaining draws of the selected lottery in one request: with 7 left,
        // `times` is 7. Other card lotteries are not touched.
        ReqLockedLottery(_selectLotteryData->LotteryId(), _selectLotteryData->CanLotteryTimes());
    }
}

void UIWeaponCenterYF::OnClickFee(int32_t which) {
    // The index is checked before it reaches `_lotteryPaid`, which has exactly three entries.
    if (_bShowingAward || !CheckWeaponCapacity(true) || which < 0 || which >= 3) {
        return;
    }
    const std::shared_ptr<LotteryData>& lottery = _lotteryPaid[which];
    const JCItemData* cost = lottery ? lottery->Cost() : nullptr;
    if (!cost) {
        return;
    }
    // Without enough of the cost item no request is sent. The dialog may lead to the pay page, and
    // the player has to press the fee button again afterwards.
    if (!BagMgrPort::Current()->CheckResEnough(cost)) {
        UIPopupDialog::ShowBuyCredits(
            [](EButtonType bt) {
                if (bt != EButtonType::None) {
                    Global::ShowPay(false, false);
                }
            },
            nullptr);
        return;
    }
    eng::Ref<UIWeaponCenterYF> self(this);
    // Requests the lottery once, whichever button was pressed, because the size of the draw
    // belongs to the lottery: the ten-draw button asks for lottery 103 one time.
    LotteryMgr::Instance()->ReqLottery(
        lottery->LotteryId(),
        [self](const std::shared_ptr<CSTcpMsg>& msg) {
            if (UIWeaponCenterYF* page = self.get()) {
                page->OnLotteryReply(msg);
            }
        },
        1);
}

void UIWeaponCenterYF::OnClickOutput() {
    if (_bShowingAward) {
        return;
    }
    FireEvent(CEvent::OpenWeaponOutput());
}

void UIWeaponCenterYF::OnLotteryReply(const std::shared_ptr<CSTcpMsg>& msg) {
    // A missing reply, a nonzero code or a payload of another type ends here, and no award starts.
    if (!msg || !msg->Rsp || msg->Rsp->code != 0) {
        return;
    }
    const auto rsp = msg->RspAs<MsgRspLottery>();
    if (!rsp || !rsp->data) {
        return;
    }
    ShowAwards(rsp->data->rewards);
}

void UIWeaponCenterYF::ShowAwards(std::vector<JCItemData> rewards) {
    if (rewards.empty()) {
        return;
    }
    int64_t score = 0;
    int64_t r1 = 0;
    int64_t r2 = 0;
    std::vector<JCItemData> weaponRewards;
    // Amounts of the same kind are summed, so each currency flies as one card. R1 rewards of 50
    // and 30 with two weapons give one R1 card reading 80 and two weapon cards.
    for (const JCItemData& r : rewards) {
        switch (r.BigType()) {
            case EType::TYPE_WEAPON_HONOR:
                score += r.number;
                break;
            case EType::TYPE_R2:
                r2 += r.number;
                break;
            case EType::TYPE_R1:
                r1 += r.number;
                break;
            // Any type not named above is treated as a weapon and looked up by its id later.
            default:
                weaponRewards.push_back(r);
                break;
        }
    }
    // A flight still running is stopped first, so two routines never move the same cards. The flag
    // goes up before the new routine starts, which closes the draw buttons from its first step.
    StopAward();
    _bShowingAward = true;
    _awdCor = StartRoutine(AwardRoutine(r1, r2, score, std::move(weaponRewards)));
}

// Plays the draw animation, lays the cards out at the start mark, waits again, then runs the score
// count-up beside the flights and refreshes the page. The arguments are taken by value because the
// routine outlives the call that started it, and references to the caller's data would dangle
// after the first wait.
eng::Routine UIWeaponCenterYF::AwardRoutine(int64_t r1, int64_t r2, int64_t score, std::vector<JCItemData> won) {
    weapons::SetActive(_imgAni, true);
    co_await eng::WaitSeconds{kAniSeconds};

    const eng::Vector3 start = PosOf(_goFlyStart);
    std::vector<ItemFlyInfo> flights;
    eng::RandomSource& random = eng::RandomSource::Current();
    auto addFlight = [&](eng::SceneObject* node, eng::Vector3 end, float spread) {
        ItemFlyInfo f;
        f.Node = node;
        f.StartPos = start;
        f.EndPos = end;
        // The control point is scattered around the start rather than the middle of the path, so
        // the cards fan out as they leave and converge on the shared end.
        f.CtrlPos = start;
        f.CtrlPos.x += random.Range(-spread, spread);
        f.CtrlPos.y += random.Range(-spread, spread);
        weapons::SetActive(node, true);
        // The position in this list sets the launch order and delay: R1, then R2, then the
        // weapons.
        flights.push_back(f);
    };
    const eng::Vector3 endR12 = PosOf(_goFlyEndR12);
    const float m = kSpread * PlaneDistance(endR12, start);
    for (const auto& [amount, card] : {std::pair{r1, _itemR1.get()}, std::pair{r2, _itemR2.get()}}) {
        // A zero amount or a missing card adds no flight and so takes no launch slot.
        if (amount > 0 && card) {
            card->GameObject().transform().SetPosition(start);
            card->SetShowLv(std::to_string(amount));
            addFlight(&card->GameObject(), endR12, m);
        }
    }
    const eng::Vector3 end = PosOf(_goFlyEnd);
    const float m2 = kSpread * PlaneDistance(end, start);
    // Bounded by the rewards, the flight limit and the cells that really exist. Weapons past the
    // tenth do not fly; the closing Refresh reads the owned list anew.
    for (size_t i = 0; i < won.size() && i < static_cast<size_t>(kFlyCards) && i < _flyItems.size(); ++i) {
        UIWeaponItem* card = _flyItems[i].get();
        std::shared_ptr<WeaponData> w = WeaponMgr::Instance()->GetOnceWeaponData(won[i].id);
        if (!card) {
            continue;
        }
        if (w) {
            // The record with the won quality is set on the weapon before the card receives it.
            auto record = std::make_shared<CJsonWeapon>();
            record->points = 1;
            record->quality = won[i].quality;
            w->SetServerData(record);
            card->SetShowData(w, false, false, nullptr, false);
        }
        card->GameObject().transform().SetPosition(start);
        addFlight(&card->GameObject(), end, m2);
    }
    co_await eng::WaitSeconds{kAniSeconds};

    weapons::SetActive(_imgAni, false);
    if (score > 0) {
        // Taken once before the tween, because every step overwrites `_curWeaponScore`; adding to
        // the live value would compound the gain. From 1000 with a gain of 30, halfway shows 1015.
        const int64_t from = _curWeaponScore;
        eng::Ref<UIWeaponCenterYF> self(this);
        // The tween runs 0..1 and the score is taken from it in whole points, so every step is
        // an exact score and the last one is the target.
        eng::Tween& t = eng::TweenManager::Get().To<float>(
            [] { return 0.0f; },
            [self, from, score](const float& k) {
                if (UIWeaponCenterYF* page = self.get()) {
                    const double step = static_cast<double>(score) * std::clamp(k, 0.0f, 1.0f);
                    // The final step adds the whole gain directly, so the end value does not
                    // depend on rounding.
                    page->SetCurWeaponScore(k >= 1.0f ? from + score : from + static_cast<int64_t>(step));
                }
            },
            1.0f, kScoreSeconds);
        t.SetTarget(this, Life());
        if (eng::Text* add = _txtAddScore.get()) {
            add->SetText(StringUtil::Format("+{0}", score));
            add->GameObject().transform().SetPosition(PosOf(_goScoreStart));
            // The completion handler holds a reference instead of the raw pointer, because the
            // text may be gone by the time the move ends.
            eng::Ref<eng::Text> addRef(add);
            eng::DOMoveY(add->GameObject().transform(), PosOf(_goScoreEnd).y, kScoreSeconds).OnComplete([addRef] {
                weapons::SetText(addRef, "");
            });
        }
    }

    // Twelve flights give 0.7 + 1.2 = 1.9 seconds. The last one starts at 1.1 and lands at 1.8,
    // which leaves one interval to spare. With no flights the loop still runs 0.7 seconds, as long
    // as the score count-up.
    const double total = kFlySeconds + kFlyInterval * static_cast<double>(flights.size());
    double elapsed = 0;
    while (elapsed < total) {
        for (size_t k = 0; k < flights.size(); ++k) {
            const ItemFlyInfo& f = flights[k];
            // Fetched again every frame, since a card may be destroyed between two frames.
            eng::SceneObject* node = f.Node.get();
            if (!node) {
                continue;
            }
            // Each card runs on its own clock, delayed by its index. At 0.45 seconds card 1 has t
            // = (0.45 - 0.1) / 0.7 = 0.5; before its start the clamp holds it at 0.
            const double t = std::clamp((elapsed - kFlyInterval * static_cast<double>(k)) / kFlySeconds, 0.0, 1.0);
            // Cards wait hidden until their turn, although the layout step above had switched them
            // on.
            weapons::SetActive(node, t > 0);
            // Squaring makes the card start slowly and speed up: halfway through its time it has u
            // = 0.25.
            const auto u = static_cast<float>(t * t);
            // Weights of a quadratic Bézier curve, which add up to 1. At u = 0.25 they are 0.5625,
            // 0.375 and 0.0625, so the card is still near its start; at 1 only the end position
            // counts.
            const float a = (1 - u) * (1 - u), b = 2 * u * (1 - u), c = u * u;
            node->transform().SetPosition(eng::Vector3{a * f.StartPos.x + b * f.CtrlPos.x + c * f.EndPos.x,
                                                       a * f.StartPos.y + b * f.CtrlPos.y + c * f.EndPos.y,
                                                       a * f.StartPos.z + b * f.CtrlPos.z + c * f.EndPos.z});
            // Must follow the activation above, which switches a landed card on again every frame
            // because its t stays at 1.
            if (u >= 1) {
                weapons::SetActive(node, false);
            }
        }
        co_await eng::NextFrame{};
        // Read after the wait, so it adds the time of the frame that is about to be drawn.
        elapsed += eng::Time::deltaTime();
    }

    weapons::SetText(_txtAddScore, "");
    weapons::SetActive(_itemR1, false);
    weapons::SetActive(_itemR2, false);
    // Hides whatever is still visible, for example when one long frame carried the loop past its
    // end before the last card was seen landing.
    HideFlyCards();
    _bShowingAward = false;
    // The handle is dropped because the routine is about to end, so a later StopAward has nothing
    // to stop.
    _awdCor = {};
    // Comes last, and replaces the counted-up score with the manager's own figure along with the
    // remaining draws and the owned list.
    Refresh();
}

}  // namespace wendle
