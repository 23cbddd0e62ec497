// What both rows of the limited store share: the row's state, its fill and its buy flow.
#include "activities/ui/stores/LimitPurchaseRow.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "app/Global.h"
#include "app/ports/DialogsPort.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

/// A duration for the countdown texts, which take an `int`: a longer one shows as the longest they can.
int32_t Clamp32(int64_t seconds) {
    // The clamp has to come before the cast: 3,000,000,000 seconds becomes 2,147,483,647, where a
    // bare cast would turn it into a negative duration.
    return static_cast<int32_t>(
        std::clamp<int64_t>(seconds, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

using widget_show::SetText;

// For component references: switches the object the component sits on. The overload below takes
// object references directly; both ignore an empty reference.
template <class R>
void Show(const eng::Ref<R>& r, bool on) {
    if (R* w = r.get()) {
        w->GameObject().SetActive(on);
    }
}

void Show(const eng::Ref<eng::SceneObject>& o, bool on) {
    if (eng::SceneObject* obj = o.get()) {
        obj->SetActive(on);
    }
}

}  // namespace

// Derived rows append these to their own list, so the shared widgets are registered in one place.
// The shared code never writes _txtBefore; that is left to a derived row's FillOwn.
void LimitPurchaseRow::AddCommonFields(std::vector<eng::UiField>& fields) {
    using namespace eng::fields;
    using T = LimitPurchaseRow;
    fields.push_back(MemberComponentRef<eng::Button, &T::_btnEmptyBuy>("_btnEmptyBuy", "Button"));
    fields.push_back(MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"));
    fields.push_back(MemberComponentRef<eng::Text, &T::_txtTime>("_txtTime", "Text"));
    fields.push_back(MemberObjectRef<&T::_goClock>("_goClock"));
    fields.push_back(MemberComponentRef<eng::Text, &T::_txtOver>("_txtOver", "Text"));
    fields.push_back(MemberComponentRef<eng::Text, &T::_txtBefore>("_txtBefore", "Text"));
    fields.push_back(MemberComponentRef<eng::Text, &T::_txtAfter>("_txtAfter", "Text"));
    fields.push_back(MemberComponentRef<eng::Text, &T::_txtCount>("_txtCount", "Text"));
    fields.push_back(MemberComponentRef<eng::Image, &T::_imgHot>("_imgHot", "Image"));
}

void LimitPurchaseRow::Awake() {
    // Looked up on the row's own object rather than through a layout field; OnUpdateUI copes with
    // a row that has none.
    _gray = GameObject().GetComponent<GrayGraphics>();
    if (eng::Button* b = _btnEmptyBuy.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &LimitPurchaseRow::OnBtnBuy));
    }
}

void LimitPurchaseRow::SetConfig(std::shared_ptr<JCShopData> data) {
    // A null row leaves the earlier binding and its texts as they were.
    if (!data) {
        DebugLogger::LogError("_config is null!!!");
        return;
    }
    _config = std::move(data);
    OnUpdateUI();
}

std::shared_ptr<CJsonVar> LimitPurchaseRow::GetShopVar() const {
    return _config ? StoreMgr::Instance()->GetShopVar(_config->id) : nullptr;
}

// Type 1 renews daily, 2 weekly and 3 monthly; the time left comes from the calendar, not from a
// purchase record.
int32_t LimitPurchaseRow::PeriodLeft(int32_t quotaType) {
    switch (quotaType) {
        case 1:
            return Utility::ToNextDay();
        case 2:
            return Utility::ToNextWeekTime();
        case 3:
            return Utility::ToNextMonthTime();
        default:
            return 0;
    }
}

int32_t LimitPurchaseRow::GetNextDt() const { return _config ? PeriodLeft(_config->QuotaType()) : 0; }

// A pure function of its arguments. The sale window is tested before the quota, so a row outside
// its window reports that even when its quota is also used up.
int32_t LimitPurchaseRow::StateOf(const JCShopData& row, const CJsonVar* var, int64_t now) {
    // Both limits belong to the window: at exactly endTime or exactly startTime the row still goes
    // on to the quota tests.
    if (row.endTime < now) {
        return Ended;
    }
    if (now < row.startTime) {
        return NotStarted;
    }
    const bool renewable = row.QuotaType() > 0;
    const int32_t quota = row.QuotaNumber();
    const int64_t toReset = var ? var->expire_time - now : 0;
    // Any one of these leaves the row open: no record, nothing bought, no quota, a count below the
    // quota, or a renewable record whose period has run out. In the last case the count belongs to
    // the old period, so 5 of 5 bought no longer blocks.
    if (!var || var->value <= 0 || quota <= 0 || var->value < quota || (renewable && toReset < 1)) {
        return Buyable;
    }
    // The quota is used up; what matters is whether it renews before the sale ends. With a reset
    // in 3,600 seconds and 86,400 left the row is BoughtUp; with the reset in 86,400 and 3,600
    // left, or both equal, it is SoldOut.
    if (renewable && toReset < row.endTime - now) {
        return BoughtUp;
    }
    return SoldOut;
}

// An unbound row counts as Buyable, so OnUpdateUI and OnBtnBuy test _config themselves before
// relying on the result.
int32_t LimitPurchaseRow::CheckBuy(bool showTip) {
    if (!_config) {
        return Buyable;
    }
    const std::shared_ptr<CJsonVar> var = GetShopVar();
    const int64_t now = Utility::GetServerTime();
    const int32_t state = StateOf(*_config, var.get(), now);
    if (showTip) {
        switch (state) {
            case Ended:
            case SoldOut:
                UIPopupTips::Show(Localization::GetText("limit_purchase_tip14"));
                break;
            case NotStarted:
                UIPopupTips::Show(Localization::GetText("limit_purchase_tip13"));
                break;
            case BoughtUp:
                // The tip tells the time until the quota renews. StateOf gives BoughtUp only when
                // there is a record, so the zero is just a fallback.
                UIPopupTips::Show(Localization::GetText("limit_purchase_tip15",
                                                        Utility::ToDHM(Clamp32(var ? var->expire_time - now : 0))));
                break;
            default:
                break;
        }
    }
    return state;
}

void LimitPurchaseRow::OnUpdateUI() {
    if (!_config) {
        return;
    }
    const JCShopData& row = *_config;
    // Asked without the tip, or each refill would pop a message up for a blocked row.
    const int32_t state = CheckBuy(false);
    const std::shared_ptr<CJsonVar> var = GetShopVar();
    // A missing record or a negative count is displayed as 0 bought.
    const int32_t bought = var && var->value > 0 ? var->value : 0;
    const int64_t now = Utility::GetServerTime();

    SetText(_txtAfter, std::to_string(row.discount_price));
    SetText(_txtName, Localization::GetText(row.Title()));
    FillOwn(state);
    // Without a quota the text gives the bought count alone; otherwise it gives the count and the
    // limit.
    if (row.QuotaNumber() < 1) {
        SetText(_txtCount, Localization::GetText("limit_purchase_tip7", bought));
    } else {
        SetText(_txtCount, Localization::GetText("limit_purchase_tip8", bought, row.QuotaNumber()));
    }
    if (now < row.endTime) {
        const int64_t toEnd = row.endTime - now;
        SetText(_txtTime, Utility::ToDHMOnlyOne(Clamp32(toEnd)));
        if (row.QuotaType() != 0) {
            // The countdown runs to whichever comes first, the quota reset or the end of the sale:
            // a reset in 7,200 seconds with 3,600 left shows 3,600. With no record yet, the reset
            // comes from the calendar through GetNextDt.
            const int64_t period = var ? var->expire_time - now : int64_t{GetNextDt()};
            SetText(_txtTime, Utility::ToDHMOnlyOne(Clamp32(std::min(period, toEnd))));
        }
    }
    switch (state) {
        case Buyable:
            Show(_txtOver, false);
            Show(_goClock, true);
            break;
        case SoldOut:
        case Ended:
            SetText(_txtOver, Localization::GetText("limit_purchase_tip14"));
            Show(_txtOver, true);
            Show(_goClock, false);
            break;
        case BoughtUp:
            SetText(_txtOver, Localization::GetText("continue_purchase_already_buy"));
            Show(_txtOver, true);
            Show(_goClock, true);
            break;
        case NotStarted:
            SetText(_txtOver, Localization::GetText("limit_purchase_tip13"));
            Show(_txtOver, true);
            Show(_goClock, true);
            // Replaces the time to the end written above with the time to the start, so this has
            // to stay after that block.
            SetText(_txtTime, Utility::ToDHMOnlyOne(Clamp32(row.startTime - now)));
            break;
        default:
            break;
    }
    Show(_imgHot, row.IsHot());
    if (GrayGraphics* gray = _gray.get()) {
        gray->SetGray(state != Buyable);
    }
}

void LimitPurchaseRow::OnBtnBuy() {
    DebugLogger::Log("OnBtnBuy.");
    if (!_config) {
        DebugLogger::LogError("_config is null.");
        return;
    }
    // The state is worked out anew at the press, because the countdown does not tick and a row
    // drawn as buyable may have ended since.
    if (CheckBuy(true) != Buyable) {
        return;
    }
    if (!Global::EnoughCredit(*_config)) {
        return;
    }
    JCItemData cost = _config->cost;
    const std::string costName = cost.Name();
    const int32_t goodsId = _config->id;
    // The host destroys its rows when a new list arrives, possibly while the dialog is open. The
    // callback therefore holds the goods id and a weak token, not the row; once the row is gone
    // the token has expired and the answer sends nothing.
    std::weak_ptr<bool> alive = alive_;
    DialogsPort::Current()->Open1(Localization::GetText("limit_purchase_tip4"),
                                  Localization::GetText("limit_purchase_tip12", _config->discount_price, costName,
                                                        Localization::GetText(_config->Title())),
                                  Localization::GetText("btn_ok"), [goodsId, alive](int32_t button) {
                                      if (button == DialogsPort::Button1 && !alive.expired()) {
                                          StoreMgr::Instance()->ReqShopPurchase(goodsId, EStoreBuyType::Unknown, 1);
                                      }
                                  });
}

}  // namespace wendle
