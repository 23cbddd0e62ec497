// One item standing on the campaign map.
#include "battle/campaign/ui/map/UICampaignMapItem.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignFuncData.h"
#include "battle/campaign/CampaignFuncMgr.h"
#include "battle/campaign/CampaignMgr.h"
#include "battle/campaign/ui/map/UICampaignMap.h"
#include "engine/core/Delegate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/RedDotCom.h"
#include "ui/shared/UIPopMenu.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UICampaignMapItem;

/// The function list as layouts write it: a list of whole numbers. Another shape is refused and leaves the list.
eng::UiField FunctionList() {
    eng::UiField f;
    f.name = "_function";
    f.kind = eng::UiFieldKind::List;
    f.set = [](eng::Component& c, const eng::LayoutValue& v, const std::vector<eng::UiRef>&) {
        // The table works on the base `Component`, so each accessor casts back to the item type
        // and gives up quietly on another one.
        auto* t = dynamic_cast<T*>(&c);
        if (!t || !v.IsList()) {
            return false;
        }
        std::vector<int32_t> ids;
        for (const eng::LayoutValue& item : v.items) {
            // Accepts 3.0, refuses 2.5, infinity and NaN. The size limit comes before the cast
            // below because converting an out-of-range double to `int32_t` is undefined; it is
            // symmetric, so -2147483648 is refused as well.
            if (!item.IsNumber() || !std::isfinite(item.number) || std::trunc(item.number) != item.number ||
                std::abs(item.number) > 2147483647.0) {
                return false;
            }
            ids.push_back(static_cast<int32_t>(item.number));
        }
        // Assigned only after the whole list has passed: [1, 2.5] returns false and leaves the
        // earlier list, with no half-read result.
        t->_function = std::move(ids);
        return true;
    };
    f.get = [](const eng::Component& c) {
        std::vector<eng::LayoutValue> items;
        if (const auto* t = dynamic_cast<const T*>(&c)) {
            for (const int32_t id : t->_function) {
                items.push_back(eng::LayoutValue::Number(id));
            }
        }
        return eng::LayoutValue::List(std::move(items));
    };
    // An empty list counts as not set, the same as a list that was never written.
    f.isSet = [](const eng::Component& c) {
        const auto* t = dynamic_cast<const T*>(&c);
        return t && !t->_function.empty();
    };
    // Gives the clone its own copy of the list, so the sort in one item's `Awake` does not touch
    // the other.
    f.copy = [](const eng::Component& from, eng::Component& to, const eng::CloneMap&) {
        const auto* a = dynamic_cast<const T*>(&from);
        auto* b = dynamic_cast<T*>(&to);
        if (a && b) {
            b->_function = a->_function;
        }
    };
    return f;
}

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "UICampaignMapItem",
        {FunctionList(),
         Int32<T>(
             "_campaignID", [](const T& t) { return t._campaignID; }, [](T& t, int32_t v) { t._campaignID = v; }),
         MemberComponentRef<eng::Button, &T::_btnItem>("_btnItem", "Button"),
         MemberComponentRef<eng::Image, &T::_imgBubble>("_imgBubble", "Image"),
         MemberComponentRef<eng::RectTransform, &T::_popMenuPos>("_popMenuPos", "RectTransform"),
         MemberComponentRef<RedDotCom, &T::_redDotCom>("_redDotCom", "RedDotCom")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UICampaignMapItem::RegisterClass() {}

// A function without data sorts as order 0.
int32_t UICampaignMapItem::OrderFunc(int32_t funcID) {
    const CampaignFuncData* data = CampaignFuncMgr::Instance()->GetFunctionData(funcID);
    return data ? data->order() : 0;
}

void UICampaignMapItem::Awake() {
    // Sorted before anything reads `front()`, which serves as the bubble's function from here on.
    // Equal orders keep the layout's order: functions 7, 3, 5 with orders 2, 1, 1 become 3, 5, 7.
    std::stable_sort(_function.begin(), _function.end(),
                     [](int32_t a, int32_t b) { return OrderFunc(a) < OrderFunc(b); });
    // Taken once; an item that wakes before the map has set the shared menu keeps none, and its
    // menu calls then do nothing.
    _popMenu = UICampaignMap::PopMenu();
    if (eng::Button* button = _btnItem.get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(eng::Delegate<void()>(this, &UICampaignMapItem::OnClickBubble));
    }
    // The same condition as in `GetItemFuncID`: the red dot is only tied to a function while the
    // bubble button is switched on.
    if (!_function.empty() && _btnItem && _btnItem->GameObject().ActiveSelf()) {
        if (RedDotCom* red = _redDotCom.get()) {
            red->SetInfo(CampaignMgr::Instance()->GetCurCampaignFuncID(), std::to_string(_function.front()));
        }
    }
}

// Falls back to the item's own position when the layout names no anchor for the menu.
eng::Vector3 UICampaignMapItem::GetPopMenuPosition() const {
    return _popMenuPos ? _popMenuPos->position() : transform().position();
}

// Returns -1 when the list is empty or the bubble button is missing or inactive.
// `UICampaignMap::SetIntelligence` compares the result with a positive function ID, so -1 matches
// nothing there.
int32_t UICampaignMapItem::GetItemFuncID() const {
    if (!_function.empty() && _btnItem && _btnItem->GameObject().ActiveSelf()) {
        return _function.front();
    }
    return -1;
}

eng::RectTransform* UICampaignMapItem::GetFocus() const { return widget_show::Rect(&GameObject()); }

// Skips the menu and starts the first function after sorting, by the same path a menu entry takes.
void UICampaignMapItem::OnClickBubble() {
    if (!_function.empty()) {
        OnClickMenu(std::any(_function.front()));
    }
}

void UICampaignMapItem::OnClickMenu(const std::any& data) {
    // The pointer form of `any_cast` gives null for another type instead of throwing. The type
    // must be exactly `int32_t`, which is what the bubble passes.
    const auto* funcID = std::any_cast<int32_t>(&data);
    if (!funcID) {
        return;
    }
    int32_t campaignID = _campaignID;
    // A layout value of 0 or less means the campaign now running; if there is none either, the
    // jump goes out with 0.
    if (campaignID < 1) {
        const auto current = CampaignMgr::Instance()->GetCurCampaignData();
        campaignID = current ? current->ID : 0;
    }
    CampaignFuncMgr::Instance()->Jump(*funcID, {std::any(campaignID)});
}

// Hides the open menu, then builds one entry per function that has data and a dialog, in sorted
// order. If none remains, the menu stays hidden.
void UICampaignMapItem::OnClickItem() {
    HidePopMenu();
    const eng::Vector3 position = GetPopMenuPosition();
    std::vector<std::shared_ptr<UIPopMenuCustomData>> entries;
    // Each callback holds a `Ref` instead of `this`, because the menu is shared and may keep an
    // entry after the item is destroyed; a press then does nothing.
    eng::Ref<UICampaignMapItem> self(this);
    for (const int32_t id : _function) {
        const CampaignFuncData* data = CampaignFuncMgr::Instance()->GetFunctionData(id);
        if (!data || data->DialogMissing()) {
            continue;  // a function whose dialog is missing gets no entry: it would open nothing
        }
        auto entry = std::make_shared<UIPopMenuCustomData>();
        entry->btnText = data->name();
        // Stored as the plain ID, since `OnClickMenu` ignores a parameter of any other type.
        entry->param = id;
        entry->callback = [self](std::any param) {
            if (UICampaignMapItem* item = self.get()) {
                item->OnClickMenu(param);
            }
        };
        entries.push_back(std::move(entry));
    }
    if (!entries.empty()) {
        ShowPopMenu(position, entries);
    }
}

void UICampaignMapItem::HidePopMenu() {
    if (UIPopMenu* menu = _popMenu.get()) {
        menu->Hide();
    }
}

void UICampaignMapItem::ShowPopMenu(eng::Vector3 position,
                                    const std::vector<std::shared_ptr<UIPopMenuCustomData>>& entries) {
    if (UIPopMenu* menu = _popMenu.get()) {
        widget_show::SetShown(menu, true);
        menu->SetShow(position, entries);
    }
}

}  // namespace wendle
