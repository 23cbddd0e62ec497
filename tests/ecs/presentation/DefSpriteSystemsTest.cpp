// Single sprites through the presentation systems: the render entity with its beam, place,
// depth, colour and frame; the clean-up of hidden and gone sprites; the tween chains.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ecs/core/ECSHelper.h"
#include "ecs/core/EntityWorldSetup.h"
#include "ecs/factory/Archetype.h"
#include "ecs/factory/UnitFactory.h"
#include "ecs/Placement.gen.h"
#include "ecs/render/PListParser.h"
#include "ecs/render/SpriteComponents.h"
#include "ecs/render/SpriteRender.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/World.h"
#include "support/EngineHarness.h"
#include "util/game/StringMap.h"

namespace wendle::test {
namespace {

using eng::ecs::Entity;

// One sheet "fx" with group "fx/beam": frame 1 at (10, 20, 30, 40) of a 256 × 128 atlas.
constexpr const char* kSheet =
    R"({"frames":{"fx/beam/1":{"sourceSize":{"w":30,"h":40},"frame":{"x":0,"y":0,"w":8,"h":8},
    "spriteSourceSize":{"x":0,"y":0,"w":30,"h":40}},"fx/beam/2":{"sourceSize":{"w":30,"h":40},
    "frame":{"x":10,"y":20,"w":30,"h":40},"spriteSourceSize":{"x":0,"y":0,"w":30,"h":40}}},
    "meta":{"image":"images/fx.png","size":{"w":256,"h":128}}})";

// The sheet is parsed in the constructor, before any sprite asks for it. Tests change the logic
// entity made by `Single`, run frames, and check the separate render entity that `SpriteOf` leads
// to.
class DefSpriteSystemsTest : public ::testing::Test {
protected:
    DefSpriteSystemsTest() : em(CreateDefaultEntityWorld().Entities()) {
        ECSHelper::SetTimeScale(1, 1);
        EXPECT_TRUE(PListParser::AddPList(GetStringMapKey("fx"), kSheet));
    }
    Entity Single(eng::Vector2 at, int32_t frame = 1) {
        const Entity e = em.CreateEntityOf(*Archetype::GetArchetype(Archetype::E_Archetype::SimpleDefSprite));
        Position p;
        p.position = at;
        em.SetComponent(e, p);
        em.SetComponent(e, Scale{{1, 1}});
        DefSpriteReq req;
        req.plistId = GetStringMapKey("fx");
        req.spriteKey = GetStringMapKey("fx/beam");
        req.pivot = {0.5f, 0.5f};
        em.SetComponent(e, req);
        DefSpritePlay play;
        // Frames count from 0 while the names in the sheet count from 1, so the default index 1 is
        // "fx/beam/2", the one with the rectangle (10, 20, 30, 40). With two frames the last index
        // is 1.
        play.index = frame;
        play.maxIndex = 1;
        em.SetComponent(e, play);
        em.AddComponent(e, MaterialID{7, 0});
        return e;
    }
    void Step(int n = 1, double dt = 1.0 / 30.0) { h.RunFrames(n, dt); }
    // Valid only after frames have run, since DefSprite links to a render entity that does not
    // exist when `Single` returns.
    Entity SpriteOf(Entity e) { return em.GetComponent<DefSprite>(e).sprite; }

    eng::test::EngineHarness h;
    eng::ecs::EntityManager& em;
};

TEST_F(DefSpriteSystemsTest, ASingleSpriteGetsItsFrameAndPlace) {
    const Entity e = Single({2, 0});
    Step(2);
    ASSERT_TRUE(em.HasComponent<SpriteCreated>(e));
    const Entity s = SpriteOf(e);
    ASSERT_TRUE(em.Exists(s));
    const auto rect = em.GetComponent<SpriteAtlasRect>(s).rect;
    EXPECT_EQ(rect.x, 10);
    // The sheet measures y from the top and the atlas rectangle from the bottom, so the height of
    // the frame is taken off too: 128 - 20 - 40 = 68.
    EXPECT_EQ(rect.y, 128 - 20 - 40);  // turned to a bottom-left origin
    EXPECT_EQ(em.GetComponent<SpriteSize>(s).size.x, 30);
    EXPECT_EQ(em.GetComponent<SpritePosition>(s).pos.x, 2);
    EXPECT_EQ(em.GetComponent<SpriteRenderRegister>(s).materialId, 7);
    // The lookup clears its own request flag; the next test relies on this.
    EXPECT_FALSE(em.GetComponent<DefSpritePlay>(e).update);
}

TEST_F(DefSpriteSystemsTest, FrameDataIsCopiedOnlyAfterALookUp) {
    const Entity e = Single({0, 0});
    Step(2);
    const Entity s = SpriteOf(e);
    em.SetComponent(s, SpriteAtlasRect{{1, 1, 1, 1}});  // stands in for a copy left alone
    // `update` is false by now, so the false rectangle must survive these frames. If the frame
    // data were copied each time, x would be back at 10.
    Step(2);
    EXPECT_EQ(em.GetComponent<SpriteAtlasRect>(s).rect.x, 1);
    em.WriteComponent<DefSpritePlay>(e).update = true;
    Step(1);
    EXPECT_EQ(em.GetComponent<SpriteAtlasRect>(s).rect.x, 10);
}

TEST_F(DefSpriteSystemsTest, ABeamPointsFromStartToEndAndStretches) {
    struct Case {
        eng::Vector2 end;
        int32_t angle;
    };
    // The angles are in degrees from 0 to 360. The last case has a y of negative zero, for which
    // atan2 yields -180 instead of 180; both ways of writing the same direction must come out as
    // 180.
    for (const Case& c : {Case{{0, -1}, 270}, Case{{-1, 0}, 180}, Case{{-1, -0.0f}, 180}}) {
        // The sprite starts at (5, 5) with a central pivot, so the checks below show that the beam
        // moves it to its own start and shifts the pivot to the left edge, from where it turns and
        // grows.
        const Entity e = Single({5, 5});
        em.AddComponent(e, LaserSprite{{0, 0}, c.end});
        Step(2);
        EXPECT_EQ(em.GetComponent<Rotate>(e).angle, c.angle) << c.end.x << "," << c.end.y;
        EXPECT_EQ(em.GetComponent<Position>(e).position.x, 0);
        EXPECT_EQ(em.GetComponent<DefSpriteReq>(e).pivot.x, 0);
        EXPECT_EQ(em.GetComponent<DefSpriteReq>(e).pivot.y, 0.5f);
        EXPECT_FLOAT_EQ(em.GetComponent<DefSprite>(e).stretch, 1);
        // A beam of length 1 is drawn 100 wide, whatever the 30 of its frame: one world unit is
        // 100 pixels.
        EXPECT_FLOAT_EQ(em.GetComponent<SpriteSize>(SpriteOf(e)).size.x, 100);
    }
}

TEST_F(DefSpriteSystemsTest, DepthFollowsHeightAndTheSortingOffset) {
    // Depth starts at 0.5 and falls by 0.05 for each unit of height, so y = 1 gives 0.45. A
    // sorting offset of 100 adds 0.05, as much as standing one unit lower.
    struct Case {
        float y;
        float offsetSortingY;
        bool overrideOffset;
        float depth;
        float drawnX;
    };
    for (const Case& c : {Case{0, 0, false, 0.5f, 0.5f}, Case{1, 0, false, 0.45f, 0.5f},
                          Case{0, 100, false, 0.55f, 0.5f}, Case{0, 0, true, 0.5f, 0}}) {
        const Entity e = Single({0, c.y});
        em.WriteComponent<DepthSort>(e).offsetSortingY = c.offsetSortingY;
        em.WriteComponent<Position>(e).overrideSpriteOffset = c.overrideOffset;
        Step(1);
        // This is written after a first frame because DefSprite has to exist. The 50 pixels become
        // 0.5 units in the drawn place, or nothing where the position overrides the sprite offset.
        em.WriteComponent<DefSprite>(e).offset = {50, 0};
        Step(1);
        const Entity s = SpriteOf(e);
        EXPECT_NEAR(em.GetComponent<SpriteSortingLayer>(s).layer.y, c.depth, 1e-6) << c.y;
        EXPECT_FLOAT_EQ(em.GetComponent<SpritePosition>(s).pos.x, c.drawnX) << c.overrideOffset;
    }
}

TEST_F(DefSpriteSystemsTest, TheDrawnAlphaIsTheSpritesAlpha) {
    const Entity e = Single({0, 0});
    Step(2);
    // The colour's own alpha of 0.2 must not reach the screen, neither alone nor multiplied in:
    // UserDefAlpha is 1, so 1 is drawn.
    em.SetComponent(e, UserDefColor{{1, 0, 0, 0.2f}});
    em.SetComponent(e, UserDefAlpha{1});
    Step(1);
    const eng::Color c = em.GetComponent<SpriteColor>(SpriteOf(e)).color;
    EXPECT_EQ(c.r, 1);
    EXPECT_EQ(c.g, 0);
    EXPECT_EQ(c.a, 1);
}

TEST_F(DefSpriteSystemsTest, HiddenAndGoneSpritesLoseTheirRenderEntity) {
    const Entity hidden = Single({0, 0});
    const Entity gone = Single({1, 0});
    Step(2);
    // The handles are taken while both sprites are intact, as the links to the render entities go
    // away with the clean-up.
    const Entity hiddenSprite = SpriteOf(hidden), goneSprite = SpriteOf(gone);
    em.RemoveComponent<VisibleState>(hidden);
    em.DestroyEntity(gone);
    Step(1);
    EXPECT_FALSE(em.Exists(hiddenSprite));
    EXPECT_FALSE(em.Exists(goneSprite));
    EXPECT_FALSE(em.Exists(gone));  // its last retained record went
    em.AddComponent<VisibleState>(hidden);
    Step(2);
    EXPECT_FALSE(em.HasComponent<DefSprite>(hidden));  // shown again, it is never drawn again
}

// Builds one element of a tween chain. The target holds position, alpha and a scale of 1, but only
// the parts named by the bits in `style` are meant to be applied, so bits can be combined.
SpriteTweenReq Tween(uint8_t style, float duration, TweenLoop loop, eng::Vector2 position, float alpha = 1) {
    SpriteTweenReq r;
    r.style = style;
    r.duration = duration;
    r.loop = loop;
    r.to.position = position;
    r.to.alpha = alpha;
    r.to.scale = {1, 1};
    return r;
}

TEST_F(DefSpriteSystemsTest, OnceElementsChainFromTheLookReached) {
    const Entity e = Single({0, 0});
    Step(2);
    const std::vector<SpriteTweenReq> chain = {Tween(TweenStyle::Position, 0.5f, TweenLoop::Once, {4, 0}),
                                               Tween(TweenStyle::Position, 0.5f, TweenLoop::Once, {4, 8})};
    UnitFactory::SetSpriteTween(e, chain);
    // One frame of 0.5 s completes the first element exactly, and the second starts with the next
    // frame.
    Step(1, 0.5);
    EXPECT_FLOAT_EQ(em.GetComponent<Position>(e).position.x, 4);
    // Halfway through the second element y has gone from 0 to 4 of 8. Had it started from the
    // original place, x would be at 2 here.
    Step(1, 0.25);
    EXPECT_FLOAT_EQ(em.GetComponent<Position>(e).position.x, 4);  // from (4, 0), not from (0, 0)
    EXPECT_FLOAT_EQ(em.GetComponent<Position>(e).position.y, 4);
    // The last quarter second ends the last element, and the whole chain switches itself off.
    Step(1, 0.25);
    EXPECT_FALSE(em.GetComponent<SpriteTweenStatus>(e).enable);
}

TEST_F(DefSpriteSystemsTest, AYoyoRunsThereAndBackAndAZeroDurationEndsAtOnce) {
    const Entity e = Single({0, 0});
    Step(2);
    const std::vector<SpriteTweenReq> yoyo = {Tween(TweenStyle::Alpha, 0.8f, TweenLoop::LoopYoyo, {}, 0)};
    UnitFactory::SetSpriteTween(e, yoyo);
    // The duration covers one way only: after 0.8 s alpha is down from 1 to 0, after 1.6 s it is
    // back at 1, and at 2.0 s it is halfway down again at 0.5.
    Step(2, 0.4);
    EXPECT_FLOAT_EQ(em.GetComponent<UserDefAlpha>(e).alpha, 0);
    Step(2, 0.4);
    EXPECT_FLOAT_EQ(em.GetComponent<UserDefAlpha>(e).alpha, 1);
    Step(1, 0.4);
    EXPECT_FLOAT_EQ(em.GetComponent<UserDefAlpha>(e).alpha, 0.5f);

    const std::vector<SpriteTweenReq> instant = {
        Tween(TweenStyle::Alpha | TweenStyle::Angle, 0, TweenLoop::Once, {}, 0.25f)};
    // This replaces the yoyo that is still running. With a duration of 0 a plain elapsed /
    // duration could be 0 / 0, hence the check for NaN below.
    UnitFactory::SetSpriteTween(e, instant);
    Step(1);
    EXPECT_FLOAT_EQ(em.GetComponent<UserDefAlpha>(e).alpha, 0.25f);
    EXPECT_FALSE(std::isnan(em.GetComponent<UserDefAlpha>(e).alpha));
    EXPECT_EQ(em.GetComponent<Rotate>(e).angle, 0);  // the angle bit is not applied
}

}  // namespace
}  // namespace wendle::test
