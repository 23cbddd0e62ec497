// The experience item row.
#include "heroes/ui/eat/UIHeroExpPropItem.h"

#include <string>
#include <utility>

#include "engine/core/GlobalState.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/widgets/KQButton.h"
#include "ui/shared/ItemIcon.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

/// The actions every row shares.
struct ExpPropShared {
    UIHeroExpPropItem::Action clickAction;      ///< `ClickAction`
    UIHeroExpPropItem::Action longPressAction;  ///< `LongPressAction`
};

// Both actions sit in one global object, so a host that sets them receives the reports of every
// row, and the next host to set them takes over.
ExpPropShared& Shared() { return eng::Global<ExpPropShared>(); }

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIHeroExpPropItem;
    table.Register<T>("UIHeroExpPropItem", {MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                                            MemberComponentRef<eng::Text, &T::_txtCount>("_txtCount", "Text"),
                                            MemberComponentRef<eng::Text, &T::_txtDesc>("_txtDesc", "Text"),
                                            MemberComponentRef<ItemIcon, &T::_goItemIcon>("_goItemIcon", "ItemIcon"),
                                            MemberComponentRef<KQButton, &T::_btnUse>("_btnUse", "KQButton")});
}

}  // namespace

void UIHeroExpPropItem::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

UIHeroExpPropItem::Action& UIHeroExpPropItem::ClickAction() { return Shared().clickAction; }

UIHeroExpPropItem::Action& UIHeroExpPropItem::LongPressAction() { return Shared().longPressAction; }

// The listeners are attached here once and not in Show, so showing another item in the same row
// does not add them again.
void UIHeroExpPropItem::Awake() {
    if (_btnUse) {
        _btnUse->onClick().AddListener(eng::Delegate<void()>(this, &UIHeroExpPropItem::OnClick));
        _btnUse->onLongPress().AddListener(eng::Delegate<void()>(this, &UIHeroExpPropItem::OnLongPress));
        eng::SceneObject& button = _btnUse->GameObject();
        GrayGraphics* gray = button.GetComponent<GrayGraphics>();
        // A GrayGraphics already on the button is reused and otherwise one is added, so Show can
        // grey the button even if the layout did not provide the component.
        _grayBtn = gray ? gray : button.AddComponent<GrayGraphics>();
    }
    if (_goItemIcon) {
        _goItemIcon->SetCallback([](const std::shared_ptr<ItemIconData>&) {});  // no item tip opens
    }
}

// The texts, the icon and the button state are written only here, so a row has to be shown again
// after the owned number changes. Without item data the name is empty, and the count and the
// experience are 0.
void UIHeroExpPropItem::Show(int32_t propID) {
    _showData = PropMgr::Instance()->GetPropDataWithDefault(propID);
    if (_goItemIcon) {
        auto icon = std::make_shared<ItemIconData>();
        icon->propID = propID;
        // The icon's own count is switched off because the row writes the owned number into
        // _txtCount.
        icon->isShowCount = false;
        _goItemIcon->Show(icon, false);
    }
    const int32_t owned = _showData ? _showData->Count() : 0;
    widget_show::SetText(_txtName.get(), _showData ? _showData->Name() : std::string());
    widget_show::SetText(_txtCount.get(), text::Format("({0})", owned));
    // An item that adds 500 reads "+500" followed by the localized word; the number is for one use
    // and is not multiplied by the units owned.
    widget_show::SetText(_txtDesc.get(), text::Format("+{0} {1}", _showData ? _showData->ExpAdd() : int64_t{0},
                                                      Localization::GetText("hero_exp4")));
    if (_btnUse) {
        // Blocking the press and greying the picture are separate steps with matching tests:
        // owning 1 enables the button in normal colours, owning 0 disables and greys it. Changing
        // one test means changing the other.
        _btnUse->SetInteractable(owned > 0);
    }
    if (_grayBtn) {
        _grayBtn->SetGray(owned < 1);
    }
}

// Without a use button, or before Awake has run, there is no grey component and the answer is
// false.
bool UIHeroExpPropItem::IsButtonGray() const { return _grayBtn && _grayBtn->IsGray(); }

void UIHeroExpPropItem::OnClick() {
    // The copy keeps the function alive if the receiver replaces ClickAction while it runs.
    const Action action = ClickAction();
    if (action) {
        // The item can be null when the row has not been shown yet, so a receiver has to allow for
        // that.
        action(_showData);
    }
}

void UIHeroExpPropItem::OnLongPress() {
    const Action action = LongPressAction();
    if (action) {
        // The item is read at the moment of each report, so if Show changes the row during a
        // press, the following reports carry the new item.
        action(_showData);
    }
}

}  // namespace wendle
