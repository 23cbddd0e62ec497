// The limited hero lottery's rows, prices, discount state and countdown, draw buttons, reply, reveal and showcase.
#include "activities/ui/heroes/UILimitLotteryHeroDialog.h"

#include <algorithm>
#include <any>
#include <charconv>
#include <exception>
#include <limits>
#include <string>
#include <utility>

#include "activities/ActivityMgr.h"
#include "activities/LotteryMgr.h"
#include "activities/ui/heroes/UIHeroPoolShowcase.h"
#include "activities/ui/heroes/UIHeroPreviewDialog.h"
#include "app/Global.h"
#include "app/platform/PlatformBridge.h"
#include "config/items/JCItemData.gen.h"
#include "config/items/JCProp.gen.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCHero.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/cells/UIHeroStageItem.h"
#include "heroes/ui/recruit/HeroLotRules.h"
#include "heroes/ui/recruit/HeroLotStages.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgRsp.h"
#include "net/messages/ActivityMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/items/PropMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UINoticeDialog.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/time/GameTimer.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// Runs the limited hero lottery from its prices to the reveal of what was drawn. Enabling copies
// the configuration rows, fills the prices and lets OnCheckSale choose between the discounted and
// the full-price single draw. The draw buttons send a request through Draw; OnLotteryCallback
// takes the reply, updates the counts and starts the reveal on the pedestals. While _showing is
// set the buttons do nothing. Three timers drive the countdown, the end of the reveal and the
// opening of the showcase, and their callbacks hold this dialog, so Dispose stops them.
constexpr int32_t kHeroKind = static_cast<int32_t>(EType::TYPE_HERO);
constexpr int32_t kItemKind = static_cast<int32_t>(EType::TYPE_ITEM);

/// The hero id an activity row's text names; 0 for a text that is no number.
int32_t IdOf(const std::string& text) {
    int32_t id = 0;
    const char* end = text.data() + text.size();
    // Text left over after the digits, an empty text or a number out of range all give 0: "45" is
    // 45 and "45 " is 0.
    const auto [ptr, ec] = std::from_chars(text.data(), end, id);
    return ec == std::errc() && ptr == end ? id : 0;
}

/// A 64-bit figure held to the 32-bit range the texts and the countdown take.
int32_t Saturated(int64_t v) {
    // The clamp comes before the cast: 3000000000 becomes 2147483647 instead of wrapping to a
    // negative number.
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

/// The draw row `id` as it stands now, copied; null without one.
std::shared_ptr<const JCLotteryData> RowCopy(int32_t id) {
    // The copy belongs to the dialog, so the prices shown and checked stay the same until InitData
    // runs again, even if the manager's row changes.
    const JCLotteryData* row = LotteryMgr::Instance()->GetConfigFromType(id);
    return row ? std::make_shared<const JCLotteryData>(*row) : nullptr;
}

constexpr int kShowcaseColumns = 7;              ///< the showcase's width in columns of the layout
constexpr const char* kShowcase = "goShowcase";  ///< the showcase, the pedestals' parent

}  // namespace

// The title and help line, the hero's picture and its button, the discounted and the full-price single draw (each a
// group with its prices, allowance line and button), the discount's countdown, the three- and thirty-draws with
// their prices and lines, the showcase with the layout's pedestal, and the help, close and return buttons.
const BindTable<UILimitLotteryHeroDialog>& UILimitLotteryHeroDialog::Bindings() {
    // Child paths are built from the group names, such as "goSale/btnSale", so renaming a group in
    // the layout means changing one string here. kShowcase is shared with LayoutHints for the same
    // reason.
    static const BindTable<UILimitLotteryHeroDialog> table = [] {
        using U = UILimitLotteryHeroDialog;
        const std::string sale = "goSale";
        const std::string single = "goSingle";
        const std::string showcase = kShowcase;
        return BindTable<U>{
            Bind::Text("txtTitle", &U::txtTitle),
            Bind::Text("txtInfo", &U::txtInfo),
            Bind::Image("imgHeroTop", &U::imgHeroTop),
            Bind::OnClick("btnHeroHead", &U::OnClickHeroHead),
            Bind::Object(sale, &U::goSale),
            Bind::Text(sale + "/txtSalePriceORI", &U::txtSalePriceORI),
            Bind::Text(sale + "/txtSalePrice", &U::txtSalePrice),
            Bind::Text(sale + "/txtSaleConfine", &U::txtSaleConfine),
            Bind::Button(sale + "/btnSale", &U::btnSale, &U::OnClickSale),
            Bind::Object(single, &U::goSingle),
            Bind::Text(single + "/txtSinglePrice", &U::txtSinglePrice),
            Bind::Text(single + "/txtSingleConfine", &U::txtSingleConfine),
            Bind::OnClick(single + "/btnSingle", &U::OnClickSingle),
            Bind::Text("txtNextSale", &U::txtNextSale),
            Bind::Text("txtThreePrice", &U::txtThreePrice),
            Bind::Text("txtThreeConfine", &U::txtThreeConfine),
            Bind::OnClick("btnThree", &U::OnClickThree),
            Bind::Text("txtThirtyPrice", &U::txtThirtyPrice),
            Bind::Text("txtThirtyConfine", &U::txtThirtyConfine),
            Bind::OnClick("btnThirty", &U::OnClickThirty),
            Bind::Object(showcase, &U::goShowcase),
            Bind::Part(showcase + "/UIHeroStageItem", &U::heroStageBase),
            Bind::OnClick("btnInfo", &U::OnClickInfo),
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::OnClick("btnReturn", &U::OnClickReturn),
        };
    }();
    return table;
}

// The pedestals' holder exists from construction on, because ResetUI uses it without a check even
// when Awake has returned before Build.
UILimitLotteryHeroDialog::UILimitLotteryHeroDialog() : stages_(std::make_unique<HeroLotStages>()) {}

// Defaulted here, where HeroLotStages is a complete type, as deleting it through the unique
// pointer requires.
UILimitLotteryHeroDialog::~UILimitLotteryHeroDialog() = default;

UIHeroStageItem* UILimitLotteryHeroDialog::Stage(size_t i) const { return stages_->At(i); }

// The showcase's three pedestals stand a quarter of a pedestal apart around its middle: it takes the width they span,
// so they reach over none of the draw buttons.
const LayoutHintTable& UILimitLotteryHeroDialog::LayoutHints() {
    static const LayoutHintTable hints = [] {
        eng::WidgetRow showcase = HintFor(kShowcase);
        showcase.cols = kShowcaseColumns;
        return LayoutHintTable{std::move(showcase)};
    }();
    return hints;
}

// The pedestal type and the two dialogs opened from here are registered along with this one, so
// registering the lottery is enough to use them.
void UILimitLotteryHeroDialog::RegisterClass() {
    UIHeroStageItem::RegisterClass();
    UIHeroPoolShowcase::RegisterClass();
    UIHeroPreviewDialog::RegisterClass();
    RegisterBoundWithHints<UILimitLotteryHeroDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UILimitLotteryHeroDialog::Awake() {
    CGameUI::Awake();
    // Made before the early return below, since OnLotteryCallback writes through this pointer
    // without a check.
    _cacheRewards = std::make_shared<std::vector<JCItemData>>();
    if (!GameObject().GetComponent<UILink>()) {
        return;
    }
    SetText(txtTitle, Localization::GetText("act_title40"));
    SetShown(txtTitle, true);
    stages_->Build(heroStageBase.get(), goShowcase, 0);
    try {
        PlatformBridge::Instance()->SetEvent("openHeroLimit", std::vector<std::string>{});
    } catch (const std::exception& e) {
        // Analytics only: a host that does not take the event must not keep the lottery closed.
        eng::Logger::Write(eng::LogType::Warning,
                           std::string("UILimitLotteryHeroDialog: openHeroLimit not reported: ") + e.what());
    }
}

void UILimitLotteryHeroDialog::OnUIEnable() {
    CGameUI::OnUIEnable();
    // InitData has to come first: the prices, the hero's picture and the info text all read what
    // it stores.
    InitData();
    InitPrice();
    OnCheckSale();
    ResetUI();
    // The picture is named as the hero's item form but lies in the heroes' folder.
    ImageRefHelperExt::SetSpriteDynamic(imgHeroTop, Util::GetPaintNameFromType(kItemKind, _heroID),
                                        Util::GetPathRootFromType(kHeroKind, _heroID), false);
    SetText(txtInfo, configServer_ ? configServer_->desc : std::string());
}

void UILimitLotteryHeroDialog::OnUIDisable() {
    CGameUI::OnUIDisable();
    // Only the countdown ends with hiding, and OnCheckSale starts it again on the next showing if
    // it is still needed. A running reveal or showcase timer goes on until it fires or Dispose
    // stops it.
    StopSaleTimer();
}

void UILimitLotteryHeroDialog::Dispose(bool disposing) {
    StopSaleTimer();
    // These callbacks capture this, so none may stay scheduled once the dialog is gone.
    StopTimer(revealTimer_);
    StopTimer(poolTimer_);
    CGameUI::Dispose(disposing);
}

// Does nothing harmful on an empty handle, so callers need not know whether the timer runs. The
// handle is cleared as well, so a later call cannot stop the same timer twice.
void UILimitLotteryHeroDialog::StopTimer(eng::Ref<GameTimer>& timer) {
    if (GameTimer* t = timer.get()) {
        t->Stop();
    }
    timer = nullptr;
}

void UILimitLotteryHeroDialog::StopSaleTimer() { StopTimer(saleTimer_); }

void UILimitLotteryHeroDialog::InitData() {
    const JCActivityData* row = ActivityMgr::Instance()->GetConfigFromType(kActivityType);
    // The extra data is copied for the same reason as the draw rows; without the activity row it
    // is null, and its readers fall back to an empty text or hero id 0.
    configServer_ = row && row->extraData ? std::make_shared<const JCActivityDataEx>(*row->extraData) : nullptr;
    _heroID = configServer_ ? IdOf(configServer_->heroId) : 0;
    _singleConfig = RowCopy(kSingleId);
    _threeConfig = RowCopy(kThreeId);
    _thirtyConfig = RowCopy(kThirtyId);
}

void UILimitLotteryHeroDialog::InitPrice() {
    hero_lot::ShowPrices(_singleConfig.get(), _threeConfig.get(),
                         {txtSalePriceORI, txtSalePrice, txtSinglePrice, txtThreePrice});
    if (_thirtyConfig) {
        SetText(txtThirtyPrice, std::to_string(_thirtyConfig->Price()));
    }
}

// Decides which single draw is on offer. The discount shows when it has not been used yet, or when
// its cooldown is over and uses are left; otherwise the full price shows, with a countdown only if
// another discount is to come.
void UILimitLotteryHeroDialog::OnCheckSale() {
    LotteryMgr& lottery = *LotteryMgr::Instance();
    const std::shared_ptr<CJsonVar> used = lottery.GetSaleConfig(kSingleId);
    const JCLotteryData* row = lottery.GetConfigFromType(kSingleId);
    // Read from the manager's current row and not from _singleConfig, so each check works with the
    // present limits.
    _saleCD = row ? row->DiscountCD() : 0;
    _saleCountMax = row ? row->DiscountCount() : 0;
    _saleCount = 0;
    if (used && used->value != 0) {
        _saleCount = used->value;
        // Holds the time of the last discounted draw; the moment of the next one is this plus
        // _saleCD.
        _nextSaleTime = used->last_time;
        // The cast makes the sum 64 bits wide before the addition, so a long cooldown on top of a
        // timestamp cannot overflow 32 bits.
        const int64_t remaining = int64_t{_saleCD} + _nextSaleTime - Utility::GetServerTime();
        // With a cooldown of 3600, a last use at 1000 and a limit of 3: at time 4000 one use
        // leaves 600 seconds, so the full price shows. At 4600 nothing remains and the discount
        // returns as 1/3. With 3 uses it stays away whatever the time.
        if (remaining > 0 || _saleCount >= _saleCountMax) {
            SetShown(goSale, false);
            SetShown(goSingle, true);
            SetText(txtSingleConfine, hero_lot::TodayLine(kSingleId));
            // This method runs again after single draws and when the countdown ends, so the old
            // timer is stopped before a new one can start.
            StopSaleTimer();
            if (_saleCount < _saleCountMax) {
                SetShown(txtNextSale, true);
                // Called once directly so that the line has its text before the timer's first
                // tick.
                OnSaleTicker();
                saleTimer_ = GameTimer::StartTimer(kTickSeconds, kTickSeconds, false, true,
                                                   "UILimitLotteryHeroDialog.OnSaleTicker",
                                                   [this](GameTimer&) { OnSaleTicker(); });
            } else {
                SetShown(txtNextSale, false);
            }
            return;
        }
    }
    // The discount is available, so there is nothing to count down. When the ticker led here, this
    // stops the very timer that is calling.
    StopSaleTimer();
    SetShown(txtNextSale, false);
    SetShown(goSale, true);
    SetShown(goSingle, false);
    SetText(txtSaleConfine,
            Localization::GetText("system_tips_35") + std::to_string(_saleCount) + "/" + std::to_string(_saleCountMax));
}

void UILimitLotteryHeroDialog::OnSaleTicker() {
    const int64_t remaining = int64_t{_saleCD} + _nextSaleTime - Utility::GetServerTime();
    // At zero the usage is read again and OnCheckSale, which uses the same sum, switches the
    // groups.
    if (remaining <= 0) {
        OnCheckSale();
        return;
    }
    SetText(txtNextSale, Localization::GetText("buy_hero_tip1", Utility::ToDHM(Saturated(remaining))));
}

// Puts the pedestals back and rewrites the three allowance lines. It runs on showing and again
// before each reveal, so old rewards do not stay beside new ones.
void UILimitLotteryHeroDialog::ResetUI() {
    stages_->Reset();
    SetText(txtSingleConfine, hero_lot::TodayLine(kSingleId));
    SetText(txtThreeConfine, hero_lot::TodayLine(kThreeId));
    SetText(txtThirtyConfine, hero_lot::TodayLine(kThirtyId));
}

void UILimitLotteryHeroDialog::Draw(int32_t id) { hero_lot::DrawFor(this, id, false); }

void UILimitLotteryHeroDialog::OnClickSingle() {
    // The order matters: the null check guards the price, and during a reveal the credit check is
    // not even called. The other draw buttons follow the same pattern.
    if (_showing || !_singleConfig || !Global::EnoughCredit(EType::TYPE_CHANGE_CREDIT, _singleConfig->Price())) {
        return;
    }
    Draw(kSingleId);
}

void UILimitLotteryHeroDialog::OnClickSale() {
    if (_showing || !_singleConfig ||
        !Global::EnoughCredit(EType::TYPE_CHANGE_CREDIT, _singleConfig->DiscountPrice())) {
        return;
    }
    // The server applies the discount: the request is the full-price single draw's.
    Draw(kSingleId);
}

void UILimitLotteryHeroDialog::OnClickThree() {
    // Three and thirty draws pass their whole cost entry, so the currency comes from the row; the
    // single draw names its currency itself.
    if (_showing || !_threeConfig || !Global::EnoughCredit(&_threeConfig->cost)) {
        return;
    }
    Draw(kThreeId);
}

void UILimitLotteryHeroDialog::OnClickThirty() {
    if (_showing || !_thirtyConfig || !Global::EnoughCredit(&_thirtyConfig->cost)) {
        return;
    }
    Draw(kThirtyId);
}

void UILimitLotteryHeroDialog::OnClickInfo() {
    if (_showing) {
        return;
    }
    if (CUIManager* ui = CUIManager::Current()) {
        // Without the activity's extra data the notice still opens, with an empty body.
        ui->OpenUI<UINoticeDialog>(std::make_shared<UIContex>(
            std::any(NoticeDialogData(Localization::GetText("system_tips_36"),
                                      configServer_ ? configServer_->probabilityContent : std::string()))));
    }
}

void UILimitLotteryHeroDialog::OnClickHeroHead() {
    if (_showing) {
        return;
    }
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI<UIHeroPreviewDialog>();
    }
}

void UILimitLotteryHeroDialog::OnClickClose() {
    // Leaving is refused during a reveal, so the dialog's buttons cannot close it before the
    // pedestals have been seen.
    if (!_showing) {
        CloseAbsolute();
    }
}

void UILimitLotteryHeroDialog::OnClickReturn() {
    if (!_showing) {
        Back();
    }
}

void UILimitLotteryHeroDialog::OnLotteryCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    // A reply without draw data is dropped whole: no count is raised and no reveal starts.
    const auto data = hero_lot::DrawData(msg);
    if (!data) {
        return;
    }
    const int32_t id = data->id;
    // The discounted and the full-price draw share this id, so either one may have changed the
    // usage and the check is made for both.
    if (id == kSingleId) {
        OnCheckSale();
    }
    // The rewards are copied into the shared list because the showcase sorts its list in place.
    // The pedestals below still read the reply's own order.
    if (id == kThirtyId) {
        *_cacheRewards = data->rewards;
        // A second thirty-draw replaces the pending opening, so the showcase opens once, with the
        // latest rewards.
        StopTimer(poolTimer_);
        poolTimer_ = GameTimer::StartTimer(kRevealSeconds, true, true, "UILimitLotteryHeroDialog.PoolDelayFunc",
                                           [this](GameTimer&) { PoolDelayFunc(); });
    }
    // The count goes up before OnShowHeroGet, whose ResetUI writes the allowance lines anew.
    LotteryMgr::Instance()->AddTodayCountFromType(id);
    OnShowHeroGet(&data->rewards);
}

void UILimitLotteryHeroDialog::PoolDelayFunc() {
    // The timer has fired, so its handle is dropped before anything else can try to stop it.
    poolTimer_ = nullptr;
    if (CUIManager* ui = CUIManager::Current()) {
        // The shared pointer is passed in exactly the type that UIHeroPoolShowcase::OnUIEnable
        // casts to.
        ui->OpenUI<UIHeroPoolShowcase>(std::make_shared<UIContex>(std::any(_cacheRewards)));
    }
}

// Picks the rewards of a long draw that deserve a pedestal. A hero or item without a configuration
// row does not count, nor does a reward of another kind.
bool UILimitLotteryHeroDialog::WorthRevealing(const JCItemData& reward) {
    if (reward.type == kHeroKind) {
        const auto hero = HeroMgr::Instance()->GetHeroConfig(reward.id);
        return hero && hero->quality >= kRevealQuality;
    }
    if (reward.type == kItemKind) {
        const auto prop = PropMgr::Instance()->GetPropConfig(reward.id);
        return prop && prop->quality >= kRevealQuality;
    }
    return false;
}

// Clears the pedestals, locks the buttons and shows the rewards by their number: one alone, three
// together, or the best of a longer list.
void UILimitLotteryHeroDialog::OnShowHeroGet(const std::vector<JCItemData>* rewards) {
    if (!rewards) {
        DebugLogger::LogError("OnShowHeroGet Callback. rewards is null");
        return;
    }
    ResetUI();
    _showing = true;
    // The timer is renewed for each reveal, so one left from an earlier reveal cannot end this one
    // too soon.
    StopTimer(revealTimer_);
    revealTimer_ =
        GameTimer::StartTimer(kRevealSeconds, true, true, "UILimitLotteryHeroDialog.DelayFunc", [this](GameTimer&) {
            // Cleared before DelayFunc runs, so that the finished timer is no longer held while it
            // works.
            revealTimer_ = nullptr;
            DelayFunc();
        });
    const std::vector<JCItemData>& list = *rewards;
    if (list.size() == 1) {
        stages_->Reveal(0, list[0], true);
    } else if (list.size() == 3) {
        // All three are placed unlit first and lit in a second pass, so none lights up before the
        // others are in place.
        for (size_t i = 0; i < 3; ++i) {
            stages_->Reveal(i, list[i], false);
        }
        for (size_t i = 0; i < 3; ++i) {
            stages_->Light(i);
        }
    } else if (list.size() > 3) {
        // Counts the pedestals filled, not the rewards seen: if only the rewards at 4 and 9
        // qualify, they go to pedestals 0 and 1.
        size_t next = 0;
        for (const JCItemData& reward : list) {
            // Once the pedestals are full the remaining rewards are skipped, even those of higher
            // quality, as the list is taken in the reply's order.
            if (next >= HeroLotStages::kCount) {
                break;
            }
            if (!WorthRevealing(reward)) {
                continue;
            }
            stages_->Reveal(next++, reward, true);
        }
    }
    // A reply of no reward or of two shows nothing on the pedestals; the rest after it still applies.
}

}  // namespace wendle
