// What the cycle sale dialog and page share: the packs of their shop group as rows, bought in order, one a day.
#include "activities/ui/stores/CycleSaleCore.h"

#include <string>
#include <utility>

#include "activities/ui/stores/UICycleSaleItem.h"
#include "app/Global.h"
#include "app/ports/DialogsPort.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/CMessageEvent.gen.h"
#include "events/CEventManager.h"
#include "events/EventSender.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/UINoticeDialog.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityTime.h"

namespace wendle {

// Turns the packs of one shop group into rows and works out each row's button from the purchase
// variables, keeping no purchase state of its own. The host calls Bind first, since without the
// template and the list content no row is built; OnShow then subscribes, loads the packs and
// builds. A purchase success ends in `onPurchased_` or, if that is empty, in another build. The
// handler captures `this` and is registered under `owner_`, so OnHide has to run before the core
// goes away.
CycleSaleCore::CycleSaleCore(CEventOwner* owner, CycleSaleForm form, std::function<void()> onPurchased)
    : owner_(owner), form_(form), onPurchased_(std::move(onPurchased)) {}

CycleSaleCore::~CycleSaleCore() = default;

// The widgets of both forms, each named once: the title, the paid balance, the list of packs with its content, the
// recharge and help buttons and the hidden row template; the dialog adds the free balance.
const BindTable<CycleSaleCore>& CycleSaleCore::Bindings(bool page) {
    // One builder makes both tables, so the shared widgets cannot drift apart between dialog and
    // page.
    const auto make = [](bool pageForm) {
        using C = CycleSaleCore;
        using K = eng::WidgetKind;
        const std::string list = "svfContent";
        const std::string rowType = "UICycleSaleItem";
        eng::WidgetRow rowTemplate{rowType, K::Registered, rowType};
        rowTemplate.inactive = true;
        BindTable<C> table = {
            Bind::Text("txtTitle", &C::_txtTitle),
            Bind::Text("txtRechargeCount", &C::_txtRechargeCount),
            // The rows stand one below the other in a list that scrolls them.
            eng::WidgetRow{list, K::Svf, {}},
            Bind::Widget(eng::WidgetRow{list + "/goContent", K::Go, {}, {"VerticalLayoutGroup"}}, &C::_goContent),
            Bind::OnClick("btnRecharge", &C::OnClickRecharge),
            Bind::OnClick("btnInfo", &C::OnClickInfo),
            Bind::Widget(std::move(rowTemplate), &C::_rowTemplate),
        };
        // On the page `_txtFreeCount` is never bound and stays empty, which is why OnUpdateUI
        // tests it before writing the free balance.
        if (!pageForm) {
            table.push_back(Bind::Text("txtFreeCount", &C::_txtFreeCount));
        }
        return table;
    };
    // Both tables are built once, on the first call for either form, and live until the program
    // ends, so the returned reference stays valid.
    static const BindTable<CycleSaleCore> dialogTable = make(false);
    static const BindTable<CycleSaleCore> pageTable = make(true);
    return page ? pageTable : dialogTable;
}

std::vector<eng::WidgetRow> CycleSaleCore::Widgets(bool page) { return WidgetRows(Bindings(page)); }

void CycleSaleCore::Bind(UILink* link) {
    if (!link) {
        return;
    }
    BindWidgets(Bindings(form_.page), *this, *link);
    // The template itself must not appear as a row; OnUpdateUI activates each copy it makes.
    if (eng::SceneObject* tmpl = _rowTemplate.get()) {
        tmpl->SetActive(false);
    }
    if (eng::Text* title = _txtTitle.get()) {
        title->SetText(Localization::GetText("act_title13"));
        title->GameObject().SetActive(true);
    }
}

void CycleSaleCore::OnShow() {
    CEventManager::RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        owner_,
        [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess&) { OnShopPurchaseSuccess(); });
    InitConfig();
    OnUpdateUI();
}

void CycleSaleCore::OnHide() {
    ClearList();
    // Removal goes by owner and not by handler, so it covers whatever else is registered under the
    // same `owner_`.
    CEventManager::UnregEventHandler(owner_);
}

void CycleSaleCore::InitConfig() {
    // A null result becomes an empty list and so no rows. Otherwise the vector is copied, but its
    // entries still point to the store's own pack objects.
    const auto packs = StoreMgr::Instance()->GetLocalShopDataByGroup(kPackGroup);
    _configs = packs ? *packs : std::vector<std::shared_ptr<JCShopData>>();
}

bool CycleSaleCore::CheckLastTime(int64_t lastTime) { return lastTime == 0 || !Utility::IsSameDay(lastTime, true); }

void CycleSaleCore::ClearList() {
    for (const auto& row : _itemList) {
        // A row may already have been destroyed along with its parent, in which case the reference
        // yields null and is just dropped.
        if (UICycleSaleItem* item = row.get()) {
            eng::Destroy(&item->GameObject());
        }
    }
    _itemList.clear();
}

// Rebuilds all rows in pack order, carrying the last purchase time and whether the next pack has
// been found. Take three packs, the first with value 1 and the others with 0: the first shows
// Bought, the third Later. The second shows Next if the first was bought on an earlier day, and
// NextTomorrow if it was bought today.
void CycleSaleCore::OnUpdateUI() {
    ClearList();
    int64_t lastTime = 0;
    bool nextFound = false;
    eng::SceneObject* tmpl = _rowTemplate.get();
    eng::SceneObject* parent = _goContent.get();
    // Template and parent are part of the loop condition, so if one is missing no rows are made
    // but the balances below are still written.
    for (size_t i = 0; i < _configs.size() && tmpl && parent; ++i) {
        eng::SceneObject* copy = eng::Instantiate(*tmpl, &parent->transform());
        UICycleSaleItem* item = copy ? copy->GetComponent<UICycleSaleItem>() : nullptr;
        if (!item) {
            continue;
        }
        copy->SetActive(true);
        const auto index = static_cast<int32_t>(i);
        item->SetConfig(_configs[i], index);
        _itemList.emplace_back(item);
        const std::shared_ptr<CJsonVar> var = _configs[i] ? StoreMgr::Instance()->GetShopVar(_configs[i]->id) : nullptr;
        // Any value other than 0 passes its time on and leaves the place of the next pack open,
        // but only 1 or more is shown as Bought.
        if (var && var->value != 0) {
            if (var->value >= 1) {
                item->SetButton(UICycleSaleItem::Bought);
            }
            lastTime = var->last_time;
            continue;
        }
        if (nextFound) {
            item->SetButton(UICycleSaleItem::Later);
        } else {
            if (!form_.page) {
                DebugLogger::Log("lastTime : " + std::to_string(lastTime));
            }
            // At this point `lastTime` comes from the packs before this one; it is still 0 for the
            // first pack, which is therefore offered at once.
            item->SetButton(CheckLastTime(lastTime) ? UICycleSaleItem::Next : UICycleSaleItem::NextTomorrow);
            nextFound = true;
        }
        if (var) {
            lastTime = var->last_time;
        }
    }
    SelfPlayerInfo* self = SelfPlayerInfo::Instance();
    if (eng::Text* t = _txtRechargeCount.get()) {
        t->SetText(std::to_string(self->Credits2()));
    }
    if (eng::Text* t = _txtFreeCount.get()) {
        t->SetText(std::to_string(self->Credits()));
    }
}

void CycleSaleCore::OnClickRecharge() {
    if (!form_.page) {
        DebugLogger::Log("OnClickRecharge.");
    }
    Global::ShowPay(false, false);
}

void CycleSaleCore::OnClickInfo() {
    if (!form_.page) {
        DebugLogger::Log("OnClickInfo.");
    }
    DialogContext context;
    context.customContex = NoticeDialogData(Localization::GetText("cs_t21"), Localization::GetText("cs_t25"));
    DialogsPort::Current()->OpenUI("UINoticeDialog", &context, false);
}

void CycleSaleCore::OnShopPurchaseSuccess() {
    if (!form_.page) {
        DebugLogger::Log("OnShopPurchaseSuccess.");
    }
    UIPopupTips::ShowLocalized("continue_purchase_buy_success");
    // The callback replaces the rebuild: a host that closes itself has no use for fresh rows.
    if (onPurchased_) {
        onPurchased_();
    } else {
        OnUpdateUI();
    }
}

}  // namespace wendle
