// The medal cell.
#include "heroes/ui/medals/UIMedalItem.h"

#include <utility>

#include "app/ports/SessionMgrPorts.h"
#include "config/ConfigHelper.h"
#include "config/tables/JCArtEffect.gen.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/medals/MedalData.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/TabButton.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/RedDotCom.h"
#include "ui/shared/UICommonStar.h"
#include "ui/shared/WidgetShow.h"
#include "util/io/UtilityFile.h"

namespace wendle {
namespace {

// Draws one medal into a cell and keeps the art effect over its icon in step with it. Show stores
// the medal and fills the parts through the same setters that owners use afterwards to blank or
// hide some of them. The effect has its own state: _effectResID is the one wanted, _goEffect the
// object made, and loadPending_ with wait_ a load under way. SetEffect changes the id and calls
// ShowEffect, which creates the object at once or starts WaitEffect; that polls and then calls
// ShowEffect again. A click hands the stored medal to the owner's callback.
constexpr int32_t kItemType = 1;  // the hero badge is the item picture of the hero's id

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIMedalItem;
    table.Register<T>(
        "UIMedalItem",
        {MemberComponentRef<eng::Image, &T::_imgQuality>("_imgQuality", "Image"),
         MemberComponentRef<eng::Image, &T::_imgMedalIcon>("_imgMedalIcon", "Image"),
         MemberComponentRef<eng::Image, &T::_imgType>("_imgType", "Image"), MemberObjectRef<&T::_typeFram>("_typeFram"),
         MemberComponentRef<TabButton, &T::_toggleUp>("_toggleUp", "TabButton"),
         MemberComponentRef<UICommonStar, &T::_comStar>("_comStar", "UICommonStar"),
         MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
         MemberComponentRef<eng::Text, &T::_txtLevel>("_txtLevel", "Text"),
         MemberComponentRef<eng::Button, &T::_btnClick>("_btnClick", "Button"), MemberObjectRef<&T::_goLock>("_goLock"),
         MemberComponentRef<GrayGraphics, &T::_grayGraphics>("_grayGraphics", "GrayGraphics"),
         MemberComponentRef<RedDotCom, &T::_comRed>("_comRed", "RedDotCom")});
}

}  // namespace

void UIMedalItem::RegisterClass() {
    eng::UiTypeTable::Ship(&RegisterFields);
    // The star-up arrow is a tab pressed through its button: it carries the button and its image, so a press on it
    // lands on it.
    eng::DeclareOwnWidgets("UIMedalItem", {{"_toggleUp", eng::WidgetKind::Btn, {}, {"TabButton"}}});
}

// Can be set before or after Show, since the callback is read at the click; a cell without one
// ignores clicks.
void UIMedalItem::SetClickCallback(ClickAction clickAction) { _clickAction = std::move(clickAction); }

void UIMedalItem::Show(const std::shared_ptr<MedalData>& showData) {
    using widget_show::SetShown;
    // Hidden ahead of the null check, so a cell shown with no medal has neither arrow nor hero
    // badge.
    SetShown(_toggleUp.get(), false);
    SetShown(_imgType.get(), false);
    SetShown(_typeFram.get(), false);
    if (_btnClick) {
        // Show runs again on the same cell; without the clearing, each run would add a listener
        // and one click would reach the owner several times.
        _btnClick->onClick.RemoveAllListeners();
        _btnClick->onClick.AddListener(eng::Delegate<void()>(this, &UIMedalItem::OnClickIcon));
    }
    // Stored even when null: IsSelf then answers false and clicks are dropped, instead of both
    // working on the former medal.
    _showData = showData;
    if (!showData) {
        return;
    }
    SetName(showData->Name());
    // Level 0 gives an empty text, level 1 gives "Lv.1".
    SetLevel(showData->Level() < 1 ? std::string() : "Lv." + std::to_string(showData->Level()));
    if (_imgMedalIcon) {
        ImageRefHelperExt::SetSpriteDynamic(_imgMedalIcon.get(), showData->Icon(), showData->IconRoot(), false, 1);
    }
    SetStarInfo();
    SetTypeIcon();
    SetQuality();
    SetLockState(!showData->IsActive());
    SetUpEnable(true);
    SetEffect(showData->Effect());
    SetUnlockRedEnable(showData->IsCanUnlock());
}

void UIMedalItem::SetName(const std::string& name) { widget_show::SetText(_txtName.get(), name); }

void UIMedalItem::SetLevel(const std::string& level) { widget_show::SetText(_txtLevel.get(), level); }

void UIMedalItem::SetStarInfo() {
    if (_comStar && _showData) {
        _comStar->SetMaxStar(_showData->MaxStar());
        _comStar->SetStar(_showData->Star());
    }
}

void UIMedalItem::SetTypeIcon() {
    // The bound is exclusive: a hero medal with hero id 9998 gets the badge, one with 9999 does
    // not.
    const bool badge = _showData && _showData->IsHeroMedal() && _showData->HeroID() < kNoBadgeHeroId;
    SetTypeEnable(badge);
    if (badge && _imgType) {
        const int32_t hero = _showData->HeroID();
        ImageRefHelperExt::SetSpriteDynamic(_imgType.get(), Util::GetPaintNameFromType(kItemType, hero),
                                            Util::GetPathRootFromType(kItemType, hero));
    }
}

void UIMedalItem::SetQuality() {
    if (_imgQuality && _showData) {
        ImageRefHelperExt::SetSpriteDynamic(_imgQuality.get(),
                                            _showData->TabType() == 3 ? "ui_xz_bg_00" : "ui_xz_bg_01", kAtlasRoot);
    }
}

// Passing true does not force the arrow to appear: the medal still decides. False hides it
// whatever the medal's state.
void UIMedalItem::SetUpEnable(bool isShow) {
    TabButton* arrow = _toggleUp.get();
    if (!arrow) {
        return;
    }
    if (!isShow) {
        widget_show::SetShown(arrow, false);
        return;
    }
    widget_show::SetShown(arrow, true);
    // Two separate answers: IsCanStarUp sets the arrow's state, IsCanUp decides in the end whether
    // it is seen. If only IsCanUp holds, the arrow is visible in its inactive state. The state is
    // set while the arrow is shown, before the last line may hide it.
    arrow->SetActive(_showData && _showData->IsCanStarUp());
    widget_show::SetShown(arrow, _showData && _showData->IsCanUp());
}

void UIMedalItem::SetEffect(int32_t id) {
    // Only a positive id can match, so id 0 goes through the clean-up below each time.
    if (id > 0 && id == _effectResID) {
        // The running effect stays; a load whose wait ended with the cell hidden is waited for again.
        if (!_goEffect && loadPending_) {
            ShowEffect();
        }
        return;
    }
    _effectResID = id;
    // The old wait has to end before ShowEffect runs for the new id: its callback reads
    // _effectResID when it fires, not the id it was started for.
    StopRoutine(wait_);
    wait_ = {};
    loadPending_ = false;
    if (_goEffect) {
        eng::DestroyImmediate(_goEffect.get());
    }
    // ShowEffect returns at once while this is set, so it must be cleared or the new effect would
    // not be made.
    _goEffect = nullptr;
    if (id > 0) {
        ShowEffect();
    }
}

void UIMedalItem::ShowEffect() {
    if (_goEffect) {
        return;  // a load that ends after the same effect was shown again
    }
    const std::shared_ptr<JCArtEffect> table = ConfigHelper::CfgArtEffect();
    const JCArtEffectData* row = table ? table->GetResCfg(_effectResID) : nullptr;
    if (!row) {
        // Forgetting the id makes the next SetEffect with it count as a change, so the table is
        // asked again.
        _effectResID = 0;
        return;
    }
    // A sequence-frame row creates no object here. Its id is kept, so a repeated SetEffect with it
    // returns early.
    if (row->IsSequenceFrame()) {
        return;
    }
    // The row's path comes from a downloaded table: it must stay inside the effect folder.
    const std::string root(kEffectRoot);
    // The cut removes the closing slash of kEffectRoot before the join, so that constant must keep
    // ending in one.
    const eng::Result<std::string> path = Utility::SafeJoin(root.substr(0, root.size() - 1), row->path);
    if (!path) {
        eng::Logger::Write(eng::LogType::Error, "medal cell: art resource " + std::to_string(_effectResID) +
                                                    " has an effect path outside the effect folder; no effect shown");
        return;
    }
    // The call answers at once with the state of the load; only Loading leaves something to wait
    // for, and this method is then entered again from the start.
    switch (ResProcessorPort::Current()->AllocateNodeAsync(*path)) {
        case ResProcessorPort::Load::Loaded: {
            loadPending_ = false;
            if (!_imgMedalIcon) {
                return;
            }
            // Made as a child of the icon, so it moves and hides with it; the row scales width and
            // height, and depth stays 1.
            eng::SceneObject* effect = eng::SceneObject::Create(*path, &_imgMedalIcon->GameObject());
            effect->transform().SetLocalScale(eng::Vector3{row->ScaleX(), row->ScaleY(), 1});
            _goEffect = effect;
            return;
        }
        case ResProcessorPort::Load::Loading:
            // Set apart from wait_, because it has to survive a routine that was stopped:
            // SetEffect reads it to tell an unfinished load from a failed one.
            loadPending_ = true;
            StopRoutine(wait_);
            // The callback holds a bare this, which relies on the routine ending no later than the
            // cell.
            wait_ = StartRoutine(WaitEffect(*path, [this] { ShowEffect(); }));
            return;
        case ResProcessorPort::Load::Failed:
            loadPending_ = false;
            return;
    }
}

// The path is taken by value because the coroutine uses it after its first suspension, when the
// caller's local string is gone.
eng::Routine UIMedalItem::WaitEffect(std::string effectPath, std::function<void()> callback) {
    // Ends on Loaded and on Failed alike; the callback asks for the state again and sorts the two
    // out.
    while (ResProcessorPort::Current()->AllocateNodeAsync(effectPath) == ResProcessorPort::Load::Loading) {
        co_await eng::WaitSeconds{kEffectPollSeconds};
    }
    // Cleared before the callback, which may start a new wait and store it here. Clearing
    // afterwards would lose that handle, and ShowEffect would try to stop the very routine that is
    // calling it.
    wait_ = {};
    callback();
}

void UIMedalItem::SetUnlockRedEnable(bool isShow) {
    if (RedDotCom* red = _comRed.get()) {
        red->SetRedDotInfo(0);
        if (isShow) {
            red->SetRedDotInfo(1);
        }
    }
}

void UIMedalItem::SetLockState(bool isLock) {
    widget_show::SetShown(_goLock.get(), isLock);
    SetGray(isLock);
}

void UIMedalItem::SetGray(bool isGray) {
    if (_grayGraphics) {
        _grayGraphics->SetGray(isGray);
    }
}

// Show does not call this, so an owner that hid the stars and reuses the cell has to switch them
// on itself.
void UIMedalItem::SetEnableStar(bool enable) { widget_show::SetShown(_comStar.get(), enable); }

void UIMedalItem::SetTypeEnable(bool enable) {
    widget_show::SetShown(_imgType.get(), enable);
    widget_show::SetShown(_typeFram.get(), enable);
}

bool UIMedalItem::IsSelf(int32_t id) const {
    // A hidden cell keeps its last medal, so without the active check a search by id could end at
    // a cell nobody sees.
    return GameObject().ActiveSelf() && _showData && _showData->TypeID() == id;
}

void UIMedalItem::OnClickIcon() {
    if (_showData && _clickAction) {
        _clickAction(_showData);
    }
}

}  // namespace wendle
