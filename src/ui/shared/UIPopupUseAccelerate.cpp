// The card speed-up pop-up: the first choice, the count buttons, the trim and both confirmations.
#include "ui/shared/UIPopupUseAccelerate.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "app/Global.h"
#include "app/ports/BagMgrPort.h"
#include "config/items/JCItemData.gen.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

// Lets the player cover a remaining time with two kinds of cards, topped up with credits. Show
// packs the time, a clock reading and the callback into a context, which OnUIEnable unpacks before
// _RefreshContent picks a first selection. From then on _RefreshTime redraws the figures every
// half second, and closes the pop-up once the time is up. Both use buttons run _CalRecommondCards
// and then pass the card counts to the callback, whose last argument tells the credit button from
// the card button; nothing is deducted here.
[[maybe_unused]] const bool kRegistered = [] {
    UIPopupUseAccelerate::RegisterClass();
    return true;
}();

using widget_show::SetText;

// Limits the 64-bit bag count to 0..INT32_MAX, so a huge count cannot wrap to a negative number in
// the narrowing cast.
int32_t Owned(int32_t id) {
    const int64_t n = BagMgrPort::Current()->GetGoodsCount(EType::TYPE_ITEM, id);
    return static_cast<int32_t>(std::clamp<int64_t>(n, 0, INT32_MAX));
}

}  // namespace

// StartTime and RemainTime must both use this clock, since only the difference between two
// readings counts. Without an engine it reads 0.
float UseAccRealTime() {
    eng::Engine* engine = eng::Engine::Current();
    return engine ? static_cast<float>(engine->GetClock().RealtimeSinceStartup()) : 0.0f;
}

// The pop-up's widgets, each named once: the time left, the owned cards and credits, the chosen cards and the time
// they remove, the credit part with its time and price, and the close, pay, card steps and use buttons.
const BindTable<UIPopupUseAccelerate>& UIPopupUseAccelerate::Bindings() {
    static const BindTable<UIPopupUseAccelerate> table = [] {
        using U = UIPopupUseAccelerate;
        return BindTable<U>{
            Bind::Text("txtRemainTime", &U::txtRemainTime),
            Bind::Text("txt1hCnt", &U::txt1hCnt),
            Bind::Text("txt10mCnt", &U::txt10mCnt),
            Bind::Text("txtCreditsCnt", &U::txtCreditsCnt),
            Bind::Text("txtUse1hCnt", &U::txtUse1hCnt),
            Bind::Text("txtUse10mCnt", &U::txtUse10mCnt),
            Bind::Text("txtCardDecTime", &U::txtCardDecTime),
            Bind::Object("goCredits", &U::goCredits),
            Bind::Text("txtCreditsRemain", &U::txtCreditsRemain),
            Bind::Text("txtCreditsFeeCnt", &U::txtCreditsFeeCnt),
            Bind::OnClick("btnClose", &U::Close),
            Bind::OnClick("btnPay", &U::_OnClickPay),
            Bind::OnClick("btn1hDec", &U::OnClick1hDec),
            Bind::OnClick("btn1hAdd", &U::OnClick1hAdd),
            Bind::OnClick("btn10mDec", &U::OnClick10mDec),
            Bind::OnClick("btn10mAdd", &U::OnClick10mAdd),
            Bind::OnClick("btnUseCard", &U::_OnClickUseCard),
            Bind::OnClick("btnUseCredits", &U::_OnClickUseCredits),
        };
    }();
    return table;
}

void UIPopupUseAccelerate::RegisterClass() {
    DialogRegistry::RegisterBound<UIPopupUseAccelerate, CGameUI>(kResKey, true, Bindings());
}

void UIPopupUseAccelerate::Show(int32_t rt, std::function<void(int32_t, int32_t, bool)> callback) {
    auto ctx = std::make_shared<UseAccContex>();
    ctx->RemainTime = rt;
    // Taken here and not when the pop-up appears, so time spent opening it counts as elapsed.
    ctx->StartTime = UseAccRealTime();
    ctx->Callback = std::move(callback);
    if (CUIManager* mgr = CUIManager::Current()) {
        RegisterClass();
        mgr->OpenUI<UIPopupUseAccelerate>(std::make_shared<UIContex>(std::any(ctx)), true);
    }
}

void UIPopupUseAccelerate::OnUIEnable() {
    _ctx = nullptr;
    if (uicontext) {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the
        // stored type must be exactly the shared_ptr that Show puts in. Without a context,
        // _RefreshContent does nothing.
        if (const auto* ctx = std::any_cast<std::shared_ptr<UseAccContex>>(&uicontext->customContex)) {
            _ctx = *ctx;
        }
    }
    _RefreshContent();
}

void UIPopupUseAccelerate::OnUIDisable() { CancelInvoke(&UIPopupUseAccelerate::_RefreshTime); }

int32_t UIPopupUseAccelerate::RemainTime() const {
    if (!_ctx) {
        return 0;
    }
    // With 100 seconds given and 2.9 passed, 2 are subtracted and 98 remain. The result may fall
    // below zero, which _RefreshTime treats as time up.
    const int64_t passed = static_cast<int64_t>(UseAccRealTime() - _ctx->StartTime);  // truncated
    return static_cast<int32_t>(std::clamp<int64_t>(_ctx->RemainTime - passed, INT32_MIN, INT32_MAX));
}

int32_t UIPopupUseAccelerate::_CalTotalTime() const {
    // The products are formed in 64 bits because large card counts could overflow 32 bits before
    // the cap applies.
    const int64_t total = int64_t{kHourSeconds} * _sel1hCnt + int64_t{kTenMinSeconds} * _sel10mCnt;
    return static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
}

void UIPopupUseAccelerate::_RefreshContent() {
    if (!_ctx) {
        return;
    }
    _own1hCnt = Owned(kHourCardId);
    _own10mCnt = Owned(kTenMinCardId);
    SetText(txt1hCnt, text::Format("x{0}", _own1hCnt));
    SetText(txt10mCnt, text::Format("x{0}", _own10mCnt));
    Global::SetTextContent(txtCreditsCnt, BagMgrPort::Current()->AnyCredit(), false, int64_t{0}, "N0");
    const int32_t rt = std::max(_ctx->RemainTime, 0);
    // Larger cards go first and both divisions round down, so the first choice never exceeds the
    // time. If the constants are 3600 and 600, 9000 seconds with five of each card owned gives 2
    // and 3; with a single hour card it gives 1 and 5, as the 9 that would fit are capped by what
    // is owned.
    _sel1hCnt = std::min(rt / kHourSeconds, _own1hCnt);
    _sel10mCnt = std::min((rt - kHourSeconds * _sel1hCnt) / kTenMinSeconds, _own10mCnt);
    // Cancelling first keeps a repeated refresh from leaving two timers running. The direct call
    // below may already close the pop-up, hence the check before the timer starts.
    CancelInvoke(&UIPopupUseAccelerate::_RefreshTime);
    _RefreshTime();
    if (!disposed() && _ctx) {
        InvokeRepeating(&UIPopupUseAccelerate::_RefreshTime, 0.5f, 0.5f);
    }
}

void UIPopupUseAccelerate::_RefreshTime() {
    const int32_t rt = RemainTime();
    SetText(txtRemainTime, Localization::GetText("tcs_t3", Utility::ToAllDayHourMin(rt)));
    SetText(txtUse1hCnt, std::to_string(_sel1hCnt));
    SetText(txtUse10mCnt, std::to_string(_sel10mCnt));
    const int32_t cards = _CalTotalTime();
    SetText(txtCardDecTime,
            cards < 1 ? std::string() : Localization::GetText("tcs_t2", Utility::ToAllDayHourMin(cards)));
    // Credits pay only for what the cards leave open: 4000 seconds left against 3600 from cards
    // prices 400.
    const bool credits = cards < rt;
    if (goCredits && goCredits->ActiveSelf() != credits) {
        goCredits->SetActive(credits);
    }
    if (credits) {
        SetText(txtCreditsRemain, Localization::GetText("tcs_t5", Utility::ToAllDayHourMin(rt - cards)) + "\n");
        Global::SetTextContent(txtCreditsFeeCnt, EType::TYPE_CREDIT, Global::TimeToCredits(rt - cards), true, "N0");
    }
    if (rt < 1) {
        CancelInvoke(&UIPopupUseAccelerate::_RefreshTime);
        Close();
    }
}

// Limits the count by what is owned, not by the time left, so a selection may overshoot until a
// use button trims it. Redraws at once instead of waiting for the next tick.
void UIPopupUseAccelerate::Step(int32_t& count, int32_t owned, int32_t delta) {
    count = std::clamp(count + delta, 0, std::max(owned, 0));
    _RefreshTime();
}

void UIPopupUseAccelerate::_CalRecommondCards() {
    const int64_t rt = RemainTime();
    auto value = [](int64_t h, int64_t m) { return kHourSeconds * h + kTenMinSeconds * m; };
    const int64_t total = value(_sel1hCnt, _sel10mCnt);
    // Acts only if the selection minus one card would still exceed the time left; a selection that
    // falls short is therefore untouched.
    if (!((_sel1hCnt >= 1 && total - kHourSeconds > rt) || (_sel10mCnt >= 1 && total - kTenMinSeconds > rt))) {
        return;
    }
    // Both loops drop cards while the rest still covers the time, hour cards first. With 4000
    // seconds left and cards of 3600 and 600, a choice of 2 and 3 becomes 1 and 3, then 1 and 1,
    // worth 4200.
    while (_sel1hCnt >= 1 && value(_sel1hCnt - 1, _sel10mCnt) >= rt) {
        --_sel1hCnt;
    }
    while (_sel10mCnt >= 1 && value(_sel1hCnt, _sel10mCnt - 1) >= rt) {
        --_sel10mCnt;
    }
}

void UIPopupUseAccelerate::_OnClickUseCard() {
    if (!_ctx || (_sel1hCnt == 0 && _sel10mCnt == 0)) {
        return;
    }
    _CalRecommondCards();
    // The local copy keeps the function alive while it runs, even if the call replaces _ctx.
    std::function<void(int32_t, int32_t, bool)> callback = _ctx->Callback;
    if (callback) {
        callback(_sel1hCnt, _sel10mCnt, false);
    }
    Close();
}

void UIPopupUseAccelerate::_OnClickUseCredits() {
    if (!_ctx) {
        return;
    }
    _CalRecommondCards();
    // Read afresh, so the price follows the time at the click and not the last redraw. If the
    // cards already cover it, the credit check is skipped and the callback still receives true.
    const int32_t rt = RemainTime();
    const int32_t value = _CalTotalTime();
    if (value < rt) {
        const int32_t price = Global::TimeToCredits(rt - value);
        if (!BagMgrPort::Current()->CheckResEnough(EType::TYPE_CREDIT, price, 0)) {
            // The dialog's answer comes after this method has returned, so the lambda holds a Ref
            // and looks the pop-up up again instead of keeping a raw pointer.
            eng::Ref<UIPopupUseAccelerate> self(this);
            UIPopupDialog::ShowBuyCredits(
                [self](EButtonType bt) {
                    if (bt != EButtonType::Button1) {
                        return;
                    }
                    if (UIPopupUseAccelerate* dlg = self.get()) {
                        dlg->CloseAbsolute();
                    }
                    Global::ShowPay(false, false);
                },
                nullptr);
            // The callback is not run and the pop-up stays open, so declining the purchase leaves
            // the player with the current selection.
            return;
        }
    }
    std::function<void(int32_t, int32_t, bool)> callback = _ctx->Callback;
    if (callback) {
        callback(_sel1hCnt, _sel10mCnt, true);
    }
    Close();
}

void UIPopupUseAccelerate::_OnClickPay() {
    CloseAbsolute();
    Global::ShowPay(false, false);
}

}  // namespace wendle
