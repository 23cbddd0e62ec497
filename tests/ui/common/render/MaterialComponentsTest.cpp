// Components that set material values: the render-queue modifier, the clip-rectangle writer, the
// property-block group, and authored material records.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gfx/MaterialPropertyBlock.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/UiAssets.h"
#include "support/EngineHarness.h"
#include "ui/common/render/MaterialModifier.h"
#include "ui/common/render/MaterialRectComputer.h"
#include "ui/common/render/MaterialRes.h"
#include "ui/common/render/RendererGroup.h"

namespace wendle {
namespace {

// Puts components that write material values onto renderers in a live engine and reads the values
// back from materials or property blocks. The fixture starts the harness, registers one clip
// shader and hands out renderers that each have a material of their own. Tests set a component's
// fields first and then trigger the write, by a direct call, a harness frame or an activation.
// Where the write lands depends on sharing: switched off, the renderer moves to an instance of its
// own; switched on, the material it was given changes. The last two tests read such data from
// parsed layouts.
class MaterialComponentsTest : public ::testing::Test {
protected:
    /// An object with a mesh renderer drawing a fresh material of the clip shader.
    eng::MeshRenderer* MakeRenderer(const std::string& name, eng::SceneObject* parent = nullptr) {
        eng::SceneObject* o = eng::SceneObject::Create(name, parent);
        auto* r = o->AddComponent<eng::MeshRenderer>();
        // A new material per call keeps renderers independent: a queue or vector written through
        // one of them cannot show up on another.
        r->SetSharedMaterial(eng::Material::Create(clip_, name + "-mat"));
        return r;
    }
    // Members are initialized in declaration order, so the harness must stay above the shader,
    // whose initializer asks for the current UI assets.
    eng::test::EngineHarness h_;
    std::shared_ptr<eng::Shader> clip_ = eng::UiAssets::Current()->RegisterShader("Sprites/ClipArea");
};

TEST_F(MaterialComponentsTest, AModifierWithQueueMinusOneNeverTouchesTheMaterial) {
    // Both modes run because unshared mode is the one that would make an instance; a queue of -1
    // has to prevent that as well.
    for (bool shared : {true, false}) {
        eng::MeshRenderer* r = MakeRenderer("r");
        const eng::MaterialPtr mat = r->SharedMaterial();
        // A fresh material reads -1, so without this distinct value a Recover that reset the queue
        // to -1 would go unnoticed.
        mat->SetRenderQueue(2500);
        auto* mod = r->GameObject().AddComponent<MaterialModifier>();
        mod->Shared = shared;
        mod->RenderQueue = -1;
        mod->Apply();
        mod->Recover();
        // Destroying an unshared modifier also recovers, so the checks come after it and cover all
        // three ways the queue could be written.
        eng::DestroyImmediate(mod);
        EXPECT_EQ(r->SharedMaterial(), mat) << "shared " << shared << ": no copy was made";
        EXPECT_EQ(mat->renderQueue(), 2500) << "shared " << shared;
        eng::DestroyImmediate(&r->GameObject());
    }
}

TEST_F(MaterialComponentsTest, AnUnsharedModifierSetsTheOwnMaterialAndPutsItBack) {
    eng::MeshRenderer* r = MakeRenderer("r");
    // Taken before Apply, because SharedMaterial() returns the renderer's instance once there is
    // one and the original could no longer be reached through it.
    const eng::MaterialPtr shared = r->SharedMaterial();
    auto* mod = r->GameObject().AddComponent<MaterialModifier>();
    mod->Shared = false;
    mod->RenderQueue = 3000;
    EXPECT_EQ(r->SharedMaterial(), shared) << "nothing happens before Apply";
    mod->Apply();
    ASSERT_TRUE(r->HasInstanceMaterial());
    // Held separately so that its queue can still be read after the modifier is gone. The two
    // materials now differ: 3000 on the instance, -1 still on the original.
    const eng::MaterialPtr own = r->SharedMaterial();
    EXPECT_EQ(own->renderQueue(), 3000);
    EXPECT_EQ(shared->renderQueue(), -1);
    EXPECT_EQ(mod->GetMaterial(), own);
    eng::DestroyImmediate(mod);
    EXPECT_EQ(own->renderQueue(), -1) << "destruction recovers";
}

TEST_F(MaterialComponentsTest, ASharedModifierLeavesTheQueueWhenDestroyed) {
    eng::MeshRenderer* r = MakeRenderer("r");
    auto* mod = r->GameObject().AddComponent<MaterialModifier>();
    // Shared keeps its default here, which is on: the write reaches the given material and no
    // instance appears.
    mod->RenderQueue = 3000;
    mod->Apply();
    EXPECT_EQ(r->SharedMaterial()->renderQueue(), 3000);
    EXPECT_FALSE(r->HasInstanceMaterial());
    eng::DestroyImmediate(mod);
    EXPECT_EQ(r->SharedMaterial()->renderQueue(), 3000);
    // The second modifier calls Recover without ever calling Apply. The queue goes from the 3000
    // left by the first one to -1, so Recover depends neither on an earlier Apply nor on this
    // modifier's own 2800.
    mod = r->GameObject().AddComponent<MaterialModifier>();
    mod->RenderQueue = 2800;
    mod->Recover();
    EXPECT_EQ(r->SharedMaterial()->renderQueue(), -1) << "Recover puts back the shader's queue";
}

TEST_F(MaterialComponentsTest, AModifierComesWithARendererAndCopesWithout) {
    eng::SceneObject* o = eng::SceneObject::Create("bare");
    auto* mod = o->AddComponent<MaterialModifier>();
    EXPECT_TRUE(o->GetComponent<eng::MeshRenderer>()) << "a renderer comes with it";
    mod->RenderQueue = 3000;
    mod->Apply();  // the renderer has no material: nothing to do
    EXPECT_EQ(mod->GetMaterial(), nullptr);
    eng::SceneObject* s = eng::SceneObject::Create("sprite");
    // The sprite renderer has to be added before the modifier, which brings a mesh renderer only
    // when it finds no renderer on the object.
    s->AddComponent<eng::SpriteRenderer>();
    s->AddComponent<MaterialModifier>();
    EXPECT_EQ(s->GetComponent<eng::MeshRenderer>(), nullptr) << "the sprite renderer counts";
}

TEST_F(MaterialComponentsTest, TheClipRectangleLandsInEachRenderersSpace) {
    eng::SceneObject* holder = eng::SceneObject::Create("holder");
    auto* own = holder->AddComponent<eng::MeshRenderer>();
    own->SetSharedMaterial(eng::Material::Create(clip_));
    auto* rc = holder->AddComponent<MaterialRectComputer>();
    // Min and Max are corners in the holder's local space. They arrive in the material as one
    // vector, with the minimum in x and y and the maximum in z and w.
    rc->Min = {0, 0};
    rc->Max = {2, 1};
    eng::MeshRenderer* turned = MakeRenderer("turned");
    // Going into this object's space undoes the turn, so (x, y) becomes (y, -x). The corners (0,
    // 0) and (2, 1) become (0, 0) and (1, -2); sorting each axis gives the minimum (0, -2) and the
    // maximum (1, 0).
    turned->transform().SetLocalEulerAngles({0, 0, 90});
    eng::MeshRenderer* moved = MakeRenderer("moved");
    moved->transform().SetPosition({5, 0, 0});
    rc->BindRenderers = {own, turned, moved};
    // With sharing on, the vectors go into the three materials made above. Each renderer has a
    // separate one, so three different results can stand side by side.
    rc->Shared = true;
    rc->Refresh();

    // The quarter turn goes through floating-point rotation, so its zeros and ones may be off by a
    // rounding error and exact equality would be too strict.
    auto near = [](eng::Vector4 a, eng::Vector4 b) {
        return std::abs(a.x - b.x) < 1e-5f && std::abs(a.y - b.y) < 1e-5f && std::abs(a.z - b.z) < 1e-5f &&
               std::abs(a.w - b.w) < 1e-5f;
    };
    struct Case {
        const char* what;
        eng::Renderer* r;
        eng::Vector4 expected;
    };
    for (const Case& c : {Case{"on its own object", own, {0, 0, 2, 1}},
                          Case{"turned 90 degrees about z, sorted per axis", turned, {0, -2, 1, 0}},
                          Case{"moved 5 to the right", moved, {-5, 0, -3, 1}}}) {
        const eng::Vector4 v = c.r->SharedMaterial()->GetVector("_ClipArea");
        EXPECT_TRUE(near(v, c.expected)) << c.what << ": " << v.x << " " << v.y << " " << v.z << " " << v.w;
    }

    // In world mode the corners are not taken back into the renderer's space, so the holder's
    // position shows in the result: (0, 0) and (2, 1) shifted by (1, 1) give (1, 1) and (3, 2). In
    // local mode the move would cancel out on the holder's own renderer.
    rc->World = true;
    holder->transform().SetPosition({1, 1, 0});
    rc->Refresh();
    EXPECT_TRUE(near(own->SharedMaterial()->GetVector("_ClipArea"), {1, 1, 3, 2})) << "in world space";
}

TEST_F(MaterialComponentsTest, TheClipRectangleSkipsWhatLacksTheProperty) {
    eng::SceneObject* holder = eng::SceneObject::Create("holder");
    auto* rc = holder->AddComponent<MaterialRectComputer>();
    rc->Min = {-1, -1};
    rc->Max = {1, 1};
    const eng::MaterialPtr bound = eng::Material::Create(clip_);
    const eng::MaterialPtr plain = eng::Material::Create(eng::Shader::Find("Sprites/Default"));
    const eng::MaterialPtr dead = eng::Material::Create(clip_);
    // The pointer stays non-null after this, so the list below holds a destroyed material as well
    // as a null one, and the refresh has to pass over both.
    eng::DestroyImmediate(dead);
    rc->BindMaterials = {bound, plain, nullptr, dead};
    eng::MeshRenderer* own = MakeRenderer("own");
    eng::MeshRenderer* gone = MakeRenderer("gone");
    rc->BindRenderers = {own, gone, nullptr};
    // Destroyed only after being bound, which leaves an entry in the list whose renderer has
    // ended.
    eng::DestroyImmediate(&gone->GameObject());
    h_.Frame();  // each late frame refreshes

    EXPECT_EQ(bound->GetVector("_ClipArea"), eng::Vector4(-1, -1, 1, 1));
    EXPECT_FALSE(plain->values().Has("_ClipArea")) << "its shader lacks the property";
    EXPECT_TRUE(own->HasInstanceMaterial()) << "Shared off: the renderer's own copy";
    EXPECT_EQ(own->SharedMaterial()->GetVector("_ClipArea"), eng::Vector4(-1, -1, 1, 1));
    rc->Min = {0, 0};
    // No Refresh call is needed after a field change: the next frame reads the new Min with the
    // unchanged Max and writes (0, 0, 1, 1).
    h_.Frame();
    EXPECT_EQ(bound->GetVector("_ClipArea"), eng::Vector4(0, 0, 1, 1));
}

TEST_F(MaterialComponentsTest, AGroupSetsOneBlockOnTheRenderersFoundAtCreation) {
    eng::SceneObject* root = eng::SceneObject::Create("root");
    // While the root is inactive the group's creation step waits, so the renderers are collected
    // at the activation below, when the whole tree and its flags are in place.
    root->SetActive(false);
    eng::MeshRenderer* a = MakeRenderer("a", root);
    // Nested under the first renderer, so the search has to go deeper than direct children. The
    // three found are a, b and disabled.
    eng::MeshRenderer* b = MakeRenderer("b", &a->GameObject());
    eng::MeshRenderer* hidden = MakeRenderer("hidden", root);
    hidden->GameObject().SetActive(false);
    eng::MeshRenderer* disabled = MakeRenderer("disabled", root);
    disabled->SetEnabled(false);
    auto* group = root->AddComponent<RendererGroup>();
    root->SetActive(true);
    EXPECT_EQ(group->Renderers.size(), 3u) << "renderers on active objects, disabled ones included";
    eng::MeshRenderer* late = MakeRenderer("late", root);

    eng::MaterialPropertyBlock mpb;
    mpb.SetFloat("_Brightness", 2);
    // Destroyed after it was collected, so the group still lists it and SetPropertyBlock has to
    // skip the dead entry and carry on to the others.
    eng::DestroyImmediate(&b->GameObject());
    group->SetPropertyBlock(mpb);
    EXPECT_EQ(a->PropertyBlock().GetFloat("_Brightness"), 2);
    EXPECT_EQ(disabled->PropertyBlock().GetFloat("_Brightness"), 2);
    EXPECT_FALSE(hidden->HasPropertyBlock());
    EXPECT_FALSE(late->HasPropertyBlock()) << "added after creation";
    // Collecting again is what brings in the late renderer; setting the block alone works on the
    // list as it was.
    group->RereshRenderers();
    group->SetPropertyBlock(mpb);
    EXPECT_TRUE(late->HasPropertyBlock());
}

TEST_F(MaterialComponentsTest, ComponentsTakeTheirFieldsFromLayouts) {
    // The first entry of BindRenderers names the object that holds the list, the second an object
    // that comes later in the tree, so references can be resolved only once all objects exist. One
    // is a mesh renderer and the other a sprite renderer.
    const std::string json = R"({"name": "root", "children": [
        {"name": "clip", "components": [{"type": "MeshRenderer", "fields": {"material": "Sprites/ClipArea"}},
            {"type": "MaterialModifier", "fields": {"Shared": false, "RenderQueue": 3100}},
            {"type": "MaterialRectComputer", "fields": {"Min": [-1, -2], "Max": [3, 4], "World": true,
                "BindRenderers": [{"$ref": "clip"}, {"$ref": "other"}],
                "BindMaterials": ["Sprites/ClipArea", "No/Shader"]}}]},
        {"name": "other", "components": [{"type": "SpriteRenderer"}]}]})";
    auto tree = eng::ParseLayout(json);
    ASSERT_TRUE(tree.ok()) << tree.error();
    // The capture has to start before the build, which is when the unknown shader name is logged.
    // That name does not count as a layout problem, so the problem list stays empty.
    eng::test::LogCapture log;
    std::vector<std::string> problems;
    eng::SceneObject* root = eng::LayoutBuilder::Build(tree.value(), nullptr, &problems);
    ASSERT_TRUE(root);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    eng::SceneObject* clip = root->FindChild("clip");
    auto* mod = clip->GetComponent<MaterialModifier>();
    EXPECT_FALSE(mod->Shared);
    EXPECT_EQ(mod->RenderQueue, 3100);
    auto* rc = clip->GetComponent<MaterialRectComputer>();
    EXPECT_EQ(rc->Min, eng::Vector2(-1, -2));
    EXPECT_EQ(rc->Max, eng::Vector2(3, 4));
    EXPECT_TRUE(rc->World);
    ASSERT_EQ(rc->BindRenderers.size(), 2u);
    EXPECT_EQ(rc->BindRenderers[1].get(), root->FindChild("other")->GetComponent<eng::SpriteRenderer>());
    // The unknown shader leaves a null entry instead of shortening the list, so later entries
    // would keep their index.
    ASSERT_EQ(rc->BindMaterials.size(), 2u);
    EXPECT_TRUE(rc->BindMaterials[0]->HasProperty("_ClipArea"));
    EXPECT_EQ(rc->BindMaterials[1], nullptr);
    EXPECT_TRUE(log.Contains("No/Shader"));
}

TEST_F(MaterialComponentsTest, MaterialRecordsReadAndWriteAsLayoutValues) {
    // The record sits inside a component's field because the parser takes a whole object tree. The
    // tree is parsed but never built, so the component type is not looked up here.
    const std::string json = R"({"name": "n", "components": [{"type": "X", "fields": {"res": {
        "Shader": "Sprites/ClipArea", "TexRes": "Tex/atlas", "Floats": [{"Name": "_Brightness", "Value": 1.5}],
        "Vecs": [{"Name": "_ClipArea", "Value": [0, 0, 2, 1]}], "Extra": 1}}}]})";
    auto tree = eng::ParseLayout(json);
    ASSERT_TRUE(tree.ok()) << tree.error();
    const eng::LayoutValue& v = tree.value().components.at(0).fields.at(0).second;
    eng::test::LogCapture log;
    auto res = MaterialRes::FromLayout(v);
    ASSERT_TRUE(res.ok()) << res.error();
    // The shader name is resolved to the registered shader object while reading, whereas the
    // texture stays a plain resource name.
    EXPECT_EQ(res.value().Shader, clip_);
    EXPECT_EQ(res.value().TexRes, "Tex/atlas");
    ASSERT_EQ(res.value().Floats.size(), 1u);
    EXPECT_EQ(res.value().Floats[0].Name, "_Brightness");
    EXPECT_EQ(res.value().Floats[0].Value, 1.5f);
    ASSERT_EQ(res.value().Vecs.size(), 1u);
    EXPECT_EQ(res.value().Vecs[0].Value, eng::Vector4(0, 0, 2, 1));
    EXPECT_TRUE(log.Contains("Extra")) << "unknown members are logged and skipped";

    // Writing the record out and reading it again has to succeed, which shows that ToLayout
    // produces the shape FromLayout accepts.
    auto back = MaterialRes::FromLayout(res.value().ToLayout());
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.value().Vecs[0].Value, res.value().Vecs[0].Value);
    EXPECT_EQ(back.value().Floats[0].Name, "_Brightness");

    struct Bad {
        const char* what;
        eng::LayoutValue value;
    };
    // Unlike the extra member above, which is logged and skipped, each of these makes the whole
    // read fail: a wrong kind of value, a missing one, or a vector with too few numbers.
    const std::vector<Bad> bad = {
        {"not a record", eng::LayoutValue::Number(1)},
        {"a float without a value",
         eng::LayoutValue::Record({{"Floats", eng::LayoutValue::List({eng::LayoutValue::Record(
                                                  {{"Name", eng::LayoutValue::String("_A")}})})}})},
        {"a vector of two numbers",
         eng::LayoutValue::Record(
             {{"Vecs", eng::LayoutValue::List({eng::LayoutValue::Record(
                           {{"Name", eng::LayoutValue::String("_V")},
                            {"Value", eng::LayoutValue::List(
                                          {eng::LayoutValue::Number(1), eng::LayoutValue::Number(2)})}})})}})},
        {"a shader that is no name", eng::LayoutValue::Record({{"Shader", eng::LayoutValue::Number(3)}})},
    };
    for (const Bad& b : bad) {
        EXPECT_FALSE(MaterialRes::FromLayout(b.value).ok()) << b.what;
    }
}

}  // namespace
}  // namespace wendle
