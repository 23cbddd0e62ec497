// The activity centre's award cell.
#include "ui/shared/UIBPAwardItem.h"

#include <memory>
#include <string>
#include <utility>

#include "config/items/CItemData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UIBPAwardItem;
using widget_show::SetShown;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    eng::UiField button = MemberComponentRef<eng::Button, &T::_btnSelf>("_btnSelf", "Button");
    button.optional = true;
    table.Register<T>("UIBPAwardItem",
                      {MemberComponentRef<eng::Image, &T::_imgQuality>("_imgQuality", "Image"),
                       MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image"),
                       MemberComponentRef<eng::Image, &T::_imgMask>("_imgMask", "Image"),
                       MemberComponentRef<eng::Image, &T::_imgGotTip>("_imgGotTip", "Image"),
                       MemberComponentRef<eng::Image, &T::_imgGetTip>("_imgGetTip", "Image"),
                       MemberComponentRef<eng::Image, &T::_imgLockTip>("_imgLockTip", "Image"),
                       MemberComponentRef<eng::Text, &T::_txtNumber>("_txtNumber", "Text"), std::move(button)});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UIBPAwardItem::InitItem(const JCItemData& item) {
    _itemConfig = item;
    if (_txtNumber) {
        _txtNumber->SetText(item.number != 0 ? std::to_string(item.number) : std::string());
    }
    const std::shared_ptr<CItemData> data = _itemConfig.GetItemData();
    if (!data) {
        return;
    }
    ImageRefHelperExt::SetSpriteDynamic(_imgQuality.get(), data->QualityIcon(), CItemData::QualityRoot());
    SetShown(_imgIcon.get(), true);
    ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), data->GetIconPath(), data->GetPathRoot());
}

void UIBPAwardItem::SetStatus(AwardStatus status) {
    _curStatus = status;
    bool mask = false;
    bool got = false;
    bool get = false;
    bool lock = false;
    switch (status) {
        case AwardStatus::Unsigned:
            break;
        case AwardStatus::Signed:
            get = true;
            break;
        case AwardStatus::Rewarded:
            mask = got = true;
            break;
        case AwardStatus::Locked:
            mask = lock = true;
            break;
        default:
            return;
    }
    SetShown(_imgMask.get(), mask);
    SetShown(_imgGotTip.get(), got);
    SetShown(_imgGetTip.get(), get);
    SetShown(_imgLockTip.get(), lock);
    if (_btnSelf) {
        _btnSelf->SetInteractable(status != AwardStatus::Signed);
    }
}

void UIBPAwardItem::SetCntVisible(bool visible) { SetShown(_txtNumber.get(), visible); }

}  // namespace wendle
