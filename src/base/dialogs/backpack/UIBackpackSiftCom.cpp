// The backpack filter area: the filter button and which panel a tab opens.
#include "base/dialogs/backpack/UIBackpackSiftCom.h"

#include "base/dialogs/backpack/UIBackpackSiftCard.h"
#include "base/dialogs/backpack/UIBackpackSiftEquip.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;

template <class T, class R>
eng::UiField Ref(const char* name, const char* type, eng::Ref<R> T::*member) {
    return eng::fields::ComponentRef<T, R>(
        name, type, [member](const T& t) { return (t.*member).get(); }, [member](T& t, R* r) { t.*member = r; });
}

void RegisterType(eng::UiTypeTable& table) {
    using S = UIBackpackSiftCom;
    table.Register<S>("UIBackpackSiftCom",
                      {Ref<S, UIBackpackSiftCard>("_siftCard", "UIBackpackSiftCard", &S::_siftCard),
                       Ref<S, UIBackpackSiftEquip>("_siftEquip", "UIBackpackSiftEquip", &S::_siftEquip),
                       Ref<S, eng::Button>("_btnSift", "Button", &S::_btnSift)});
}

// The initialiser exists for its side effect: it hands over the registration function during
// static initialisation.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void UIBackpackSiftCom::Awake() {
    if (eng::Button* b = _btnSift.get()) {
        b->onClick.AddListener([this] { ShowSift(); });
    }
}

// Null also comes back for a tab with a panel when the layout left that reference unset, so
// callers check the result.
UIBackpackSiftBase* UIBackpackSiftCom::PanelOf(int32_t tabType) const {
    switch (tabType) {
        case kCardTab:
            return _siftCard.get();
        case kEquipTab:
            return _siftEquip.get();
        default:
            return nullptr;
    }
}

void UIBackpackSiftCom::SetTabType(int32_t tabType, BackpackEntries bagItemData) {
    // Both panels are hidden whichever tab was current, and the open flag is cleared below to
    // agree with them; a stale flag would make the next button click close instead of open.
    SetShown(_siftCard.get(), false);
    SetShown(_siftEquip.get(), false);
    _curTabType = tabType;
    _bagItemData = std::move(bagItemData);
    _isShow = false;
    const bool hasPanel = tabType == kCardTab || tabType == kEquipTab;
    // Tests the member, because the parameter has already been moved from.
    SetShown(&GameObject(), hasPanel && !_bagItemData.empty());
}

void UIBackpackSiftCom::ShowSift() {
    UIBackpackSiftBase* panel = PanelOf(_curTabType);
    if (!panel || _bagItemData.empty()) {
        return;
    }
    // The flag is flipped first and then drives the panel, so successive clicks alternate between
    // open and closed.
    _isShow = !_isShow;
    SetShown(panel, _isShow);
    if (_isShow) {
        // Passes a copy and keeps the unfiltered list, so each reopening starts from the tab's
        // full entries rather than from an earlier result.
        panel->Show(_bagItemData);
    }
}

}  // namespace wendle
