// One card of the battle center: binding its widgets, filling the shared lines, the activity countdown, the badge and
// the jump.
#include "battle/ui/modes/BattleCenterBase.h"

#include <charconv>

#include "activities/ActivityMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/CEventManager.h"
#include "guide/FunctionData.h"
#include "guide/FunctionMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/RedDotCom.h"
#include "ui/shared/WidgetShow.h"
#include "util/game/UtilityScene.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

/// The activity whose countdown the card never shows (the sea map's).
constexpr int32_t kNoCountdownActivity = 10010;

/// A picture of the card atlas; a function without a picture name asks for none.
void SetSprite(eng::Image* img, const std::string& name) {
    // An empty name leaves the picture already on the image. The banner in `Show` does not come
    // through here and passes even an empty name on.
    if (!name.empty()) {
        ImageRefHelperExt::SetSpriteDynamic(img, name, BattleCenterBase::kAtlas, false, 1);
    }
}

// Passing an empty string is how a subclass hides a line, for instance to drop the description
// that the base `Show` put there.
void SetLine(eng::Text* line, const std::string& info) {
    widget_show::SetShown(line, !info.empty());
    widget_show::SetText(line, info);
}

}  // namespace

// Repeats the clean-up of `OnDisable` for handlers registered since then; one left behind would be
// called for a destroyed card.
BattleCenterBase::~BattleCenterBase() { CEventManager::UnregEventHandler(this); }

eng::SceneObject* BattleCenterBase::Widget(const std::string& name) const {
    return Utility::FindDeepChild(GameObject(), name);
}

FunctionData* BattleCenterBase::FuncCfg() const {
    // Id 0, the state before the first `Show`, and a function manager that does not exist both end
    // in null, so callers have to test the result.
    return funcID_ != 0 && FunctionMgr::HasInstance() ? FunctionMgr::Instance()->GetFunctionData(funcID_) : nullptr;
}

int32_t BattleCenterBase::OpenParamNumber() const {
    FunctionData* function = FuncCfg();
    // Kept in a local string because the parse below works on raw pointers into it.
    const std::string text = function ? function->openparam() : std::string();
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be one number that fits: "15" gives 15, while "15,3", an empty text or a
    // value beyond 32 bits gives 0. A result of 0 can therefore also mean a real "0".
    return ec == std::errc() && ptr == end ? value : 0;
}

// Has to run before `Show`, which fills the widgets through the references bound here. A template
// without one of these names leaves that reference null, and the later steps pass it on or test it
// as such.
void BattleCenterBase::InitBase() {
    _txtTitle = WidgetOf<eng::Text>("txtTitle");
    _txtInfo1 = WidgetOf<eng::Text>("txtInfo1");
    _txtInfo2 = WidgetOf<eng::Text>("txtInfo2");
    _txtTime = WidgetOf<eng::Text>("txtTime");
    _imgBannar = WidgetOf<eng::Image>("imgBannar");
    _imgBG = WidgetOf<eng::Image>("imgBG");
    _btnJump = WidgetOf<eng::Button>("btnJump");
    _redDotCom = WidgetOf<RedDotCom>("goRedDot");
    _goTime = Widget("goTimer");
    _goLock = Widget("goLock");
    widget_show::SetShown(_txtInfo1.get(), false);
    widget_show::SetShown(_txtInfo2.get(), false);
    if (eng::Button* btn = _btnJump.get()) {
        // Without this, binding the same button again would make one click jump twice.
        btn->onClick.RemoveAllListeners();
        // Through the virtual slot, so a subclass's click rule runs.
        btn->onClick.AddListener([this] { OnClickJump(); });
    }
}

// Subclasses call this first and then overwrite the lines they care about. The id is stored before
// anything else because `FuncCfg`, and through it the title, countdown and badge, looks the
// function up by it.
void BattleCenterBase::Show(int32_t funcID) {
    funcID_ = funcID;
    FunctionData* function = FuncCfg();
    widget_show::SetText(_txtTitle.get(), function ? function->name() : std::string());
    ImageRefHelperExt::SetSpriteDynamic(_imgBannar.get(), function ? function->imgIcon() : std::string(), kAtlas, false,
                                        1);
    // Hides the timer in advance, since `InitActivityInfo` returns early for a function without an
    // activity and would leave the previous function's countdown visible.
    SetTime(0);
    InitActivityInfo();
    SetInfo1(Localization::GetText("ui_battle_center_desc_" + std::to_string(funcID)));
    SetRedInfo();
}

void BattleCenterBase::InitActivityInfo() {
    // Cleared before the early returns, so a refilled card never reports the row of the function
    // it showed before.
    _activityCfg.reset();
    FunctionData* function = FuncCfg();
    if (!function || !function->IsActivity() || function->ActivityID() <= 0) {
        return;
    }
    const int32_t activityID = function->ActivityID();
    const JCActivityData* row =
        ActivityMgr::HasInstance() ? ActivityMgr::Instance()->GetConfigFromType(activityID) : nullptr;
    if (!row) {
        return;
    }
    // Stored as a copy, so the card's row does not depend on the config table's own object staying
    // alive.
    _activityCfg = *row;
    // These activities get no countdown, but their row stays available through `ActivityCfg`.
    if (row->timeType == 0 || activityID == kNoCountdownActivity) {
        SetTime(0);
        return;
    }
    // The duration is in minutes and the other two values are in seconds: a start at 1000 with a
    // duration of 2, seen at 1060, leaves 1000 + 120 - 1060 = 60 seconds. The cast makes the
    // multiplication run in 64 bits.
    const int64_t left = row->startTime + static_cast<int64_t>(row->durationTime) * 60 - Utility::GetServerTime();
    // An activity that is already over gives 0 or less, which `SetTime` turns into a hidden timer.
    SetTime(static_cast<int32_t>(left));
}

void BattleCenterBase::SetTime(int32_t time) {
    widget_show::SetShown(_goTime.get(), time > 0);
    if (time <= 0) {
        return;
    }
    _remainTime = time;
    // Fills the label at once; otherwise it would keep its old text for the first second.
    UpdateTime();
    // A card can be shown again while its countdown runs, and a second repeat would take two
    // seconds off for each one that passes.
    CancelInvoke(&BattleCenterBase::UpdateTime);
    InvokeRepeating(&BattleCenterBase::UpdateTime, 1, 1);
}

void BattleCenterBase::UpdateTime() {
    // Shown before it is lowered: starting from 90, the label is given 90 while `_remainTime`
    // already holds 89, the value for the next step.
    widget_show::SetText(_txtTime.get(), Utility::ToDHM(_remainTime));
    --_remainTime;
}

void BattleCenterBase::SetRedInfo() {
    RedDotCom* badge = _redDotCom.get();
    if (!badge) {
        return;
    }
    // The badge is first put on function 0, so a card whose function is not found does not keep
    // the badge of the one shown before.
    badge->SetInfo(0, "");
    if (FuncCfg()) {
        badge->SetInfo(funcID_, "");
    }
}

std::string BattleCenterBase::CountText(const std::string& labelKey, int32_t count) {
    // The colour changes between 0 and 1: a count of 1 is green, 0 or a negative count is red. The
    // label and the number are joined without a space.
    return text::Format("{0}<color=#{1}>{2}</color>", Localization::GetText(labelKey), count >= 1 ? "29F94B" : "FF1C04",
                        count);
}

void BattleCenterBase::SetInfo1(const std::string& info) { SetLine(_txtInfo1.get(), info); }

void BattleCenterBase::SetInfo2(const std::string& info) { SetLine(_txtInfo2.get(), info); }

void BattleCenterBase::SetLock(bool isLock) { widget_show::SetShown(_goLock.get(), isLock); }

void BattleCenterBase::SetBackground(const std::string& imgName) { SetSprite(_imgBG.get(), imgName); }

// Reads the id at the moment of the click, so the listener bound once in `InitBase` stays right
// when the card is filled for another function.
void BattleCenterBase::OnClickJump() { FunctionMgr::Instance()->JumpFunc(funcID_); }

// Enabling the card again restores neither part: the countdown starts anew only through `SetTime`,
// usually by way of `Show`, and event handlers must be registered again.
void BattleCenterBase::OnDisable() {
    CancelInvoke(&BattleCenterBase::UpdateTime);
    CEventManager::UnregEventHandler(this);
}

}  // namespace wendle
