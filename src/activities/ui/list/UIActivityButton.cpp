// One button of the activity list: its layout fields, its drawing, its countdown step and its click.
#include "activities/ui/list/UIActivityButton.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include "activities/ActivityEventManager.h"
#include "activities/ActivityMgr.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/VipMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/RedDotCom.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// Draws one activity button and keeps its countdown and animations going. SetConfig stores only
// the config id; name, type and times are looked up through Config on each use, so a config that
// has disappeared shows up as null and not as a stale pointer. The owner calls SetConfig first and
// Tick afterwards, and a false from Tick tells it that the time has run out. Awake hooks up the
// click and starts the ring, and OnDestroy ends the tweens that Awake and SetConfig started.
constexpr int32_t kLimitOffer = 10010;  ///< its button shows no time and takes its own title
constexpr int32_t kVipDaily = 1002;     ///< the VIP box pulses while the daily reward waits
constexpr int32_t kDoubleHost = 1003;   ///< shows the doubled mark while 3363 runs
constexpr int32_t kDoubleEvent = 3363;

// Ties each field to its name in the layout and to the component type expected there. A new layout
// field needs an entry here as well as its member in the class.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIActivityButton;
    table.Register<T>("UIActivityButton", {MemberComponentRef<eng::Button, &T::_btnActivity>("_btnActivity", "Button"),
                                           MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                                           MemberComponentRef<eng::Text, &T::_txtTimer>("_txtTimer", "Text"),
                                           MemberComponentRef<eng::Text, &T::_txtTimeName>("_txtTimeName", "Text"),
                                           MemberComponentRef<eng::Image, &T::_imgCircle>("_imgCircle", "Image"),
                                           MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image"),
                                           MemberComponentRef<eng::Image, &T::_imgVipBox>("_imgVipBox", "Image"),
                                           MemberComponentRef<RedDotCom, &T::_redDotCom>("_redDotCom", "RedDotCom"),
                                           MemberObjectRef<&T::_goDouble>("_goDouble")});
}

// The variable exists for its initialiser, which hands RegisterType to the type table during
// static initialisation; nothing reads the value.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

/// The seconds an `int` formatter takes, saturated.
int32_t Saturated(int64_t seconds) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(seconds, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Accepts null, so optional layout fields can be passed unchecked, and calls SetActive only when
// the object's own flag differs.
void Show(eng::Component* c, bool on) {
    if (c && c->GameObject().ActiveSelf() != on) {
        c->GameObject().SetActive(on);
    }
}

}  // namespace

void UIActivityButton::Awake() {
    if (eng::Button* b = _btnActivity.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &UIActivityButton::OnClick));
    }
    if (eng::Image* circle = _imgCircle.get()) {
        // The ring turns through its angle, not through a rotation end point: a -360 turn ends where it started.
        eng::Transform* t = &circle->GameObject().transform();
        // Runs from 0 to -360 degrees in 9 s, a steady 40 degrees per second. Linear easing and a
        // restart at 0, the same angle as -360, hide the seam between turns. The setter holds a
        // raw transform pointer, so the tween is tied to the life of the circle.
        eng::TweenManager::Get()
            .To<float>([t] { return 0.0f; },
                       [t](const float& z) {
                           t->SetLocalEulerAngles({0, 0, z});
                       },
                       -360.0f, kCircleSeconds)
            .SetEase(eng::Ease::Linear)
            .SetLoops(-1, eng::LoopType::Restart)
            .SetTarget(circle, circle->Life());
    }
}

// The kill targets must match those of the tweens: the ring's is the image itself, the VIP box's
// is its transform. Both loop without end and would not finish by themselves.
void UIActivityButton::OnDestroy() {
    if (eng::Image* circle = _imgCircle.get()) {
        eng::DOKill(circle);
    }
    if (eng::Image* box = _imgVipBox.get()) {
        eng::DOKill(&box->GameObject().transform());
    }
}

const JCActivityData* UIActivityButton::Config() const { return ActivityMgr::Instance()->GetConfigFromId(_activityID); }

int32_t UIActivityButton::ActivityID() const {
    const JCActivityData* config = Config();
    // Config hands out a const pointer, so the type id is read from a temporary copy; each call
    // copies the whole config.
    return config ? JCActivityData(*config).ActivityID() : 0;
}

// A timeType of 0 marks a config without a countdown. SetConfig and Tick both ask here, so the
// time labels and the ticking agree on which buttons count.
bool UIActivityButton::Counts() const {
    const JCActivityData* config = Config();
    return config && config->timeType != 0 && ActivityID() != kLimitOffer;
}

// Can be called again on the same button: the time labels, the doubled mark and the VIP pulse are
// set for the new config, not just added to. Without a config the type is 0, the name is empty and
// the time labels are hidden.
void UIActivityButton::SetConfig(int64_t activityID, int32_t funcID) {
    _activityID = activityID;
    if (RedDotCom* badge = _redDotCom.get()) {
        badge->SetInfo(funcID, "");
    }
    const JCActivityData* config = Config();
    const int32_t type = ActivityID();
    if (eng::Text* name = _txtName.get()) {
        name->SetText(type == kLimitOffer ? Localization::GetText("act_title28")
                                          : (config ? config->ActName() : std::string()));
    }
    ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), "ActIcon_" + std::to_string(type), kIconRoot, true);
    if (config && Counts()) {
        Show(_txtTimeName.get(), true);
        Show(_txtTimer.get(), true);
        if (eng::Text* timer = _txtTimer.get()) {
            const int64_t end = config->startTime + int64_t{config->durationTime} * 60;
            timer->SetText(Utility::ToDHM(Saturated(end - Utility::GetServerTime())));
        }
    } else {
        Show(_txtTimeName.get(), false);
        Show(_txtTimer.get(), false);
        // The box is touched only for type 1002 without a countdown; on other buttons it keeps the
        // state the layout gave it.
        if (type == kVipDaily && _imgVipBox) {
            eng::Transform& box = _imgVipBox->GameObject().transform();
            // Ends a pulse left by an earlier call, so that two never drive the same scale and
            // none goes on once the reward is taken.
            eng::DOKill(&box);
            const bool pulse = VipMgr::Instance()->CheckVIPReward();
            Show(_imgVipBox.get(), pulse);
            if (pulse) {
                // The tween starts from the current scale, which a killed pulse may have left
                // anywhere between the two ends. From 1.1 it shrinks to 0.75 in 0.75 s and grows
                // back, 1.5 s for a full beat.
                box.SetLocalScale({kVipFrom, kVipFrom, kVipFrom});
                eng::DOScale(box, kVipTo, kVipPulseSeconds).SetLoops(-1, eng::LoopType::Yoyo);
            }
        }
    }
    eng::SceneObject* mark = _goDouble.get();
    if (mark) {
        mark->SetActive(type == kDoubleHost && ActivityMgr::Instance()->IsActivityTypeOpen(kDoubleEvent));
    }
}

bool UIActivityButton::Tick() {
    const JCActivityData* config = Config();
    // True here means "nothing ran out": a false would make the owner rebuild its list on every
    // tick.
    if (!config || !Counts()) {
        return true;
    }
    // Times are in seconds and durations in minutes, summed in 64 bits. With a start of 1000, a
    // duration of 10 and a delay of 5, the end is 1000 + 15 * 60 = 1900; at 1899 one second is
    // left and drawn, and at 1900 the result is false.
    const int64_t end = config->startTime + (int64_t{config->durationTime} + config->delayEndTime) * 60;
    const int64_t remaining = end - Utility::GetServerTime();
    if (remaining < 1) {
        return false;
    }
    if (eng::Text* timer = _txtTimer.get()) {
        timer->SetText(Utility::ToDHM(Saturated(remaining)));
    }
    return true;
}

// Sends the activity type id, not the config id, so two configs of one type dispatch the same
// value; it is 0 if the config has gone.
void UIActivityButton::OnClick() { ActivityEventManager::Instance()->Dispatch(ActivityID()); }

}  // namespace wendle
