// Flat 2D shadows: the swept footprint, the shadow manager's lists and updates, the character
// shadow's tint, and shadows and lights destroyed while listed.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Result.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/MeshFilter.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "support/EngineHarness.h"
#include "ui/common/render/CharacterShadow2D.h"
#include "ui/common/render/CubeShadow2D.h"
#include "ui/common/render/Light2D.h"
#include "ui/common/render/LightShadow2DManager.h"
#include "ui/common/render/SphereShadow2D.h"

namespace wendle {
namespace {

using eng::Vector2;
using eng::Vector3;

// Absolute tolerance for positions, wide enough for float rounding in the sweep. Values that are
// copied and not computed, such as z and the colours, are compared exactly instead.
constexpr float kTol = 1e-5f;

/// A rotation whose forward axis points along `d`.
eng::Quaternion Facing(Vector3 d) {
    // `d` needn't be a unit vector but must not be zero, since its length is divided by here.
    const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    const Vector3 n{d.x / len, d.y / len, d.z / len};
    // The turn axis is (0, 0, 1) x n = (-n.y, n.x, 0). Its length is the sine of the angle between
    // forward and n, and n.z is the cosine.
    const float axisLen = std::hypot(n.x, n.y);  // |(0, 0, 1) x n|
    // Parallel to z the axis has no length and can't be normalised. Pointing along +z needs no
    // turn; pointing along -z takes a half turn about x, though any axis in the xy plane would do.
    if (axisLen < 1e-6f) {
        return n.z > 0 ? eng::Quaternion::Identity() : eng::Quaternion::AngleAxis(180, {1, 0, 0});
    }
    // atan2 of sine and cosine, turned into degrees. For d = (1, 1, 1), axisLen is about 0.816 and
    // n.z about 0.577, which gives about 54.7 degrees about (-0.707, 0.707, 0).
    const float degrees = std::atan2(axisLen, n.z) * 57.29578f;
    return eng::Quaternion::AngleAxis(degrees, {-n.y / axisLen, n.x / axisLen, 0});
}

class LightShadow2DTest : public ::testing::Test {
protected:
    // Puts the component on a new scene object of its own. The pointer is not the test's to
    // delete: tests end a component's life by passing its GameObject to eng::Destroy.
    template <class T>
    T* Make(const std::string& name) {
        return eng::SceneObject::Create(name)->AddComponent<T>();
    }
    /// A light whose forward axis is `dir` (normalised by the rotation).
    Light2D* MakeLight(const std::string& name, Vector3 dir, eng::LightType type = eng::LightType::Directional) {
        // The light is not added to the manager; a test that wants it listed calls AddLight
        // itself. SceneLight is used straight away, so Light2D must have it set by the time
        // AddComponent returns.
        auto* l = Make<Light2D>(name);
        l->SceneLight->type = type;
        l->transform().SetRotation(Facing(dir));
        return l;
    }

    // A member, so that it exists before the test body creates any scene object and outlives the
    // body. GoogleTest builds a new fixture, and so a new harness, for each test.
    eng::test::EngineHarness h_;
};

// The size check guards the indexing below. A failed ASSERT returns from this helper only, so the
// calling test carries on.
void ExpectPoints(const std::vector<Vector3>& got, const std::vector<Vector2>& want, const std::string& what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, kTol) << what << ", vertex " << i;
        EXPECT_NEAR(got[i].y, want[i].y, kTol) << what << ", vertex " << i;
        EXPECT_EQ(got[i].z, 0) << what << ", vertex " << i;
    }
}

TEST_F(LightShadow2DTest, FootprintsAreSweptAwayFromTheLight) {
    // `dir` is the light's direction, not normalised; `vertices` is the expected outline in order,
    // counter-clockwise.
    struct Case {
        const char* what;
        Vector3 dir;
        float height;
        Vector2 size;
        std::vector<Vector2> vertices;
        Vector3 center, boundsSize;
    };
    // The shadow's far end is shifted by dir.xy / dir.z * height. For (2, -1, 1) at height 0.5
    // that is (1, -0.5), so corner (0.5, -0.5) lands on (1.5, -1). Vertices 0 to 2 are footprint
    // corners, with vertex 1 the one furthest from the cast; 3, 4 and 5 are corner 2, the corner
    // opposite 1, and corner 0, all shifted. The signs of the shift choose the starting corner,
    // and a zero counts with the negatives, as the last two cases show.
    const std::vector<Case> cases = {
        {"toward +x +y",
         {1, 1, 1},
         1,
         {1, 1},
         {{-0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}, {1.5f, 0.5f}, {1.5f, 1.5f}, {0.5f, 1.5f}},
         {0.5f, 0.5f, 0},
         {2, 2, 0.1f}},
        {"toward +x -y",
         {2, -1, 1},
         0.5f,
         {1, 1},
         {{0.5f, 0.5f}, {-0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -1}, {1.5f, -1}, {1.5f, 0}},
         {0.5f, -0.25f, 0},
         {2, 1.5f, 0.1f}},
        {"toward -x +y",
         {-1, 1, 1},
         1,
         {2, 2},
         {{-1, -1}, {1, -1}, {1, 1}, {0, 2}, {-2, 2}, {-2, 0}},
         {-0.5f, 0.5f, 0},
         {3, 3, 0.1f}},
        {"along the ground's normal: the footprint, by the fourth choice",
         {0, 0, 1},
         1,
         {1, 1},
         {{0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}, {-0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}},
         {0, 0, 0},
         {1, 1, 0.1f}},
        {"a tall footprint cast 2 up",
         {0, 1, 0.5f},
         1,
         {1, 3},
         {{-0.5f, -1.5f}, {0.5f, -1.5f}, {0.5f, 1.5f}, {0.5f, 3.5f}, {-0.5f, 3.5f}, {-0.5f, 0.5f}},
         {0, 1, 0},
         {1, 5, 0.1f}},
    };
    for (const Case& c : cases) {
        auto* s = Make<CubeShadow2D>(c.what);
        s->Height = c.height;
        s->Size = c.size;
        // Called directly with a direction, so neither a light nor the manager plays a part here.
        s->RebuildShaow(c.dir, {0, 0, 0, 0.5f});
        const eng::MeshPtr& m = s->ShadowMesh();
        ASSERT_TRUE(eng::Alive(m)) << c.what;
        ExpectPoints(m->vertices(), c.vertices, c.what);
        // Two end triangles, 0-1-2 and 3-4-5, and the quad between them split along 0-3, all wound
        // clockwise in the xy plane. The indices stay the same for every direction. With no shift,
        // vertices 2 and 3 coincide, as do 0 and 5, so the middle two triangles have no area.
        EXPECT_EQ(m->Triangles(), (std::vector<int32_t>{0, 2, 1, 3, 5, 4, 0, 3, 2, 0, 5, 3})) << c.what;
        EXPECT_TRUE(m->Uv().empty()) << c.what;
        ASSERT_EQ(m->Colors().size(), 6u) << c.what;
        EXPECT_EQ(m->Colors()[5], (eng::Color{0, 0, 0, 0.5f})) << c.what;
        EXPECT_NEAR(m->bounds().center.x, c.center.x, kTol) << c.what;
        EXPECT_NEAR(m->bounds().center.y, c.center.y, kTol) << c.what;
        EXPECT_NEAR(m->bounds().size().x, c.boundsSize.x, kTol) << c.what;
        EXPECT_NEAR(m->bounds().size().y, c.boundsSize.y, kTol) << c.what;
        // The vertices all lie at z = 0, yet the bounds are 0.1 deep.
        EXPECT_NEAR(m->bounds().size().z, c.boundsSize.z, kTol) << c.what;
        EXPECT_EQ(s->GetComponent<eng::MeshFilter>()->SharedMesh(), m) << c.what;
    }
}

TEST_F(LightShadow2DTest, ShadowsDrawInTheGroundLayerAndKeepTheirMeshUntilDestroyed) {
    auto* cube = Make<CubeShadow2D>("cube");
    auto* sphere = Make<SphereShadow2D>("sphere");
    EXPECT_EQ(cube->GetComponent<eng::MeshRenderer>()->sortingLayerName(), "Ground");
    EXPECT_EQ(cube->GetComponent<eng::MeshRenderer>()->SortingOrder(), 0);
    EXPECT_EQ(sphere->GetComponent<eng::MeshRenderer>()->sortingLayerName(), "Ground");
    EXPECT_EQ(sphere->GetComponent<eng::MeshRenderer>()->SortingOrder(), 1000);
    EXPECT_FALSE(cube->ShadowMesh()) << "made on first need";

    sphere->RebuildShaow({1, 1, 1}, {0, 0, 0, 1});
    // A copy of the handle, not a reference, so that it can still be asked about the mesh after
    // the component is gone.
    const eng::MeshPtr mesh = sphere->ShadowMesh();
    sphere->RebuildShaow({-1, 1, 1}, {0, 0, 0, 1});
    EXPECT_EQ(sphere->ShadowMesh(), mesh) << "one mesh across rebuilds";

    // A light along the ground would put the shadow's end at infinity: left as it was.
    const std::vector<Vector3> before = mesh->vertices();
    // Both directions have z = 0, which the shift divides by. The colour passed is red, unlike the
    // black already there, so the checks below show that neither the vertices nor the colours were
    // touched.
    sphere->RebuildShaow({1, 0, 0}, {1, 0, 0, 1});
    sphere->RebuildShaow({0, 0, 0}, {1, 0, 0, 1});
    EXPECT_EQ(mesh->vertices(), before);
    EXPECT_EQ(mesh->Colors()[0], (eng::Color{0, 0, 0, 1}));

    eng::Destroy(&sphere->GameObject());
    // Polled, as the mesh need not be gone the moment Destroy returns.
    EXPECT_TRUE(h_.RunUntil([&] { return !mesh->IsAlive(); }, 3)) << "destroyed with the component";
}

TEST_F(LightShadow2DTest, TheMainLightIsTheFirstListedLiveLight) {
    LightShadow2DManager* mgr = LightShadow2DManager::Instance();
    ASSERT_TRUE(mgr) << "made on first use";
    EXPECT_EQ(mgr->MainLight(), nullptr);
    auto* a = MakeLight("a", {1, 1, 1});
    auto* b = MakeLight("b", {1, 1, 1});
    mgr->AddLight(a);
    mgr->AddLight(b);
    mgr->AddLight(a);
    EXPECT_EQ(mgr->LightCount(), 3u) << "a light added twice is listed twice";
    // Removes only the first listing: a, b, a becomes b, a.
    mgr->RemoveLight(a);
    EXPECT_EQ(mgr->MainLight(), b);
    // The list goes from b, a to b, a, b, and the removal leaves a, b.
    mgr->AddLight(b);
    mgr->RemoveLight(b);
    EXPECT_EQ(mgr->MainLight(), a) << "its second listing stays";

    auto* c = MakeLight("c", {1, 1, 1});
    mgr->RemoveLight(a);
    mgr->AddLight(c);
    EXPECT_EQ(mgr->MainLight(), b);
    eng::Destroy(&b->GameObject());
    // Runs a frame so that the destruction takes effect before the manager is asked again.
    h_.Frame();
    EXPECT_EQ(mgr->MainLight(), c) << "a destroyed light is never the main light";
}

TEST_F(LightShadow2DTest, UpdateRebuildsWhatMovedForTheMainLight) {
    LightShadow2DManager* mgr = LightShadow2DManager::Instance();
    auto* light = MakeLight("sun", {1, 1, 1});
    auto* first = Make<CubeShadow2D>("first");
    auto* second = Make<SphereShadow2D>("second");
    mgr->Update();  // no light yet: nothing
    mgr->AddShadow(first);
    mgr->AddShadow(second);
    mgr->AddShadow(first);
    EXPECT_EQ(mgr->ShadowCount(), 2u) << "a shadow is in the set once";
    EXPECT_FALSE(first->ShadowMesh());
    mgr->AddLight(light);

    mgr->Update();
    ASSERT_TRUE(first->ShadowMesh());
    ASSERT_TRUE(second->ShadowMesh());
    EXPECT_FALSE(light->Dirty());
    EXPECT_FALSE(first->Dirty());
    // The upload count stands in for the number of rebuilds, so later checks compare against these
    // starting values.
    const int firstUploads = first->ShadowMesh()->UploadCount();
    const int secondUploads = second->ShadowMesh()->UploadCount();

    mgr->Update();
    EXPECT_EQ(first->ShadowMesh()->UploadCount(), firstUploads) << "nothing moved";

    // Moving the object marks only its own shadow for a rebuild; the vertices are relative to the
    // object and don't change with its position.
    second->transform().SetLocalPosition({3, 0, 0});
    mgr->Update();
    EXPECT_EQ(first->ShadowMesh()->UploadCount(), firstUploads) << "only the moved shadow";
    EXPECT_EQ(second->ShadowMesh()->UploadCount(), secondUploads + 1);

    light->transform().SetRotation(Facing({-1, 1, 1}));
    mgr->Update();
    EXPECT_EQ(first->ShadowMesh()->UploadCount(), firstUploads + 1) << "the light moved: every shadow";
    EXPECT_EQ(second->ShadowMesh()->UploadCount(), secondUploads + 2);
    // With the shift now (-1, 1), vertex 3 is corner (0.5, 0.5) moved to (-0.5, 1.5). Under the
    // first direction its x was 1.5.
    EXPECT_NEAR(first->ShadowMesh()->vertices()[3].x, -0.5f, kTol) << "cast toward -x now";

    mgr->RemoveShadow(first);
    mgr->UpdateAllShadows();
    EXPECT_EQ(first->ShadowMesh()->UploadCount(), firstUploads + 1) << "removed";
    EXPECT_EQ(second->ShadowMesh()->UploadCount(), secondUploads + 3) << "all, moved or not";

    auto* other = MakeLight("lamp", {1, -1, 1});
    // This light was never added to the manager. Its shift of (1, -1) takes corner (0.5, -0.5) to
    // (1.5, -1.5); the main light would have put vertex 4 at y = 1.5.
    mgr->UpdateShadowsForLight(other);
    EXPECT_NEAR(second->ShadowMesh()->vertices()[4].y, -1.5f, kTol) << "for the light given";
}

TEST_F(LightShadow2DTest, OnlyDirectionalLightsCastShadows) {
    LightShadow2DManager* mgr = LightShadow2DManager::Instance();
    auto* point = MakeLight("point", {1, 1, 1}, eng::LightType::Point);
    point->ShadowColor = {0.2f, 0, 0, 0.7f};
    auto* cube = Make<CubeShadow2D>("cube");
    auto* person = Make<CharacterShadow2D>("person");
    person->Sprite = person->GameObject().AddComponent<eng::SpriteRenderer>();
    mgr->AddLight(point);
    mgr->AddShadow(cube);
    mgr->AddShadow(person);
    mgr->Update();
    EXPECT_FALSE(cube->ShadowMesh()) << "a point light changes nothing";
    EXPECT_EQ(person->Sprite->color, eng::Color::White());

    point->SceneLight->type = eng::LightType::Directional;
    // UpdateAllShadows rebuilds whether or not anything moved, so the check doesn't depend on the
    // change of type being noticed.
    mgr->UpdateAllShadows();
    EXPECT_TRUE(cube->ShadowMesh());
    EXPECT_EQ(person->Sprite->color, point->ShadowColor) << "the character shadow takes the shadow colour";
    EXPECT_EQ(cube->ShadowMesh()->Colors()[0], point->ShadowColor);
}

TEST_F(LightShadow2DTest, ShadowsDestroyedWhileListedAreSkipped) {
    LightShadow2DManager* mgr = LightShadow2DManager::Instance();
    auto* light = MakeLight("sun", {1, 1, 1});
    auto* gone = Make<CubeShadow2D>("gone");
    auto* kept = Make<CubeShadow2D>("kept");
    mgr->AddLight(light);
    mgr->AddShadow(gone);
    mgr->AddShadow(kept);
    eng::Destroy(&gone->GameObject());
    h_.Frame();  // freed here
    // Each of the three update paths is run with the destroyed shadow having been listed, and the
    // count afterwards shows that its entry was dropped.
    mgr->Update();
    mgr->UpdateAllShadows();
    mgr->UpdateShadowsForLight(light);
    EXPECT_TRUE(kept->ShadowMesh());
    EXPECT_EQ(mgr->ShadowCount(), 1u);
    auto* fresh = Make<CubeShadow2D>("fresh");  // may take the destroyed one's place in memory
    // Were a stale entry matched by address, a shadow reusing that memory would look already
    // listed and the count would stay at 1.
    mgr->AddShadow(fresh);
    EXPECT_EQ(mgr->ShadowCount(), 2u);

    eng::Destroy(&light->GameObject());
    h_.Frame();
    EXPECT_EQ(mgr->MainLight(), nullptr);
    mgr->Update();
    // Checked on `fresh` because it has never been rebuilt; `kept` already has a mesh from the
    // updates above.
    EXPECT_FALSE(fresh->ShadowMesh()) << "no main light: nothing";
}

TEST_F(LightShadow2DTest, LightsAndShadowsTakeTheirFieldsFromLayouts) {
    const std::string json = R"({"name": "root", "children": [
        {"name": "sun", "components": [{"type": "Light", "fields": {"type": "Directional"}},
            {"type": "Light2D", "fields": {"ShadowColor": [0.1, 0.2, 0.3, 0.4]}}]},
        {"name": "box", "components": [{"type": "CubeShadow2D", "fields": {"Size": [2, 3], "Height": 4}}]},
        {"name": "ball", "components": [{"type": "SphereShadow2D", "fields": {"Height": 0.5}}]},
        {"name": "person", "components": [{"type": "SpriteRenderer"},
            {"type": "CharacterShadow2D", "fields": {"Sprite": "person"}}]}]})";
    auto tree = eng::ParseLayout(json);
    ASSERT_TRUE(tree.ok()) << tree.error();
    std::vector<std::string> problems;
    // Build can return a tree and still report problems, so both are checked.
    eng::SceneObject* root = eng::LayoutBuilder::Build(tree.value(), nullptr, &problems);
    ASSERT_TRUE(root);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);

    auto* sun = root->FindChild("sun")->GetComponent<Light2D>();
    ASSERT_TRUE(sun->SceneLight) << "found on creation";
    EXPECT_TRUE(sun->IsDirectional());
    EXPECT_EQ(sun->ShadowColor, (eng::Color{0.1f, 0.2f, 0.3f, 0.4f}));
    auto* box = root->FindChild("box")->GetComponent<CubeShadow2D>();
    EXPECT_EQ(box->Size, (Vector2{2, 3}));
    EXPECT_EQ(box->Height, 4);
    // The layout lists no MeshRenderer for the box, so the shadow component has to bring its own.
    EXPECT_EQ(box->GetComponent<eng::MeshRenderer>()->sortingLayerName(), "Ground");
    EXPECT_EQ(root->FindChild("ball")->GetComponent<SphereShadow2D>()->Height, 0.5f);
    auto* person = root->FindChild("person")->GetComponent<CharacterShadow2D>();
    ASSERT_TRUE(person->Sprite);
    // Called directly with the light; nothing in this test is added to the manager.
    person->UpdateShadow(*sun);
    EXPECT_EQ(person->Sprite->color, sun->ShadowColor);
}

}  // namespace
}  // namespace wendle
