// The charge page: its tabs, their lists and the analytics of its opening.
#include "ui/shared/UICharge.h"

#include <string>

#include "app/platform/PlatformBridge.h"
#include "app/ports/ChargeMgrPort.h"
#include "engine/core/Log.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIChargeItem.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UICharge::RegisterClass();
    return true;
}();

constexpr int32_t kExchangeTab = 2;  ///< the tab of the ticket exchanges

}  // namespace

// The dialog's widgets, each named once: the close button, the tabs and the entry template.
const BindTable<UICharge>& UICharge::Bindings() {
    static const BindTable<UICharge> table = [] {
        using U = UICharge;
        using K = eng::WidgetKind;
        // The entries stand one below the other in a list that clips and scrolls them, the layout's entry first and
        // its copies after it.
        const std::string list = "svfCharge";
        const std::string content = list + "/goContent";
        return BindTable<U>{
            Bind::OnClick("btnClose", &U::CloseAbsolute),
            Bind::Part("goTabs", &U::_tabs),
            {eng::WidgetRow{list, K::Svf, {}}},
            {eng::WidgetRow{content, K::Go, {}, {"VerticalLayoutGroup"}}},
            Bind::Part(content + "/UIChargeItem", &U::_chargeItem),
        };
    }();
    return table;
}

void UICharge::RegisterClass() { DialogRegistry::RegisterBound<UICharge, CGameUI>(kResKey, true, Bindings()); }

void UICharge::Awake() {
    CGameUI::Awake();
    if (_tabs) {
        _tabs->TabClickEvent.AddListener(eng::Delegate<void(int32_t)>(this, &UICharge::_OnClickTab));
    }
}

void UICharge::OnUIEnable() {
    curTab_ = uicontext ? uicontext->tabIndex : 0;
    if (_tabs) {
        _tabs->SetCurIndex(curTab_);
    }
    _RefreshPage();
    if (PlatformBridge* bridge = PlatformBridge::Instance()) {
        try {
            bridge->SetEvent("openCharge", std::vector<std::string>{"page", std::to_string(curTab_)});
        } catch (const std::exception& e) {
            // Analytics only: a host that does not take the event must not keep the page closed.
            eng::Logger::Write(eng::LogType::Warning, std::string("UICharge: openCharge not reported: ") + e.what());
        }
    }
    RegEventHandler<CEvent::ChargeConfigUpdate>([this](const EventSender&, const CEvent::ChargeConfigUpdate&) {
        if (curTab_ != kExchangeTab) {
            _RefreshPage();
        }
    });
    RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess&) {
            if (curTab_ == kExchangeTab) {
                _RefreshPage();
            }
        });
}

void UICharge::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    ChargeMgrPort::Current()->SetIsPaying(false);
}

void UICharge::_OnClickTab(int32_t index) {
    if (index == curTab_) {
        return;
    }
    curTab_ = index;
    if (_tabs) {
        _tabs->SetCurIndex(index);
    }
    _RefreshPage();
}

void UICharge::_RefreshPage() {
    std::shared_ptr<ChargeMgrPort> charge = ChargeMgrPort::Current();
    if (curTab_ == kExchangeTab) {
        FillChargeItems(_chargeItems, _chargeItem, charge->GetExchangeDatas());
    } else {
        FillChargeItems(_chargeItems, _chargeItem,
                        charge->GetChargeDatas(curTab_ != 0 ? EPayGroup::Ticket : EPayGroup::Normal));
    }
}

}  // namespace wendle
