// The recommended purchase for a missing cost: the pick of the pack, the list and the charge notice.
#include "ui/shared/UIRecommendCharge.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/ports/BagMgrPort.h"
#include "app/ports/ChargeMgrPort.h"
#include "config/items/JCItemData.gen.h"
#include "engine/core/GlobalState.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIChargeItem.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Recommends a pack for a cost the player cannot pay and reports the outcome to a callback.
// ShowRecommend writes the request into one shared state and then opens, activates or refreshes
// the dialog, so the state must be filled before the dialog runs. _Refresh reads that state, works
// out the missing amount, splits the packs into one recommendation and a list, and may start the
// order. A charge notice leads to _OnNtfCharge, which either reports success and closes or
// refreshes with the new balance.
struct RecommendState {
    eng::Ref<UIRecommendCharge> _instance;    ///< the open pop-up
    std::optional<JCItemData> _needCost;      ///< the cost the player cannot pay
    std::function<void(bool)> _doneCallback;  ///< the outcome
    bool _autoLaunch = false;                 ///< start the recommended purchase at once
};

RecommendState& State() { return eng::Global<RecommendState>(); }

[[maybe_unused]] const bool kRegistered = [] {
    UIRecommendCharge::RegisterClass();
    return true;
}();

constexpr int32_t kChangeCredit = 60;  ///< `TYPE_CHANGE_CREDIT`
constexpr int32_t kCredit = 61;        ///< `TYPE_CREDIT`
constexpr int32_t kTicket = 62;        ///< `TYPE_TICKET`

}  // namespace

// The dialog's widgets, each named once: the close button, the title, the recommended entry and the entry template.
const BindTable<UIRecommendCharge>& UIRecommendCharge::Bindings() {
    // Built on first call, so the registration that runs during static initialisation does not
    // depend on the order in which other statics are set up.
    static const BindTable<UIRecommendCharge> table = [] {
        using U = UIRecommendCharge;
        return BindTable<U>{
            Bind::OnClick("btnClose", &U::_OnClickClose),
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::Part("UIChargeItemRec", &U::_recChargeItem),
            Bind::Part("UIChargeItem", &U::_chargeItem),
        };
    }();
    return table;
}

void UIRecommendCharge::RegisterClass() {
    DialogRegistry::RegisterBound<UIRecommendCharge, CGameUI>(kResKey, true, Bindings());
}

void UIRecommendCharge::ShowRecommend(const JCItemData* needCost, bool autoLaunch, std::function<void(bool)> callback) {
    if (!needCost) {
        return;
    }
    RecommendState& s = State();
    // The clone is needed because later refreshes, set off by events, read the cost long after the
    // caller's object may be gone.
    s._needCost = needCost->Clone();
    s._autoLaunch = autoLaunch;
    s._doneCallback = std::move(callback);
    // A hidden dialog is only activated, since OnUIEnable refreshes it; one already on screen gets
    // no activation and is refreshed directly. Either way the new request is drawn once.
    if (UIRecommendCharge* dlg = s._instance.get(); dlg && !dlg->disposed()) {
        if (!dlg->IsShow()) {
            dlg->GameObject().SetActive(true);  // the activation refreshes it
        } else {
            dlg->_Refresh();
        }
    } else if (CUIManager* mgr = CUIManager::Current()) {
        RegisterClass();
        mgr->OpenUI<UIRecommendCharge>(nullptr, true);
    }
}

UIRecommendCharge* UIRecommendCharge::Instance() { return State()._instance.get(); }

void UIRecommendCharge::Awake() {
    CGameUI::Awake();
    State()._instance = this;
}

void UIRecommendCharge::OnDestroy() {
    CGameUI::OnDestroy();
    RecommendState& s = State();
    // Clears the reference only if it is this dialog or already empty, so a newer dialog that
    // registered itself in Awake is kept.
    if (s._instance.get() == this || !s._instance) {
        s._instance = nullptr;
    }
}

void UIRecommendCharge::OnUIEnable() {
    // The handlers capture this, so OnUIDisable must remove them; it does so for both at once by
    // owner.
    RegEventHandler<CEvent::ChargeConfigUpdate>(
        [this](const EventSender&, const CEvent::ChargeConfigUpdate&) { _Refresh(); });
    RegEventHandler<CMessageEvent::MsgEventNtfCharge>(
        [this](const EventSender&, const CMessageEvent::MsgEventNtfCharge&) { _OnNtfCharge(); });
    _Refresh();
}

void UIRecommendCharge::OnUIDisable() { CEventManager::UnregEventHandler(this); }

// Runs on enabling, on new charge settings, after a purchase and on a repeated request, so it
// rebuilds everything from the stored cost and the current balance.
void UIRecommendCharge::_Refresh() {
    RecommendState& s = State();
    if (!s._needCost) {
        return;
    }
    const int32_t k = s._needCost->type;
    std::shared_ptr<ChargeMgrPort> charge = ChargeMgrPort::Current();
    std::vector<std::shared_ptr<ChargeData>> packs =
        charge->GetChargeDatas(k == kTicket ? EPayGroup::Ticket : EPayGroup::Normal);
    // Null entries must go first: the sort and the search below dereference every pack.
    std::erase(packs, nullptr);
    // One pack goes to the recommended entry, so 4 packs need 3 list entries. The empty case is
    // separate because 0 - 1 would wrap to a huge unsigned count.
    EnsureChargeItems(_chargeItems, _chargeItem, packs.empty() ? 0 : packs.size() - 1);

    // A cost of 500 with 120 owned gives 380. If the balance already covers the cost this is zero
    // or negative, and the smallest pack passes the test below.
    const int64_t missing = s._needCost->number - BagMgrPort::Current()->GetResNum(static_cast<EType>(k), 0);
    if (_txtTitle) {
        _txtTitle->SetText(
            Localization::GetText("you_need_more_resources", text::Format("<color=#00FF66>{0}</color>", missing),
                                  Localization::GetText(k == kTicket ? "resource_type62" : "resource_type60")));
    }

    const bool credits = k == kChangeCredit || k == kCredit;
    const bool tickets = k == kTicket;
    auto amount = [&](const ChargeData& d) { return tickets ? d.TicketCnt : d.CreditsCnt; };
    if (credits || tickets) {
        // Largest first; packs of equal amount keep the order in which they were delivered.
        std::stable_sort(packs.begin(), packs.end(),
                         [&](const auto& a, const auto& b) { return amount(*a) > amount(*b); });
    }
    std::shared_ptr<ChargeData> rec;
    if (credits || tickets) {
        // Walks from the smallest pack up and stops at the first that suffices. With packs 1000,
        // 500, 300 and 100 and 380 missing, 100 and 300 fail, 500 is taken, and 1000, 300 and 100
        // stay in the list.
        for (auto it = packs.rbegin(); it != packs.rend(); ++it) {
            if (amount(**it) >= missing) {
                rec = *it;
                // The base of a reverse iterator points one element past it, so it is advanced
                // first to erase the pack just chosen and not its neighbour.
                packs.erase(std::next(it).base());
                break;
            }
        }
    }
    // For credits and tickets the front is the largest pack; for other kinds, which are not
    // sorted, it is the first delivered. After this rec is null only if there are no packs.
    if (!rec && !packs.empty()) {
        rec = packs.front();
        packs.erase(packs.begin());
    }
    FillChargeItems(_chargeItems, _chargeItem, packs);
    if (_recChargeItem) {
        SetChargeItemActive(*_recChargeItem, rec != nullptr);
        if (rec) {
            _recChargeItem->SetShowData(rec);
        }
    }
    if (s._autoLaunch && rec) {
        // Cleared before the order is sent, so a later refresh does not order again. With no pack
        // yet the flag stays set, and a refresh after new charge settings can still start the
        // purchase.
        s._autoLaunch = false;
        charge->ReqCreateChargeOrder(rec->ProductId);
    }
}

void UIRecommendCharge::_OnClickClose() {
    std::function<void(bool)> callback = State()._doneCallback;  // a copy: it may show the pop-up again
    if (callback) {
        callback(false);
    }
    Dispose();
}

void UIRecommendCharge::_OnNtfCharge() {
    RecommendState& s = State();
    // A credited purchase ends a pending automatic start; otherwise the refresh below could place
    // another order.
    s._autoLaunch = false;
    if (!s._needCost) {
        return;
    }
    if (BagMgrPort::Current()->CheckResEnough(&*s._needCost)) {
        // Copied because the callback may call ShowRecommend, which assigns _doneCallback while it
        // would still be running.
        std::function<void(bool)> callback = s._doneCallback;
        if (callback) {
            callback(true);
        }
        Close();
        return;
    }
    // The purchase was not enough: with 380 missing and 300 credited, the refresh names 80 and
    // picks a pack anew.
    _Refresh();
}

}  // namespace wendle
