// One reward cell of the campaign pass.
#include "ui/shared/UINewBpCamignAwardItem.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "config/items/CItemData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/HeroCardItem.h"
#include "ui/shared/UIPopItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UINewBpCamignAwardItem;
using widget_show::SetShown;

// Maps the layout's field names to the cell's members. The layout fills them by these names, so
// renaming a member means keeping its string in step with the layout.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    // Built apart from the list because its optional flag has to be set before it goes in; a cell
    // laid out without a hero card is therefore accepted.
    eng::UiField card = MemberComponentRef<HeroCardItem, &T::_heroCardItem>("_heroCardItem", "HeroCardItem");
    card.optional = true;
    table.Register<T>(
        "UINewBpCamignAwardItem",
        {MemberComponentRef<eng::Image, &T::_imgQuality>("_imgQuality", "Image"),
         MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image"),
         MemberComponentRef<eng::Image, &T::_imgMask>("_imgMask", "Image"),
         MemberComponentRef<eng::Image, &T::_imgGotTip>("_imgGotTip", "Image"),
         MemberComponentRef<eng::Image, &T::_imgGetTip>("_imgGetTip", "Image"),
         MemberComponentRef<eng::Image, &T::_imgLockTip>("_imgLockTip", "Image"),
         MemberComponentRef<eng::Text, &T::_txtNumber>("_txtNumber", "Text"), std::move(card),
         MemberComponentRef<eng::Button, &T::_btnSelf>("_btnSelf", "Button"), MemberObjectRef<&T::_goDot>("_goDot")});
}

// Runs while the program's statics are initialised, so the field table is handed over without any
// call from elsewhere.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UINewBpCamignAwardItem::Awake() {
    if (eng::Button* self = _btnSelf.get()) {
        self->onClick.AddListener([this] { OnItemClick(); });
    }
}

// The cell keeps its own copy, since `OnItemClick` looks the item up again long after the caller's
// reference may have ended.
void UINewBpCamignAwardItem::InitItem(const JCItemData& item) {
    _itemConfig = item;
    ShowItemFace(_itemConfig, _txtNumber.get(), _imgQuality.get(), _imgIcon.get(), _heroCardItem.get());
}

// Turns one status into four flags, then sets each widget on or off, so a reused cell drops the
// marks of its former status. Rewarded, for example, gives mask and got, while Unsigned leaves all
// four off.
void UINewBpCamignAwardItem::SetStatus(AwardStatus status) {
    bool mask = false;
    bool lock = false;
    bool ready = false;
    bool got = false;
    switch (status) {
        case AwardStatus::Unsigned:
            break;
        case AwardStatus::Signed:
            ready = true;
            break;
        case AwardStatus::Rewarded:
            mask = got = true;
            break;
        case AwardStatus::Locked:
            mask = lock = true;
            break;
        default:
            // Thrown before `_curStatus` or a widget changes, so a bad value leaves the cell as it
            // was.
            throw std::out_of_range("UINewBpCamignAwardItem: no award status " +
                                    std::to_string(static_cast<int32_t>(status)));
    }
    _curStatus = status;
    SetShown(_imgMask.get(), mask);
    SetShown(_imgLockTip.get(), lock);
    SetShown(_imgGetTip.get(), ready);
    SetShown(_imgGotTip.get(), got);
    if (_btnSelf) {
        // While the award is ready the button does not respond, so a tap on it does not open the
        // description.
        _btnSelf->SetInteractable(!ready);
    }
    SetShown(_goDot.get(), ready);
}

// The clock and frame index are this cell's own members, so cells do not share an animation
// position.
void UINewBpCamignAwardItem::Update() {
    StepReadyMark(_imgGetTip.get(), _frameList, _frameListRoot, _updateInterval, _curTime, _curFrameIndex);
}

void UINewBpCamignAwardItem::OnItemClick() {
    // A cell without a picture falls back to the zero vector as the anchor.
    const eng::Vector3 pos = _imgIcon ? _imgIcon->GameObject().transform().position() : eng::Vector3{};
    const std::shared_ptr<CItemData> data = _itemConfig.GetItemData();
    if (!data) {
        return;
    }
    if (data->Type() == EType::TYPE_HERO_CARD) {
        CItemData::ShowHeroCardDescribe(pos, *data);
    } else {
        // Name and description travel as one string, which becomes the title of a single pop-up
        // row with the line break inside it.
        UIPopItem::Show(pos, data->Name() + "\n" + data->Des());
    }
}

}  // namespace wendle
