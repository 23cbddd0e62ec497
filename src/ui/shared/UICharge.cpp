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
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIChargeItem.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UICharge::RegisterClass();
    return true;
}();

constexpr int32_t kExchangeTab = 2;  ///< the tab of the ticket exchanges

constexpr const char* kTabs = "goTabs";     ///< the tab bar
constexpr const char* kList = "svfCharge";  ///< the entry list

/// The list's content, where the entries stand.
std::string Content() { return std::string(kList) + "/goContent"; }

}  // namespace

// The dialog's widgets, each named once: the close button, the tabs and the entry template.
const BindTable<UICharge>& UICharge::Bindings() {
    static const BindTable<UICharge> table = [] {
        using U = UICharge;
        return BindTable<U>{
            Bind::OnClick("btnClose", &U::CloseAbsolute),
            Bind::Part(kTabs, &U::_tabs),
            Bind::Part(Content() + "/UIChargeItem", &U::_chargeItem),
        };
    }();
    return table;
}

// The entries stand one below the other in a list that clips and scrolls them, the layout's entry first and its
// copies after it.
const LayoutHintTable& UICharge::LayoutHints() {
    static const LayoutHintTable hints{
        HintFor(kTabs),
        eng::WidgetRow{kList, eng::WidgetKind::Svf, {}},
        eng::WidgetRow{Content(), eng::WidgetKind::Go, {}, {"VerticalLayoutGroup"}},
    };
    return hints;
}

void UICharge::RegisterClass() { RegisterBoundWithHints<UICharge, CGameUI>(kResKey, true, Bindings(), LayoutHints()); }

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
