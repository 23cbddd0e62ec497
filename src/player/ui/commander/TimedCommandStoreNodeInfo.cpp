// The store panel of the timed commander dialog: choosing the sub-group's rows and setting the reused row views.
#include "player/ui/commander/TimedCommandStoreNodeInfo.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "config/tables/JCShop.gen.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CMessageEvent.gen.h"
#include "events/CEventManager.h"
#include "player/StoreMgr.h"
#include "ui/shared/UIMultiStoreItem.h"

namespace wendle {
namespace {

void RegisterFields(eng::UiTypeTable& table) { table.Register<TimedCommandStoreNodeInfo>("TimedCommandStoreNodeInfo"); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

/// The sub-group a row's extra data names; -1 when it is no whole number.
int64_t SubGroup(const JCShopData& row) {
    if (!row.extraData) {
        return -1;
    }
    const std::string& text = row.extraData->group;
    int64_t v = 0;
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, v);
    // The whole text has to be a number that fits: "3" gives 3, while "3a" stops before the end
    // and gives -1, as do an empty text and one too large for 64 bits. The panel's sub-group is 0
    // at first and 1 to 5 later, so a row with -1 is never listed.
    return ec == std::errc() && at == end && !text.empty() ? v : -1;
}

}  // namespace

std::vector<eng::WidgetRow> TimedCommandStoreNodeInfo::Widgets(const std::string& host) {
    using K = eng::WidgetKind;
    eng::WidgetRow content{host + "/" + kContent, K::Go, {}, {"VerticalLayoutGroup"}};
    eng::WidgetRow row{host + "/" + kTemplate, K::Registered, "UIMultiStoreItem", {"GrayGraphics"}};
    // The template starts inactive so that it doesn't show as a row of its own; `UpdateView`
    // activates the copies.
    row.inactive = true;
    return {{host + "/" + kScrollView, K::Svf, {}}, std::move(content), std::move(row)};
}

// The names looked up here are the ones `Widgets` appends to its host path, so the two have to
// change together.
void TimedCommandStoreNodeInfo::Awake() {
    _scrollRect = GameObject().FindChild(kScrollView);
    _content = GameObject().FindChild(kContent);
    eng::SceneObject* temp = GameObject().FindChild(kTemplate);
    _storeItem = temp ? temp->GetComponent<UIMultiStoreItem>() : nullptr;
}

// A purchase sets the listed rows again from `_shopDatasList`; the list itself is rebuilt only in
// `SetInfo`.
void TimedCommandStoreNodeInfo::OnEnable() {
    CEventManager::RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        this, [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess&) { UpdateView(); });
}

void TimedCommandStoreNodeInfo::OnDisable() { CEventManager::UnregEventHandler(this); }

// The old rows are dropped before the group is looked up, so a group without data leaves an empty
// list and `UpdateView` then hides the views. A `type` of 7, for instance, keeps the current
// sub-group but still reloads its rows.
void TimedCommandStoreNodeInfo::SetInfo(int32_t type, int32_t storeGroup) {
    _group = storeGroup;
    if (type >= GROUPS1 && type <= GROUPS5) {
        _childGroup = type;
    }
    _shopDatasList.clear();
    if (const std::shared_ptr<StoreMgr::ShopList> rows = StoreMgr::Instance()->GetServerShopDataByGroup(_group)) {
        for (const std::shared_ptr<JCShopData>& row : *rows) {
            if (row && SubGroup(*row) == _childGroup) {
                _shopDatasList.push_back(row);
            }
        }
    }
    UpdateView();
    if (eng::SceneObject* content = _content.get()) {
        // Undoes any scrolling left from the rows shown before.
        content->transform().SetLocalPosition(eng::Vector3{0, 0, 0});
    }
}

// View `i` belongs to row `i`. The loop runs to the larger count: 3 rows with 5 views fill views 0
// to 2 and hide 3 and 4, while 5 rows with 3 views reuse three and make two more. Spare views are
// hidden and kept for later.
void TimedCommandStoreNodeInfo::UpdateView() {
    const size_t rows = _shopDatasList.size();
    const size_t count = std::max(rows, _storeList.size());
    for (size_t i = 0; i < count; ++i) {
        if (i >= rows) {
            if (UIMultiStoreItem* view = _storeList[i].get()) {
                view->GameObject().SetActive(false);
            }
            continue;
        }
        bool ani = false;
        UIMultiStoreItem* view = i < _storeList.size() ? _storeList[i].get() : nullptr;
        if (view) {
            // Has to be read before the view is activated below. A view that was hidden passes
            // true to `SetConfig`, and one already on screen passes false, so a refill after a
            // purchase treats it as already shown.
            ani = !view->GameObject().ActiveSelf();
        } else {
            UIMultiStoreItem* temp = _storeItem.get();
            eng::SceneObject* parent = _content.get();
            if (!temp || !parent) {
                return;
            }
            eng::SceneObject* copy = eng::Instantiate(temp->GameObject(), &parent->transform());
            view = copy ? copy->GetComponent<UIMultiStoreItem>() : nullptr;
            if (!view) {
                return;
            }
            copy->SetName(std::string(temp->GameObject().name()) + std::to_string(i));
            // An index inside the list means the reference there no longer leads to a view, and it
            // is replaced in place. Otherwise `i` equals the list's size, because earlier passes
            // filled each lower index, so the append lands at `i`.
            if (i < _storeList.size()) {
                _storeList[i] = view;
            } else {
                _storeList.emplace_back(view);
            }
            ani = true;
        }
        view->GameObject().SetActive(true);
        view->SetConfig(_shopDatasList[i], nullptr, ani);
    }
}

}  // namespace wendle
