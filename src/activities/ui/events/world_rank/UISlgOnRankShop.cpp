// The world-map ranking's gift-shop page: the sub-tab filter and the refresh and messages after a purchase.
#include "activities/ui/events/world_rank/UISlgOnRankShop.h"

#include <charconv>
#include <string>
#include <system_error>

#include "activities/ui/events/common/UICommonStoreItem.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "net/messages/SocialMessages.gen.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Lists the rows of one shop group, filtered by sub-tab, and keeps them current after purchases.
// `Awake` finds the widgets by name, so no layout fields are registered here, and a missing widget
// is passed over. `OnTabClick` is the one place that rebuilds the list: tab clicks, `Refresh` and
// `OnPurchased` all go through it, and it stores the sub-tab in `curTab_` so that a purchase can
// list the same one again. `OnShow` subscribes to purchases; `Refresh` starts the countdown that
// `OnHide` stops.
void RegisterFields(eng::UiTypeTable& table) { table.Register<UISlgOnRankShop>("UISlgOnRankShop", {}); }

// Filled in at program start, when the registration function is handed over; `Shipped` returns it.
const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// The store group that holds the rows of both sub-tabs; the group `GroupOf` reads from a row is a
// separate number that splits them.
constexpr int32_t kShopGroup = 21001;  ///< `EStoreGroupType.SlgOnRankGift`

}  // namespace

bool UISlgOnRankShop::Shipped() { return kShipped; }

// Out of line, so the class's layout fields come with every program that uses it.
UISlgOnRankShop::~UISlgOnRankShop() = default;

void UISlgOnRankShop::Awake() {
    const eng::SceneObject& self = GameObject();
    _svf = widget_show::ChildComponent<ScrollViewFiller>(self, "goScrollView");
    _goItem = widget_show::ChildComponent<UICommonStoreItem>(self, "UICommonStoreItem");
    _tabButtonGroup = widget_show::ChildComponent<TabButtonGroup>(self, "goTabs");
    _txtTime = widget_show::ChildComponent<eng::Text>(self, "txtTime");
    if (UICommonStoreItem* tmpl = _goItem.get()) {
        // The template is only a pattern for the list's rows, so it is hidden to keep it from
        // showing as a row itself.
        tmpl->GameObject().SetActive(false);
    }
    if (TabButtonGroup* tabs = _tabButtonGroup.get()) {
        tabs->TabClickEvent.AddListener(eng::Delegate<void(int32_t)>(this, &UISlgOnRankShop::OnTabClick));
    }
}

void UISlgOnRankShop::OnShow() {
    CEventManager::RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        this, [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess& e) {
            // The event may come without data; null is then passed on, and the page still
            // refreshes but names no rewards.
            OnPurchased(e.data ? &e.data->rewards : nullptr);
        });
}

void UISlgOnRankShop::OnHide() { remain_.Stop(); }

void UISlgOnRankShop::Refresh(const JCActivityData& activityData) {
    // Goes back to the first sub-tab each time, whichever one was selected before.
    OnTabClick(0);
    remain_.Start(_txtTime.get(), activityData);
}

std::optional<int32_t> UISlgOnRankShop::GroupOf(const JCShopData& row) {
    if (!row.extraData || row.extraData->group.empty()) {
        return std::nullopt;
    }
    const std::string& text = row.extraData->group;
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "2" gives 2, while "2x", " 2" and "+2" give none, as
    // `from_chars` takes neither leading spaces nor a plus sign. A number too large for 32 bits
    // fails through `ec`.
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

void UISlgOnRankShop::OnTabClick(int32_t index) {
    curTab_ = index;
    if (TabButtonGroup* tabs = _tabButtonGroup.get()) {
        // Needed because this also runs without a click, from `Refresh` and `OnPurchased`, and the
        // buttons must then match the listed sub-tab.
        tabs->SetCurIndex(index);
        tabs->RefreshTab();
    }
    _giftShops.clear();
    // Holding the shared pointer in the condition keeps the store's list alive through the loop;
    // with no list the page shows no rows.
    if (const std::shared_ptr<StoreMgr::ShopList> rows = StoreMgr::Instance()->GetAutoShopDataByGroup(kShopGroup)) {
        for (const std::shared_ptr<JCShopData>& row : *rows) {
            if (!row) {
                continue;
            }
            if (index == 0 || index == 1) {
                const std::optional<int32_t> group = GroupOf(*row);
                // With index 1 a row of group "2" stays, as 2 == 1 + 1, and one of group "1" is
                // skipped. A row without a readable group is dropped here, but listed under any
                // index other than 0 and 1.
                if (!group || *group != index + 1) {
                    continue;
                }
            }
            _giftShops.push_back(row);
        }
    }
    if (ScrollViewFiller* list = _svf.get()) {
        list->SetTemplate(_goItem ? &_goItem->GameObject() : nullptr);
        list->SetItemsParams(ScrollItemList(_giftShops));
        list->RefreshItems(false);
    }
}

void UISlgOnRankShop::OnPurchased(const std::vector<JCItemData>* rewards) {
    OnTabClick(curTab_);
    if (ScrollViewFiller* list = _svf.get()) {
        // The visible rows are told to update themselves, so the redraw after a purchase does not
        // depend on whether relisting gave them new data.
        for (const ScrollFillView& view : list->ActiveItems) {
            if (auto* row = view.As<UICommonStoreItem>()) {
                row->UpdateUI();
            }
        }
    }
    UIPopupMessage::Show(Localization::GetText("continue_purchase_buy_success"), EMessageTipsStyle::AWARD);
    if (rewards && !rewards->empty()) {
        // The event's rewards are const, so `GetRewardStr` works on a copy.
        std::vector<JCItemData> shown = *rewards;
        UIPopupMessage::Show(Util::GetRewardStr(&shown), EMessageTipsStyle::AWARD);
    }
    // Sent last, once the page itself is up to date, and also when the purchase named no rewards.
    CEventManager::FireEvent(EventSender(), CEvent::SlgOnRankDataChange{});
}

}  // namespace wendle
