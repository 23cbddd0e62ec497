// The defend-target air raid: its layout fields, the planes' flight, the fade and the bombs' routine.
#include "activities/ui/events/newbie_operation/UIOperationDefendTargetAni.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "ui/framework/ImageRefHelperExt.h"

namespace wendle {
namespace {

using T = UIOperationDefendTargetAni;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIOperationDefendTargetAni",
                      {MemberRefList<eng::Image, &T::_imgBombAnimation>("_imgBombAnimation"),
                       MemberRefList<eng::Image, &T::_airPlaneList>("_airPlaneList"),
                       MemberComponentRef<eng::CanvasGroup, &T::_canvasGroup>("_canvasGroup", "CanvasGroup")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

constexpr float kMinDelay = 0.1F;   ///< the shortest start delay per plane index
constexpr float kMaxDelay = 0.25F;  ///< the longest

}  // namespace

// Out of line, so the class's layout fields come with every program that uses it.
UIOperationDefendTargetAni::~UIOperationDefendTargetAni() = default;

void UIOperationDefendTargetAni::Awake() {
    _airplaneBasePos.clear();
    for (const eng::Ref<eng::Image>& plane : _airPlaneList) {
        _airplaneBasePos.push_back(plane ? plane->transform().LocalPosition() : eng::Vector3{});
    }
}

int32_t UIOperationDefendTargetAni::FadeAfter() const {
    const auto planes = static_cast<int32_t>(_airPlaneList.size());
    // All planes but the last; with fewer than two planes that count would never be reached (or be reached before
    // anything flew), so the fade then waits for every plane.
    return planes >= 2 ? planes - 1 : planes;
}

void UIOperationDefendTargetAni::PlayAnimation(bool defended) {
    (void)defended;  // the raid looks the same either way; the result screen tells them apart
    if (eng::CanvasGroup* group = _canvasGroup.get()) {
        eng::DOKill(group);
        group->SetAlpha(1);
    }
    if (bombRoutine_) {
        StopRoutine(bombRoutine_);
    }
    bombRoutine_ = StartRoutine(OnBombAnimation());
    _airplaneFinishCnt = 0;
    fading_ = false;
    if (_airplaneBasePos.size() < _airPlaneList.size()) {
        Awake();  // planes added after creation start where they stand
    }
    eng::RandomSource& random = eng::RandomSource::Current();
    for (size_t i = 0; i < _airPlaneList.size(); ++i) {
        eng::Image* plane = _airPlaneList[i].get();
        const float delay = random.Range(kMinDelay, kMaxDelay) * static_cast<float>(i);
        if (!plane) {
            OnPlaneArrived();  // a missing plane counts as arrived, so the fade still comes
            continue;
        }
        eng::Transform& t = plane->transform();
        eng::DOKill(&t);
        t.SetLocalPosition(_airplaneBasePos[i]);
        const eng::Vector3 to{_airplaneBasePos[i].x + _movePos.x, _airplaneBasePos[i].y + _movePos.y,
                              _airplaneBasePos[i].z + _movePos.z};
        eng::DOLocalMove(t, to, kFlySeconds)
            .SetEase(eng::Ease::OutQuad)
            .SetDelay(delay)
            .OnComplete([this] { OnPlaneArrived(); })
            .SetTarget(&t, Life());
    }
    if (FadeAfter() == 0) {
        FadeOut();  // no plane to wait for
    }
}

void UIOperationDefendTargetAni::OnPlaneArrived() {
    ++_airplaneFinishCnt;
    if (!fading_ && _airplaneFinishCnt == FadeAfter()) {
        FadeOut();
    }
}

void UIOperationDefendTargetAni::FadeOut() {
    fading_ = true;
    eng::CanvasGroup* group = _canvasGroup.get();
    if (!group) {
        eng::Logger::Write(eng::LogType::Warning, "defend-target raid: no canvas group; the raid ends without a fade");
        CEventManager::FireEvent(EventSender(this), CEvent::OperationDefendTargetAniDone());
        return;
    }
    eng::DOKill(group);
    eng::DOFade(*group, 0, kFadeSeconds)
        .OnComplete([this] { CEventManager::FireEvent(EventSender(this), CEvent::OperationDefendTargetAniDone()); })
        .SetTarget(group, Life());
}

eng::Routine UIOperationDefendTargetAni::OnBombAnimation() {
    bombsRunning_ = true;
    bombSteps_ = 0;
    const size_t bombs = _imgBombAnimation.size();
    // One frame counter per bomb, however many bombs the layout has.
    if (_animationIndex.size() < bombs) {
        _animationIndex.resize(bombs, 1);
    }
    std::fill(_animationIndex.begin(), _animationIndex.end(), 1);
    int32_t stepCnt = 0;
    size_t bombCnt = 0;
    co_await eng::WaitSeconds{kBombStep};
    while (true) {
        ++bombSteps_;
        if (stepCnt > 1) {
            stepCnt = 0;
            bombCnt = std::min(bombCnt + 1, bombs);
        }
        ++stepCnt;
        size_t done = 0;
        for (size_t i = 0; i < bombCnt; ++i) {
            eng::Image* bomb = _imgBombAnimation[i].get();
            int32_t& frame = _animationIndex[i];
            if (frame <= kLastFrame) {
                if (bomb) {
                    bomb->GameObject().SetActive(true);
                    ImageRefHelperExt::SetSpriteDynamic(bomb, "explosion_" + std::to_string(frame), kAtlas, true);
                }
                ++frame;
            } else {
                if (bomb) {
                    bomb->GameObject().SetActive(false);
                }
                ++done;
            }
        }
        if (done == bombs) {
            break;
        }
        co_await eng::WaitSeconds{kBombStep};
        if (bombSteps_ + 1 >= 2 && bombSteps_ + 1 <= 5) {
            co_await eng::WaitSeconds{kBombStep};
        }
    }
    bombsRunning_ = false;
}

}  // namespace wendle
