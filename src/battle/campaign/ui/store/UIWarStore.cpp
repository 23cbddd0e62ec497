// The campaign's weekly war store.
#include "battle/campaign/ui/store/UIWarStore.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "battle/campaign/ui/store/UIWarStoreItem.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CMessageEvent.gen.h"
#include "events/CEventManager.h"
#include "player/items/PropMgr.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UICommonEquipItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// Lists the goods of one store group as rows, beside a currency balance and a countdown to the
// weekly reset. OnUIEnable subscribes to purchases, fills the view and starts a timer; OnUIDisable
// undoes the subscription and the timer. UpdateView is the one place that fills rows, both on
// enabling and after a purchase, and it matches goods to _storeList by position. Each row draws
// its own goods through SetConfig, and OnTimer closes the dialog when the week runs out.
constexpr const char* kContent = "goContent";  ///< the store rows' column

using widget_show::SetShown;
using widget_show::SetText;

// Names the template node and begins the paths of its children, as in
// "UIWarStoreItem/btnPay/txtButton".
constexpr const char* kRow = "UIWarStoreItem";

}  // namespace

// The dialog's widgets: the title, timer and currency count, the currency, the rows' content, the hidden row
// template with its reward cell, pay button and label, and the close button.
const BindTable<UIWarStore>& UIWarStore::Bindings() {
    using U = UIWarStore;
    static const BindTable<U> table{
        Bind::Text("txtTitle", &U::_txtTitle),   Bind::Text("txtTimer", &U::_txtTimer),
        Bind::Text("txtNumber", &U::_txtNumber), Bind::Part("UICommonProp", &U::_prop),
        Bind::Object(kContent, &U::_goContent),  Bind::Part(kRow, &U::_storeItem),
        Bind::OnClick("btnClose", &U::Close),
    };
    return table;
}

// How the widgets are laid out: the store rows in a column, their template saved hidden and wired to its reward, its
// pay button and the button's label.
const LayoutHintTable& UIWarStore::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        const std::string reward = std::string(kRow) + "/goReward";
        const std::string pay = std::string(kRow) + "/btnPay";
        const std::string label = pay + "/txtButton";
        eng::WidgetRow content = HintWithParts(kContent, {"VerticalLayoutGroup"});
        eng::WidgetRow row = HiddenHint(kRow);
        // The keys must equal the field names that UIWarStoreItem registers, since they tie those
        // fields to the nodes at these paths.
        row.values = {{"_rewardItem", eng::LayoutValue::String(reward)},
                      {"_btnPay", eng::LayoutValue::String(pay)},
                      {"_txtButton", eng::LayoutValue::String(label)}};
        return LayoutHintTable{
            std::move(content),
            std::move(row),
            eng::WidgetRow{reward, K::Registered, "UIPropItem"},
            eng::WidgetRow{pay, K::Btn, {}},
            eng::WidgetRow{label, K::Txt, {}},
        };
    }();
    return hints;
}

void UIWarStore::RegisterClass() {
    RegisterBoundWithHints<UIWarStore, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIWarStore::Awake() {
    CGameUI::Awake();
    SetShown(_txtTitle.get(), true);
    // The title does not depend on the goods, so it is set once here and not at each refresh.
    SetText(_txtTitle.get(), Localization::GetText("campaign_text_118"));
}

void UIWarStore::OnUIEnable() {
    // Removes handlers from an earlier enable, so that one purchase gives one tip and one refill.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess&) { OnShopPurchaseSuccess(); });
    if (UICommonProp* prop = _prop.get()) {
        JCItemData currency;
        currency.type = 1;
        currency.id = kCurrencyId;
        // This number is not the player's balance; UpdateView writes that to _txtNumber.
        currency.number = 1;
        currency.quality = 1;
        prop->SetConfig(currency);
    }
    UpdateView();
    // The first run comes at once; one that closes the dialog cancels the repeats with it.
    CancelInvoke(&UIWarStore::OnTimer);
    // The cancel just above keeps a second enable from leaving two timers running.
    InvokeRepeating(&UIWarStore::OnTimer, 1, 1);
    OnTimer();
}

void UIWarStore::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    // Without this the timer could go on to call Close on a dialog already disabled.
    CancelInvoke(&UIWarStore::OnTimer);
}

void UIWarStore::UpdateView() {
    StoreMgr& store = *StoreMgr::Instance();
    const std::shared_ptr<StoreMgr::ShopList> listed = store.GetAutoShopDataByGroup(kCampaignStore);
    std::vector<std::shared_ptr<JCShopData>> goods;
    if (listed) {
        for (const auto& g : *listed) {
            // Null entries are dropped here because the sort below dereferences each element.
            if (g) {
                goods.push_back(g);
            }
        }
    }
    // Stable, so goods of equal order keep the list's order from one refresh to the next.
    std::stable_sort(goods.begin(), goods.end(), [](const auto& a, const auto& b) { return a->Oder() > b->Oder(); });
    // Covers both lists: with 3 goods and 5 rows, rows 0 to 2 are refilled and 3 and 4 hidden;
    // with 5 goods and 3 rows, two rows are added.
    const size_t count = std::max(goods.size(), _storeList.size());
    for (size_t i = 0; i < count; ++i) {
        if (i >= goods.size()) {
            if (UIWarStoreItem* row = _storeList[i].get()) {
                // Surplus rows are hidden, not destroyed, so a later refresh with more goods can
                // use them again.
                row->GameObject().SetActive(false);
            }
            continue;
        }
        // The group list decides the order, while the record given to the row is looked up by id.
        std::shared_ptr<JCShopData> shop = store.GetLocalShopDataById(goods[i]->id);
        if (i < _storeList.size()) {
            // An empty reference keeps its slot, so the rows after it still match their goods by
            // index.
            if (UIWarStoreItem* row = _storeList[i].get()) {
                row->GameObject().SetActive(true);
                row->SetConfig(std::move(shop));
            }
            continue;
        }
        UIWarStoreItem* temp = _storeItem.get();
        eng::SceneObject* parent = _goContent.get();
        // Copies the template under the content node; a missing template or parent gives null.
        eng::SceneObject* copy = temp && parent ? eng::Instantiate(temp->GameObject(), &parent->transform()) : nullptr;
        UIWarStoreItem* row = copy ? copy->GetComponent<UIWarStoreItem>() : nullptr;
        if (!row) {
            // Ending the loop skips no hiding: i is already past the existing rows, so only
            // further copies would follow.
            break;
        }
        // The template is saved hidden, so its copy has to be switched on.
        copy->SetActive(true);
        row->SetConfig(std::move(shop));
        _storeList.emplace_back(row);
    }
    SetText(_txtNumber.get(), std::to_string(PropMgr::Instance()->GetPropsCountById(kCurrencyId)));
}

void UIWarStore::OnTimer() {
    const int32_t rtime = Utility::ToNextWeekTime();
    SetText(_txtTimer.get(), Localization::GetText("campaign_text_121", Utility::ToDayHourMin(rtime)));
    // With 2 left the dialog stays open for another run; at 1 it closes.
    if (rtime <= 1) {
        Close();
    }
}

void UIWarStore::OnShopPurchaseSuccess() {
    UIPopupTips::ShowLocalized("continue_purchase_buy_success");
    // Rereads the balance and redraws the rows, whose bought counts and button states may have
    // changed.
    UpdateView();
}

}  // namespace wendle
