// The compact hero portrait cell: the two show forms, the grey-out, the selection tint, the click road and the
// repeated long press.
#include "heroes/ui/cells/UIHeroBagItem.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "foundation/schedule/Scheduler.h"
#include "heroes/HeroData.h"
#include "heroes/ui/cells/HeroCellOpen.h"
#include "heroes/UIHeroBagItemData.h"
#include "player/items/PropData.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/UICommonBreakLv.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// Draws one bag record on a compact cell and routes its clicks and holds. Showing a filled, empty
// or expansion record resets the marks, fills what the record has and ends with grey-out and tint
// off, so callers apply SetGray and SetSelect afterwards. A click runs the caller's action when
// one is set, otherwise a default picked from the record's kind. A hold is a scheduler loop task
// bound to this object, with longPressing_ telling whether it is scheduled. Release, exit, a
// click, hiding, disabling and destruction end that task.
constexpr int32_t kStarShownMax = 10;  // the star number never reads more

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIHeroBagItem;
    // Built apart from the list so that it can be marked optional: a layout without the badge
    // leaves _imgBreak unset, hence the check before SetLevel.
    eng::UiField badge = MemberComponentRef<UICommonBreakLv, &T::_imgBreak>("_imgBreak", "UICommonBreakLv");
    badge.optional = true;
    table.Register<T>("UIHeroBagItem",
                      {MemberComponentRef<eng::Image, &T::_imgLFrame>("_imgLFrame", "Image"),
                       MemberComponentRef<eng::Image, &T::_imgRFrame>("_imgRFrame", "Image"),
                       MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image"),
                       MemberComponentRef<eng::Image, &T::_imgPatch>("_imgPatch", "Image"),
                       MemberComponentRef<eng::Text, &T::_txtPatchNumber>("_txtPatchNumber", "Text"),
                       MemberObjectRef<&T::_goStar>("_goStar"), MemberObjectRef<&T::_goLight>("_goLight"),
                       MemberComponentRef<eng::Text, &T::_txtStarNumber>("_txtStarNumber", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtLevel>("_txtLevel", "Text"),
                       MemberObjectRef<&T::_goExpand>("_goExpand"), std::move(badge)});
}

void SetImageEnabled(eng::Image* img, bool on) {
    if (img) {
        img->SetEnabled(on);
    }
}

void Tint(eng::Image* img, const eng::Color& c) {
    if (img) {
        img->SetColor(c);
    }
}

}  // namespace

void UIHeroBagItem::RegisterClass() {
    eng::UiTypeTable::Ship(&RegisterFields);
    eng::DeclareCarriedWidgets("UIHeroBagItem", {"Button"});  // the cell's own button
}

// The repeat task is bound to this object and must not outlive it.
UIHeroBagItem::~UIHeroBagItem() { CancelLongPress(); }

void UIHeroBagItem::Awake() {
    if (auto* button = GameObject().GetComponent<eng::Button>()) {
        button->onClick.AddListener(eng::Delegate<void()>(this, &UIHeroBagItem::ClickIcon));
    }
    if (_imgIcon) {
        eng::SceneObject& icon = _imgIcon->GameObject();
        // A grey-out already on the portrait is reused. Without a portrait _imageGray stays empty,
        // SetGray does nothing and IsGray answers false.
        GrayGraphics* gray = icon.GetComponent<GrayGraphics>();
        _imageGray = gray ? gray : icon.AddComponent<GrayGraphics>();
    }
}

// A cell that goes inactive cannot be released under the finger: its repeat ends with it.
void UIHeroBagItem::OnDisable() { CancelLongPress(); }

void UIHeroBagItem::Show(std::shared_ptr<UIHeroBagItemData> data) {
    _showData = std::move(data);
    // The record is stored before this test, so ShowData returns the new one, even a null one, for
    // a hidden cell. Both actions survive here, unlike in SetEmpty.
    if (!_showData || _showData->isNull()) {
        SetShown(&GameObject(), false);
        CancelLongPress();
        return;
    }
    SetShown(&GameObject(), true);
    UIHeroBagItemData& d = *_showData;
    SetShown(_goExpand.get(), d.isExtand());
    const bool filled = d.isNotEmpty();
    SetImageEnabled(_imgIcon.get(), filled);
    SetShown(_imgPatch.get(), filled);
    SetShown(_goStar.get(), filled);
    // Both texts are blanked because at most one is written below: the count for a fragment, the
    // level for a hero. Without this a reused cell would keep the other one.
    SetText(_txtLevel.get(), {});
    SetText(_txtPatchNumber.get(), {});
    // An empty or expansion place shows no marks of the record the cell showed before.
    SetShown(_goLight.get(), false);
    SetShown(_imgBreak.get(), false);
    if (filled) {
        ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), d.GetIconName(), d.GetIconPath());
        // Narrows what was switched on above for any filled place: the marker stays for fragments,
        // the star badge for heroes.
        SetShown(_imgPatch.get(), d.IsPatch());
        SetShown(_goStar.get(), d.isHero);
        SetShown(_goLight.get(), d.IsCanRankUp());
        const std::shared_ptr<HeroData> hero = d.GetHeroData();
        // Fragments are tested first, so one that also yields hero data gets its count and no
        // level text.
        if (d.IsPatch()) {
            SetText(_txtPatchNumber.get(), std::to_string(d.PropCount()));
        } else if (hero) {
            SetText(_txtLevel.get(), hero->GetLevelText(true));
            // The number is capped for display only: 7 stars read "7", 13 would read "10".
            SetText(_txtStarNumber.get(), std::to_string(std::min(hero->Star(), kStarShownMax)));
        }
        // The badge was hidden above and nothing else in this method shows it again, so its look
        // from here on rests with SetLevel, which gets the uncapped star value.
        if (_imgBreak && hero) {
            _imgBreak->SetLevel(hero->Level(), hero->Star());
        }
    }
    SetGray(false);
    SetSelect(false);
}

// Works on the portrait, fragment marker, star badge, grey-out and tint only. The stored record
// stays, so a click without a caller's action still acts on that record; a null hero leaves the
// portrait as it was.
void UIHeroBagItem::Show(const std::shared_ptr<HeroData>& hero) {
    if (hero) {
        SetImageEnabled(_imgIcon.get(), true);
        ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), hero->SmallIcon(), hero->SmallIconPath());
    }
    SetShown(_imgPatch.get(), false);
    SetShown(_goStar.get(), false);
    SetGray(false);
    SetSelect(false);
}

void UIHeroBagItem::SetGray(bool isGray) {
    if (_imageGray) {
        _imageGray->SetGray(isGray);
    }
}

bool UIHeroBagItem::IsGray() const { return _imageGray && _imageGray->IsGray(); }

void UIHeroBagItem::SetSelect(bool isSelect) {
    const eng::Color c = isSelect ? eng::Color{0, 1, 0, 1} : eng::Color{1, 1, 1, 1};
    Tint(_imgLFrame.get(), c);
    Tint(_imgRFrame.get(), c);
}

void UIHeroBagItem::SetEmpty() {
    SetShown(&GameObject(), false);
    _callback = nullptr;
    _longPressCallback = nullptr;
    // With the long-press action gone, OnPointerUp and OnPointerExit no longer cancel, so a
    // running repeat has to end here.
    CancelLongPress();
}

// Changes the text only. The record keeps its own count, which the next Show of it writes back.
void UIHeroBagItem::SetCount(int32_t count) {
    if (_showData && _showData->isNotEmpty() && _showData->IsPatch()) {
        SetText(_txtPatchNumber.get(), std::to_string(count));
    }
}

void UIHeroBagItem::SetClickCallBack(std::function<void()> callback) { _callback = std::move(callback); }

void UIHeroBagItem::SetLongPressCallback(std::function<void()> callback) { _longPressCallback = std::move(callback); }

void UIHeroBagItem::ClickIcon() {
    CancelLongPress();
    if (_callback) {
        const std::function<void()> action = _callback;  // the owner may replace it while it runs
        action();
        return;
    }
    if (!_showData) {
        return;
    }
    // Tested before the empty check, so the expansion place gets its dialog whatever isNotEmpty
    // answers for it.
    if (_showData->isExtand()) {
        HeroCellOpen::ConfirmExpansion();
        return;
    }
    if (!_showData->isNotEmpty()) {
        return;
    }
    if (_showData->IsPatch()) {
        HeroCellOpen::OpenFragment(_showData->GetPropData(), HeroCellOpen::kFragmentDetails);
        return;
    }
    HeroCellOpen::OpenHero(_showData);
}

void UIHeroBagItem::LongPress() {
    if (_longPressCallback) {
        // The copy keeps the callable alive when the action itself calls SetEmpty or
        // SetLongPressCallback.
        const std::function<void()> action = _longPressCallback;
        action();
    }
}

void UIHeroBagItem::OnPointerDown(eng::PointerEventData&) {
    if (_longPressCallback) {
        StartLongPress();
    }
}

void UIHeroBagItem::OnPointerUp(eng::PointerEventData&) {
    if (_longPressCallback) {
        CancelLongPress();
    }
}

void UIHeroBagItem::OnPointerExit(eng::PointerEventData&) {
    if (_longPressCallback) {
        CancelLongPress();
    }
}

void UIHeroBagItem::StartLongPress() {
    // A second press before a release must not leave two loop tasks behind.
    CancelLongPress();
    if (Scheduler* scheduler = Scheduler::Instance()) {
        // The first call comes after kLongPressDelay, later ones every kLongPressRepeat: a hold of
        // 0.45 s gives calls at about 0.2, 0.3 and 0.4 s. The flag is set only once a task exists,
        // so without a scheduler there is nothing to cancel.
        scheduler->AddLoopTask(Action(this, &UIHeroBagItem::LongPress), -1, kLongPressRepeat, kLongPressDelay);
        longPressing_ = true;
    }
}

void UIHeroBagItem::CancelLongPress() {
    if (!longPressing_) {
        return;
    }
    longPressing_ = false;
    // The destructor also comes through here, when the scheduler may already be gone; the check
    // avoids asking for an instance then.
    if (Scheduler::HasInstance()) {
        // The task is found by an Action built anew, so object and method must be the same pair
        // that StartLongPress passed.
        Scheduler::Instance()->RemoveTask(Action(this, &UIHeroBagItem::LongPress));
    }
}

}  // namespace wendle
