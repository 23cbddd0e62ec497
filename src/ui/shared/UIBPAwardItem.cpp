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
#include "player/items/PropMgr.h"
#include "ui/shared/HeroCardItem.h"
#include "ui/shared/UIPopItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UIBPAwardItem;
using widget_show::SetShown;

// Draws an award cell, marks its state and describes the award on a click. InitItem keeps the item
// and draws its face, and SetStatus independently chooses the marks and whether the cell's button
// reacts. Update animates the claimable mark from the frame list, while OnItemClick builds its
// pop-up from the item InitItem kept, so filling comes before any useful click.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    eng::UiField button = MemberComponentRef<eng::Button, &T::_btnSelf>("_btnSelf", "Button");
    // The hero-card widget and the button may be absent from a layout, so code using the button
    // tests it first.
    button.optional = true;
    eng::UiField card = MemberComponentRef<HeroCardItem, &T::_heroCardItem>("_heroCardItem", "HeroCardItem");
    card.optional = true;
    table.Register<T>("UIBPAwardItem", {MemberComponentRef<eng::Image, &T::_imgQuality>("_imgQuality", "Image"),
                                        MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image"),
                                        MemberComponentRef<eng::Image, &T::_imgMask>("_imgMask", "Image"),
                                        MemberComponentRef<eng::Image, &T::_imgGotTip>("_imgGotTip", "Image"),
                                        MemberComponentRef<eng::Image, &T::_imgGetTip>("_imgGetTip", "Image"),
                                        MemberComponentRef<eng::Image, &T::_imgLockTip>("_imgLockTip", "Image"),
                                        MemberComponentRef<eng::Text, &T::_txtNumber>("_txtNumber", "Text"),
                                        std::move(card), std::move(button)});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UIBPAwardItem::InitItem(const JCItemData& item) {
    // The same award again keeps its pictures: setting a sprite hides the image until it has loaded anew.
    if (shown_ && _itemConfig.type == item.type && _itemConfig.id == item.id && _itemConfig.number == item.number &&
        _itemConfig.quality == item.quality && _itemConfig.lev == item.lev) {
        return;
    }
    shown_ = true;
    _itemConfig = item;
    ShowItemFace(_itemConfig, _txtNumber.get(), _imgQuality.get(), _imgIcon.get(), _heroCardItem.get());
}

// All four marks start as off and each state turns on its own, so none survives from the state
// before. Rewarded, for example, gives mask and got mark, and hides the get and lock marks.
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
            // The unknown value is already stored in _curStatus, but the marks and the button stay
            // as they were.
            return;
    }
    SetShown(_imgMask.get(), mask);
    SetShown(_imgGotTip.get(), got);
    SetShown(_imgGetTip.get(), get);
    SetShown(_imgLockTip.get(), lock);
    if (_btnSelf) {
        // The cell's own button is off only while the award is claimable, so the description
        // cannot be opened through it then.
        _btnSelf->SetInteractable(status != AwardStatus::Signed);
    }
}

void UIBPAwardItem::SetCntVisible(bool visible) { SetShown(_txtNumber.get(), visible); }

// Signed here means ready to claim, not claimed: day state 3 becomes Signed, for which SetStatus
// shows the get mark, while day state 1 becomes Rewarded and shows the got mark under the mask.
BPAwardCellView::AwardStatus UIBPAwardItem::ESignState2AwardStatus(int32_t input) {
    switch (input) {
        case 0:  // UnSign
        case 3:  // RepairSign
            return AwardStatus::Signed;
        case 1:  // Sign1
        case 2:  // Sign2
            return AwardStatus::Rewarded;
        default:  // NotYet, Unknown and anything else
            return AwardStatus::Unsigned;
    }
}

void UIBPAwardItem::Awake() {
    if (eng::Button* self = _btnSelf.get()) {
        self->onClick.AddListener([this] { OnItemClick(); });
    }
}

void UIBPAwardItem::Update() {
    StepReadyMark(_imgGetTip.get(), _frameList, _frameListRoot, _updateInterval, _curTime, _curFrameIndex);
}

void UIBPAwardItem::OnItemClick() {
    // Without a picture the pop-up is anchored at the zero vector.
    const eng::Vector3 pos = _imgIcon ? _imgIcon->GameObject().transform().position() : eng::Vector3{};
    const std::shared_ptr<CItemData> data = _itemConfig.GetItemData();
    if (!data) {
        return;
    }
    // Hero cards are tested first, so they get their own description even if prop data exists for
    // the id. Other awards use the prop data, and those without any fall back to name and
    // description as plain text.
    if (data->Type() == EType::TYPE_HERO_CARD) {
        CItemData::ShowHeroCardDescribe(pos, *data);
    } else if (std::shared_ptr<PropData> prop = PropMgr::Instance()->GetPropDataWithDefault(_itemConfig.id)) {
        UIPopItem::ShowPropDesc(pos, std::move(prop));
    } else {
        UIPopItem::Show(pos, data->Name() + "\n" + data->Des());
    }
}

}  // namespace wendle
