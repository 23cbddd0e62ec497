// Entity presentation: the root and the pooled model, still pictures and their placement, sprite-sheet frames by
// row and state, the tear-down, the selection marker, child pictures and the sprite frame cache.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/legacy/Item.gen.h"
#include "config/legacy/SpriteFrameCache.h"
#include "engine/gfx/SortingGroup.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/SpriteSheetAnimator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "legacy/EntityPerformer.h"
#include "legacy/EntityPerformerCtrl.h"
#include "legacy/PerformerStage.h"
#include "support/EngineHarness.h"
#include "ui/common/resources/GameObjectPoolMgr.h"

namespace wendle::legacy::test {
namespace {

// Drives the entity presentation controller with hand-made config rows and checks the scene
// objects it builds. The usual path is a row and a state passed to InitModel, which makes a root
// under the land, takes a model from the pool and gives it either a sprite-sheet animation or a
// still picture; Uninit takes this down again and returns the model. Config offsets are in pixels
// and scene positions in units of 100 pixels, hence the small tolerance when positions are
// compared. Where a test loops over cases, each case builds its own controller, because a second
// InitModel on a built one is ignored.
bool Near(eng::Vector3 a, eng::Vector3 b) {
    return std::abs(a.x - b.x) < 1e-5f && std::abs(a.y - b.y) < 1e-5f && std::abs(a.z - b.z) < 1e-5f;
}

// Each frame carries two offset pairs, and which one is used depends on the row's loop length.
// Callers give the pairs different values and signs, so a swapped axis or a missing negation
// changes the expected result.
FRAME_DATA Frame(int32_t x, int32_t w, int32_t h, int32_t ox, int32_t oy, int32_t ofx, int32_t ofy) {
    FRAME_DATA f;
    f.nX = x;
    f.nY = 0;
    f.nWidth = w;
    f.nHeight = h;
    f.nOX = ox;
    f.nOY = oy;
    f.nOFX = ofx;
    f.nOFY = ofy;
    return f;
}

// A row and an animated state of three frames on the sheet "images/units.png".
struct Row {
    Item item;
    STATE_DATA state;

    Row(int32_t id, std::string stateName) {
        item.id = id;
        item.m_data.nId = id;
        item.m_data.nFps = 10;
        // A loop length of 8 is below 16, so by default the frames use nOX and the negated nOY.
        // Tests of the other pair override it.
        item.loopLength = 8;
        state.strName = std::move(stateName);
        state.strImagePath = "images/units.png";
        // The frames lie side by side on the sheet: 0 + 40 = 40 and 40 + 44 = 84. All three sizes
        // differ, so a result worked out from the wrong frame is noticed.
        state.frameList = {Frame(0, 40, 60, 1, 2, 3, 4), Frame(40, 44, 64, -5, 6, 7, -8),
                           Frame(84, 48, 68, 9, -10, 11, 12)};
    }
    // The same state as a still picture.
    Row& Still(float scale) {
        // An empty frame list is what makes the state a still picture; the source rectangle and
        // offsets then come from the state itself.
        state.frameList.clear();
        state.nX = 8;
        state.nY = 16;
        state.nWidth = 30;
        state.nHeight = 40;
        state.nOX = 10;
        state.nOY = 20;
        state.nOffsetX = 4;
        state.nOffsetY = 6;
        state.fScale = scale;
        return *this;
    }
};

class EntityPerformerCtrlTest : public ::testing::Test {
protected:
    // Staging runs in the constructor body, by which time all members exist, so the engine harness
    // is already up.
    EntityPerformerCtrlTest() { land = StagePerformers(); }

    eng::SpriteSheetAnimator* Animator() const {
        // Null covers two situations, no model at all and a model without an animation, so tests
        // that need to tell them apart check modelObj first.
        return ctrl.modelObj ? ctrl.modelObj->GetComponent<eng::SpriteSheetAnimator>() : nullptr;
    }

    // Members are destroyed in reverse order, so declaring the harness first keeps the engine
    // alive until the controller is gone.
    eng::test::EngineHarness h;
    eng::SceneObject* land = nullptr;
    EntityPerformerCtrl ctrl;
};

// Guards both ends of the life cycle: a tear-down with nothing built has to be harmless, and a
// repeated build must not leave a second root on the land or take another model.
TEST_F(EntityPerformerCtrlTest, UninitBeforeInitModelDoesNothingAndASecondInitModelChangesNothing) {
    EXPECT_FALSE(ctrl.IsActive);
    EXPECT_FALSE(ctrl.IsVisible);
    ctrl.Uninit();
    EXPECT_FALSE(ctrl.ModelInited);
    EXPECT_EQ(land->ChildCount(), 0u) << "no root made, none destroyed";

    Row row(6001, "static");
    ctrl.InitModel(&row.item, &row.state);
    ASSERT_TRUE(ctrl.ModelInited);
    eng::SceneObject* root = ctrl.RootGO.get();
    eng::SceneObject* model = ctrl.modelObj.get();
    ASSERT_NE(root, nullptr);
    ASSERT_NE(model, nullptr);
    const size_t children = root->ChildCount();

    // The second row differs in id and state name, so the check for "static" at the end would fail
    // if any part of it had been applied.
    Row other(100, "walk");
    ctrl.InitModel(&other.item, &other.state);
    EXPECT_EQ(ctrl.RootGO.get(), root);
    EXPECT_EQ(ctrl.modelObj.get(), model);
    EXPECT_EQ(root->ChildCount(), children);
    EXPECT_EQ(land->ChildCount(), 1u);
    ASSERT_NE(Animator(), nullptr);
    EXPECT_EQ(Animator()->AnimationSet()->Default()->name, "static");
}

// A null state is valid input: the root, its sorting group and the placement calls work, and no
// model is taken. Later tests rely on this to get a bare root.
TEST_F(EntityPerformerCtrlTest, TheRootSitsOnTheLandWithASortingGroupAndWithoutAStateIsAllThereIs) {
    Row row(100, "walk");
    ctrl.InitModel(&row.item, nullptr);
    ASSERT_NE(ctrl.RootGO.get(), nullptr);
    EXPECT_TRUE(ctrl.ModelInited);
    EXPECT_TRUE(ctrl.IsVisible);
    EXPECT_EQ(ctrl.RootGO->parent(), land);
    EXPECT_EQ(ctrl.RootNode.get(), &ctrl.RootGO->transform());
    ASSERT_NE(ctrl.sortingGroup.get(), nullptr);
    EXPECT_EQ(ctrl.modelObj.get(), nullptr);
    EXPECT_EQ(ctrl.RootGO->ChildCount(), 0u);

    ctrl.SetSortingOrder(42);
    EXPECT_EQ(ctrl.sortingGroup->sortingOrder, 42);
    // Position keeps the pixel values as given, while the root's transform gets them divided by
    // 100: 150 becomes 1.5 and -250 becomes -2.5.
    ctrl.SetPosition(150, -250);
    EXPECT_TRUE(Near(ctrl.RootNode->LocalPosition(), {1.5f, -2.5f, 0}));
    EXPECT_EQ(ctrl.Position, (eng::Vector2{150, -250}));
    // Flipping mirrors the whole root through a negative x scale, so whatever hangs below it turns
    // as well.
    ctrl.SetFlipX(true);
    EXPECT_TRUE(Near(ctrl.RootNode->localScale(), {-1, 1, 1}));
    ctrl.SetFlipX(false);
    EXPECT_TRUE(Near(ctrl.RootNode->localScale(), {1, 1, 1}));
    // With no animator to ask, the answer is an empty rectangle and not a failure.
    EXPECT_EQ(ctrl.GetCurrentFrameRect(), eng::Rect{});
}

// A texture that cannot be loaded does not undo the build: the controller counts as initialised
// and keeps its root and model, just without an animator. A file that is merely absent is silent,
// while a path leading outside the asset tree logs one warning.
TEST_F(EntityPerformerCtrlTest, AMissingTextureEndsTheBuildQuietlyAfterTheModel) {
    struct Case {
        const char* what;
        std::string imagePath;
        size_t warnings;
    } cases[] = {
        {"no such texture", "images/none.png", 0},
        {"a path out of the asset tree", "../images/units.png", 1},
        {"an absolute path", "/images/units.png", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Capturing anew for each case keeps the warning counts separate.
        eng::test::LogCapture log;
        EntityPerformerCtrl one;
        Row row(6001, "static");
        row.state.strImagePath = c.imagePath;
        one.InitModel(&row.item, &row.state);
        EXPECT_TRUE(one.ModelInited);
        ASSERT_NE(one.RootGO.get(), nullptr) << "the root stays";
        ASSERT_NE(one.modelObj.get(), nullptr);
        EXPECT_EQ(one.modelObj->GetComponent<eng::SpriteSheetAnimator>(), nullptr);
        EXPECT_EQ(log.Count(eng::LogType::Warning), c.warnings);
    }
}

TEST_F(EntityPerformerCtrlTest, WithoutThePoolsOnlyTheRootIsMade) {
    // The pool manager has to go before InitModel, as that is where the model is requested. The
    // tear-down afterwards must also manage without a pool to return anything to.
    GameObjectPoolMgr::DestroyInstance();
    Row row(6001, "static");
    ctrl.InitModel(&row.item, &row.state);
    EXPECT_TRUE(ctrl.ModelInited);
    ASSERT_NE(ctrl.RootGO.get(), nullptr);
    EXPECT_EQ(ctrl.modelObj.get(), nullptr);
    ctrl.Uninit();
    EXPECT_EQ(ctrl.RootGO.get(), nullptr);
}

// Standing rows get three special things: they loop, their pivot is the centre, and on the ground
// their y offset is a quarter of the frame height, so heights 60, 64 and 68 give 15, 16 and 17. In
// the air the y offset is the negated nOY instead. The ids probe the range ends: 6900 still counts
// as a hero row and 6901 does not, and 501 is outside the unit rows.
TEST_F(EntityPerformerCtrlTest, StandingUnitAndHeroRowsLoopCentredAndGroundedAtAQuarterOfTheFrameHeight) {
    struct Case {
        const char* what;
        int32_t id;
        const char* state;
        int32_t air;
        eng::SpriteLoopType loop;
        eng::Vector2 pivot;
        std::vector<eng::Vector2> offsets;
    } cases[] = {
        {"hero 6001 standing on the ground",
         6001,
         "static",
         0,
         eng::SpriteLoopType::Loop,
         {0.5f, 0.5f},
         {{1, 15}, {-5, 16}, {9, 17}}},
        {"unit 300 standing on the ground",
         300,
         "static",
         0,
         eng::SpriteLoopType::Loop,
         {0.5f, 0.5f},
         {{1, 15}, {-5, 16}, {9, 17}}},
        {"hero 6900 flying", 6900, "static", 1, eng::SpriteLoopType::Loop, {0.5f, 0.5f}, {{1, -2}, {-5, -6}, {9, 10}}},
        {"hero 6001 walking: an ordinary state",
         6001,
         "walk",
         0,
         eng::SpriteLoopType::Once,
         {0, 1},
         {{1, -2}, {-5, -6}, {9, 10}}},
        {"row 6901 is no hero row", 6901, "static", 0, eng::SpriteLoopType::Once, {0, 1}, {{1, -2}, {-5, -6}, {9, 10}}},
        {"row 501 is no unit row", 501, "static", 0, eng::SpriteLoopType::Once, {0, 1}, {{1, -2}, {-5, -6}, {9, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EntityPerformerCtrl one;
        Row row(c.id, c.state);
        row.item.air = c.air;
        one.InitModel(&row.item, &row.state);
        ASSERT_NE(one.modelObj.get(), nullptr);
        auto* anim = one.modelObj->GetComponent<eng::SpriteSheetAnimator>();
        ASSERT_NE(anim, nullptr);
        ASSERT_EQ(anim->AnimationSet()->Animations().size(), 1u);
        const auto& a = *anim->AnimationSet()->Default();
        EXPECT_EQ(a.name, c.state);
        EXPECT_EQ(a.framesPerSecond, 10);
        EXPECT_EQ(a.loopType, c.loop);
        EXPECT_EQ(a.offsets, c.offsets);
        ASSERT_EQ(a.frames.size(), 3u);
        for (const auto& f : a.frames) {
            EXPECT_EQ(f->pivot, c.pivot);
        }
        // The source rectangle is taken from the sheet as it is; pivot and offset handling must
        // not change it.
        EXPECT_EQ(a.frames[1]->rect, (eng::Rect{40, 0, 44, 64}));
        EXPECT_EQ(anim->SortingOrder(), EntityPerformerCtrl::MainOrder);
    }
}

// Up to 15 the offset is (nOX, -nOY), from 16 on it is (nOFX, nOFY) with y kept as it is. The
// state's own offsets are then added in x and subtracted in y: 3 + 100 = 103 and 4 - 50 = -46. Row
// 600 is centred and ignores them. Row 10 also shifts by half the frame size: 103 + 120 / 2 = 163
// and -46 - 80 / 2 = -86.
TEST_F(EntityPerformerCtrlTest, TheLoopLengthChoosesTheFrameOffsetsAndTheRowItsPlacement) {
    struct Case {
        const char* what;
        int32_t id;
        int32_t loopLength;
        int32_t offsetX, offsetY;  // the state's nOffsetX, nOffsetY
        eng::Vector2 pivot;
        std::vector<eng::Vector2> offsets;
    } cases[] = {
        {"15: (nOX, -nOY)", 100, 15, 0, 0, {0, 1}, {{1, -2}, {-5, -6}, {9, 10}}},
        {"16: (nOFX, nOFY)", 100, 16, 0, 0, {0, 1}, {{3, 4}, {7, -8}, {11, 12}}},
        {"32: (nOFX, nOFY)", 100, 32, 0, 0, {0, 1}, {{3, 4}, {7, -8}, {11, 12}}},
        {"the state's offsets move the frames", 100, 16, 100, 50, {0, 1}, {{103, -46}, {107, -58}, {111, -38}}},
        {"a centred anchor takes the frame offsets alone", 600, 16, 100, 50, {0.5f, 0.5f}, {{3, 4}, {7, -8}, {11, 12}}},
        {"row 10 centres on the frame size", 10, 16, 100, 50, {0.5f, 0.5f}, {{163, -86}, {167, -98}, {171, -78}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EntityPerformerCtrl one;
        Row row(c.id, "walk");
        row.item.loopLength = c.loopLength;
        row.state.nOffsetX = c.offsetX;
        row.state.nOffsetY = c.offsetY;
        // The frame size is set in all cases but moves row 10 alone, so the other cases also show
        // that it has no effect on them.
        row.state.nFrameW = 120;
        row.state.nFrameH = 80;
        one.InitModel(&row.item, &row.state);
        ASSERT_NE(one.modelObj.get(), nullptr);
        auto* anim = one.modelObj->GetComponent<eng::SpriteSheetAnimator>();
        ASSERT_NE(anim, nullptr);
        const auto& a = *anim->AnimationSet()->Default();
        EXPECT_EQ(a.offsets, c.offsets);
        EXPECT_EQ(a.frames[0]->pivot, c.pivot);
    }
}

TEST_F(EntityPerformerCtrlTest, AnInitialStateStartsTheAnimationAndFramesCanBeJumpedTo) {
    Row row(100, "walk");
    // The initial state's name is what sets the animation going. Without it, as with the idle
    // controller below, the animator is built but stands still.
    row.state.strInit = "walk";
    ctrl.InitModel(&row.item, &row.state);
    eng::SpriteSheetAnimator* anim = Animator();
    ASSERT_NE(anim, nullptr);
    EXPECT_TRUE(anim->IsPlaying());
    EXPECT_EQ(ctrl.GetCurrentFrameRect(), (eng::Rect{0, 0, 40, 60}));
    ctrl.SetCurrentFrame(2);
    EXPECT_EQ(ctrl.GetCurrentFrameRect(), (eng::Rect{84, 0, 48, 68}));
    // Valid indexes are 0 to 2. A refused jump leaves the current frame as it was instead of
    // clamping or wrapping.
    ctrl.SetCurrentFrame(3);  // no such frame: refused
    EXPECT_EQ(anim->CurrentFrameIndex(), 2);

    EntityPerformerCtrl idle;
    Row still(100, "walk");
    idle.InitModel(&still.item, &still.state);
    ASSERT_NE(idle.modelObj.get(), nullptr);
    EXPECT_FALSE(idle.modelObj->GetComponent<eng::SpriteSheetAnimator>()->IsPlaying()) << "no initial state";
}

// The unscaled position is the sum of both offsets, x added and y subtracted: 10 + 4 = 14 and 20 -
// 6 = 14 pixels. At scale 1.5 this becomes 21 each, less half the picture's unscaled size: 21 - 15
// = 6 and 21 - 20 = 1. A scale of 1 or less is left out altogether, so 0.5 gives the same result
// as 1.
TEST_F(EntityPerformerCtrlTest, AStillPictureShowsThroughTheModelsRendererAndScalesAboveOne) {
    struct Case {
        const char* what;
        int32_t id;
        float scale;
        bool noOffsets;        // nOX and nOY 0
        eng::Vector3 at;       // model position, units
        eng::Vector3 scaleAt;  // model scale
        eng::Vector2 pivot;
    } cases[] = {
        {"scale 1: not scaled", 100, 1, false, {0.14f, 0.14f, 0}, {1, 1, 1}, {0, 1}},
        {"scale 0.5: not scaled either", 100, 0.5f, false, {0.14f, 0.14f, 0}, {1, 1, 1}, {0, 1}},
        {"scale 1.5: scaled and moved back by half its size",
         100,
         1.5f,
         false,
         {0.06f, 0.01f, 0},
         {1.5f, 1.5f, 1},
         {0, 1}},
        {"without its own offsets only the state's", 100, 1, true, {0.04f, -0.06f, 0}, {1, 1, 1}, {0, 1}},
        {"a row with its own anchor", 7901, 1, false, {0.14f, 0.14f, 0}, {1, 1, 1}, {0, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EntityPerformerCtrl one;
        Row row(c.id, "static");
        row.Still(c.scale);
        if (c.noOffsets) {
            // With these at zero the state's offsets remain, (4, -6) pixels, which shows that the
            // two pairs are applied independently.
            row.state.nOX = row.state.nOY = 0;
        }
        one.InitModel(&row.item, &row.state);
        ASSERT_NE(one.modelObj.get(), nullptr);
        EXPECT_TRUE(Near(one.modelObj->transform().LocalPosition(), c.at));
        EXPECT_TRUE(Near(one.modelObj->transform().localScale(), c.scaleAt));
        EXPECT_EQ(one.modelObj->GetComponent<eng::SpriteSheetAnimator>(), nullptr);
        // A still uses the renderer the pooled model already has, reached through its performer
        // component; no animator is added.
        eng::SpriteRenderer* renderer = one.performerComponent->Renderer.get();
        ASSERT_NE(renderer, nullptr);
        ASSERT_NE(renderer->sprite, nullptr);
        EXPECT_EQ(renderer->sprite->rect, (eng::Rect{8, 16, 30, 40}));
        EXPECT_EQ(renderer->sprite->pivot, c.pivot);
        EXPECT_EQ(renderer->sprite->texture->width, 512);
        EXPECT_EQ(one.GetCurrentFrameRect(), eng::Rect{}) << "a still picture has no frame";
    }
}

TEST_F(EntityPerformerCtrlTest, ChildStatesGetObjectsOfTheirOwnUnderTheRoot) {
    Row row(100, "walk");
    // The copy is made before the child list is filled, so the child state has no children of its
    // own and the build ends one level down.
    auto child = std::make_shared<STATE_DATA>(row.state);
    child->strName = "shadow";
    // The null entry has to be skipped without breaking the build of the valid child before it.
    row.state.childStateList = {child, nullptr};
    ctrl.InitModel(&row.item, &row.state);
    eng::SceneObject* shadow = ctrl.RootGO->FindChild("shadow");
    ASSERT_NE(shadow, nullptr);
    auto* anim = shadow->GetComponent<eng::SpriteSheetAnimator>();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->AnimationSet()->Default()->name, "shadow");
}

// Root, children and marker belong to one build and are destroyed with it, whereas the model is
// reused. That is why it must go back without its animator: a leftover one would play beside the
// animator of the next build.
TEST_F(EntityPerformerCtrlTest, UninitTakesDownTheChildrenAndGivesTheModelBackForTheNextBuild) {
    Row row(6001, "static");
    auto child = std::make_shared<STATE_DATA>(row.state);
    child->strName = "shadow";
    row.state.childStateList = {child};
    ctrl.InitModel(&row.item, &row.state);
    // An empty frame is enough here, because the marker object is made as soon as the name is
    // found in the cache.
    SpriteFrameCache::AddSpriteFrame(std::make_shared<SpriteFrame>(), "select");
    ctrl.CreateSelectLayer("select");
    // These references turn false once their object is destroyed, which plain pointers could not
    // show. They are taken before the tear-down because it clears the controller's own members.
    eng::Ref<eng::SceneObject> model = ctrl.modelObj.get();
    eng::Ref<eng::SceneObject> root = ctrl.RootGO.get();
    eng::Ref<eng::SceneObject> shadow = root->FindChild("shadow");
    eng::Ref<eng::SceneObject> selected = ctrl.SelectedGO.get();
    ASSERT_TRUE(model && root && shadow && selected);

    ctrl.Uninit();
    EXPECT_FALSE(ctrl.ModelInited);
    EXPECT_FALSE(root) << "the root is destroyed";
    EXPECT_FALSE(shadow);
    EXPECT_FALSE(selected);
    EXPECT_EQ(ctrl.RootGO.get(), nullptr);
    EXPECT_EQ(ctrl.RootNode.get(), nullptr);
    EXPECT_EQ(ctrl.sortingGroup.get(), nullptr);
    EXPECT_EQ(ctrl.modelObj.get(), nullptr);
    EXPECT_EQ(ctrl.performerComponent.get(), nullptr);
    ASSERT_TRUE(model) << "the model object is back in its pool, alive";
    EXPECT_EQ(model->GetComponent<eng::SpriteSheetAnimator>(), nullptr) << "without its animation";
    // Being parented to the pool manager's object is what keeps the model from being destroyed
    // along with the root.
    EXPECT_EQ(model->parent(), &GameObjectPoolMgr::Instance()->GameObject());

    ctrl.InitModel(&row.item, &row.state);
    EXPECT_EQ(ctrl.modelObj.get(), model.get()) << "the next build takes it again";
    EXPECT_EQ(ctrl.modelObj->parent(), ctrl.RootGO.get());
    std::vector<eng::SpriteSheetAnimator*> animators;
    ctrl.modelObj->GetComponentsInChildren(animators, true);
    // Exactly one animator after the rebuild proves that nothing from the first build came along
    // with the reused model.
    EXPECT_EQ(animators.size(), 1u);
}

TEST_F(EntityPerformerCtrlTest, TheSelectionMarkerIsMadeOnceFromACachedFrame) {
    ctrl.InitModel(nullptr, nullptr);
    // A name missing from the cache makes no marker, and switching the visibility of a marker that
    // does not exist must be harmless.
    ctrl.CreateSelectLayer("nothing cached");
    EXPECT_EQ(ctrl.SelectedGO.get(), nullptr);
    ctrl.SetSelectLayerVisible(true);  // nothing to show

    struct Case {
        const char* what;
        eng::Vector2 offset;
        eng::Vector3 at;
    } cases[] = {
        {"no offset", {0, 0}, {0, 0, 0}},
        {"an offset, y turned and truncated", {12.7f, 30.9f}, {0.12f, -0.30f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EntityPerformerCtrl one;
        one.InitModel(nullptr, nullptr);
        auto frame = std::make_shared<SpriteFrame>();
        frame->Sprite = eng::Sprite::Create("ring", nullptr, eng::Rect{0, 0, 4, 4});
        frame->OffsetInPixels = c.offset;
        // Each case needs a name of its own, since the cache keeps the first frame stored under a
        // name and would hand the second case the wrong offset.
        const std::string name = std::string("ring ") + c.what;
        SpriteFrameCache::AddSpriteFrame(frame, name);
        one.CreateSelectLayer(name);
        eng::SceneObject* selected = one.SelectedGO.get();
        ASSERT_NE(selected, nullptr);
        EXPECT_EQ(selected->name(), "Selected");
        EXPECT_EQ(selected->parent(), one.RootGO.get());
        EXPECT_TRUE(Near(selected->transform().LocalPosition(), c.at));
        auto* renderer = selected->GetComponent<eng::SpriteRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->sprite, frame->Sprite);
        EXPECT_EQ(renderer->SortingOrder(), EntityPerformerCtrl::SelectOrder);

        one.CreateSelectLayer(name);
        EXPECT_EQ(one.SelectedGO.get(), selected) << "made once";
        EXPECT_EQ(one.RootGO->ChildCount(), 1u);
        // Hiding switches the marker object off and keeps it, so the same object comes back when
        // it is shown again.
        one.SetSelectLayerVisible(false);
        EXPECT_FALSE(selected->ActiveSelf());
        one.SetSelectLayerVisible(true);
        EXPECT_TRUE(selected->ActiveSelf());
    }
}

TEST_F(EntityPerformerCtrlTest, AChildSpriteShowsTheRowsStandingStateAsAStillPicture) {
    ctrl.InitModel(nullptr, nullptr);
    Row row(504, "static");
    row.Still(1.5f);
    // The child's picture is looked up in the row's own state list under "static", so the state
    // must be stored there. The bare row has a state beside the item but none in its list, and so
    // gets an empty child.
    row.item.m_data.stateList.InsertOrAssign("static", std::make_shared<STATE_DATA>(row.state));
    ctrl.AddChildSprite(row.item);
    Row bare(505, "static");
    ctrl.AddChildSprite(bare.item);  // no "static" state: an empty child

    ASSERT_EQ(ctrl.RootGO->ChildCount(), 2u);
    // Both children are named "child", so they are told apart by index, which follows the order in
    // which they were added.
    eng::SceneObject* child = ctrl.RootGO->GetChild(0);
    EXPECT_EQ(child->name(), "child");
    auto* renderer = child->GetComponent<eng::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->SortingOrder(), EntityPerformerCtrl::SubOrder);
    EXPECT_EQ(renderer->sprite->rect, (eng::Rect{8, 16, 30, 40}));
    EXPECT_EQ(renderer->sprite->pivot, (eng::Vector2{0, 1}));
    // The placement matches that of a scaled still model: 14 * 1.5 - 30 / 2 = 6 and 14 * 1.5 - 40
    // / 2 = 1 pixels.
    EXPECT_TRUE(Near(child->transform().LocalPosition(), {0.06f, 0.01f, 0}));
    EXPECT_TRUE(Near(child->transform().localScale(), {1.5f, 1.5f, 1}));
    EXPECT_EQ(ctrl.RootGO->GetChild(1)->name(), "child");
    EXPECT_EQ(ctrl.RootGO->GetChild(1)->GetComponent<eng::SpriteRenderer>(), nullptr);
}

// The first frame stored under a name stays, so replacing one by adding it again has no effect. An
// unknown name gives null, which callers have to expect.
TEST(SpriteFrameCacheTest, ASecondFrameUnderOneNameKeepsTheFirst) {
    eng::test::EngineHarness h;
    auto first = std::make_shared<SpriteFrame>();
    auto second = std::make_shared<SpriteFrame>();
    SpriteFrameCache::AddSpriteFrame(first, "marker");
    SpriteFrameCache::AddSpriteFrame(second, "marker");
    EXPECT_EQ(SpriteFrameCache::GetSpriteFrame("marker"), first);
    EXPECT_EQ(SpriteFrameCache::GetSpriteFrame("other"), nullptr);
}

}  // namespace
}  // namespace wendle::legacy::test
