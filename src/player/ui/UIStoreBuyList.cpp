// The base store's goods page: its sources, the building order and the row reuse.
#include "player/ui/UIStoreBuyList.h"

#include <algorithm>

#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/StoreMgr.h"
#include "player/ui/UIStoreBuyItem.h"

namespace wendle {
namespace {

using T = UIStoreBuyList;

// Both references are bound by the member's own name as text, so renaming a member also means
// changing its string here and the name used in the layout. Either one may stay unset: RowAt and
// Settle test for that.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIStoreBuyList",
                      {MemberComponentRef<UIStoreBuyItem, &T::_buyItem>("_buyItem", "UIStoreBuyItem"),
                       MemberComponentRef<eng::RectTransform, &T::_traContent>("_traContent", "RectTransform")});
}

// The lambda runs during static initialization, which hands RegisterFields to the type table
// without a call from elsewhere. The constant's value is not read.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// The comparison in Settle is strict: 6 rows keep the scroll position, 7 reset it.
constexpr size_t kResetAbove = 6;  ///< more rows than fit at once: the page starts at its first row again

}  // namespace

// Both held lists are dropped first, so at most one of them is set afterwards and GroupShopData is
// null on a building page. Goods categories fill through CreateBuyList, building categories
// through CreateBuildingList; any other type returns without touching the rows already shown.
void UIStoreBuyList::SetShowType(EStoreItemType type) {
    _groupShopData.reset();
    _buildingData.reset();
    StoreMgr* store = StoreMgr::Instance();
    int32_t buildingGroup = 0;
    switch (type) {
        case EStoreItemType::EResource:
        case EStoreItemType::EBase:
            // Goods groups are keyed by the enum's own number, while the building categories below
            // map to separate group numbers 1 to 3.
            _groupShopData = store->GetServerShopDataByGroup(static_cast<int32_t>(type));
            break;
        case EStoreItemType::EVIP:
            _groupShopData = store->GetLocalShopDataByGroup(static_cast<int32_t>(type));
            break;
        case EStoreItemType::EResourceBuilding:
            buildingGroup = 1;
            break;
        case EStoreItemType::EMilitaryBuilding:
            buildingGroup = 2;
            break;
        case EStoreItemType::EDefendBuilding:
            buildingGroup = 3;
            break;
        default:
            break;
    }
    // Only a null list is skipped here. A group that exists but is empty still goes to
    // CreateBuyList, where Settle(0) hides every row.
    if (_groupShopData) {
        CreateBuyList(*_groupShopData);
        return;
    }
    if (buildingGroup == 0) {
        return;
    }
    // The manager keeps its templates in its own order for every reader; the page orders the same buildings.
    _buildingData = std::make_shared<BuildingList>(BuildingMgr::Instance()->GetBuildingsByGroup(buildingGroup));
    // This pass is complete before the sort starts, so the comparator reads StateOrder on
    // buildings that have all been through UpgradeCheck(0).
    for (const std::shared_ptr<BuildingData>& b : *_buildingData) {
        if (b) {
            b->UpgradeCheck(0);
        }
    }
    // Stability keeps the manager's order among buildings of equal state. A null entry counts as
    // 0: orders 2, 0, null, 1 become 0, null, 1, 2.
    std::stable_sort(_buildingData->begin(), _buildingData->end(),
                     [](const std::shared_ptr<BuildingData>& l, const std::shared_ptr<BuildingData>& r) {
                         return (l ? l->StateOrder() : 0) < (r ? r->StateOrder() : 0);
                     });
    CreateBuildingList(*_buildingData, type);
}

// Callers must ask for rows from 0 upwards without gaps, because a new row is appended at the end
// of the list and not placed at `i`. A listed row whose object is gone yields null and is not made
// again, so the callers test each result.
UIStoreBuyItem* UIStoreBuyList::RowAt(size_t i) {
    if (i < _uiItemList.size()) {
        UIStoreBuyItem* row = _uiItemList[i].get();
        if (row) {
            row->GameObject().SetActive(true);
        }
        return row;
    }
    UIStoreBuyItem* tmpl = _buyItem.get();
    if (!tmpl) {
        return nullptr;
    }
    // Without a content transform the rows go directly under this component's own object.
    eng::Transform* parent = _traContent ? static_cast<eng::Transform*>(_traContent.get()) : &transform();
    eng::SceneObject* copy = eng::Instantiate(tmpl->GameObject(), parent);
    // The copy takes over the template's active state, so a row made from a hidden template has to
    // be switched on.
    copy->SetActive(true);
    UIStoreBuyItem* row = copy->GetComponent<UIStoreBuyItem>();
    _uiItemList.emplace_back(row);
    return row;
}

// Surplus rows stay in the list for a later, longer fill. With 8 rows made and a count of 5, rows
// 5, 6 and 7 are hidden.
void UIStoreBuyList::Settle(size_t count) {
    for (size_t i = count; i < _uiItemList.size(); ++i) {
        if (UIStoreBuyItem* row = _uiItemList[i].get()) {
            row->GameObject().SetActive(false);
        }
    }
    if (count > kResetAbove && _traContent) {
        eng::Vector3 p = _traContent->LocalPosition();
        // Only x is reset; y and z keep the values read from the transform.
        p.x = 0;
        _traContent->SetLocalPosition(p);
    }
}

void UIStoreBuyList::CreateBuyList(const GoodsList& goods) {
    for (size_t i = 0; i < goods.size(); ++i) {
        if (UIStoreBuyItem* row = RowAt(i)) {
            row->Initialize(goods[i]);
        }
    }
    Settle(goods.size());
}

// The same fill as for goods, except that each row also receives the category. Null buildings are
// passed on to the row as they are, so indexes in the list and on the page stay equal.
void UIStoreBuyList::CreateBuildingList(const BuildingList& buildings, EStoreItemType type) {
    for (size_t i = 0; i < buildings.size(); ++i) {
        if (UIStoreBuyItem* row = RowAt(i)) {
            row->Initialize(buildings[i], type);
        }
    }
    Settle(buildings.size());
}

void UIStoreBuyList::ClearBuyList() {
    for (const eng::Ref<UIStoreBuyItem>& ref : _uiItemList) {
        if (UIStoreBuyItem* row = ref.get()) {
            // The click handlers are removed before the object is handed to Destroy, so the button
            // has nothing left to call from then on.
            if (eng::Button* b = row->GameObject().GetComponent<eng::Button>()) {
                b->onClick.RemoveAllListeners();
            }
            eng::Destroy(&row->GameObject());
        }
    }
    // With the list empty, the next fill starts again at RowAt(0) and copies the template for each
    // row.
    _uiItemList.clear();
}

}  // namespace wendle
