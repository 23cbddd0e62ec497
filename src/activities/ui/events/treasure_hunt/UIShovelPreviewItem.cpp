// One row of the treasure-hunt reward preview.
#include "activities/ui/events/treasure_hunt/UIShovelPreviewItem.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

using T = UIShovelPreviewItem;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIShovelPreviewItem", {MemberComponentRef<UIPropItem, &T::_propItem>("_propItem", "UIPropItem"),
                                              MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                                              MemberComponentRef<eng::Text, &T::_txtWeight>("_txtWeight", "Text"),
                                              MemberComponentRef<eng::Image, &T::_imgWish>("_imgWish", "Image")});
}

// Initialising this constant runs the lambda, which hands RegisterFields to the type table without
// a call from anywhere else in the file; nothing reads the value, hence maybe_unused.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetShown;

using widget_show::SetText;

}  // namespace

// Draws straight from the argument and leaves _data and _hasData alone, so a later InitUI call
// draws the last stored reward, not the wish.
void UIShovelPreviewItem::SetWish(int32_t weight) {
    SetShown(_propItem, false);
    SetShown(_imgWish, true);
    ImageRefHelperExt::SetSpriteDynamic(_imgWish.get(), "ui_kd_icon_hb_mibao", kArtRoot, false, 1);
    SetText(_txtWeight, std::to_string(weight));
    SetText(_txtName, Localization::GetText("treasure_hunt_05"));
}

// A null reward clears the flag but keeps the old _data; InitUI then logs and returns, and the
// widgets go on showing what they had.
void UIShovelPreviewItem::SetConfig(const JCItemData* data) {
    _hasData = data != nullptr;
    if (data) {
        _data = *data;
    }
    InitUI();
}

void UIShovelPreviewItem::InitUI() {
    if (!_hasData) {
        DebugLogger::LogError("_data is null.");
        return;
    }
    // SetWish hides the icon and shows the wish picture, so both are switched back here; otherwise
    // a row that was once a wish row would show the wrong one.
    SetShown(_propItem, true);
    if (UIPropItem* icon = _propItem.get()) {
        icon->Show(_data);
    }
    SetText(_txtName, _data.Name());
    SetText(_txtWeight, std::to_string(_data.weight));
    SetShown(_imgWish, false);
}

}  // namespace wendle
