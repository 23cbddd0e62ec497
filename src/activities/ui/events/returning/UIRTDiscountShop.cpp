// The returning player's discount shop page.
#include "activities/ui/events/returning/UIRTDiscountShop.h"

#include <algorithm>
#include <string>

#include "activities/ActivityMgr.h"
#include "activities/ui/events/returning/UIRTDiscountShopItem.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/catalog/CMessageEvent.h"
#include "events/catalog/PlayerDataEvents.gen.h"
#include "events/CEventManager.h"
#include "player/StoreMgr.h"
#include "ui/shared/UIResItem.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

using T = UIRTDiscountShop;

// Shows the goods of an activity's shop group as reusable rows, together with two resource
// counters. OnShow subscribes to store, purchase and user-data events and then draws once; store
// and purchase events lead to UpdateView, user-data events to the smaller UpdateRes. UpdateView
// turns the activity config into a sorted list of goods ids, matches it by position to the rows
// kept from earlier draws, and leaves the drawing of a row to the row itself.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIRTDiscountShop",
                      {MemberObjectRef<&T::_goContent>("_goContent"),
                       MemberComponentRef<UIRTDiscountShopItem, &T::_storeItem>("_storeItem", "UIRTDiscountShopItem"),
                       MemberComponentRef<UIResItem, &T::_goGoldRes>("_goGoldRes", "UIResItem"),
                       MemberComponentRef<UIResItem, &T::_goMoneyRes>("_goMoneyRes", "UIResItem")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UIRTDiscountShop::Awake() {
    if (UIRTDiscountShopItem* tmpl = _storeItem.get()) {
        // The template is only copied: shown, it would stand as a stray row.
        tmpl->GameObject().SetActive(false);
    }
}

void UIRTDiscountShop::OnShow() {
    CEventManager::RegEventHandler<CEvent::RefreshStoreSuccess>(
        this, [this](const EventSender&, const CEvent::RefreshStoreSuccess&) { UpdateView(); });
    CEventManager::RegEventHandler<CEvent::MultiStoreUpdate>(
        this, [this](const EventSender&, const CEvent::MultiStoreUpdate&) { UpdateView(); });
    CEventManager::RegEventHandler<CEvent::UserDataUpdate>(
        this, [this](const EventSender&, const CEvent::UserDataUpdate&) { UpdateRes(); });
    CEventManager::RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        this, [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess&) { UpdateView(); });
    UpdateRes();
    UpdateView();
}

// The counters are independent: one whose reference is empty is skipped and the other is still
// set.
void UIRTDiscountShop::UpdateRes() {
    if (UIResItem* gold = _goGoldRes.get()) {
        gold->SetConfig(static_cast<int32_t>(EType::TYPE_TICKET), 0, false);
    }
    if (UIResItem* money = _goMoneyRes.get()) {
        money->SetConfig(static_cast<int32_t>(EType::TYPE_CHANGE_CREDIT), 0, true);
    }
}

void UIRTDiscountShop::UpdateView() {
    ActivityMgr* acts = ActivityMgr::Instance();
    const bool open = acts->IsActivityOpen(kActivityId);
    const bool inShowTime = acts->IsShowTime(kActivityId);
    // Stays null when the activity is closed, when it is in its show time, or when the lookup
    // finds no config; the test below treats the three alike and leaves the rows as they were.
    const JCActivityData* cfg = nullptr;
    if (open && !inShowTime) {
        cfg = acts->GetConfigFromId(kActivityId);
    } else {
        DebugLogger::Log("+++activity:" + std::to_string(kActivityId) + ",Open:" + (open ? "True" : "False") +
                         ",inShowTime:" + (inShowTime ? "True" : "False"));
    }
    if (!cfg) {
        DebugLogger::LogError("activityData is null.");
        UpdateRes();
        return;
    }
    StoreMgr& store = *StoreMgr::Instance();
    goodsIds_.clear();
    if (const auto goods = store.GetLocalShopDatasByGroup(cfg->ActivityType())) {
        for (const auto& g : *goods) {
            if (g) {
                goodsIds_.push_back(g->id);
            }
        }
    }
    // Sorting makes the row order independent of the order in which the store returns the goods.
    std::sort(goodsIds_.begin(), goodsIds_.end());
    // Covers the longer of the two lists: with 5 rows kept and 3 goods, rows 0 to 2 are drawn and
    // rows 3 and 4 are hidden for later use.
    const size_t rows = std::max(_storeList.size(), goodsIds_.size());
    for (size_t i = 0; i < rows; ++i) {
        if (i >= goodsIds_.size()) {
            if (UIRTDiscountShopItem* row = _storeList[i].get()) {
                row->GameObject().SetActive(false);
            }
            continue;
        }
        // An existing slot can hold an empty reference; a new copy then refills that same slot, so
        // row position and goods position stay equal.
        UIRTDiscountShopItem* row = i < _storeList.size() ? _storeList[i].get() : nullptr;
        if (!row) {
            UIRTDiscountShopItem* tmpl = _storeItem.get();
            eng::SceneObject* parent = _goContent.get();
            eng::SceneObject* copy =
                tmpl && parent ? eng::Instantiate(tmpl->GameObject(), &parent->transform()) : nullptr;
            row = copy ? copy->GetComponent<UIRTDiscountShopItem>() : nullptr;
            if (!row) {
                // Without a template, a container or the row component no row can be made, and the
                // next goods would fare the same, so the loop ends; the counters are still drawn.
                break;
            }
            if (i < _storeList.size()) {
                _storeList[i] = row;
            } else {
                _storeList.emplace_back(row);
            }
        }
        // Needed for reused rows hidden by an earlier, shorter list and for copies of the template
        // that Awake switched off.
        row->GameObject().SetActive(true);
        // A goods id without a local row leaves its row as it was (the store and the row log the miss).
        row->SetConfig(store.GetLocalShopDataById(goodsIds_[i]));
    }
    UpdateRes();
}

}  // namespace wendle
