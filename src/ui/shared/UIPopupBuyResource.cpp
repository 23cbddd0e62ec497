// The pop-up that prices and buys the missing base resources.
#include "ui/shared/UIPopupBuyResource.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "app/Global.h"
#include "app/ports/BagMgrPort.h"
#include "config/items/JCItemData.gen.h"
#include "config/legacy/Data.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Life.h"
#include "engine/ui/Text.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/GameConnector.h"
#include "net/messages/LoginMessages.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIScreenLock.h"
#include "ui/framework/WidgetBinding.h"
#include "util/text/UtilityText.h"

namespace wendle {
namespace {

/// The four amounts of one needed-resources record, read when it is shown.
struct ResNeed {
    int64_t r1 = 0;  ///< "r1"
    int64_t r2 = 0;  ///< "r2"
    int64_t r5 = 0;  ///< "r5"
    int64_t r6 = 0;  ///< "r6"
};

// The request waits here because `Show` is static and may run before any pop-up object exists.
// Each `Show` fills one of the two optionals and resets the other, and `_RefreshContent` picks its
// way of pricing by which one is set.
struct BuyResourceState {
    eng::Ref<UIPopupBuyResource> _instance;            ///< the loaded pop-up
    std::function<void(bool)> _callback;               ///< the caller may go on
    std::optional<ResNeed> _resNeed;                   ///< one record, or none
    std::optional<std::vector<ResNeed>> _resNeedList;  ///< a list of records, or none
    bool _bClientReq = false;                          ///< the pop-up buys the resources itself
};

BuyResourceState& State() { return eng::Global<BuyResourceState>(); }

// The flag's value is of no interest; its initializer runs the registration during static
// initialization, before any `Show` needs it.
[[maybe_unused]] const bool kRegistered = [] {
    UIPopupBuyResource::RegisterClass();
    return true;
}();

ResNeed Read(const Data& record) {
    return {record.getLongLong("r1"), record.getLongLong("r2"), record.getLongLong("r5"), record.getLongLong("r6")};
}

// Adds without wrapping round. Overflow needs two operands of the same sign, so the sign of `b`
// alone tells which limit was passed: INT64_MAX + 1 stays INT64_MAX, and INT64_MIN + (-1) stays
// INT64_MIN.
int64_t Add(int64_t a, int64_t b) {
    int64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? (b > 0 ? INT64_MAX : INT64_MIN) : sum;
}

// A live pop-up is refilled in place, otherwise one is opened and fills itself from the state in
// `OnUIEnable`. With neither a pop-up nor a manager nothing is shown, though the request stays
// stored.
void OpenOrRefresh() {
    if (UIPopupBuyResource* dlg = State()._instance.get(); dlg && !dlg->disposed()) {
        dlg->_RefreshContent();
    } else if (CUIManager* mgr = CUIManager::Current()) {
        UIPopupBuyResource::RegisterClass();
        mgr->OpenUI<UIPopupBuyResource>(nullptr, true);
    }
}

}  // namespace

// The pop-up's widgets, each named once: the title, the list of resources, the fee, and the close and buy buttons.
const BindTable<UIPopupBuyResource>& UIPopupBuyResource::Bindings() {
    // A function-local static is built on first use, so the table is ready even when
    // `RegisterClass` asks for it during static initialization.
    static const BindTable<UIPopupBuyResource> table = [] {
        using U = UIPopupBuyResource;
        return BindTable<U>{
            Bind::Text("txtTitle", &U::txtTitle),     Bind::Text("txtDesc", &U::txtDesc),
            Bind::Text("txtFee", &U::txtFee),         Bind::OnClick("btnClose", &U::_OnClickClose),
            Bind::OnClick("btnBuy", &U::_OnClickBuy),
        };
    }();
    return table;
}

void UIPopupBuyResource::RegisterClass() {
    DialogRegistry::RegisterBound<UIPopupBuyResource, CGameUI>(kResKey, true, Bindings());
}

void UIPopupBuyResource::Show(const Data& resNeed, std::function<void(bool)> callback, bool bClientReq) {
    BuyResourceState& s = State();
    s._callback = std::move(callback);
    s._bClientReq = bClientReq;
    s._resNeed = Read(resNeed);
    s._resNeedList.reset();
    // This comes last because a loaded pop-up reads the state within this very call.
    OpenOrRefresh();
}

void UIPopupBuyResource::Show(const std::vector<Data>& resNeedList, std::function<void(bool)> callback,
                              bool bClientReq) {
    BuyResourceState& s = State();
    s._callback = std::move(callback);
    s._bClientReq = bClientReq;
    // `_RefreshContent` tests the single record first, so one left over from an earlier call would
    // hide the list.
    s._resNeed.reset();
    std::vector<ResNeed> list;
    list.reserve(resNeedList.size());
    for (const Data& record : resNeedList) {
        list.push_back(Read(record));
    }
    s._resNeedList = std::move(list);
    OpenOrRefresh();
}

UIPopupBuyResource* UIPopupBuyResource::Instance() { return State()._instance.get(); }

void UIPopupBuyResource::Awake() {
    CGameUI::Awake();
    State()._instance = this;
}

void UIPopupBuyResource::OnUIEnable() { _RefreshContent(); }

void UIPopupBuyResource::_RefreshContent() {
    if (disposed()) {
        return;
    }
    if (!IsShow()) {
        GameObject().SetActive(true);  // the activation runs `OnUIEnable`, which fills the pop-up
        return;
    }
    const BuyResourceState& s = State();
    if (!s._resNeed && !s._resNeedList) {
        return;
    }
    _r1 = _r2 = _r5 = _r6 = 0;
    if (txtTitle) {
        txtTitle->SetText(Localization::GetText("buy_resources_title"));
    }
    ResNeed total;
    int32_t fee = 0;
    if (s._resNeed) {
        total = *s._resNeed;
        fee = Global::R1R2R5ToCredits(total.r1, total.r2, total.r5, total.r6);
    } else {
        int64_t sum = 0;  // each record is priced by itself, so the sum may differ from the totals' price
        for (const ResNeed& r : *s._resNeedList) {
            // Two records with r1 of 100 and 50 give a total of 150, while the fee is the price of
            // 100 plus the price of 50. Both sums stop at the 64-bit limits instead of wrapping.
            total = {Add(total.r1, r.r1), Add(total.r2, r.r2), Add(total.r5, r.r5), Add(total.r6, r.r6)};
            sum = Add(sum, Global::R1R2R5ToCredits(r.r1, r.r2, r.r5, r.r6));
        }
        // The sum is kept in 64 bits and capped on the way to the 32-bit fee: 3,000,000,000
        // becomes 2,147,483,647 rather than a negative price.
        fee = sum > INT32_MAX ? INT32_MAX : static_cast<int32_t>(sum);
    }
    _r1 = total.r1;
    _r2 = total.r2;
    _r5 = total.r5;
    _r6 = total.r6;

    std::string list;
    // The order here is the order on screen. Amounts of zero or less are left out, and the
    // separator goes in only before a later part, so r1 = 1500, r2 = 0, r5 = 20 gives two entries
    // and one comma.
    const std::array<std::pair<int64_t, const char*>, 4> parts{
        {{_r1, "r1_label"}, {_r2, "r2_label"}, {_r5, "r5_label"}, {_r6, "r6_label"}}};
    for (const auto& [amount, label] : parts) {
        if (amount <= 0) {
            continue;
        }
        if (!list.empty()) {
            list += ", ";
        }
        list += Utility::ToFormatNumber(amount, false) + Localization::GetText(label);
    }
    if (!list.empty() && txtDesc) {
        txtDesc->SetText(Localization::GetText("buy_resources_des", list));
    }
    // `_OnClickBuy` tests the player's credits against this stored fee, so the price checked is
    // the price last shown.
    _totalFeeCnt = fee;
    Global::SetTextContent(txtFee, EType::TYPE_CREDIT, static_cast<int64_t>(_totalFeeCnt), true, "N0");
}

void UIPopupBuyResource::_OnClickBuy() {
    if (purchasing_) {
        return;  // the reply to the purchase in flight closes the pop-up
    }
    if (BagMgrPort::Current()->CheckResEnough(EType::TYPE_CREDIT, _totalFeeCnt, 0)) {
        // When the pop-up buys by itself it stays open until the reply arrives; otherwise the
        // caller does the buying and the pop-up is done at once.
        if (State()._bClientReq) {
            _ReqBuyResource(_r1, _r2, _r5, _r6);
            return;
        }
        // The copy keeps the function alive while it runs, since it may call `Show`, which
        // replaces the stored one.
        std::function<void(bool)> callback = State()._callback;
        if (callback) {
            callback(true);
        }
        Close();
        return;
    }
    // The prompt's button opens the charge dialog on its first tab.
    Global::ShowNotEnoughCredit(nullptr);
    Close();
}

void UIPopupBuyResource::_OnClickClose() { Close(); }

void UIPopupBuyResource::_ReqBuyResource(int64_t r1, int64_t r2, int64_t r5, int64_t r6) {
    // The flag can outlast the screen lock: the lock holds for a limited time, while the flag is
    // cleared by the reply. It must therefore stop a second tap by itself.
    purchasing_ = true;
    UIScreenLock::Add(kLockKey, kLockSeconds);
    auto req = CSTcpMsgReq::Create<MsgReqBuyResource>();
    req->r1 = r1;
    req->r2 = r2;
    req->r5 = r5;
    req->r6 = r6;
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    // The reply may come after the pop-up was destroyed: it reaches the pop-up through its handle.
    eng::Ref<UIPopupBuyResource> self(this);
    GameConnector::SendMsg(
        std::move(msg),
        [self](const std::shared_ptr<CSTcpMsg>& reply) {
            // With the pop-up gone the caller's callback is not run, but the screen lock still has
            // to be lifted here, as `_OnRspBuyResource` will not do it.
            if (UIPopupBuyResource* dlg = self.get()) {
                dlg->_OnRspBuyResource(reply);
            } else {
                UIScreenLock::Remove(kLockKey);
            }
        },
        true, true, false);
}

void UIPopupBuyResource::_OnRspBuyResource(const std::shared_ptr<CSTcpMsg>& msg) {
    purchasing_ = false;
    UIScreenLock::Remove(kLockKey);
    // A missing message, a missing response and a non-zero code all count as failure, and then the
    // caller hears nothing.
    if (msg && msg->Rsp && msg->Rsp->code == 0) {
        std::function<void(bool)> callback = State()._callback;
        if (callback) {
            callback(true);
        }
    }
    Close();  // a failed or timed-out purchase closes silently
}

void UIPopupBuyResource::OnDestroy() {
    CGameUI::OnDestroy();
    BuyResourceState& s = State();
    // The reference is cleared only when it is this pop-up's own or already empty, so a newer
    // pop-up that stored itself in `Awake` is not forgotten when the older one dies.
    if (s._instance.get() == this || !s._instance) {
        s._instance = nullptr;
    }
}

}  // namespace wendle
