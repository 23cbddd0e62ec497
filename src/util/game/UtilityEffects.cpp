// Utility operations on effects and resources.
#include "util/game/UtilityEffects.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/gfx/Animation.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/ResidentResources.h"
#include "engine/math/PerlinNoise.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "util/game/IWarmuppable.h"
#include "util/game/UtilityScene.h"

namespace wendle::Utility {
namespace {

// Every object of the subtree of `root` in tree order (a node before its children), inactive
// ones included.
std::vector<eng::SceneObject*> TreeOrder(eng::SceneObject& root) {
    std::vector<eng::SceneObject*> order;
    std::vector<eng::SceneObject*> stack{&root};
    while (!stack.empty()) {
        eng::SceneObject* o = stack.back();
        stack.pop_back();
        if (!o->IsAlive()) {
            continue;
        }
        order.push_back(o);
        for (size_t i = o->ChildCount(); i-- > 0;) {
            stack.push_back(o->GetChild(i));
        }
    }
    return order;
}

}  // namespace

void SetEffectMasking(eng::Transform* t, bool visibleInsideMask) {
    if (!IsAlive(t)) {
        return;
    }
    const auto mode =
        visibleInsideMask ? eng::SpriteMaskInteraction::VisibleInsideMask : eng::SpriteMaskInteraction::None;
    std::vector<eng::SceneObject*> nodes = TreeOrder(t->GameObject());
    for (size_t n = 1; n < nodes.size(); ++n) {  // the node itself is left alone
        for (size_t i = 0; i < nodes[n]->ComponentCount(); ++i) {
            auto* r = dynamic_cast<eng::ParticleSystemRenderer*>(nodes[n]->ComponentAt(i));
            if (r && r->IsAlive() && r->enabled()) {
                r->maskInteraction = mode;
            }
        }
    }
}

void Warmup(eng::SceneObject* go) {
    if (!IsAlive(go)) {
        return;
    }
    eng::ResidentResources* resident = eng::ResidentResources::Current();
    const std::vector<eng::SceneObject*> nodes = TreeOrder(*go);
    auto load = [resident](const std::shared_ptr<const void>& r) {
        if (resident) {
            resident->MakeResident(r);
        }
    };
    for (eng::SceneObject* o : nodes) {
        for (size_t i = 0; i < o->ComponentCount(); ++i) {
            eng::Component* c = o->ComponentAt(i);
            if (!c || !c->IsAlive()) {
                continue;
            }
            if (auto* r = dynamic_cast<eng::Renderer*>(c)) {
                for (const eng::MaterialPtr& m : r->SharedMaterials()) {
                    if (m) {
                        load(m->mainTexture);
                    }
                }
            } else if (auto* a = dynamic_cast<eng::Animation*>(c)) {
                load(a->clip);
            } else if (auto* an = dynamic_cast<eng::Animator*>(c)) {
                if (an->runtimeAnimatorController) {
                    for (const eng::AnimationClipPtr& clip : an->runtimeAnimatorController->animationClips) {
                        load(clip);
                    }
                }
            }
        }
    }
    // Warm-up components last, once every resource above is in.
    for (eng::SceneObject* o : nodes) {
        for (size_t i = 0; i < o->ComponentCount(); ++i) {
            eng::Component* c = o->ComponentAt(i);
            if (auto* w = dynamic_cast<IWarmuppable*>(c); w && c->IsAlive()) {
                w->Warmup();
            }
        }
    }
}

eng::Vector3 PerlinNoise3d(eng::Vector3 v) {
    const auto t = static_cast<float>(eng::Time::time());
    return {eng::PerlinNoise(t, v.x), eng::PerlinNoise(t, v.y), eng::PerlinNoise(t, v.z)};
}

eng::Vector3 Multiply(eng::Vector3 a, eng::Vector3 b) { return eng::Vector3::Scale(a, b); }

}  // namespace wendle::Utility
