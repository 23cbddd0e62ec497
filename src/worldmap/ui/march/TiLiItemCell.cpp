// A stamina item cell.
#include "worldmap/ui/march/TiLiItemCell.h"

#include <string>
#include <utility>

#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/items/PropData.h"
#include "player/StoreMgr.h"
#include "ui/shared/UIPropItem.h"

namespace wendle {
namespace {

// Fills a stamina item's cell and passes its tap on to the owner. The registration ties the
// layout's field names to the members, and Awake connects the button. Initialize stores the item
// and the callback, then picks one of two looks by the item's shop id. Both looks set the price
// group, the owned count and the cell's visibility, so a cell can be given another item without
// leftovers from the last one.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = TiLiItemCell;
    table.Register<T>("TiLiItemCell", {MemberComponentRef<UIPropItem, &T::_propItem>("_propItem", "UIPropItem"),
                                       MemberComponentRef<eng::Text, &T::_txtConstNum>("_txtConstNum", "Text"),
                                       MemberComponentRef<eng::Text, &T::_txtTiLiCount>("_txtTiLiCount", "Text"),
                                       MemberComponentRef<eng::Button, &T::_btnClick>("_btnClick", "Button"),
                                       MemberObjectRef<&T::_imgSelect>("_imgSelect")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

/// The price group: the price text's parent.
eng::SceneObject* PriceGroup(const eng::Text* price) { return price ? price->GameObject().parent() : nullptr; }

}  // namespace

void TiLiItemCell::Awake() {
    if (_btnClick) {
        _btnClick->onClick.AddListener(eng::Delegate<void()>(this, &TiLiItemCell::OnClickCell));
    }
}

void TiLiItemCell::Initialize(std::shared_ptr<PropData> propData, OnClick onClick) {
    _propData = std::move(propData);
    _onClick = std::move(onClick);
    // Without an item the widgets keep what they showed, but the old item is already gone, so a
    // tap does nothing.
    if (!_propData) {
        return;
    }
    if (_propItem) {
        _propItem->Show(_propData->GetItemData());
    }
    eng::SceneObject* priceGroup = PriceGroup(_txtConstNum.get());
    // A shop id other than 0 marks an item for sale, which takes the price look.
    if (const int32_t shopId = _propData->GetShopId(); shopId != 0) {
        if (priceGroup) {
            priceGroup->SetActive(true);
        }
        const auto row = StoreMgr::Instance()->GetLocalShopDataById(shopId);
        if (_txtConstNum) {
            // A shop id without a shop row leaves the price blank, and the cell is still shown.
            _txtConstNum->SetText(row ? std::to_string(row->PayPrice()) : std::string());
        }
        if (_propItem) {
            _propItem->SetCountEnable(false);
        }
        GameObject().SetActive(true);
    } else {
        // The whole cell is switched, so a count of 0 hides it and a count of 1 brings it back.
        GameObject().SetActive(_propData->Count() >= 1);
        if (priceGroup) {
            priceGroup->SetActive(false);
        }
        if (_propItem) {
            _propItem->SetCountEnable(true);
        }
    }
    if (_txtTiLiCount) {
        _txtTiLiCount->SetText(std::to_string(_propData->GetPropArgs(1)));
    }
}

void TiLiItemCell::OnClickCell() {
    if (_onClick && _propData) {
        _onClick(_propData);
    }
}

}  // namespace wendle
