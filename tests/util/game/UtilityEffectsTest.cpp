// Utility operations on effects and resources: particle masks, warm-up of a subtree, noise over
// game time and component-wise products.
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Animation.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/ResidentResources.h"
#include "SceneTreeFixture.h"
#include "util/game/IWarmuppable.h"
#include "util/game/UtilityEffects.h"

namespace wendle {
namespace {

namespace U = Utility;

// Builds small scene trees by path and checks the helpers that walk them: particle masking and the
// warm-up of resources and components. Both walks include inactive objects, but masking skips the
// starting node and disabled renderers, while warm-up starts with the node itself and stays inside
// its subtree. The last test covers noise, which depends on game time, and the component-wise
// product.
class UtilityEffectsTest : public test::SceneTreeTest {};

// A component that counts its warm-ups, in the order they came.
class Warmable final : public eng::Component, public IWarmuppable {
public:
    // The log is borrowed, not owned, so the vector must outlive any warm-up of this component.
    explicit Warmable(std::vector<std::string>* log) : log_(log) {}
    // Recording the object's name lets one shared log show both which components were warmed and
    // in what order.
    void Warmup() override { log_->push_back(GameObject().name()); }

private:
    std::vector<std::string>* log_;
};

TEST_F(UtilityEffectsTest, MaskingReachesEveryEnabledParticleRendererBelowTheNode) {
    auto* own = Node("Fx")->AddComponent<eng::ParticleSystemRenderer>();
    auto* on = Node("Fx/On")->AddComponent<eng::ParticleSystemRenderer>();
    auto* off = Node("Fx/Off")->AddComponent<eng::ParticleSystemRenderer>();
    off->SetEnabled(false);
    auto* hidden = Node("Fx/Hidden/Deep")->AddComponent<eng::ParticleSystemRenderer>();
    // Deep stays active itself but is inactive in the hierarchy through its parent, which is the
    // case the walk must still reach.
    Node("Fx/Hidden")->SetActive(false);
    // A renderer of another type sits among the children, so the walk has to pick out particle
    // renderers by type.
    auto* plain = Node("Fx/Plain")->AddComponent<eng::Renderer>();
    (void)plain;
    U::SetEffectMasking(&Node("Fx")->transform(), true);
    EXPECT_EQ(own->maskInteraction, eng::SpriteMaskInteraction::None) << "not the node itself";
    EXPECT_EQ(on->maskInteraction, eng::SpriteMaskInteraction::VisibleInsideMask);
    EXPECT_EQ(off->maskInteraction, eng::SpriteMaskInteraction::None) << "a disabled renderer is left alone";
    EXPECT_EQ(hidden->maskInteraction, eng::SpriteMaskInteraction::VisibleInsideMask) << "inactive parts too";
    // Turning masking off sets the interaction back to None on the same renderers.
    U::SetEffectMasking(&Node("Fx")->transform(), false);
    EXPECT_EQ(on->maskInteraction, eng::SpriteMaskInteraction::None);
    EXPECT_EQ(hidden->maskInteraction, eng::SpriteMaskInteraction::None);
    // A null transform is accepted and does nothing.
    U::SetEffectMasking(nullptr, true);
}

TEST_F(UtilityEffectsTest, WarmupLoadsTheSubtreesResourcesThenCallsItsWarmables) {
    auto texA = std::make_shared<eng::Texture>();
    auto texB = std::make_shared<eng::Texture>();
    auto matA = std::make_shared<eng::Material>();
    matA->mainTexture = texA;
    auto matB = std::make_shared<eng::Material>();
    matB->mainTexture = texB;
    auto clip = std::make_shared<eng::AnimationClip>();
    auto walk = std::make_shared<eng::AnimationClip>();
    auto run = std::make_shared<eng::AnimationClip>();
    auto controller = std::make_shared<eng::RuntimeAnimatorController>();
    // The clips are reachable only through the controller, so their residency proves that warm-up
    // follows Animator to controller to clips.
    controller->animationClips = {walk, run};
    auto outside = std::make_shared<eng::Texture>();
    auto outsideMat = std::make_shared<eng::Material>();
    outsideMat->mainTexture = outside;

    std::vector<std::string> warmed;
    // The null slot checks that a renderer with an unassigned material does not stop the walk.
    Node("Hero")->AddComponent<eng::Renderer>()->SetSharedMaterials({matA, nullptr});
    Node("Hero/Body")->AddComponent<Warmable>(&warmed);
    Node("Hero/Body/Cape")->AddComponent<eng::ParticleSystemRenderer>()->SetSharedMaterials({matB});
    // Body is switched off with its child Cape, so texB and the first log entry both depend on
    // inactive objects being visited.
    Node("Hero/Body")->SetActive(false);
    Node("Hero/Anim")->AddComponent<eng::Animation>()->clip = clip;
    Node("Hero/Anim")->AddComponent<Warmable>(&warmed);
    Node("Hero/Anim/Rig")->AddComponent<eng::Animator>()->runtimeAnimatorController = controller;
    // An Animator without a controller must be passed over without failing.
    Node("Hero/Empty")->AddComponent<eng::Animator>();
    // Other is a separate root; its texture and its Warmable would show up below if warm-up left
    // the Hero subtree.
    Node("Other")->AddComponent<eng::Renderer>()->SetSharedMaterials({outsideMat});
    Node("Other")->AddComponent<Warmable>(&warmed);

    U::Warmup(Node("Hero"));
    eng::ResidentResources* resident = eng::ResidentResources::Current();
    // The resources have different types, so they are cast to the plain address that IsResident is
    // asked about.
    for (const void* r : {static_cast<const void*>(texA.get()), static_cast<const void*>(texB.get()),
                          static_cast<const void*>(clip.get()), static_cast<const void*>(walk.get()),
                          static_cast<const void*>(run.get())}) {
        EXPECT_TRUE(resident->IsResident(r));
    }
    EXPECT_FALSE(resident->IsResident(outside.get())) << "outside the subtree";
    // Body precedes Anim because Node created them in that order under Hero.
    EXPECT_EQ(warmed, (std::vector<std::string>{"Body", "Anim"})) << "tree order, inactive parts included";
    U::Warmup(nullptr);
    EXPECT_EQ(warmed.size(), 2u);
}

TEST_F(UtilityEffectsTest, NoiseFollowsGameTimeAndProductsAreComponentWise) {
    // This sample and the lattice check must come before h.Frame, while game time is still 0.
    const eng::Vector3 at0 = U::PerlinNoise3d({0.3f, 0.3f, 1.7f});
    EXPECT_EQ(at0.x, at0.y) << "equal inputs, equal outputs";
    EXPECT_NE(at0.x, at0.z);
    // Gradient noise is zero at whole-number coordinates, which maps to the middle of the 0 to 1
    // range; a time offset would move the samples off the lattice.
    EXPECT_EQ(U::PerlinNoise3d({2, -4, 9}), eng::Vector3(0.5f, 0.5f, 0.5f)) << "lattice points at time 0";
    h.Frame(0.25);
    const eng::Vector3 later = U::PerlinNoise3d({0.3f, 0.3f, 1.7f});
    EXPECT_NE(later.x, at0.x) << "the time moved";
    // Time advances only with a frame, so repeating the call gives exactly the same vector.
    EXPECT_EQ(U::PerlinNoise3d({0.3f, 0.3f, 1.7f}), later) << "the same within a frame";
    for (float v : {later.x, later.y, later.z}) {
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
    }
    EXPECT_EQ(U::Multiply({1, -2, 3}, {4, 5, -0.5f}), eng::Vector3(4, -10, -1.5f));
}

}  // namespace
}  // namespace wendle
