// The battle info panels' slide-in: move home, hold, fade out.
#include "battle/ui/hud/BattleInfoSlideIn.h"

#include <utility>

#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"

namespace wendle::battle_info {

void StopTweens(eng::Transform& panel, eng::CanvasGroup& group) {
    eng::DOKill(&panel);
    eng::DOKill(&group);
}

void SlideIn(eng::Transform& panel, eng::CanvasGroup& group, eng::Vector3 original, eng::Vector3 offset,
             std::function<void()> done) {
    StopTweens(panel, group);
    group.SetAlpha(1);
    panel.SetLocalPosition(original + offset);
    eng::CanvasGroup* fading = &group;  // the tweens end with the panel, which owns both
    eng::DOLocalMove(panel, original, kMoveSeconds)
        .SetEase(eng::Ease::Linear)
        .OnComplete([fading, done = std::move(done)]() mutable {
            eng::DOFade(*fading, 0, kFadeSeconds)
                .SetDelay(kHoldSeconds)
                .SetEase(eng::Ease::Linear)
                .OnComplete(std::move(done));
        });
}

}  // namespace wendle::battle_info
