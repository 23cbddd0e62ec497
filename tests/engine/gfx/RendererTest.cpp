// Renderers: materials and the instance copy, property blocks, sorting layers, the before-draw
// call, required companions, mesh holders, snapshots and layout fields.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gfx/MeshFilter.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/RendererRegistry.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/UiAssets.h"
#include "engine/ui/UiSnapshot.h"
#include "engine/ui/UiSystem.h"
#include "support/EngineHarness.h"

namespace eng {
namespace {

/// Records its before-draw calls, and (once asked) the frame phase of each.
class DrawProbe : public Component {
public:
    int calls = 0;
    std::vector<Phase> phases;

protected:
    void OnWillRenderObject() override {
        ++calls;
        phases.push_back(GameObject().scene().GetEngine().CurrentPhase());
    }
};

/// A component that needs a mesh holder and a mesh renderer.
class NeedsMesh : public Component {
public:
    static void AddRequiredComponents(SceneObject& o) {
        if (!o.GetComponent<MeshFilter>()) {
            o.AddComponent<MeshFilter>();
        }
        if (!o.GetComponent<Renderer>()) {
            o.AddComponent<MeshRenderer>();
        }
    }
};

class RendererTest : public ::testing::Test {
protected:
    MeshRenderer* MakeMesh(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject* o = SceneObject::Create(name, parent);
        o->AddComponent<MeshFilter>();
        return o->AddComponent<MeshRenderer>();
    }
    test::EngineHarness h_;
};

TEST_F(RendererTest, TheInstanceMaterialIsMadeOnFirstRequestAndKept) {
    MeshRenderer* r = MakeMesh("r");
    EXPECT_EQ(r->material(), nullptr) << "no shared material to copy";
    auto shared = Material::Create(Shader::Find("Sprites/Default"), "rock");
    r->SetSharedMaterial(shared);
    MeshRenderer* other = MakeMesh("other");
    other->SetSharedMaterial(shared);

    const MaterialPtr own = r->material();
    ASSERT_TRUE(own);
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name, "rock (Instance)");
    EXPECT_EQ(r->SharedMaterial(), own) << "the copy replaces the shared one for this renderer";
    EXPECT_EQ(other->SharedMaterial(), shared) << "and for this renderer only";
    EXPECT_EQ(r->material(), own);
    EXPECT_TRUE(r->HasInstanceMaterial());

    r->SetSharedMaterial(shared);
    EXPECT_FALSE(r->HasInstanceMaterial());
    EXPECT_NE(r->material(), own) << "a new shared material gets a new copy";

    DestroyImmediate(shared);
    MeshRenderer* late = MakeMesh("late");
    late->SetSharedMaterial(shared);
    EXPECT_EQ(late->material(), nullptr) << "a destroyed material is not copied";
}

TEST_F(RendererTest, PropertyBlocksAreCopiedInAndOut) {
    MeshRenderer* r = MakeMesh("r");
    EXPECT_FALSE(r->HasPropertyBlock());
    MaterialPropertyBlock block;
    block.SetFloat("_Brightness", 1.5f);
    block.SetColor("_BlendColor", {1, 0, 0, 0.5f});
    r->SetPropertyBlock(block);
    block.SetFloat("_Brightness", 9);
    EXPECT_EQ(r->PropertyBlock().GetFloat("_Brightness"), 1.5f) << "the renderer keeps its own copy";

    MaterialPropertyBlock out;
    out.SetFloat("_Stale", 1);
    r->GetPropertyBlock(out);
    EXPECT_FALSE(out.HasProperty("_Stale")) << "reading replaces what the block held";
    EXPECT_EQ(out.GetColor("_BlendColor"), Color(1, 0, 0, 0.5f));
    out.Clear();
    EXPECT_TRUE(out.IsEmpty());
    r->SetPropertyBlock(out);
    EXPECT_FALSE(r->HasPropertyBlock());
}

TEST_F(RendererTest, SortingLayersCountFromDefault) {
    const std::vector<std::string>& layers = UiSystem::Current()->SortingLayers();
    EXPECT_EQ(layers, (std::vector<std::string>{"Background", "Ground", "BatchBack", "Default", "Batch", "BatchFront",
                                                "Foreground"}));
    struct Case {
        const char* layer;
        int value;
    };
    const std::vector<Case> cases = {{"Default", 0}, {"BatchBack", -1}, {"Ground", -2},    {"Background", -3},
                                     {"Batch", 1},   {"BatchFront", 2}, {"Foreground", 3}, {"NoSuchLayer", 0}};
    MeshRenderer* r = MakeMesh("r");
    for (const Case& c : cases) {
        r->SetSortingLayerName(c.layer);
        EXPECT_EQ(r->SortingLayerValue(), c.value) << c.layer;
    }
}

TEST_F(RendererTest, VisibleActiveRenderersGiveTheirObjectsABeforeDrawCall) {
    MeshRenderer* seen = MakeMesh("seen");
    DrawProbe* seenProbe = seen->GameObject().AddComponent<DrawProbe>();
    MeshRenderer* hidden = MakeMesh("hidden");
    DrawProbe* hiddenProbe = hidden->GameObject().AddComponent<DrawProbe>();
    hidden->SetVisible(false);
    MeshRenderer* off = MakeMesh("off");
    DrawProbe* offProbe = off->GameObject().AddComponent<DrawProbe>();
    off->SetEnabled(false);
    SceneObject* bare = SceneObject::Create("bare");
    DrawProbe* bareProbe = bare->AddComponent<DrawProbe>();

    h_.Frame();
    EXPECT_EQ(seenProbe->calls, 1);
    EXPECT_EQ(seenProbe->phases, std::vector<Phase>{Phase::Render});
    EXPECT_EQ(hiddenProbe->calls, 0) << "a renderer no camera sees";
    EXPECT_EQ(offProbe->calls, 0) << "a disabled renderer";
    EXPECT_EQ(bareProbe->calls, 0) << "an object without a renderer";

    seenProbe->SetEnabled(false);
    hidden->SetVisible(true);
    off->SetEnabled(true);
    h_.Frame();
    EXPECT_EQ(seenProbe->calls, 1) << "a disabled component gets no call";
    EXPECT_EQ(hiddenProbe->calls, 1);
    EXPECT_EQ(offProbe->calls, 1);
    hidden->GameObject().SetActive(false);
    h_.Frame();
    EXPECT_EQ(RendererRegistry::Current()->Renderers().size(), 2u) << "inactive objects leave the list";
}

TEST_F(RendererTest, BeforeDrawCallsComeAfterLateUpdatesAndBeforeEndOfFrameRoutines) {
    MeshRenderer* r = MakeMesh("r");
    DrawProbe* probe = r->GameObject().AddComponent<DrawProbe>();
    int callsAtEndOfFrame = -1;
    auto waiter = [&]() -> Routine {
        co_await EndOfFrame{};
        callsAtEndOfFrame = probe->calls;
    };
    probe->StartRoutine(waiter());
    h_.Frame();
    EXPECT_EQ(callsAtEndOfFrame, 1);
}

TEST_F(RendererTest, RequiredCompanionsComeWithAComponent) {
    SceneObject* o = SceneObject::Create("o");
    o->AddComponent<NeedsMesh>();
    EXPECT_TRUE(o->GetComponent<MeshFilter>());
    EXPECT_TRUE(o->GetComponent<MeshRenderer>());
    SceneObject* sprite = SceneObject::Create("sprite");
    sprite->AddComponent<SpriteRenderer>();
    sprite->AddComponent<NeedsMesh>();
    EXPECT_EQ(dynamic_cast<SpriteRenderer*>(sprite->GetComponent<Renderer>()), sprite->GetComponent<SpriteRenderer>())
        << "a renderer already there counts";
    EXPECT_EQ(sprite->ComponentCount(), 4u) << "transform, sprite renderer, mesh holder, the component";
}

TEST_F(RendererTest, MeshHoldersShareAMeshOrGetTheirOwn) {
    MeshRenderer* a = MakeMesh("a");
    MeshRenderer* b = MakeMesh("b");
    auto shared = Mesh::Create("shared");
    ASSERT_TRUE(shared->SetVertices(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 2, 0}}));
    shared->RecalculateBounds();
    MeshFilter* fa = a->GetComponent<MeshFilter>();
    MeshFilter* fb = b->GetComponent<MeshFilter>();
    fa->SetSharedMesh(shared);
    fb->SetSharedMesh(shared);
    const MeshPtr own = fa->GetMesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name, "shared Instance");
    EXPECT_EQ(own->vertices(), shared->vertices());
    EXPECT_EQ(fa->SharedMesh(), own);
    EXPECT_EQ(fa->GetMesh(), own);
    EXPECT_EQ(fb->SharedMesh(), shared);
    EXPECT_EQ(b->DrawnMesh(), shared.get());
    DestroyImmediate(shared);
    EXPECT_EQ(b->DrawnMesh(), nullptr) << "a destroyed mesh is drawn by nobody";
    EXPECT_EQ(fb->GetMesh()->VertexCount(), 0) << "nothing to copy: a new empty mesh";
}

TEST_F(RendererTest, BoundsFollowTheMeshOrSpriteAndTheTransform) {
    MeshRenderer* r = MakeMesh("r");
    auto mesh = Mesh::Create();
    mesh->SetBounds(Bounds({0, 0, 0}, {2, 1, 0}));
    r->GetComponent<MeshFilter>()->SetSharedMesh(mesh);
    r->transform().SetPosition({10, 5, 0});
    r->transform().SetLocalEulerAngles({0, 0, 90});
    const Bounds b = r->bounds();
    EXPECT_NEAR(b.center.x, 10, 1e-5f);
    EXPECT_NEAR(b.center.y, 5, 1e-5f);
    EXPECT_NEAR(b.size().x, 1, 1e-5f) << "turned a quarter: width and height swap";
    EXPECT_NEAR(b.size().y, 2, 1e-5f);

    SpriteRenderer* s = SceneObject::Create("s")->AddComponent<SpriteRenderer>();
    EXPECT_EQ(s->SharedMaterial(), UiAssets::Current()->DefaultSpriteMaterial());
    s->sprite = Sprite::Create("icon", Texture::Create(64, 32), {}, {0, 0}, 32);
    EXPECT_EQ(s->LocalBounds().center, Vector3(1, 0.5f, 0));
    EXPECT_EQ(s->LocalBounds().size(), Vector3(2, 1, 0));
}

TEST_F(RendererTest, SnapshotsListEnabledRenderersInDrawOrder) {
    MeshRenderer* front = MakeMesh("front");
    front->SetSortingLayerName("BatchFront");
    auto mat = Material::Create(UiAssets::Current()->RegisterShader("UI/ColorBlend"), "blend");
    mat->SetRenderQueue(3100);
    front->SetSharedMaterial(mat);
    MaterialPropertyBlock block;
    block.SetFloat("_Brightness", 2);
    block.SetColor("_BlendColor", {1, 1, 1, 0.5f});
    front->SetPropertyBlock(block);
    auto mesh = Mesh::Create();
    mesh->SetVertices(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh->SetTriangles(std::vector<int32_t>{0, 1, 2});
    mesh->RecalculateBounds();
    front->GetComponent<MeshFilter>()->SetSharedMesh(mesh);

    MeshRenderer* behind = MakeMesh("behind");
    behind->SetSortingOrder(50);
    MeshRenderer* first = MakeMesh("first");
    first->SetSortingOrder(-3);
    first->SetVisible(false);
    MakeMesh("off")->SetEnabled(false);
    SpriteRenderer* sprite = SceneObject::Create("sprite")->AddComponent<SpriteRenderer>();
    sprite->SetSortingLayerName("Background");
    sprite->sprite = Sprite::Create("icon", Texture::Create(100, 100));

    const UiSnapshot snap = UiSnapshot::Capture();
    std::vector<std::string> paths;
    for (const auto& r : snap.renderers) {
        paths.push_back(r.path);
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"sprite", "first", "behind", "front"}));
    const UiSnapshotRenderer* f = snap.FindRenderer("front");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->kind, "MeshRenderer");
    EXPECT_EQ(f->sortingLayer, "BatchFront");
    EXPECT_EQ(f->material, "blend");
    EXPECT_EQ(f->shader, "UI/ColorBlend");
    EXPECT_EQ(f->materialId, mat->GetInstanceID());
    EXPECT_EQ(f->renderQueue, 3100);
    ASSERT_EQ(f->block.size(), 2u);
    EXPECT_EQ(f->block[0].name, "_Brightness");
    EXPECT_EQ(f->block[0].components, 1);
    EXPECT_EQ(f->block[0].value[0], 2);
    EXPECT_EQ(f->block[1].value[3], 0.5f);
    EXPECT_EQ(f->vertexCount, 3);
    EXPECT_EQ(f->indexCount, 3);
    EXPECT_EQ(f->bounds.center, Vector3(0.5f, 0.5f, 0));
    EXPECT_FALSE(snap.FindRenderer("first")->visible);
    EXPECT_EQ(snap.FindRenderer("sprite")->kind, "SpriteRenderer");
    EXPECT_EQ(snap.FindRenderer("sprite")->sprite, "icon");
    EXPECT_EQ(snap.FindRenderer("sprite")->shader, "Sprites/Default");

    const std::string json = snap.ToJson();
    EXPECT_NE(json.find(R"("renderers":[{"path":"sprite","kind":"SpriteRenderer","sortingLayer":"Background")"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find(R"("block":{"_Brightness":2.0,"_BlendColor":[1.0,1.0,1.0,0.5]})"), std::string::npos) << json;
}

TEST_F(RendererTest, LayoutsSetRendererFields) {
    UiAssets::Current()->RegisterShader("Sprites/ClipArea");
    const std::string json = R"({"name": "root", "children": [
        {"name": "mesh", "components": [{"type": "MeshFilter"},
            {"type": "MeshRenderer", "fields": {"sortingLayerName": "Ground", "sortingOrder": 1e12,
                                                "material": "Sprites/ClipArea"}}]},
        {"name": "sprite", "components": [{"type": "SpriteRenderer",
            "fields": {"sortingOrder": -4, "color": [1, 0, 0, 1]}}]}]})";
    auto tree = ParseLayout(json);
    ASSERT_TRUE(tree.ok()) << tree.error();
    std::vector<std::string> problems;
    SceneObject* root = LayoutBuilder::Build(tree.value(), nullptr, &problems);
    ASSERT_TRUE(root);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    auto* mesh = root->FindChild("mesh")->GetComponent<MeshRenderer>();
    EXPECT_EQ(mesh->sortingLayerName(), "Ground");
    EXPECT_EQ(mesh->SortingOrder(), 2147483647) << "an order past 32 bits is held to the range";
    EXPECT_TRUE(mesh->SharedMaterial()->HasProperty("_ClipArea"));
    auto* sprite = root->FindChild("sprite")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(sprite->SortingOrder(), -4);
    EXPECT_EQ(sprite->color, Color(1, 0, 0, 1));
}

}  // namespace
}  // namespace eng
