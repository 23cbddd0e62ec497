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
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIPopupUseAccelerate::RegisterClass();
    return true;
}();

using widget_show::SetText;

int32_t Owned(int32_t id) {
    const int64_t n = BagMgrPort::Current()->GetGoodsCount(EType::TYPE_ITEM, id);
    return static_cast<int32_t>(std::clamp<int64_t>(n, 0, INT32_MAX));
}

}  // namespace

float UseAccRealTime() {
    eng::Engine* engine = eng::Engine::Current();
    return engine ? static_cast<float>(engine->GetClock().RealtimeSinceStartup()) : 0.0f;
}

void UIPopupUseAccelerate::RegisterClass() {
    DialogRegistry::Register<UIPopupUseAccelerate, CGameUI>(kResKey, true,
                                                            {{"txtRemainTime", eng::WidgetKind::Txt, {}},
                                                             {"txt1hCnt", eng::WidgetKind::Txt, {}},
                                                             {"txt10mCnt", eng::WidgetKind::Txt, {}},
                                                             {"txtCreditsCnt", eng::WidgetKind::Txt, {}},
                                                             {"txtUse1hCnt", eng::WidgetKind::Txt, {}},
                                                             {"txtUse10mCnt", eng::WidgetKind::Txt, {}},
                                                             {"txtCardDecTime", eng::WidgetKind::Txt, {}},
                                                             {"goCredits", eng::WidgetKind::Go, {}},
                                                             {"txtCreditsRemain", eng::WidgetKind::Txt, {}},
                                                             {"txtCreditsFeeCnt", eng::WidgetKind::Txt, {}},
                                                             {"btnClose", eng::WidgetKind::Btn, {}},
                                                             {"btnPay", eng::WidgetKind::Btn, {}},
                                                             {"btn1hDec", eng::WidgetKind::Btn, {}},
                                                             {"btn1hAdd", eng::WidgetKind::Btn, {}},
                                                             {"btn10mDec", eng::WidgetKind::Btn, {}},
                                                             {"btn10mAdd", eng::WidgetKind::Btn, {}},
                                                             {"btnUseCard", eng::WidgetKind::Btn, {}},
                                                             {"btnUseCredits", eng::WidgetKind::Btn, {}}});
}

void UIPopupUseAccelerate::Show(int32_t rt, std::function<void(int32_t, int32_t, bool)> callback) {
    auto ctx = std::make_shared<UseAccContex>();
    ctx->RemainTime = rt;
    ctx->StartTime = UseAccRealTime();
    ctx->Callback = std::move(callback);
    if (CUIManager* mgr = CUIManager::Current()) {
        RegisterClass();
        mgr->OpenUI<UIPopupUseAccelerate>(std::make_shared<UIContex>(std::any(ctx)), true);
    }
}

void UIPopupUseAccelerate::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    txtRemainTime = link->Get<eng::Text>("txtRemainTime");
    txt1hCnt = link->Get<eng::Text>("txt1hCnt");
    txt10mCnt = link->Get<eng::Text>("txt10mCnt");
    txtCreditsCnt = link->Get<eng::Text>("txtCreditsCnt");
    txtUse1hCnt = link->Get<eng::Text>("txtUse1hCnt");
    txtUse10mCnt = link->Get<eng::Text>("txtUse10mCnt");
    txtCardDecTime = link->Get<eng::Text>("txtCardDecTime");
    goCredits = link->Get("goCredits");
    txtCreditsRemain = link->Get<eng::Text>("txtCreditsRemain");
    txtCreditsFeeCnt = link->Get<eng::Text>("txtCreditsFeeCnt");
    link->AddClickEvent("btnClose", [this] { Close(); });
    link->AddClickEvent("btnPay", [this] { _OnClickPay(); });
    link->AddClickEvent("btn1hDec", [this] { Step(_sel1hCnt, _own1hCnt, -1); });
    link->AddClickEvent("btn1hAdd", [this] { Step(_sel1hCnt, _own1hCnt, 1); });
    link->AddClickEvent("btn10mDec", [this] { Step(_sel10mCnt, _own10mCnt, -1); });
    link->AddClickEvent("btn10mAdd", [this] { Step(_sel10mCnt, _own10mCnt, 1); });
    link->AddClickEvent("btnUseCard", [this] { _OnClickUseCard(); });
    link->AddClickEvent("btnUseCredits", [this] { _OnClickUseCredits(); });
}

void UIPopupUseAccelerate::OnUIEnable() {
    _ctx = nullptr;
    if (uicontext) {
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
    const int64_t passed = static_cast<int64_t>(UseAccRealTime() - _ctx->StartTime);  // truncated
    return static_cast<int32_t>(std::clamp<int64_t>(_ctx->RemainTime - passed, INT32_MIN, INT32_MAX));
}

int32_t UIPopupUseAccelerate::_CalTotalTime() const {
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
    _sel1hCnt = std::min(rt / kHourSeconds, _own1hCnt);
    _sel10mCnt = std::min((rt - kHourSeconds * _sel1hCnt) / kTenMinSeconds, _own10mCnt);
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

void UIPopupUseAccelerate::Step(int32_t& count, int32_t owned, int32_t delta) {
    count = std::clamp(count + delta, 0, std::max(owned, 0));
    _RefreshTime();
}

void UIPopupUseAccelerate::_CalRecommondCards() {
    const int64_t rt = RemainTime();
    auto value = [](int64_t h, int64_t m) { return kHourSeconds * h + kTenMinSeconds * m; };
    const int64_t total = value(_sel1hCnt, _sel10mCnt);
    if (!((_sel1hCnt >= 1 && total - kHourSeconds > rt) || (_sel10mCnt >= 1 && total - kTenMinSeconds > rt))) {
        return;
    }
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
    const int32_t rt = RemainTime();
    const int32_t value = _CalTotalTime();
    if (value < rt) {
        const int32_t price = Global::TimeToCredits(rt - value);
        if (!BagMgrPort::Current()->CheckResEnough(EType::TYPE_CREDIT, price, 0)) {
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
