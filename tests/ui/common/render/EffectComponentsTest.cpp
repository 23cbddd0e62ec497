// Line, trail and particle effect components: the animated line chain, the width scalers, the
// trail reset and the particle mesh binding, and their layout fields.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/RandomSource.h"
#include "engine/core/Result.h"
#include "engine/gfx/LineRenderer.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshFilter.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/TrailRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "support/EngineHarness.h"
#include "ui/common/render/LineRebdererAni.h"
#include "ui/common/render/LineScaler.h"
#include "ui/common/render/ParticleMeshBinder.h"
#include "ui/common/render/TrailReseter.h"
#include "ui/common/render/TrailScaler.h"

namespace wendle {
namespace {

using eng::Vector3;

// The frame time in seconds. An eighth is exact in binary, and with a follow speed of 8 it gives a
// factor of exactly 1.
constexpr double kStep = 0.125;

// Compares axis by axis, so a failing point can be traced to one coordinate in the `Str` output.
bool Near(Vector3 a, Vector3 b, float eps = 1e-4f) {
    return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps && std::fabs(a.z - b.z) < eps;
}

std::string Str(Vector3 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

/// The straight rest line of `n` points from `from` along +z over `length`.
std::vector<Vector3> RestLine(Vector3 from, int n, float length = 1) {
    // `n` must be at least 2, since the spacing is `length` / (n - 1): 20 points over length 1 lie
    // 1/19 apart, with the last one exactly at the end.
    std::vector<Vector3> out;
    for (int i = 0; i < n; ++i) {
        out.push_back(from + Vector3{0, 0, length * static_cast<float>(i) / static_cast<float>(n - 1)});
    }
    return out;
}

void ExpectLine(const std::vector<Vector3>& got, const std::vector<Vector3>& want, const std::string& what) {
    // The assertion guards the indexing below. It leaves this helper only, so the calling test
    // goes on after a size mismatch.
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_TRUE(Near(got[i], want[i])) << what << ", point " << i << ": " << Str(got[i]) << " not " << Str(want[i]);
    }
}

// Components here are mostly added to active objects, so their creation runs inside
// `AddComponent`. What has to be in place by then, such as an authored width, is therefore set
// before the component is added.
class EffectComponentsTest : public ::testing::Test {
protected:
    // A fixed seed gives the random jitter the same sequence on each run.
    EffectComponentsTest() { eng::RandomSource::Current().InitState(31); }
    /// An animated line at the origin facing +z, after one frame (which builds its chain).
    LineRebdererAni* MakeLine() {
        auto* ani = eng::SceneObject::Create("beam")->AddComponent<LineRebdererAni>();
        h.Frame(kStep);
        return ani;
    }
    // Returns a reference to the renderer's own list, which follows later refreshes. A test that
    // compares before and after has to copy it first.
    static const std::vector<Vector3>& Points(const LineRebdererAni* ani) {
        return ani->GetComponent<eng::LineRenderer>()->positions();
    }
    eng::test::EngineHarness h;
};

// ---- the animated line ----

TEST_F(EffectComponentsTest, ADefaultLineStartsStraightAlongForwardAndStaysSoWhileNothingMoves) {
    // Made by hand and not with `MakeLine`, because the points are checked before any frame has
    // run.
    auto* ani = eng::SceneObject::Create("beam")->AddComponent<LineRebdererAni>();
    ASSERT_NE(ani->GetComponent<eng::LineRenderer>(), nullptr) << "the line renderer comes with it";
    ExpectLine(Points(ani), RestLine({}, 20), "on creation");
    // Twenty frames without a move would show up any drift that the following adds to a resting
    // line.
    for (int f = 0; f < 20; ++f) {
        h.Frame(kStep);
    }
    ExpectLine(Points(ani), RestLine({}, 20), "after 20 frames");
    EXPECT_TRUE(ani->_visable) << "its renderer is seen";

    // Scaled and turned, the line follows the object's forward axis at the scaled length.
    ani->transform().SetLocalScale({1, 1, 2});
    // A turn of 90° about y takes +z to +x, and the z scale of 2 doubles the length, so point i
    // belongs at x = 2 * i / 19.
    ani->transform().SetRotation(eng::Quaternion::Euler({0, 90, 0}));
    ani->GenSuiSpeed = 8;  // one frame brings every point onto its target
    h.Frame(kStep);
    std::vector<Vector3> turned;
    for (int i = 0; i < 20; ++i) {
        turned.push_back({2.0f * static_cast<float>(i) / 19, 0, 0});
    }
    ExpectLine(Points(ani), turned, "turned to +x, twice as long");
}

TEST_F(EffectComponentsTest, ANewPointCountKeepsTheFirstPointsAndCopiesTheLast) {
    struct Case {
        int32_t count;
        int32_t stored;  // the count kept after the refresh
        size_t kept;     // points kept from before
    };
    // The chain starts with 20 points. Going to 10 keeps the first 10, and going to 25 keeps all
    // 20 and puts five copies of the last one behind them. A negative count is stored as 0 and
    // leaves the line empty.
    for (const Case& c : {Case{10, 10, 10}, Case{25, 25, 20}, Case{20, 20, 20}, Case{-3, 0, 0}, Case{1, 1, 1}}) {
        LineRebdererAni* ani = MakeLine();
        // A copy on purpose: the refresh below changes the renderer's list.
        const std::vector<Vector3> before = Points(ani);
        ani->transform().SetPosition({5, 0, 0});
        // A speed of 0 gives a follow factor of 0, so what is left to see is the resizing and the
        // first point, which sits on the object whatever the speed.
        ani->GenSuiSpeed = 0;  // points stay where they are
        ani->lengthOfLineRenderer = c.count;
        ani->Refresh();
        EXPECT_EQ(ani->lengthOfLineRenderer, c.stored) << c.count;
        const std::vector<Vector3>& now = Points(ani);
        ASSERT_EQ(now.size(), static_cast<size_t>(c.stored)) << c.count;
        for (size_t i = 0; i < now.size(); ++i) {
            // With a stored count of 0 this loop does not run, so `before[c.kept - 1]` is not
            // reached with `kept` at 0.
            const Vector3 want = i == 0 ? Vector3{5, 0, 0} : (i < c.kept ? before[i] : before[c.kept - 1]);
            EXPECT_TRUE(Near(now[i], want)) << "count " << c.count << ", point " << i << ": " << Str(now[i]);
        }
        // Removed at once, so that this line takes no part in the frame that `MakeLine` runs for
        // the next case.
        eng::DestroyImmediate(&ani->GameObject());
    }
}

TEST_F(EffectComponentsTest, PointsFollowThePointBeforeThemByTheFrameTimeAndTheFollowSpeed) {
    struct Case {
        float speed;
        std::function<float(int)> x;  // the x of point i after the object moved to x = 5
    };
    // A point covers frame time * speed of the way to its target, held to 1. At speed 4 the factor
    // is 0.5, and since a point aims at the already moved point before it, the x values are 5,
    // 2.5, 1.25 and so on. At speed 100 the factor would be 12.5, and without the limit the points
    // would overshoot.
    const Case cases[] = {
        {0, [](int i) { return i == 0 ? 5.0f : 0.0f; }},                          // they stay
        {8, [](int) { return 5.0f; }},                                            // onto their targets
        {4, [](int i) { return 5.0f / std::pow(2.0f, static_cast<float>(i)); }},  // half-way, in order
        {100, [](int) { return 5.0f; }},                                          // clamped to the target
    };
    for (const Case& c : cases) {
        LineRebdererAni* ani = MakeLine();
        ani->transform().SetPosition({5, 0, 0});
        ani->GenSuiSpeed = c.speed;
        // Called directly, outside a frame, so the frame time is still that of the frame in
        // `MakeLine`.
        ani->Refresh();  // frame time 0.125
        const std::vector<Vector3>& now = Points(ani);
        for (int i = 0; i < 20; ++i) {
            EXPECT_NEAR(now[static_cast<size_t>(i)].x, c.x(i), 1e-4f) << "speed " << c.speed << ", point " << i;
            // The object moved sideways, so the spacing along z has to stay as it was at rest.
            EXPECT_NEAR(now[static_cast<size_t>(i)].z, static_cast<float>(i) / 19, 1e-4f);
        }
        eng::DestroyImmediate(&ani->GameObject());
    }
}

TEST_F(EffectComponentsTest, JitterAndWobbleMoveTheChainButAnUnseenUnmovedLineIsLeftAlone) {
    LineRebdererAni* ani = MakeLine();
    // The wobble goes along x and the jitter along y. Either one is enough to make two refreshes
    // differ.
    ani->PingPong = {0.2f, 0, 0};
    ani->RaoDongSpeed = 5;
    ani->SuiJi = {0, 0.05f, 0};
    std::vector<Vector3> last = Points(ani);
    h.Frame(kStep);
    EXPECT_NE(Points(ani), last) << "seen: refreshed every frame";
    EXPECT_EQ(Points(ani).front(), Vector3{}) << "the first point stays on the object";

    ani->GetComponent<eng::LineRenderer>()->SetVisible(false);
    // The component learns of the hiding while this frame renders, after its own refresh may
    // already have run. The points to compare are therefore taken after this frame.
    h.Frame(kStep);  // told in this frame's render phase
    EXPECT_FALSE(ani->_visable);
    last = Points(ani);
    // Counting the draws catches a refresh even if it happened to leave the points alike, because
    // jitter takes random numbers.
    const uint64_t draws = eng::RandomSource::Current().Draws();
    h.RunFrames(5, kStep);
    EXPECT_EQ(Points(ani), last) << "unseen and unmoved: not refreshed";
    EXPECT_EQ(eng::RandomSource::Current().Draws(), draws);

    // Moving the object raises the transform's changed flag, which brings a refresh although the
    // line is still unseen.
    ani->transform().SetPosition({0, 1, 0});
    h.Frame(kStep);
    EXPECT_EQ(Points(ani).front(), Vector3(0, 1, 0)) << "a move refreshes it";
    last = Points(ani);
    // A second frame without a move: had the flag stayed up, wobble and jitter would have shifted
    // the points again.
    h.Frame(kStep);
    EXPECT_EQ(Points(ani), last) << "the refresh cleared the changed flag";

    ani->GameObject().SetActive(false);
    ani->GameObject().SetActive(true);
    // Looked at before the next frame, since a refresh fills the chain again.
    EXPECT_TRUE(ani->posDian.empty()) << "an enabling forgets the chain";
    h.Frame(kStep);
    EXPECT_EQ(Points(ani).size(), 20u) << "and the next refresh rebuilds it";
}

TEST_F(EffectComponentsTest, ARaoDongSpeedOfZeroBecomesSmall) {
    LineRebdererAni* ani = MakeLine();
    ani->RaoDongSpeed = 0;
    ani->Refresh();
    // The replacement is written back to the field itself, so whoever reads the speed after a
    // refresh finds 0.001 and not 0.
    EXPECT_EQ(ani->RaoDongSpeed, 0.001f);
}

// ---- width scalers ----

TEST_F(EffectComponentsTest, ALineScalerFollowsTheScaleAcrossTheLine) {
    eng::SceneObject* go = eng::SceneObject::Create("line");
    auto* line = go->AddComponent<eng::LineRenderer>();
    // Set before the scaler is added, as its creation takes the current width over as its default.
    line->SetWidthMultiplier(2);
    const std::vector<Vector3> along{{0, 0, 0}, {1, 0, 0}};
    line->SetPositions(along);
    // Neither reference is assigned here: the scaler finds the line and the transform on its own
    // object.
    auto* scaler = go->AddComponent<LineScaler>();
    EXPECT_EQ(scaler->Lr.get(), line);
    EXPECT_EQ(scaler->Trans.get(), &go->transform());
    EXPECT_EQ(scaler->DefaultWidth, 2.0f) << "the authored width is the width at scale 1";
    h.Frame(kStep);

    // The steps run in order on one line, and each starts from the points, scale and width the one
    // before left behind.
    struct Step {
        std::function<void()> act;
        float width;
        const char* what;
    };
    const Step steps[] = {
        {[&] {
             // The line runs along x, so its thickness lies along y: 2 * 3 = 6. The larger x scale
             // of 5 only stretches its length.
             go->transform().SetLocalScale({5, 3, 1});
         },
         6, "the scale across a line along x is y's"},
        {[&] {
             const std::vector<Vector3> up{{0, 0, 0}, {0, 2, 0}};
             line->SetPositions(up);
         },
         6, "new points alone change nothing"},
        {[&] {
             // The move leaves the scale alone, but it raises the changed flag and makes the
             // scaler look at the points again. The line now runs along y, so the x scale counts:
             // 2 * 5 = 10.
             go->transform().SetPosition({1, 0, 0});
         },
         10, "the next transform change: across is x now"},
        {[&] {
             // Without a length there is no direction to measure across. The move that follows is
             // needed again to have the new points noticed.
             const std::vector<Vector3> same{{1, 1, 0}, {1, 1, 0}};
             line->SetPositions(same);
             go->transform().SetPosition({2, 0, 0});
         },
         0, "ends that coincide give scale 0"},
        {[&] {
             // One point gives no two ends to compare, so the scale of the step before, 0, is
             // kept.
             line->SetPositionCount(1);
             go->transform().SetPosition({3, 0, 0});
         },
         0, "one point: the scale stays"},
    };
    for (const Step& s : steps) {
        s.act();
        h.Frame(kStep);
        EXPECT_FLOAT_EQ(line->WidthMultiplier(), s.width) << s.what;
    }
    EXPECT_FALSE(go->transform().HasChanged()) << "the scaler clears the changed flag";
}

TEST_F(EffectComponentsTest, ScalersThatMeetScaleZeroKeepTheirDefaultWidth) {
    // A trail's scale is known on creation: at 0 the authored width 3 has no width at scale 1.
    eng::SceneObject* trailObject = eng::SceneObject::Create("trail");
    trailObject->transform().SetLocalScale({0, 0, 1});
    trailObject->AddComponent<eng::TrailRenderer>()->SetWidthMultiplier(3);
    auto* trailScaler = trailObject->AddComponent<TrailScaler>();
    // The default is normally the authored width over the scale. With a scale of 0 that division
    // is skipped and the field keeps its initial 1.
    EXPECT_EQ(trailScaler->DefaultWidth, 1.0f) << "kept, not 3 / 0";
    trailObject->transform().SetLocalScale({1, 1, 1});
    h.Frame(kStep);
    EXPECT_EQ(trailObject->GetComponent<eng::TrailRenderer>()->WidthMultiplier(), 1.0f);

    // A line's scale needs the line, which an unset scaler finds after its first refresh: the
    // authored width counts as the width at scale 1, and the line narrows to 0 at its first change.
    eng::SceneObject* lineObject = eng::SceneObject::Create("line");
    lineObject->transform().SetLocalScale({1, 0, 1});
    auto* line = lineObject->AddComponent<eng::LineRenderer>();
    line->SetWidthMultiplier(3);
    const std::vector<Vector3> along{{0, 0, 0}, {1, 0, 0}};
    line->SetPositions(along);
    auto* lineScaler = lineObject->AddComponent<LineScaler>();
    EXPECT_EQ(lineScaler->DefaultWidth, 3.0f);
    h.Frame(kStep);
    EXPECT_EQ(line->WidthMultiplier(), 0.0f);
    // Width and scale are both 0 at this point, so working out the default again would lose the 3.
    lineScaler->Reset();  // authoring at scale 0: 0 / 0 would be no number
    EXPECT_EQ(lineScaler->DefaultWidth, 3.0f);
    lineObject->transform().SetLocalScale({1, 2, 1});
    h.Frame(kStep);
    // 3 * 2 = 6 shows that the default came through scale 0 unharmed and the line gets its width
    // back.
    EXPECT_EQ(line->WidthMultiplier(), 6.0f);
}

TEST_F(EffectComponentsTest, ATrailScalerTakesTheLargerOfTheWorldXAndYScales) {
    eng::SceneObject* parent = eng::SceneObject::Create("parent");
    parent->transform().SetLocalScale({2, 1, 1});
    // Authored: the trail set and its width at scale 1, on an object made inactive so they are in
    // place before it wakes.
    eng::SceneObject* go = eng::SceneObject::Create("trail", parent);
    // While the object is inactive the scaler's creation waits, so it finds `Tr` and
    // `DefaultWidth` already set and does not work the default out from the trail's width.
    go->SetActive(false);
    go->transform().SetLocalScale({1, -3, 1});
    auto* trail = go->AddComponent<eng::TrailRenderer>();
    auto* scaler = go->AddComponent<TrailScaler>();
    scaler->Tr = trail;
    scaler->DefaultWidth = 0.5f;
    go->SetActive(true);
    // The parent's 2 and the object's own -3 are compared by size, without the sign: the larger is
    // 3, and 0.5 * 3 = 1.5.
    EXPECT_FLOAT_EQ(trail->WidthMultiplier(), 1.5f) << "world scale (2, -3, 1)";

    parent->transform().SetLocalScale({4, 1, 1});
    h.Frame(kStep);
    // The world x scale is now 4 and passes the 3 of y, so the width is 0.5 * 4 = 2, although the
    // object's own transform was not written to.
    EXPECT_FLOAT_EQ(trail->WidthMultiplier(), 2.0f) << "a parent's change reaches it";
    // The return value tells whether the scale differs from the one held. The frame has just taken
    // it over, so there is nothing new.
    EXPECT_FALSE(scaler->RefreshCurrentScale()) << "unchanged";

    // Works the default out backwards from what is seen now: 2 / 4 = 0.5.
    scaler->Reset();
    EXPECT_FLOAT_EQ(scaler->DefaultWidth, 0.5f) << "authoring: the width 2 at scale 4";
}

TEST_F(EffectComponentsTest, TheChangedFlagIsOneFlagForEveryReaderOfTheTransform) {
    eng::SceneObject* go = eng::SceneObject::Create("both");
    auto* line = go->AddComponent<eng::LineRenderer>();
    const std::vector<Vector3> along{{0, 0, 0}, {1, 0, 0}};
    line->SetPositions(along);
    // The two scalers run in the order they were added, and this decides which of them sees the
    // change.
    auto* first = go->AddComponent<LineScaler>();
    auto* second = go->AddComponent<LineScaler>();
    h.Frame(kStep);
    go->transform().SetLocalScale({1, 4, 1});
    h.Frame(kStep);
    EXPECT_EQ(first->_currentScale, 4.0f);
    // The second one keeps its old scale until the transform changes again. A component that
    // relies on `HasChanged()` therefore depends on what else on the object clears it, and in
    // which order.
    EXPECT_EQ(second->_currentScale, 1.0f) << "the first to run cleared the flag";
}

// ---- trail reset and particle meshes ----

TEST_F(EffectComponentsTest, ATrailReseterEmptiesItsTrailOnEveryEnabling) {
    eng::SceneObject* go = eng::SceneObject::Create("trail");
    auto* trail = go->AddComponent<eng::TrailRenderer>();
    // Added before the reseter, so there is something to empty when it is first enabled.
    trail->AddPosition({1, 0, 0});
    auto* reseter = go->AddComponent<TrailReseter>();
    EXPECT_EQ(reseter->Trail.get(), trail);
    EXPECT_EQ(trail->PositionCount(), 0) << "emptied when first enabled";
    trail->AddPosition({1, 0, 0});
    trail->AddPosition({2, 0, 0});
    go->SetActive(false);
    // Disabling leaves the points alone. They go when the object is enabled again, before any
    // frame is run.
    EXPECT_EQ(trail->PositionCount(), 2);
    go->SetActive(true);
    EXPECT_EQ(trail->PositionCount(), 0);

    eng::SceneObject* bare = eng::SceneObject::Create("bare");
    auto* lone = bare->AddComponent<TrailReseter>();
    EXPECT_FALSE(lone->Trail);
    bare->SetActive(false);
    bare->SetActive(true);  // no trail: nothing to do
}

TEST_F(EffectComponentsTest, AParticleMeshBinderBindsOncePerMeshChangeAndAgainAfterAnEnabling) {
    struct Case {
        ParticleMeshBinder::BindType bind;
        // Returns a reference to the mesh pointer itself, so the test can both read it and clear
        // it.
        std::function<eng::MeshPtr&(eng::SceneObject&)> slot;  // where the mesh goes
    };
    const Case cases[] = {
        {ParticleMeshBinder::BindType::Renderer,
         [](eng::SceneObject& o) -> eng::MeshPtr& { return o.GetComponent<eng::ParticleSystemRenderer>()->mesh; }},
        {ParticleMeshBinder::BindType::Shape,
         [](eng::SceneObject& o) -> eng::MeshPtr& { return o.GetComponent<eng::ParticleSystem>()->shape.mesh; }},
    };
    for (const Case& c : cases) {
        eng::SceneObject* source = eng::SceneObject::Create("source");
        auto* filter = source->AddComponent<eng::MeshFilter>();
        const eng::MeshPtr m1 = eng::Mesh::Create("m1"), m2 = eng::Mesh::Create("m2");
        filter->SetSharedMesh(m1);
        eng::SceneObject* fx = eng::SceneObject::Create("fx");
        fx->AddComponent<eng::ParticleSystemRenderer>();
        auto* binder = fx->AddComponent<ParticleMeshBinder>();
        ASSERT_NE(fx->GetComponent<eng::ParticleSystem>(), nullptr) << "the particle system comes with it";
        // Fills in `Ps` from the same object. Creation does not do this, as the last part of this
        // test shows.
        binder->Reset();
        EXPECT_EQ(binder->Ps.get(), fx->GetComponent<eng::ParticleSystem>());
        binder->Bt = c.bind;
        binder->MeshFilter = filter;
        // Points into a component of `fx`, so it may be used only until `fx` is destroyed at the
        // end of the loop body.
        eng::MeshPtr& slot = c.slot(*fx);

        h.Frame(kStep);
        EXPECT_EQ(slot, m1);
        // Emptied by hand to make a second binding visible: if the binder wrote on every frame,
        // the mesh would be back after the next one.
        slot = nullptr;
        h.RunFrames(3, kStep);
        EXPECT_EQ(slot, nullptr) << "the same mesh is not bound again";
        filter->SetSharedMesh(m2);
        h.Frame(kStep);
        EXPECT_EQ(slot, m2) << "a new mesh is bound";
        slot = nullptr;
        // Switching the binder off and on makes it forget the mesh it last bound, so the unchanged
        // m2 is written again.
        binder->SetEnabled(false);
        binder->SetEnabled(true);
        h.Frame(kStep);
        EXPECT_EQ(slot, m2) << "an enabling binds again";

        // With no shared mesh set, the binder's look at the filter makes the filter create a mesh
        // of its own. That counts as a change and is bound like any other.
        filter->SetSharedMesh(nullptr);
        h.Frame(kStep);
        EXPECT_TRUE(filter->HasOwnMesh()) << "without a shared mesh the filter's own one is made";
        EXPECT_EQ(slot, filter->SharedMesh());
        eng::DestroyImmediate(fx);
        eng::DestroyImmediate(source);
    }

    // Missing parts are skipped.
    eng::SceneObject* fx = eng::SceneObject::Create("fx");
    auto* binder = fx->AddComponent<ParticleMeshBinder>();
    h.Frame(kStep);  // no mesh filter
    // The filter is now set, but `Reset()` was not called on this binder, so `Ps` is still empty
    // and there is no place to put the mesh.
    eng::SceneObject* source = eng::SceneObject::Create("source");
    binder->MeshFilter = source->AddComponent<eng::MeshFilter>();
    binder->MeshFilter->SetSharedMesh(eng::Mesh::Create("m"));
    h.Frame(kStep);  // no particle system set
    EXPECT_EQ(fx->GetComponent<eng::ParticleSystem>()->shape.mesh, nullptr);
    EXPECT_EQ(binder->_mesh, binder->MeshFilter->SharedMesh()) << "remembered all the same";
}

// ---- layouts ----

TEST_F(EffectComponentsTest, EffectComponentsTakeTheirFieldsFromLayouts) {
    // References are given by object name and resolved to the part the field needs: "line" gives
    // the `LineRenderer` for `Lr` but the transform for `Trans`. They may name other objects, as
    // the two scalers' `Trans` fields do.
    const std::string json = R"({"name": "root", "children": [
        {"name": "beam", "components": [{"type": "LineRebdererAni", "fields": {"lengthOfLineRenderer": 7,
            "SuiJi": [0.1, 0.2, 0.3], "PingPong": [1, 2, 3], "GenSuiSpeed": 5, "RaoDongSpeed": 0.5, "Scale": false,
            "DingDianJuli": 4}}]},
        {"name": "line", "components": [{"type": "LineRenderer"},
            {"type": "LineScaler", "fields": {"Lr": "line", "Trans": "beam", "DefaultWidth": 0.25}}]},
        {"name": "trail", "components": [{"type": "TrailRenderer"},
            {"type": "TrailScaler", "fields": {"Tr": "trail", "Trans": "line", "DefaultWidth": 3}},
            {"type": "TrailReseter", "fields": {"Trail": "trail"}}]},
        {"name": "mesh", "components": [{"type": "MeshFilter"}]},
        {"name": "fx", "components": [{"type": "ParticleSystem"},
            {"type": "ParticleMeshBinder", "fields": {"Bt": "Shape", "Ps": "fx", "MeshFilter": "mesh"}}]}]})";
    auto tree = eng::ParseLayout(json);
    ASSERT_TRUE(tree.ok()) << tree.error();
    std::vector<std::string> problems;
    eng::SceneObject* root = eng::LayoutBuilder::Build(tree.value(), nullptr, &problems);
    ASSERT_TRUE(root);
    // An unknown field or a name that cannot be resolved would be listed here, while the tree
    // itself may still be built.
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    auto* beam = root->FindChild("beam")->GetComponent<LineRebdererAni>();
    EXPECT_EQ(beam->lengthOfLineRenderer, 7);
    EXPECT_EQ(beam->SuiJi, Vector3(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(beam->PingPong, Vector3(1, 2, 3));
    EXPECT_EQ(beam->GenSuiSpeed, 5.0f);
    EXPECT_EQ(beam->RaoDongSpeed, 0.5f);
    EXPECT_FALSE(beam->Scale);
    EXPECT_EQ(beam->DingDianJuli, 4.0f);
    auto* lineScaler = root->FindChild("line")->GetComponent<LineScaler>();
    EXPECT_EQ(lineScaler->Lr.get(), root->FindChild("line")->GetComponent<eng::LineRenderer>());
    EXPECT_EQ(lineScaler->Trans.get(), &root->FindChild("beam")->transform());
    // The width from the layout stands: creation does not replace it with one taken from the line.
    EXPECT_EQ(lineScaler->DefaultWidth, 0.25f);
    auto* trailScaler = root->FindChild("trail")->GetComponent<TrailScaler>();
    EXPECT_EQ(trailScaler->Tr.get(), root->FindChild("trail")->GetComponent<eng::TrailRenderer>());
    EXPECT_EQ(trailScaler->Trans.get(), &root->FindChild("line")->transform());
    EXPECT_EQ(trailScaler->DefaultWidth, 3.0f);
    EXPECT_EQ(root->FindChild("trail")->GetComponent<TrailReseter>()->Trail.get(),
              root->FindChild("trail")->GetComponent<eng::TrailRenderer>());
    auto* binder = root->FindChild("fx")->GetComponent<ParticleMeshBinder>();
    EXPECT_EQ(binder->Bt, ParticleMeshBinder::BindType::Shape);
    EXPECT_EQ(binder->Ps.get(), root->FindChild("fx")->GetComponent<eng::ParticleSystem>());
    EXPECT_EQ(binder->MeshFilter.get(), root->FindChild("mesh")->GetComponent<eng::MeshFilter>());
}

}  // namespace
}  // namespace wendle
