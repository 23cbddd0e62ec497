// The season gifts page of the world-battle hub.
#include "worldmap/ui/season/UISystemGlobalGift.h"

#include <algorithm>
#include <string>

#include "app/ports/CommonStorePort.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "net/messages/SocialMessages.gen.h"
#include "player/TaskItemData.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/IScrollViewFillItem.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupMessage.h"
#include "worldmap/ui/season/UISystemGlobalGiftBoxItem.h"

namespace wendle {
namespace {

using T = UISystemGlobalGift;

// Builds the season gifts page from two templates: one store cell for each shop row and one chest
// for each task group. OnEnable subscribes to purchases and task updates and then draws through
// RefreshContent, which leaves both parts undrawn when the shop list is null or empty.
// RefresStoreItem and RefreshBoxs each have two modes: while their list of copies is empty they
// instantiate, and afterwards they only refresh the copies they hold. OnDisable drops the
// subscriptions but keeps the copies, so a later showing reuses them.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "UISystemGlobalGift",
        {MemberComponentRef<eng::Text, &T::txtBuyCnt>("txtBuyCnt", "Text"),
         MemberComponentRef<UISystemGlobalGiftBoxItem, &T::boxItem>("boxItem", "UISystemGlobalGiftBoxItem"),
         MemberComponentRef<eng::Slider, &T::sliProc>("sliProc", "Slider"),
         MemberComponentRef<eng::RectTransform, &T::traStart>("traStart", "RectTransform"),
         MemberComponentRef<eng::RectTransform, &T::traEnd>("traEnd", "RectTransform"),
         MemberObjectRef<&T::storeItem>("storeItem")});
}

// The initialiser runs during static initialisation, which hands RegisterFields to the type table
// without a call from elsewhere; nothing reads the constant itself.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

/// The threshold of a chest group: its shown task's target; 0 without one.
int32_t ThresholdOf(const TaskGroupPtr& group) {
    const TaskItemPtr task = group ? group->CurShowTask() : nullptr;
    return task && task->CfgData() ? task->CfgData()->progress : 0;
}

}  // namespace

void UISystemGlobalGift::OnEnable() {
    // Both handlers are registered under `this`, so the single call in OnDisable removes them
    // together; without it they would run on a hidden page and pile up with each showing.
    CEventManager::RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        this, [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess& e) {
            RefresStoreItem();
            UIPopupMessage::Show(Localization::GetText("continue_purchase_buy_success"), EMessageTipsStyle::AWARD);
            if (e.data && !e.data->rewards.empty()) {
                // The helper gets the address of a local copy, so the list inside the event is not
                // the one handed out.
                std::vector<JCItemData> rewards = e.data->rewards;
                UIPopupMessage::Show(Util::GetRewardStr(&rewards, ""), EMessageTipsStyle::AWARD);
            }
        });
    CEventManager::RegEventHandler<CEvent::TaskUpdate>(
        this, [this](const EventSender&, const CEvent::TaskUpdate&) { RefreshBoxs(); });
    RefreshContent();
}

void UISystemGlobalGift::OnDisable() { CEventManager::UnregEventHandler(this); }

void UISystemGlobalGift::RefreshContent() {
    // A flag marks the fetch instead of a null test on the list, so a null answer also counts as
    // fetched and is not asked for again.
    if (!shopsFetched_) {
        shopsFetched_ = true;
        _giftShops = StoreMgr::Instance()->GetAutoShopDataByGroup(kStoreGroup);
    }
    if (!_giftShops || _giftShops->empty()) {
        return;
    }
    RefresStoreItem();
    RefreshBoxs();
}

void UISystemGlobalGift::RefresStoreItem() {
    if (!_giftShops || _giftShops->empty()) {
        return;
    }
    if (_storeItems.empty()) {
        if (!storeItem) {
            return;
        }
        storeItem->SetActive(false);
        eng::Transform* parent = storeItem->transform().parent();
        for (size_t i = 0; i < _giftShops->size(); ++i) {
            eng::SceneObject* copy = eng::Instantiate(*storeItem, parent);
            if (!copy) {
                // After a failed copy the cells made so far stay; if there are none, the next call
                // tries to build again.
                break;
            }
            copy->SetActive(true);
            if (auto* cell = copy->GetComponent<IScrollViewFillItem>()) {
                cell->SetFillParam(AnyRef((*_giftShops)[i]), static_cast<int32_t>(i));
            }
            _storeItems.emplace_back(copy);
        }
        return;
    }
    for (const eng::Ref<eng::SceneObject>& cell : _storeItems) {
        if (auto* row = cell ? cell->GetComponent<CommonStoreRow>() : nullptr) {
            row->UpdateUI();
        }
    }
}

void UISystemGlobalGift::RefreshBoxs() {
    // Unlike the shop list, a null answer here is asked for again at the next refresh.
    if (!_taskGDs) {
        _taskGDs = TaskMgr::Instance()->GetTaskListGroupData(kStoreGroup);
    }
    if (!_taskGDs || _taskGDs->empty()) {
        return;
    }
    TaskGroupList& groups = *_taskGDs;
    // This reorders the task manager's own list in place. Thresholds 30, 10, 20 become 10, 20, 30,
    // and equal ones keep their order. The code below relies on the largest being last: that group
    // supplies the count, the slider value and the full length of the bar.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const TaskGroupPtr& a, const TaskGroupPtr& b) { return ThresholdOf(a) < ThresholdOf(b); });
    const TaskItemPtr last = groups.back() ? groups.back()->CurShowTask() : nullptr;
    if (txtBuyCnt) {
        txtBuyCnt->SetText(std::to_string(last ? last->progress : 0));
    }
    const float progress = last ? last->CurProgress() : 0.0F;
    // Once chests exist, only their state and the slider change; their groups and positions stay
    // as set by the first build.
    if (!_boxItems.empty()) {
        for (const eng::Ref<UISystemGlobalGiftBoxItem>& box : _boxItems) {
            if (box) {
                box->RefreshState();
            }
        }
        if (sliProc) {
            sliProc->SetValue(progress);
        }
        return;
    }
    if (!boxItem) {
        return;
    }
    boxItem->GameObject().SetActive(false);
    eng::Transform* parent = boxItem->GameObject().transform().parent();
    for (size_t i = 0; i < groups.size(); ++i) {
        eng::SceneObject* copy = eng::Instantiate(boxItem->GameObject(), parent);
        auto* box = copy ? copy->GetComponent<UISystemGlobalGiftBoxItem>() : nullptr;
        if (!box) {
            // Stopping here can leave fewer chests than groups, which is why the placing loop
            // below checks both sizes.
            break;
        }
        copy->SetActive(true);
        box->SetShowData(groups[i], static_cast<int32_t>(i));
        _boxItems.emplace_back(box);
    }
    if (sliProc) {
        sliProc->SetValue(progress);
    }
    // Each chest stands at its share of the last threshold along the bar; a last threshold of 0 counts as 1.
    const float start = traStart ? traStart->LocalPosition().x : 0.0F;
    const float end = traEnd ? traEnd->LocalPosition().x : 0.0F;
    const int32_t top = ThresholdOf(groups.back());
    const float whole = top != 0 ? static_cast<float>(top) : 1.0F;
    for (size_t i = 0; i < _boxItems.size() && i < groups.size(); ++i) {
        if (!_boxItems[i]) {
            continue;
        }
        eng::Transform& at = _boxItems[i]->GameObject().transform();
        // With the bar from -200 to 200 and thresholds 10, 20 and 40, the shares are 0.25, 0.5 and
        // 1, so the chests stand at x -100, 0 and 200. The clamp keeps a chest between the two
        // ends.
        const float share = std::clamp(static_cast<float>(ThresholdOf(groups[i])) / whole, 0.0F, 1.0F);
        const eng::Vector3 p = at.LocalPosition();
        at.SetLocalPosition({start + (end - start) * share, p.y, p.z});
    }
}

}  // namespace wendle
