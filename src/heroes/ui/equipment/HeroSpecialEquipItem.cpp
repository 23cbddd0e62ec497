// The exclusive equipment cell.
#include "heroes/ui/equipment/HeroSpecialEquipItem.h"

#include <algorithm>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/equipment/HeroSpecialEquipData.h"
#include "heroes/ui/equipment/HeroEquipItem.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/TabButton.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/RedDotCom.h"
#include "ui/shared/UICommonStar.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Draws one exclusive piece into the widgets named by the layout and passes clicks to the owner's
// handler. Show stores the piece and pushes its icon, quality and stars through the setters;
// SetUpEnable and IconClick read that stored piece later, so they depend on the last Show. The
// setters can also be called alone to adjust the cell afterwards, and the quality switch is
// remembered across further calls of Show.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = HeroSpecialEquipItem;
    eng::UiField red = MemberComponentRef<RedDotCom, &T::_comRed>("_comRed", "RedDotCom");
    red.optional = true;
    eng::UiField gray = MemberComponentRef<GrayGraphics, &T::_grayGraphics>("_grayGraphics", "GrayGraphics");
    // A layout may leave out the gray effect as well; SetGray then does nothing.
    gray.optional = true;
    table.Register<T>(
        "HeroSpecialEquipItem",
        {MemberComponentRef<eng::Image, &T::_imgQuality>("_imgQuality", "Image"),
         MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image"),
         MemberComponentRef<TabButton, &T::_toggleUp>("_toggleUp", "TabButton"),
         MemberComponentRef<UICommonStar, &T::_comStar>("_comStar", "UICommonStar"),
         MemberComponentRef<eng::Text, &T::_txtLevel>("_txtLevel", "Text"),
         MemberComponentRef<eng::Button, &T::_btnClick>("_btnClick", "Button"), std::move(gray), std::move(red)});
}

}  // namespace

void HeroSpecialEquipItem::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

void HeroSpecialEquipItem::Awake() {
    widget_show::SetShown(_toggleUp.get(), false);
    if (_btnClick) {
        _btnClick->onClick.AddListener(eng::Delegate<void()>(this, &HeroSpecialEquipItem::IconClick));
    }
    // Awake puts the flags back to true, so a SetShowQuality(false) has to come after it to last.
    _isHaveClick = true;
    _isShowQuality = true;
}

void HeroSpecialEquipItem::Show(const std::shared_ptr<HeroSpecialEquipData>& data, bool bBigIcon) {
    // Null is stored too: a click then hands null to the handler, while the widgets keep their
    // last picture.
    _showData = data;
    if (!data) {
        return;
    }
    if (_imgIcon) {
        ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), bBigIcon ? data->BigIcon() : data->Icon(),
                                            std::string(HeroSpecialEquipData::IconRoot));
        if (bBigIcon) {
            _imgIcon->SetNativeSize();
        }
    }
    // Level 0 empties the level text, so an owner who wants a level shown calls SetLevel after
    // Show.
    SetLevel(0);
    SetQuality(data->Quality);
    SetStarInfo(data->Star(), data->MaxStar());
}

// Level 3 reads "+3"; 0 and below give an empty text.
void HeroSpecialEquipItem::SetLevel(int32_t level) {
    widget_show::SetText(_txtLevel.get(), level < 1 ? std::string() : "+" + std::to_string(level));
}

void HeroSpecialEquipItem::SetQuality(int32_t quality) {
    // Passing the remembered switch keeps a frame that was turned off hidden when a new piece is
    // shown.
    HeroEquipItem::ShowQualityFrame(_imgQuality.get(), _isShowQuality, quality);
}

void HeroSpecialEquipItem::SetStarInfo(int32_t star, int32_t maxStar) {
    if (_comStar) {
        _comStar->SetMaxStar(maxStar);
        _comStar->SetStar(star);
    }
}

void HeroSpecialEquipItem::SetShowRed(bool bShow) {
    if (RedDotCom* red = _comRed.get()) {
        // The count of 1 only turns the dot on; its number stays hidden.
        red->isShowNum = false;
        red->SetRedDotInfo(bShow ? 1 : 0);
    }
}

void HeroSpecialEquipItem::SetShowQuality(bool bShow) {
    _isShowQuality = bShow;
    widget_show::SetShown(_imgQuality.get(), bShow);
}

void HeroSpecialEquipItem::SetCallback(Action callback) { clickAction = std::move(callback); }

void HeroSpecialEquipItem::SetEnableStar(bool enable) { widget_show::SetShown(_comStar.get(), enable); }

// Call it after Show, as both states come from the stored piece: IsCanUp decides whether the mark
// is visible, IsCanStarUp whether it is active. A piece with the first but not the second shows an
// inactive mark.
void HeroSpecialEquipItem::SetUpEnable(bool isShow) {
    TabButton* mark = _toggleUp.get();
    if (!mark) {
        return;
    }
    widget_show::SetShown(mark, isShow && _showData && _showData->IsCanUp());
    mark->SetActive(_showData && _showData->IsCanStarUp());
}

void HeroSpecialEquipItem::SetGray(bool isGray) {
    if (_grayGraphics) {
        _grayGraphics->SetGray(isGray);
    }
}

// Without a handler a click does nothing; this cell has no default action of its own.
void HeroSpecialEquipItem::IconClick() {
    if (_isHaveClick && clickAction) {
        clickAction(_showData);
    }
}

}  // namespace wendle
