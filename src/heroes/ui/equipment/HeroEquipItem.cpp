// The normal equipment cell.
#include "heroes/ui/equipment/HeroEquipItem.h"

#include <algorithm>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/equipment/HeroEquipForgeMgr.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/equipment/HeroEquipSuitData.h"
#include "heroes/HeroItemLookups.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/SpriteListField.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/UIPopHeroEquip.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

constexpr int32_t kStarsPerTier = 10;  ///< one badge sprite per ten stars
constexpr int32_t kHighestFrame = 5;   ///< frames 0 to 5 are drawn
constexpr int32_t kOverHighFrame = 4;  ///< qualities above the highest draw this frame

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = HeroEquipItem;
    // The suit mark and the grey component are optional, so SetSuitIcon and SetGray do nothing
    // when the layout lacks them.
    eng::UiField type = MemberComponentRef<eng::Image, &T::_imgType>("_imgType", "Image");
    type.optional = true;
    eng::UiField gray = MemberComponentRef<GrayGraphics, &T::_grayGraphics>("_grayGraphics", "GrayGraphics");
    gray.optional = true;
    table.Register<T>("HeroEquipItem",
                      {MemberComponentRef<eng::Image, &T::_imgQuality>("_imgQuality", "Image"),
                       MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image"), std::move(type),
                       MemberComponentRef<eng::Image, &T::_imgStarBg>("_imgStarBg", "Image"),
                       MemberComponentRef<eng::Toggle, &T::_toggleUp>("_toggleUp", "Toggle"),
                       MemberComponentRef<eng::Text, &T::_txtStar>("_txtStar", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtLevel>("_txtLevel", "Text"),
                       MemberComponentRef<eng::Button, &T::_btnClick>("_btnClick", "Button"), std::move(gray),
                       SpriteListField::Make("_starColor", "HeroEquipItem", [](eng::Component& c) {
                           // A component of another type yields null here instead of a wrongly
                           // typed pointer.
                           auto* self = dynamic_cast<T*>(&c);
                           return self ? &self->_starColor : nullptr;
                       })});
}

}  // namespace

void HeroEquipItem::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

// The click and quality flags are set to true here, so a SetShowQuality(false) made before Awake
// is overwritten. The mark stays hidden until SetUpEnable asks for it.
void HeroEquipItem::Awake() {
    widget_show::SetShown(_toggleUp.get(), false);
    if (_btnClick) {
        _btnClick->onClick.AddListener(eng::Delegate<void()>(this, &HeroEquipItem::IconClick));
    }
    _isHaveClick = true;
    _isShowQuality = true;
}

void HeroEquipItem::Show(const std::shared_ptr<HeroEquipData>& data) {
    // The piece is stored before anything is drawn, since SetUpEnable and IconClick work from it
    // later. Passing null clears it too, so a click then reports no piece.
    _showData = data;
    if (!data) {
        HeroEquipItemView::Show(nullptr);
        return;
    }
    HeroEquipItemView::Show(HeroItemLookups::EquipModel(*data));
    SetIcon(data->Icon(), std::string(HeroEquipData::IconRoot));
    SetLevel(data->Level());
    SetQuality(data->Quality());
    SetStarInfo(data->Star());
    SetSuitIcon(data->IsHaveSuitSkill() ? data->Suit() : 0);
}

// The model is used only to find the manager's piece with the same ID; if there is one, the other
// overload draws it in full.
void HeroEquipItem::Show(const std::shared_ptr<const HeroEquipModel>& data) {
    const auto piece = data ? HeroEquipMgr::Instance()->GetHeroEquipData(data->ID) : nullptr;
    if (piece) {
        Show(piece);
        return;
    }
    // A piece the manager does not hold (a preview): what the view itself carries.
    _showData = nullptr;
    HeroEquipItemView::Show(data);
    if (data) {
        SetLevel(data->Level);
        SetQuality(data->Quality);
    }
}

void HeroEquipItem::SetIcon(const std::string& icon, const std::string& root) {
    if (_imgIcon) {
        ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), icon, root);
    }
}

void HeroEquipItem::SetLevel(int32_t level) {
    // Level 0 and below show no text, while level 7 shows "+7".
    widget_show::SetText(_txtLevel.get(), level < 1 ? std::string() : "+" + std::to_string(level));
}

void HeroEquipItem::ShowQualityFrame(eng::Image* frame, bool shown, int32_t quality) {
    if (!frame) {
        return;
    }
    // The frame is hidden first, so a call with shown false ends with it hidden and no sprite is
    // loaded.
    widget_show::SetShown(frame, false);
    if (!shown) {
        return;
    }
    widget_show::SetShown(frame, true);
    // Quality -2 becomes 0, 3 picks "pz_icon_03" and 5 picks "pz_icon_05", but 6 or more falls
    // back to 4 and not to 5. The result is always a single digit, which the fixed "0" in the name
    // relies on.
    int32_t q = std::max(quality, 0);
    if (q > kHighestFrame) {
        q = kOverHighFrame;
    }
    ImageRefHelperExt::SetSpriteDynamic(frame, "pz_icon_0" + std::to_string(q), kFrameRoot);
}

void HeroEquipItem::SetQuality(int32_t quality) { ShowQualityFrame(_imgQuality.get(), _isShowQuality, quality); }

void HeroEquipItem::SetStarInfo(int32_t star) {
    if (_imgStarBg && !_starColor.empty()) {
        // An empty list keeps the badge's own sprite rather than reading before the list.
        const size_t tier = std::min(static_cast<size_t>(std::max(star, 0) / kStarsPerTier), _starColor.size() - 1);
        // Stars 0 to 9 take sprite 0, 10 to 19 sprite 1, and so on; the last sprite serves
        // everything beyond the list. With three sprites, 57 stars give tier 5, which is cut to 2.
        _imgStarBg->SetSprite(_starColor[tier]);
    }
    // The badge is hidden at 0 stars, yet its text is still written, so no number from an earlier
    // piece remains in it.
    widget_show::SetShown(_imgStarBg.get(), star > 0);
    widget_show::SetText(_txtStar.get(), Localization::GetText("hero_equip_text_55", star));
}

void HeroEquipItem::SetSuitIcon(int32_t suitID) {
    if (!_imgType) {
        return;
    }
    // Id 0 stands for no suit and skips the lookup. An id without a configuration also gives null,
    // and both cases hide the mark.
    const auto suit = suitID != 0 ? HeroEquipForgeMgr::Instance()->GetSuitCfg(suitID) : nullptr;
    widget_show::SetShown(_imgType.get(), suit != nullptr);
    if (suit) {
        ImageRefHelperExt::SetSpriteDynamic(_imgType.get(), suit->Icon(), std::string(HeroEquipSuitData::IconRoot));
    }
}

void HeroEquipItem::SetUpEnable(bool isShow) {
    eng::Toggle* mark = _toggleUp.get();
    if (!mark) {
        return;
    }
    widget_show::SetShown(mark, isShow);
    if (!isShow) {
        return;
    }
    // The toggle is on only for a worn piece that can gain a star. It is set without notification
    // so that listeners do not take this for a player's input.
    mark->SetIsOnWithoutNotify(_showData && _showData->IsCanStarUp() && _showData->IsWear());
    // The piece has the last word on visibility: even with isShow true the mark is hidden if there
    // is no piece or it cannot be improved. Call this after Show, which does not refresh the mark.
    widget_show::SetShown(mark, _showData && _showData->IsCanUp());
}

// SetStarInfo sets the same visibility from the star count, so the next Show of a piece overrides
// this choice.
void HeroEquipItem::SetEnableStar(bool enable) { widget_show::SetShown(_imgStarBg.get(), enable); }

void HeroEquipItem::SetCallback(Action callback) { clickAction = std::move(callback); }

void HeroEquipItem::SetCallback(std::function<void()> callback) {
    // An empty function must not be wrapped: the lambda around it would make clickAction look set,
    // and a click would throw std::bad_function_call.
    if (!callback) {
        clickAction = nullptr;
        return;
    }
    clickAction = [cb = std::move(callback)](const std::shared_ptr<HeroEquipData>&) { cb(); };
}

void HeroEquipItem::SetDescEnable(bool isShowDesc) {
    // The flag is kept here as well as passed to the base view, because IconClick reads it.
    _isShowDesc = isShowDesc;
    HeroEquipItemView::SetDescEnable(isShowDesc);
}

void HeroEquipItem::SetGray(bool isGray) {
    if (_grayGraphics) {
        _grayGraphics->SetGray(isGray);
    }
}

// Only the visibility changes at once. SetQuality loads no sprite while the flag is off, so switch
// it on before Show if the frame has to match the new piece.
void HeroEquipItem::SetShowQuality(bool isShow) {
    _isShowQuality = isShow;
    widget_show::SetShown(_imgQuality.get(), isShow);
}

void HeroEquipItem::ShowDescWithAction(const std::string& title, std::function<void()> callback) {
    // Without a piece no popup opens and the callback is dropped.
    if (const auto& data = EquipData()) {
        UIPopHeroEquip::Show(transform().position(), data, std::move(callback), title);
    }
}

// A set clickAction takes precedence, and the description opens only when there is none and
// descriptions are enabled. The action receives null for a preview piece that the manager does not
// hold.
void HeroEquipItem::IconClick() {
    if (!_isHaveClick) {
        return;
    }
    if (clickAction) {
        clickAction(_showData);
    } else if (_isShowDesc) {
        ShowDesc(false);
    }
}

}  // namespace wendle
