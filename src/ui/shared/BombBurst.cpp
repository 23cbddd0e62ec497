// A bomb's run: its still picture, the jump, the burst on landing and its end.
#include "ui/shared/BombBurst.h"

#include <algorithm>

#include "engine/core/Life.h"
#include "engine/gfx/Animation.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "ui/framework/ImageRefHelperExt.h"

namespace wendle {
namespace {

// Plays a thrown bomb as one tween sequence: wait, jump, burst, hold, hide. `Throw` prepares the
// object and queues the steps, with `Burst` and `Hide` as callbacks. `count_` rises with each
// throw and falls in `Hide`.
constexpr const char* kAniRoot = "Assets/ArtResources/Textures/Atlas/Ani/";
constexpr float kBurstSeconds = 1.0f;  // a landed bomb shows its burst this long

}  // namespace

void BombBurst::Throw(eng::SceneObject& bomb, const eng::Vector3& target, const Flight& flight, size_t order,
                      const void* page, const std::shared_ptr<eng::LifeToken>& life) {
    bomb.SetActive(true);
    if (auto* animator = bomb.GetComponent<eng::Animator>()) {
        // Off during the flight so that the animation does not replace the still picture; `Burst`
        // turns it on again.
        animator->SetEnabled(false);
    }
    ImageRefHelperExt::SetSpriteDynamic(bomb.GetComponent<eng::Image>(), "bomb_ani_0", kAniRoot, true);
    ++count_;
    eng::Ref<eng::SceneObject> ref(&bomb);
    eng::Sequence& seq = eng::TweenManager::Get().NewSequence();
    // Staggers a volley: with a delay of 0.2 s, bomb 0 leaves at once and bomb 3 after 0.6 s.
    seq.AppendInterval(flight.delay * static_cast<float>(order));
    seq.Append(
        eng::DOLocalJump(bomb.transform(), target, flight.height, 1, flight.duration).SetEase(eng::Ease::OutQuad));
    seq.AppendCallback([ref] { Burst(ref.get()); });
    seq.AppendInterval(kBurstSeconds);
    // Captures `this` for the count, so this object must still exist when the step runs.
    seq.AppendCallback([this, ref] { Hide(ref.get()); });
    seq.SetTarget(page, life);
}

void BombBurst::Burst(eng::SceneObject* bomb) {
    if (!bomb) {
        return;
    }
    ImageRefHelperExt::SetSpriteDynamic(bomb->GetComponent<eng::Image>(), "bomb_ani_1", kAniRoot, true);
    if (auto* animator = bomb->GetComponent<eng::Animator>()) {
        animator->SetEnabled(true);
    }
}

void BombBurst::Hide(eng::SceneObject* bomb) {
    // Counted down before the null check, so a bomb destroyed in flight is still taken off; the
    // count stops at 0.
    count_ = std::max(0, count_ - 1);
    if (bomb) {
        bomb->SetActive(false);
    }
}

}  // namespace wendle
