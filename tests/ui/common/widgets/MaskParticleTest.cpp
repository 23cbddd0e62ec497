// The masked particle effect: which mask clips it, the bounds its materials get, the clipping
// shader, the per-frame refresh and the renderers it leaves alone.
#include <gtest/gtest.h>

#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Material.h"
#include "engine/ui/UiAssets.h"
#include "ui/common/widgets/MaskParticle.h"
#include "ui/common/widgets/WidgetFixture.h"

namespace wendle::test {
namespace {

// Checks how an effect's renderers are clipped to a mask rectangle by reading back the shader and
// bounds of their materials. Panel builds masked rectangles, Drawn builds renderers with or
// without a material, and Bounds returns min x, max x, min y and max y in that order. The tests
// add the component once the hierarchy is complete, since it is expected to find its mask and
// renderers as it is added. They cover the nearest mask, a moving panel, and an effect with no
// mask above it.
class MaskParticleTest : public WidgetTest {
protected:
    MaskParticleTest() {
        clip = eng::UiAssets::Current()->RegisterShader(MaskParticle::kShader);
        additive = eng::UiAssets::Current()->RegisterShader("Particles/Additive");
    }
    // A masked panel of `size` centred at `at`.
    eng::RectTransform* Panel(const std::string& name, eng::SceneObject* parent, eng::Vector2 at, eng::Vector2 size) {
        eng::RectTransform* rt = MakeRect(name, parent, size);
        rt->SetPosition({at.x, at.y, 0});
        rt->GameObject().AddComponent<eng::Mask>();
        return rt;
    }
    // An object with a renderer drawing with a material of `shader` (none when null).
    eng::Renderer* Drawn(const std::string& name, eng::SceneObject* parent,
                         const std::shared_ptr<eng::Shader>& shader) {
        eng::SceneObject* o = eng::SceneObject::Create(name, parent);
        auto* r = o->AddComponent<eng::MeshRenderer>();
        if (shader) {
            r->SetSharedMaterial(eng::Material::Create(shader));
        }
        return r;
    }
    // The four bounds a renderer's material holds.
    static std::array<float, 4> Bounds(eng::Renderer* r) {
        const eng::MaterialPtr& m = r->SharedMaterial();
        return {m->GetFloat(MaskParticle::kMinX), m->GetFloat(MaskParticle::kMaxX), m->GetFloat(MaskParticle::kMinY),
                m->GetFloat(MaskParticle::kMaxY)};
    }
    std::shared_ptr<eng::Shader> clip;
    std::shared_ptr<eng::Shader> additive;
};

TEST_F(MaskParticleTest, AnEffectDeepBelowAMaskGetsTheNearestMasksWorldRectangle) {
    eng::RectTransform* outer = Panel("outer", nullptr, {400, 300}, {600, 400});
    eng::RectTransform* inner = Panel("inner", &outer->GameObject(), {300, 250}, {200, 100});
    eng::SceneObject* a = &MakeRect("a", &inner->GameObject(), {10, 10})->GameObject();
    eng::SceneObject* b = eng::SceneObject::Create("b", a);
    eng::SceneObject* effect = eng::SceneObject::Create("effect", b);  // three levels below the mask
    eng::Renderer* root = effect->AddComponent<eng::MeshRenderer>();
    root->SetSharedMaterial(eng::Material::Create(additive));
    eng::Renderer* part = Drawn("part", effect, additive);
    eng::Renderer* deeper = Drawn("deeper", &part->GameObject(), clip);
    eng::Renderer* bare = Drawn("bare", effect, nullptr);
    // Held from before the component is added, so the checks below can tell the shared material
    // from the instance that replaces it on the renderer.
    eng::MaterialPtr shared = deeper->SharedMaterial();

    auto* mp = effect->AddComponent<MaskParticle>();
    EXPECT_TRUE(mp->isHaveMask);
    EXPECT_EQ(mp->maskRectTr.get(), inner) << "the nearest mask, not the outer one";
    // The inner panel is 200 by 100 centred at (300, 250): x runs 300 - 100 to 300 + 100 and y
    // runs 250 - 50 to 250 + 50. The outer mask would give 100, 700, 100, 500 instead.
    const std::array<float, 4> want = {200, 400, 200, 300};
    for (eng::Renderer* r : {root, part, deeper}) {
        EXPECT_EQ(Bounds(r), want) << r->GameObject().name();
        EXPECT_EQ(r->SharedMaterial()->shader, clip) << r->GameObject().name();
        EXPECT_TRUE(r->HasInstanceMaterial()) << "its own instance, not the shared material";
    }
    EXPECT_EQ(shared->shader, clip) << "a material on the clipping shader keeps it";
    EXPECT_FALSE(shared->values().Has(MaskParticle::kMinX)) << "the shared material is left as it was";
    EXPECT_EQ(bare->SharedMaterial(), nullptr) << "a renderer without a material is skipped";
    // One each for root, part and deeper; the bare renderer adds no entry.
    EXPECT_EQ(mp->materials.size(), 3u);
}

TEST_F(MaskParticleTest, TheBoundsFollowAMovedPanelOnlyWithRealTimeUpdating) {
    // Both passes start from the same setup, so the update flag alone accounts for the different
    // bounds.
    for (bool update : {false, true}) {
        eng::RectTransform* panel = Panel("panel", nullptr, {400, 300}, {200, 200});
        eng::SceneObject* effect = eng::SceneObject::Create("effect", &panel->GameObject());
        eng::Renderer* r = effect->AddComponent<eng::MeshRenderer>();
        r->SetSharedMaterial(eng::Material::Create(additive));
        auto* mp = effect->AddComponent<MaskParticle>();
        mp->SetMaskUpdate(update);
        // Moving the centre from 400 to 500 shifts the 200-wide panel from 300..500 to 400..600.
        // Without updating, the bounds keep the values taken when the component was added.
        panel->SetPosition({500, 300, 0});
        h.Frame();
        EXPECT_EQ(Bounds(r)[0], update ? 400.f : 300.f) << "update " << update;
        EXPECT_EQ(Bounds(r)[1], update ? 600.f : 500.f) << "update " << update;
        // Removes the panel with its effect, so the next pass starts with a new pair.
        eng::DestroyImmediate(&panel->GameObject());
    }
}

TEST_F(MaskParticleTest, AnEffectOutsideAnyMaskIsLeftUnchangedUntilGivenARectangle) {
    // The parent is the canvas itself, so no masked panel lies above the effect.
    eng::SceneObject* effect = eng::SceneObject::Create("effect", &canvas->GameObject());
    eng::Renderer* r = effect->AddComponent<eng::MeshRenderer>();
    r->SetSharedMaterial(eng::Material::Create(additive));
    eng::Renderer* child = Drawn("child", effect, additive);
    auto* mp = effect->AddComponent<MaskParticle>();
    EXPECT_FALSE(mp->isHaveMask);
    EXPECT_EQ(r->SharedMaterial()->shader, additive);
    EXPECT_FALSE(r->HasInstanceMaterial());

    eng::RectTransform* rect = MakeRect("rect", nullptr, {100, 50});
    rect->SetPosition({100, 100, 0});
    mp->SetMaskRectTr(rect);
    // A 100 by 50 rectangle centred at (100, 100) spans 50..150 and 75..125.
    EXPECT_EQ(Bounds(child), (std::array<float, 4>{50, 150, 75, 125})) << "descendants are registered";
    // This differs from the mask found on adding, where the renderer on the effect's own object
    // was clipped as well.
    EXPECT_EQ(r->SharedMaterial()->shader, additive) << "but not the component's own object";
}

}  // namespace
}  // namespace wendle::test
