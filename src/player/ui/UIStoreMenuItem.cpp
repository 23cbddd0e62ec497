// One category button of the base store's menu.
#include "player/ui/UIStoreMenuItem.h"

#include <string>

#include "base/buildings/BuildingMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UIStoreMenuItem;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    // The category passes through int in both directions and the name list carries no numbers, so
    // the order of the names matters when the enum changes.
    table.Register<T>(
        "UIStoreMenuItem",
        {Enum<T>(
             "_storeType",
             {"None", "EResource", "EResourceBuilding", "EBase", "EMilitaryBuilding", "EVIP", "EDefendBuilding"},
             [](const T& t) { return static_cast<int>(t._storeType); },
             [](T& t, int v) { t._storeType = static_cast<EStoreItemType>(v); }),
         MemberObjectRef<&T::_goTip>("_goTip"), MemberComponentRef<eng::Text, &T::_tipNum>("_tipNum", "Text")});
    // The card takes its object's own button when it wakes.
    eng::DeclareCarriedWidgets("UIStoreMenuItem", {"Button"});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UIStoreMenuItem::Awake() {
    // Listeners already on the button are cleared first, so one click leads to one OnClick call.
    // An object without a button simply gets no click handling.
    if (eng::Button* own = GameObject().GetComponent<eng::Button>()) {
        own->onClick.RemoveAllListeners();
        own->onClick.AddListener(eng::Delegate<void()>(this, &UIStoreMenuItem::OnClick));
    }
}

void UIStoreMenuItem::OnClick() {
    // Calling an empty std::function would throw, and a click can arrive before SetClickCalback
    // has been called.
    if (_callback) {
        _callback(_storeType);
    }
}

void UIStoreMenuItem::RefreshTipNum() {
    // Group 0 stands for no building group and leads to a count of 0, which hides the badge. The
    // numbers 1 to 3 match those in UIStoreBuyList::SetShowType and have to change together with
    // them.
    int32_t group = 0;
    switch (_storeType) {
        case EStoreItemType::EResourceBuilding:
            group = 1;
            break;
        case EStoreItemType::EMilitaryBuilding:
            group = 2;
            break;
        case EStoreItemType::EDefendBuilding:
            group = 3;
            break;
        default:
            break;
    }
    SetTipNum(group > 0 ? BuildingMgr::Instance()->GetCanBuildCnt(group) : 0);
}

void UIStoreMenuItem::SetTipNum(int32_t num) {
    widget_show::SetShown(_goTip.get(), num >= 1);
    // The text is written only while the badge is visible. Going from 3 to 0 hides the badge and
    // leaves "3" in the text until the next positive number.
    if (num >= 1) {
        widget_show::SetText(_tipNum.get(), std::to_string(num));
    }
}

}  // namespace wendle
