// Materials and shaders: instance ids, copies, render queues, declared properties, destruction.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/AssetObject.h"
#include "engine/ui/Material.h"
#include "engine/ui/UiAssets.h"
#include "support/EngineHarness.h"

namespace eng {
namespace {

// Checks what a material keeps, copies, inherits from its shader and loses when it is destroyed.
// Most tests work on materials alone; the shader test also registers shaders with the current
// UiAssets, and the destruction test runs a harness frame to let deferred destroys take effect.
// Destruction is separate from freeing: a destroyed material may still be held by shared pointers,
// and its holders learn of it through Alive.
class MaterialTest : public ::testing::Test {
protected:
    test::EngineHarness h_;
};

TEST_F(MaterialTest, CopiesAreNewMaterialsWithTheSameValues) {
    auto m = Material::Create(Shader::Find("Sprites/Default"), "hero");
    ASSERT_TRUE(m);
    m->SetRenderQueue(3100);
    m->SetFloat("_Brightness", 1.5f);
    m->SetVector("_ClipArea", {1, 2, 3, 4});
    m->mainTexture = Texture::Create(2, 2, "tex");
    m->SetNeverSaved(true);
    const MaterialPtr c = Material::Copy(*m);
    EXPECT_NE(c->GetInstanceID(), m->GetInstanceID());
    EXPECT_EQ(c->name, "hero");
    EXPECT_EQ(c->shader, m->shader);
    EXPECT_EQ(c->mainTexture, m->mainTexture);
    EXPECT_EQ(c->renderQueue(), 3100);
    EXPECT_EQ(c->GetFloat("_Brightness"), 1.5f);
    EXPECT_EQ(c->GetVector("_ClipArea"), Vector4(1, 2, 3, 4));
    EXPECT_TRUE(c->NeverSaved());
    c->SetFloat("_Brightness", 2);
    EXPECT_EQ(m->GetFloat("_Brightness"), 1.5f) << "the copy holds its own values";

    // Assignment copies the values but keeps the target's identity.
    Material target;
    // The id is read before the assignment, since afterwards there would be nothing to show that
    // the target kept its own.
    const int32_t id = target.GetInstanceID();
    target = *m;
    EXPECT_EQ(target.GetInstanceID(), id);
    EXPECT_EQ(target.renderQueue(), 3100);
}

TEST_F(MaterialTest, InstanceIdsAreNeverReusedInARun) {
    std::set<int32_t> seen;
    for (int i = 0; i < 50; ++i) {
        // The material is freed at the end of each pass, so the allocator may hand out the same
        // address again. An id taken from the address or from a free list would then repeat and
        // fail the insert.
        auto m = std::make_shared<Material>();
        EXPECT_TRUE(seen.insert(m->GetInstanceID()).second) << "a freed material's id came back";
    }
}

TEST_F(MaterialTest, RenderQueueMinusOneMeansTheShadersQueue) {
    auto m = Material::Create(Shader::Find("UI/Default"));
    EXPECT_EQ(m->renderQueue(), -1);
    // The material's own queue is unset, so the 3000 comes from the shader. Once 2450 is set it
    // wins over the shader's value.
    EXPECT_EQ(m->EffectiveRenderQueue(), 3000);
    m->SetRenderQueue(2450);
    EXPECT_EQ(m->EffectiveRenderQueue(), 2450);
    m->SetRenderQueue(-7);
    EXPECT_EQ(m->renderQueue(), -1) << "below -1 counts as the shader's";
    EXPECT_EQ(Material().EffectiveRenderQueue(), 2000) << "no shader";
}

TEST_F(MaterialTest, ShadersFoundByNameDeclareTheirProperties) {
    struct Case {
        const char* shader;
        bool builtIn;
        std::vector<const char*> has, lacks;
    };
    const std::vector<Case> cases = {
        {"UI/Default", true, {"_MainTex", "_Color"}, {"_ClipArea", "_Brightness"}},
        {"Sprites/Default", true, {"_MainTex", "_Color"}, {"_ClipArea"}},
        {"UI/ColorBlend", false, {"_Brightness", "_BlendColor"}, {"_ClipArea"}},
        {"Sprites/ClipArea", false, {"_ClipArea"}, {"_Brightness"}},
        {"Custom/Unknown", false, {}, {"_MainTex", "_ClipArea"}},
    };
    for (const Case& c : cases) {
        // Has to be asked before RegisterShader, since after it every name in the table is found.
        // For a built-in shader, registering must give back the very object that Find gives.
        EXPECT_EQ(Shader::Find(c.shader) != nullptr, c.builtIn) << c.shader;
        auto s = UiAssets::Current()->RegisterShader(c.shader);
        EXPECT_EQ(Shader::Find(c.shader), s) << c.shader;
        auto m = Material::Create(s);
        for (const char* p : c.has) {
            EXPECT_TRUE(m->HasProperty(p)) << c.shader << " " << p;
        }
        for (const char* p : c.lacks) {
            EXPECT_FALSE(m->HasProperty(p)) << c.shader << " " << p;
        }
    }
    EXPECT_FALSE(Material().HasProperty("_MainTex")) << "without a shader nothing is declared";
}

TEST_F(MaterialTest, ValuesReadZeroUntilSetAndKeepTheirFirstOrder) {
    Material m;
    EXPECT_EQ(m.GetFloat("_X"), 0);
    EXPECT_EQ(m.GetColor("_C"), Color::Clear());
    m.SetFloat("_A", 1);
    m.SetColor("_C", {0.5f, 0.25f, 1, 0.75f});
    m.SetVector("_A", {2, 3, 4, 5});  // the same name takes the new kind and value in its place
    // The two reads at the top added nothing, and the second write to _A reused its entry, so only
    // _A and _C are stored.
    ASSERT_EQ(m.values().size(), 2u);
    EXPECT_EQ(m.values().entries()[0].name, "_A");
    EXPECT_EQ(m.values().entries()[0].kind, MaterialProperties::Kind::Vector);
    // Reading a vector as a float gives its x, here 2 from {2, 3, 4, 5}, and not the 1 stored
    // before.
    EXPECT_EQ(m.GetFloat("_A"), 2);
    EXPECT_EQ(m.GetColor("_C"), Color(0.5f, 0.25f, 1, 0.75f));
}

TEST_F(MaterialTest, DestroyedMaterialsCountAsMissingForEveryHolder) {
    // Counts are compared with this starting value, so materials that already exist elsewhere do
    // not matter.
    const int64_t before = Material::LiveCount();
    auto now = std::make_shared<Material>();
    auto later = std::make_shared<Material>();
    const MaterialPtr holder = later;
    EXPECT_EQ(Material::LiveCount(), before + 2);

    // The shared pointer still holds the object, so the memory stays valid while the material
    // already counts as gone.
    DestroyImmediate(now);
    EXPECT_FALSE(Alive(now));
    EXPECT_EQ(Material::LiveCount(), before + 1);
    DestroyImmediate(now);  // again: nothing more
    EXPECT_EQ(Material::LiveCount(), before + 1);

    Destroy(later);
    EXPECT_TRUE(Alive(holder)) << "a plain destroy waits for the end of the frame";
    h_.Frame();
    EXPECT_FALSE(Alive(holder));
    EXPECT_EQ(Material::LiveCount(), before);

    {
        auto freed = std::make_shared<Material>();
        // A pending destroy does not keep the material alive. It is freed at the closing brace,
        // and the next frame must neither touch it nor lower the count a second time.
        Destroy(freed);  // freed before the frame ends: nothing left to do then
    }
    h_.Frame();
    EXPECT_EQ(Material::LiveCount(), before);

    Material byValue;  // not held by a shared pointer: destroyed at once
    // A material on the stack could be gone before the frame ends, so a destroy must not wait for
    // that.
    Destroy(&byValue);
    EXPECT_FALSE(byValue.IsAlive());
}

}  // namespace
}  // namespace eng
