// The hero draw screen's prices, free and discounted draws, draw buttons, reply, reveal and tutorial hooks.
#include "heroes/ui/recruit/UIHeroLotteryDialog.h"

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "activities/LotteryMgr.h"
#include "app/Global.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/cells/UIHeroStageItem.h"
#include "heroes/ui/recruit/HeroLotDrawRows.h"
#include "heroes/ui/recruit/HeroLotRules.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgRsp.h"
#include "net/messages/ActivityMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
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
using Type = LotteryMgr::ELotteryType;

// The ids serve both ways: Draw sends them, and OnLotteryCallback compares them with the id in the
// reply. There is none for the sale, which is a SINGLE draw at a discount.
constexpr int32_t kFree = static_cast<int32_t>(Type::FREE);
constexpr int32_t kSingle = static_cast<int32_t>(Type::SINGLE);
constexpr int32_t kThree = static_cast<int32_t>(Type::THREE);
constexpr float kStageY = -125;
constexpr const char* kInfo = "txtInfo";  ///< the tip, after which the draw rows stand

// Fires through CEventManager with an explicitly given sender; OnClickClose uses it once the
// dialog has been told to close.
void Fire(const void* sender, const auto& e) { CEventManager::FireEvent(EventSender(sender), e); }

}  // namespace

// The draw dialog's widgets, each named once: the title, the tip, the draw rows it shares with the standard page, the
// pedestals' showcase with the layout's pedestal, and the two ways out.
const BindTable<UIHeroLotteryDialog>& UIHeroLotteryDialog::Bindings() {
    static const BindTable<UIHeroLotteryDialog> table = [] {
        using U = UIHeroLotteryDialog;
        const std::string showcase = "goShowcase";
        BindTable<U> t{
            Bind::Text("txtTitle", &U::txtTitle),
            Bind::Text(kInfo, &U::txtInfo),
        };
        // The shared rows bind their sale part to sale_, the member that OnCheckSale refreshes and
        // whose timer OnUIDisable and Dispose stop.
        Append(t, hero_lot::DrawRows<U>(&U::sale_, &U::OnClickSale));
        Append(t, {
                      Bind::Object(showcase, &U::goShowcase),
                      Bind::Part(showcase + "/UIHeroStageItem", &U::heroStageBase),
                      Bind::OnClick("btnClose", &U::OnClickClose),
                      Bind::OnClick("btnReturn", &U::OnClickReturn),
                  });
        return t;
    }();
    return table;
}

// How the widgets are laid out: the free and three-draw blocks around their rows.
const LayoutHintTable& UIHeroLotteryDialog::LayoutHints() {
    // Takes the same tip name as the binding table, so the hinted blocks and the bound rows refer
    // to one anchor.
    static const LayoutHintTable hints = hero_lot::DrawHints(kInfo);
    return hints;
}

void UIHeroLotteryDialog::RegisterClass() {
    // The dialog's table binds a UIHeroStageItem as a part, so that class is registered along with
    // it, and first.
    UIHeroStageItem::RegisterClass();
    RegisterBoundWithHints<UIHeroLotteryDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIHeroLotteryDialog::Awake() {
    CGameUI::Awake();
    SetText(txtTitle, Localization::GetText("building44_name"));
    SetShown(txtTitle, true);
    SetText(txtInfo, Localization::GetText("hero_draw_tips1"));
    // Builds the pedestals from the layout's one bound pedestal. This has to come before
    // OnUIEnable, whose ResetUI already works on them.
    stages_.Build(heroStageBase.get(), goShowcase, kStageY);
}

// Reads the current tutorial step anew on each call. Callers rely on that, since an event they
// fire or a draw they send may move the step on.
bool UIHeroLotteryDialog::AltarStep(int32_t step) { return GuideMgr::Instance()->GuideHeroAltarIndex() == step; }

// The tutorial is advanced last, when prices, free and sale blocks and pedestals are in place, and
// only if it still stands at the show step after those checks.
void UIHeroLotteryDialog::OnUIEnable() {
    CGameUI::OnUIEnable();
    InitPrice();
    OnCheckFree();
    OnCheckSale();
    ResetUI();
    if (AltarStep(kGuideShowStep)) {
        FireEvent(CEvent::GuideTriggerNext{});
    }
}

// Stops the free and sale countdowns, which OnUIEnable's checks set up afresh. The reveal timer is
// left alone and ends by itself, with the next reveal or in Dispose.
void UIHeroLotteryDialog::OnUIDisable() {
    CGameUI::OnUIDisable();
    StopFreeTimer();
    sale_.StopTimer();
}

// The reveal timer's callback holds a bare pointer to the dialog, so it must be stopped before the
// base class disposes of it.
void UIHeroLotteryDialog::Dispose(bool disposing) {
    StopFreeTimer();
    StopRevealTimer();
    sale_.StopTimer();
    CGameUI::Dispose(disposing);
}

void UIHeroLotteryDialog::StopRevealTimer() {
    if (GameTimer* t = revealTimer_.get()) {
        t->Stop();
    }
    revealTimer_ = nullptr;
}

void UIHeroLotteryDialog::InitPrice() {
    LotteryMgr& lottery = *LotteryMgr::Instance();
    // Two rows feed four labels: the sale has no row of its own, as OnClickSale takes its price
    // from the SINGLE row too.
    hero_lot::ShowPrices(lottery.GetConfigFromType(kSingle), lottery.GetConfigFromType(kThree),
                         {txtSalePriceORI, txtSalePrice, txtSinglePrice, txtThreePrice});
}

// The show step waits for the player to take a free draw. With none left the tutorial could not go
// on, so it is interrupted.
void UIHeroLotteryDialog::OnNoFreeLeft() {
    if (AltarStep(kGuideShowStep)) {
        FireEvent(CEvent::GuideInterrupt{});
    }
}

void UIHeroLotteryDialog::OnCheckSale() {
    sale_.Refresh(kSingle);
    // The refresh may have switched between the sale and the single block; today's line is
    // rewritten only if the single block is the visible one.
    if (sale_.goSingle && sale_.goSingle->ActiveSelf()) {
        SetText(txtSingleConfine, hero_lot::TodayLine(kSingle));
    }
}

// Returns the pedestals to idle and rewrites both count lines. It runs on showing and before each
// reveal, so heroes of an earlier draw don't linger beside the new ones.
void UIHeroLotteryDialog::ResetUI() {
    stages_.Reset();
    SetText(txtSingleConfine, hero_lot::TodayLine(kSingle));
    SetText(txtThreeConfine, hero_lot::TodayLine(kThree));
}

void UIHeroLotteryDialog::Draw(int32_t id) { hero_lot::DrawFor(this, id, false); }

void UIHeroLotteryDialog::OnClickFree() {
    // While a reveal plays, the draw buttons do nothing, so a second reply cannot overwrite the
    // heroes being shown.
    if (_showing) {
        return;
    }
    if (!HeroMgr::Instance()->CheckBagSize(1)) {
        // A full bag blocks the very draw the tutorial asks for, so the tutorial is broken off
        // instead of waiting for it.
        if (AltarStep(kGuideFreeStep)) {
            FireEvent(CEvent::GuideInterrupt{});
        }
        return;
    }
    Draw(kFree);
    // Moves on as soon as the request is sent; the reply is dealt with under the later reveal
    // step.
    if (AltarStep(kGuideFreeStep)) {
        FireEvent(CEvent::GuideTriggerNext{});
    }
}

void UIHeroLotteryDialog::OnClickSale() {
    const JCLotteryData* row = LotteryMgr::Instance()->GetConfigFromType(kSingle);
    // The order counts: the null test on row must precede DiscountPrice. The request equals that
    // of OnClickSingle, and only the credit check differs, discounted price here and full cost
    // there.
    if (_showing || !row || !HeroMgr::Instance()->CheckBagSize(1) ||
        !Global::EnoughCredit(EType::TYPE_CREDIT, row->DiscountPrice())) {
        return;
    }
    Draw(kSingle);
}

void UIHeroLotteryDialog::OnClickSingle() {
    const JCLotteryData* row = LotteryMgr::Instance()->GetConfigFromType(kSingle);
    if (_showing || !row || !HeroMgr::Instance()->CheckBagSize(1) || !Global::EnoughCredit(&row->cost)) {
        return;
    }
    Draw(kSingle);
}

void UIHeroLotteryDialog::OnClickThree() {
    const JCLotteryData* row = LotteryMgr::Instance()->GetConfigFromType(kThree);
    // Three heroes arrive at once, so the bag needs room for 3 before anything is requested.
    if (_showing || !row || !HeroMgr::Instance()->CheckBagSize(3) || !Global::EnoughCredit(&row->cost)) {
        return;
    }
    Draw(kThree);
}

void UIHeroLotteryDialog::OnClickInfo() {
    if (_showing) {
        return;
    }
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI<UINoticeDialog>(std::make_shared<UIContex>(std::any(
            NoticeDialogData(Localization::GetText("system_tips_36"), Localization::GetText("hero_draw_tips2")))));
    }
}

void UIHeroLotteryDialog::OnClickClose() {
    // Works during a reveal too, as _showing is not consulted.
    Close();
    if (AltarStep(kGuideCloseStep)) {
        Fire(this, CEvent::GuideTriggerNext{});
    }
}

void UIHeroLotteryDialog::OnLotteryCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    // The callback passed along interrupts a tutorial that waits for the reveal. A null result
    // ends the handling before any count, block or pedestal changes.
    const auto data = hero_lot::DrawData(msg, [this] {
        if (AltarStep(kGuideRevealStep)) {
            FireEvent(CEvent::GuideInterrupt{});
        }
    });
    if (!data) {
        return;
    }
    // Counted first, because OnCheckSale and the ResetUI inside OnShowHeroGet both print today's
    // count and would otherwise show it one draw behind.
    LotteryMgr::Instance()->AddTodayCountFromType(data->id);
    // Covers sale and single draws alike, since both carry the SINGLE id. A three-draw touches
    // neither the sale nor the free state.
    if (data->id == kSingle) {
        OnCheckSale();
    } else if (data->id == kFree) {
        OnCheckFree();
    }
    OnShowHeroGet(&data->rewards);
    FireEvent(CEvent::LotterySuccess{});
}

void UIHeroLotteryDialog::OnShowHeroGet(const std::vector<JCItemData>* rewards) {
    if (!rewards) {
        DebugLogger::LogError("OnShowHeroGet Callback. rewards is null");
        return;
    }
    ResetUI();
    // Locks the draw buttons from here on; the timer started below calls DelayFunc after
    // kRevealSeconds.
    _showing = true;
    // A timer left from an earlier reveal would otherwise fire in the middle of this one.
    StopRevealTimer();
    revealTimer_ = GameTimer::StartTimer(kRevealSeconds, true, true, "UIHeroLotteryDialog.DelayFunc",
                                         [this](GameTimer&) { DelayFunc(); });
    // Only the pedestals that have a reward are filled: a reply with fewer rewards than pedestals leaves the
    // others in their idle look instead of reading past its list.
    const size_t filled = std::min(rewards->size(), HeroLotStages::kCount);
    // Pedestals fill in reply order, so a single reward lands on index 0.
    for (size_t i = 0; i < filled; ++i) {
        stages_.Reveal(i, (*rewards)[i], false);
    }
    // A separate pass, so lighting starts only after every filled pedestal has its hero.
    for (size_t i = 0; i < filled; ++i) {
        stages_.Light(i);
    }
    // The reveal step expects the one hero of a free draw; a larger reveal leaves the tutorial
    // where it stands.
    if (filled == 1 && AltarStep(kGuideRevealStep)) {
        FireEvent(CEvent::GuideTriggerNext{});
    }
}

}  // namespace wendle
