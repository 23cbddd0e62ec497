// The rating pop-up: the stars, the rating request and its reward.
#include "ui/flow/UIPopupRate.h"

#include <string>

#include "app/platform/PlatformBridge.h"
#include "engine/scene/SceneObject.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgRsp.h"
#include "net/messages/LoginMessages.gen.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/common/widgets/UIUtils.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/UIScreenLock.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIPopupRate::RegisterClass();
    return true;
}();

std::string StarName(int i) { return "imgStar" + std::to_string(i); }

}  // namespace

void UIPopupRate::RegisterClass() {
    std::vector<eng::WidgetRow> widgets = {{"btnClose", eng::WidgetKind::Btn, {}},
                                           {"btnRate", eng::WidgetKind::Btn, {}}};
    for (int i = 0; i < kStars; ++i) {
        widgets.push_back({StarName(i), eng::WidgetKind::Img, {}});
    }
    DialogRegistry::Register<UIPopupRate, CGameUI>(kResKey, true, std::move(widgets));
}

eng::Routine UIPopupRate::ShowRateGame() {
    CUIManager* mgr = CUIManager::Current();
    if (!mgr) {
        co_return;  // nothing could ever open
    }
    mgr->OpenUI<UIPopupRate>(nullptr, true);
    while (!Instance()) {
        co_await eng::NextFrame{};
    }
}

void UIPopupRate::Awake() {
    SingleInstanceUI::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    using Click = eng::Delegate<void()>;
    const Click stars[kStars] = {Click(this, &UIPopupRate::_OnClickStar0), Click(this, &UIPopupRate::_OnClickStar1),
                                 Click(this, &UIPopupRate::_OnClickStar2), Click(this, &UIPopupRate::_OnClickStar3),
                                 Click(this, &UIPopupRate::_OnClickStar4)};
    for (int i = 0; i < kStars; ++i) {
        _grays[static_cast<size_t>(i)] = link->Get(StarName(i));
        link->AddClickEvent(StarName(i), stars[i]);
    }
    _bound = true;
    link->AddClickEvent("btnClose", Click(this, &UIPopupRate::_OnClickClose));
    link->AddClickEvent("btnRate", Click(this, &UIPopupRate::_OnClickRate));
}

void UIPopupRate::OnUIEnable() { _RefreshContent(); }

void UIPopupRate::_RefreshContent() {
    if (!_bound) {
        return;
    }
    for (int i = 0; i < kStars; ++i) {
        const bool grey = i >= _rateValue;
        _grey[static_cast<size_t>(i)] = grey;
        if (eng::SceneObject* star = _grays[static_cast<size_t>(i)]) {
            UIUtils::SetUIGray(star, grey);
        }
    }
}

void UIPopupRate::_OnClickStar(int32_t stars) {
    _rateValue = stars;
    _RefreshContent();
}

void UIPopupRate::_OnClickClose() { Dispose(); }

void UIPopupRate::_OnClickRate() {
    if (_rateValue < 1) {
        UIPopupTips::ShowLocalized(kNoStarKey);
        return;
    }
    UIPopupMessage::Show(Localization::GetText(kThanksKey), EMessageTipsStyle::AWARD);
    SelfPlayerInfo::Instance()->ReqRate(&UIPopupRate::_OnRate);
    if (_rateValue >= kStars) {
        if (PlatformBridge* bridge = PlatformBridge::Instance()) {
            bridge->GoRatingGame();
        }
    }
}

void UIPopupRate::_OnRate(const std::shared_ptr<CSTcpMsg>& msg) {
    UIScreenLock::Remove(kLockKey);
    if (!msg || !msg->Rsp || msg->Rsp->code != 0) {
        return;
    }
    // An empty list counts as no rewards: there is nothing to show.
    if (auto rsp = msg->RspAs<MsgRspRate>(); rsp && rsp->data && !rsp->data->rewards.empty()) {
        UIPopupTips::ShowRewardText(&rsp->data->rewards, 0, "");
    }
}

}  // namespace wendle
