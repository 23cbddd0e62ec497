// A component that keeps its object sliding left and right.
#include "battle/minigame/MoveLoop.h"

#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"

namespace wendle {

void MoveLoop::OnEnable() { MoveToNextTarget(); }

void MoveLoop::OnDisable() {
    // Each slide's completion starts the next one, so the running slide is killed here to break
    // the chain.
    if (eng::Tween* t = tween.get()) {
        t->Kill();
    }
    tween = nullptr;
}

void MoveLoop::MoveToNextTarget() {
    const eng::Ref<MoveLoop> self(this);
    eng::Tween& t = eng::DOLocalMoveX(transform(), movingToTarget1 ? kTarget1X : kTarget2X, duration);
    t.OnComplete([self] {
        if (MoveLoop* loop = self.get()) {
            loop->MoveToNextTarget();
        }
    });
    tween = &t;
    // Flipped for the next slide: from the initial false, the first goes to -1.26 and the second
    // to 1.0.
    movingToTarget1 = !movingToTarget1;
}

}  // namespace wendle
