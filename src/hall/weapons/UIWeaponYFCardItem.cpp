// The draw card cell: its layout fields, its two faces and its press.
#include "hall/weapons/UIWeaponYFCardItem.h"

#include <string>
#include <utility>

#include "activities/LotteryData.h"
#include "config/items/CItemData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "hall/weapons/WeaponWidgets.h"
#include "player/items/PropData.h"
#include "ui/framework/ImageRefHelperExt.h"

namespace wendle {
namespace {

// Ties the draw card cell's widget references to their layout names and fills the cell from either
// a lottery or a single item. Awake routes the button to OnClick, which hands the cell to the
// handler that the lottery overload of SetShowData stored. The item overload writes widgets only,
// so the stored lottery, handler and selection flag stay as the last lottery fill left them.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIWeaponYFCardItem;
    table.Register<T>("UIWeaponYFCardItem", {ComponentRef<T, eng::Image>(
                                                 "imgIcon", "Image", [](const T& t) { return t.imgIcon.get(); },
                                                 [](T& t, eng::Image* x) { t.imgIcon = x; }),
                                             ComponentRef<T, eng::Text>(
                                                 "txtCnt", "Text", [](const T& t) { return t.txtCnt.get(); },
                                                 [](T& t, eng::Text* x) { t.txtCnt = x; }),
                                             ObjectRef<T>(
                                                 "imgSelect", [](const T& t) { return t.imgSelect.get(); },
                                                 [](T& t, eng::SceneObject* o) { t.imgSelect = o; }),
                                             ComponentRef<T, eng::Button>(
                                                 "btnCard", "Button", [](const T& t) { return t.btnCard.get(); },
                                                 [](T& t, eng::Button* x) { t.btnCard = x; })});
}

// The initializer runs for its side effect: RegisterType is handed to the type table during static
// initialization, with no call elsewhere in the file. The bool only gives the lambda something to
// initialize.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void UIWeaponYFCardItem::Awake() {
    if (eng::Button* b = btnCard.get()) {
        // Clearing first leaves OnClick as the one listener, so a press is reported once.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(eng::Delegate<void()>(this, &UIWeaponYFCardItem::OnClick));
    }
}

void UIWeaponYFCardItem::SetShowData(std::shared_ptr<LotteryData> data, Callback callback, bool bSelect) {
    // Stored before the null check, so a call without data still replaces the handler and flag,
    // while the widgets keep their earlier picture.
    _data = std::move(data);
    _callback = std::move(callback);
    _bSelect = bSelect;
    if (!_data) {
        return;
    }
    // Either step may yield nothing; the icon then stays as it was, but the count and mark below
    // are still updated.
    if (const JCItemData* cost = _data->Cost()) {
        if (std::shared_ptr<CItemData> item = CItemData::Create(cost)) {
            ImageRefHelperExt::SetSpriteDynamic(imgIcon.get(), item->Icon(), item->IconRoot());
        }
    }
    weapons::SetText(txtCnt, std::to_string(_data->CanLotteryTimes()));
    weapons::SetActive(imgSelect, bSelect);
}

void UIWeaponYFCardItem::SetShowData(const std::shared_ptr<PropData>& prop) {
    if (!prop) {
        return;
    }
    ImageRefHelperExt::SetSpriteDynamic(imgIcon.get(), prop->Icon(), prop->IconRoot());
    weapons::SetActive(imgSelect, false);
    weapons::SetText(txtCnt, "x1");
}

void UIWeaponYFCardItem::OnClick() {
    // Calling an empty std::function throws, so a cell without a handler ignores the press.
    if (_callback) {
        _callback(this);
    }
}

}  // namespace wendle
