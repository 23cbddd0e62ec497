// The rating pop-up: the stars, the rating request and its reward.
#include "ui/flow/UIPopupRate.h"

#include <string>
#include <vector>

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
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

// Lets the player pick a number of stars and send a rating. A star press stores its count and
// repaints the row of stars; the rate button reads that count, thanks the player, sends the
// request and, at the full count, also calls the platform bridge. The reply arrives in a static
// handler that lifts the input lock and shows any rewards, so it does not depend on the pop-up
// still being open.
[[maybe_unused]] const bool kRegistered = [] {
    UIPopupRate::RegisterClass();
    return true;
}();

std::string StarName(int i) { return "imgStar" + std::to_string(i); }

}  // namespace

// The pop-up's widgets: close, rate, and the stars in order, each star filling its slot and taking its own count.
const BindTable<UIPopupRate>& UIPopupRate::Bindings() {
    static const BindTable<UIPopupRate> table = [] {
        using U = UIPopupRate;
        using Click = void (U::*)();
        // The table is shared by all instances, so its entries hold member pointers and receive
        // the pop-up as an argument.
        BindTable<U> t{
            Bind::OnClick("btnClose", &U::_OnClickClose),
            Bind::OnClick("btnRate", &U::_OnClickRate),
        };
        // Click handlers take no argument, hence one per star; entry `i` chooses `i + 1` stars, so
        // "imgStar2" gives 3.
        constexpr Click clicks[kStars] = {&U::_OnClickStar0, &U::_OnClickStar1, &U::_OnClickStar2, &U::_OnClickStar3,
                                          &U::_OnClickStar4};
        for (int i = 0; i < kStars; ++i) {
            // The index, handler and name are captured by value, since the binder runs after this
            // loop has ended.
            t.emplace_back(eng::WidgetRow{StarName(i), eng::WidgetKind::Img, {}},
                           [i, click = clicks[i], name = StarName(i)](U& u, UILink& link) {
                               u._grays[static_cast<size_t>(i)] = link.Get(name);
                               link.AddClickEvent(name, UILink::ClickHandler(&u, click));
                           });
        }
        return t;
    }();
    return table;
}

void UIPopupRate::RegisterClass() { DialogRegistry::RegisterBound<UIPopupRate, CGameUI>(kResKey, true, Bindings()); }

eng::Routine UIPopupRate::ShowRateGame() {
    CUIManager* mgr = CUIManager::Current();
    if (!mgr) {
        co_return;  // nothing could ever open
    }
    mgr->OpenUI<UIPopupRate>(nullptr, true);
    // An instance that already exists ends the wait without a frame passing.
    while (!Instance()) {
        co_await eng::NextFrame{};
    }
}

void UIPopupRate::Awake() {
    SingleInstanceUI::Awake();
    // Without a `UILink` no star was filled in, and `_RefreshContent` leaves everything alone.
    _bound = GameObject().GetComponent<UILink>() != nullptr;
}

void UIPopupRate::OnUIEnable() { _RefreshContent(); }

void UIPopupRate::_RefreshContent() {
    if (!_bound) {
        return;
    }
    for (int i = 0; i < kStars; ++i) {
        // With 3 chosen, stars 0 to 2 are coloured and 3 and 4 grey; with 0, as on first opening,
        // all five are grey.
        const bool grey = i >= _rateValue;
        // Recorded even when the star has no widget, so `StarGrey` still answers.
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
    // No star chosen: only the tip appears, and nothing is sent.
    if (_rateValue < 1) {
        UIPopupTips::ShowLocalized(kNoStarKey);
        return;
    }
    // The thanks do not wait for the reply, so they appear even if the request fails later.
    UIPopupMessage::Show(Localization::GetText(kThanksKey), EMessageTipsStyle::AWARD);
    SelfPlayerInfo::Instance()->ReqRate(&UIPopupRate::_OnRate);
    if (_rateValue >= kStars) {
        if (PlatformBridge* bridge = PlatformBridge::Instance()) {
            bridge->GoRatingGame();
        }
    }
}

void UIPopupRate::_OnRate(const std::shared_ptr<CSTcpMsg>& msg) {
    // Comes before the checks below, so that a missing or failed reply also releases the input.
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
