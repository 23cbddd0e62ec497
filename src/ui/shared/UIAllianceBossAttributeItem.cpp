// One row of a boss's trait list: its icon, its name and the explanation on a tap.
#include "ui/shared/UIAllianceBossAttributeItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/UIPopItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UIAllianceBossAttributeItem;

// Shows one boss trait and explains it on a tap. RefreshInfo draws the icon and name and keeps the
// trait; Awake connects the button to OnIconClick, which opens the pop-up from the kept trait. A
// tap before the first RefreshInfo does nothing.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIAllianceBossAttributeItem",
                      {MemberComponentRef<eng::Image, &T::_attributeIcon>("_attributeIcon", "Image"),
                       MemberComponentRef<eng::Text, &T::_txtDesc>("_txtDesc", "Text"),
                       MemberComponentRef<eng::Button, &T::_attributeIconBtn>("_attributeIconBtn", "Button")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UIAllianceBossAttributeItem::Awake() {
    if (_attributeIconBtn) {
        _attributeIconBtn->onClick.AddListener([this] { OnIconClick(); });
    }
}

void UIAllianceBossAttributeItem::RefreshInfo(const BossAttributeInfo& info) {
    ImageRefHelperExt::SetSpriteDynamic(_attributeIcon.get(), info.icon, kIconRoot);
    widget_show::SetText(_txtDesc.get(), Localization::GetText(info.name));
    // Text keys are kept rather than translated texts, so OnIconClick looks both up again at the
    // time of the tap.
    _info = info;
    _initialized = true;
}

void UIAllianceBossAttributeItem::OnIconClick() {
    if (!_initialized) {
        return;
    }
    // The pop-up is anchored at the icon, or at the row itself when the layout sets no icon.
    const eng::Vector3 anchor = _attributeIcon ? _attributeIcon->transform().position() : transform().position();
    UIPopItem::Show(anchor, Localization::GetText(_info.name) + "\n" + Localization::GetText(_info.desc));
}

}  // namespace wendle
