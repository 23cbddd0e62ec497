// The festival shop.
#include "activities/ui/events/festival/UIFestivalShopDialog.h"

#include <algorithm>
#include <string>
#include <utility>

#include "activities/ActivityMgr.h"
#include "activities/ui/events/common/ActTime.h"
#include "activities/ui/events/festival/UIFestivalShopItem.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

// Fills the festival shop dialog from an activity row and the shop rows the server sends for it.
// Each showing subscribes to events, looks up the activity row, writes the coins and the time
// left, then asks for the rows; they arrive later through the create-shop-list event, which sorts
// them and clones one UIFestivalShopItem per row. The activity type serves as the shop group both
// in the request and in the filter on the answer. A successful purchase redraws the rows in place,
// while a new list destroys and rebuilds them.
constexpr const char* kContent = "goContent";        ///< the shop rows' column
constexpr const char* kItem = "UIFestivalShopItem";  ///< the shop row template

}  // namespace

// The coins, the time left, the rows' column (laid out, so each row's button can be pressed), the row template with
// the grey effect on its background, and the close button.
const BindTable<UIFestivalShopDialog>& UIFestivalShopDialog::Bindings() {
    using U = UIFestivalShopDialog;
    static const BindTable<U> table{
        Bind::Text("txtCount", &U::_txtCount),       Bind::Text("txtTimer", &U::_txtTimer),
        Bind::Object(kContent, &U::_goContent),      Bind::Part(kItem, &U::_shopItem),
        Bind::OnClick("btnClose", &U::OnClickClose),
    };
    return table;
}

// How the widgets are laid out: the shop rows in a column, their template saved hidden and wired to its greyable
// background.
const LayoutHintTable& UIFestivalShopDialog::LayoutHints() {
    static const LayoutHintTable hints = [] {
        // The same path names the template's `_imgBackground` value and the widget row that
        // carries GrayGraphics. UIFestivalShopItem::InitUI looks for the effect on that very
        // object, so the two must stay equal.
        const std::string background = std::string(kItem) + "/imgBackground";
        eng::WidgetRow content = HintWithParts(kContent, {"VerticalLayoutGroup"});
        eng::WidgetRow tmpl = HiddenHint(kItem);
        tmpl.values = {{"_imgBackground", eng::LayoutValue::String(background)}};
        return LayoutHintTable{std::move(content), std::move(tmpl),
                               eng::WidgetRow{background, eng::WidgetKind::Img, {}, {"GrayGraphics"}}};
    }();
    return hints;
}

void UIFestivalShopDialog::RegisterClass() {
    RegisterBoundWithHints<UIFestivalShopDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

// The handlers are registered before the request at the end, so the answer finds them in place
// however soon it comes.
void UIFestivalShopDialog::OnUIEnable() {
    CGameUI::OnUIEnable();
    RegEventHandler<CEvent::PropDataChange>([this](const EventSender&, const CEvent::PropDataChange& e) {
        // Changes of other props leave the coin text alone; an event without data is ignored.
        if (e.data && e.data->PropID() == UIFestivalShopItem::kCoin) {
            ShowCoins();
        }
    });
    RegEventHandler<CMessageEvent::MsgEventCreateShopList>(
        [this](const EventSender&, const CMessageEvent::MsgEventCreateShopList& e) { OnCreateShopList(e.group); });
    RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess&) {
            UIPopupTips::ShowLocalized("continue_purchase_buy_success");
            // Rows read the bought count and the coins afresh in InitUI, so a redraw is enough
            // here. The purchase event does not say which row to touch as far as this handler
            // looks, hence the loop over them all.
            for (const eng::Ref<UIFestivalShopItem>& row : _itemList) {
                if (UIFestivalShopItem* r = row.get()) {
                    r->InitUI();
                }
            }
        });
    _actConfig = ActivityMgr::Instance()->GetFestivalConfig(EActivityFestival::Shop);
    ShowCoins();
    // Without the activity row there is no group to ask for. The coins are already on screen by
    // then, but no rows are requested and OnCreateShopList drops every list.
    if (!_actConfig) {
        eng::Logger::Write(eng::LogType::Error, "festival shop: no shop activity row");
        return;
    }
    // Written once per showing; this class does not count it down.
    if (_txtTimer) {
        _txtTimer->SetText(Localization::GetText("nationalday_act_text_9",
                                                 Utility::ToDHM(ActTime::RemainingShown(*_actConfig, true))));
    }
    StoreMgr::Instance()->ReqServerConfig(_actConfig->ActivityType());
}

// The rows go with each hiding, so the next showing starts empty until its list arrives. The
// handlers capture this dialog and are therefore taken off here.
void UIFestivalShopDialog::OnUIDisable() {
    CGameUI::OnUIDisable();
    ClearRows();
    CEventManager::UnregEventHandler(this);
}

void UIFestivalShopDialog::ShowCoins() {
    if (_txtCount) {
        _txtCount->SetText(std::to_string(PropMgr::Instance()->GetPropsCountById(UIFestivalShopItem::kCoin)));
    }
}

// `_itemList` holds references to the clones in the column, so the scene objects are destroyed
// first and the list is emptied after. Rows that are already gone are passed over.
void UIFestivalShopDialog::ClearRows() {
    for (const eng::Ref<UIFestivalShopItem>& row : _itemList) {
        if (UIFestivalShopItem* r = row.get()) {
            eng::Destroy(&r->GameObject());
        }
    }
    _itemList.clear();
}

void UIFestivalShopDialog::OnCreateShopList(int32_t group) {
    // Only the shop's own group: the gift page asks for another group's list while this dialog may be open.
    if (!_actConfig || group != _actConfig->ActivityType()) {
        return;
    }
    const std::shared_ptr<StoreMgr::ShopList> list = StoreMgr::Instance()->GetServerShopDataByGroup(group);
    // Leaving here keeps the rows of an earlier list on screen, since nothing has been cleared
    // yet.
    if (!list) {
        DebugLogger::LogError("OnCreateShopList _shopConfigs == null");
        return;
    }
    // The pointers are copied into a list of this dialog's own, so sorting does not reorder the
    // one StoreMgr returned.
    _shopConfigs.clear();
    for (const std::shared_ptr<JCShopData>& row : *list) {
        if (row) {
            _shopConfigs.push_back(row);
        }
    }
    // The id settles equal `Oder` values: rows (Oder 5, id 9), (5, 2) and (7, 4) come out as ids
    // 4, 2, 9.
    std::stable_sort(_shopConfigs.begin(), _shopConfigs.end(), [](const auto& a, const auto& b) {
        return a->Oder() != b->Oder() ? a->Oder() > b->Oder() : a->id < b->id;
    });
    ClearRows();
    if (!_shopItem || !_goContent) {
        return;
    }
    for (const std::shared_ptr<JCShopData>& row : _shopConfigs) {
        UIFestivalShopItem* copy = eng::Instantiate(*_shopItem, &_goContent->transform());
        if (!copy) {
            continue;
        }
        // The template is saved hidden, so its copy has to be switched on.
        copy->GameObject().SetActive(true);
        copy->SetConfig(row);
        _itemList.emplace_back(copy);
    }
}

}  // namespace wendle
