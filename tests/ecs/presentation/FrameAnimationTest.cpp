// Frame animation: the frame clock, single-sprite frames, the action rows, the facing columns,
// looping movies, fixed frames and the state change with its size data, layers and shadows.
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "config/battle/BattleArgs.gen.h"
#include "config/ConfigHelper.h"
#include "config/legacy/Config.h"
#include "config/legacy/Item.gen.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/core/EntityWorldSetup.h"
#include "ecs/factory/PListSpriteConst.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Movement.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/presentation/SequenceFramesLoopSystem.h"
#include "ecs/presentation/UnitStateChangeSystem.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/World.h"
#include "support/EngineHarness.h"
#include "util/game/StringMap.h"

namespace wendle::test {
namespace {

using eng::ecs::Entity;
using Action = AnimationID::Action;

// A state of `frames` frames; frame j sits at x = j in the atlas, so its number can be read back.
std::shared_ptr<STATE_DATA> Frames(int frames) {
    // Each frame is a 40 by 20 picture cut from a 50 by 30 original at offset (5, 2). Other tests
    // calculate with these numbers: 40 pixels give the width 0.4, and 5, 50 and 40 enter the
    // mirrored pivot.
    auto s = std::make_shared<STATE_DATA>();
    for (int j = 0; j < frames; ++j) {
        FRAME_DATA f;
        f.nX = j;
        f.nWidth = 40;
        f.nHeight = 20;
        f.nOX = 5;
        f.nOY = 2;
        f.nOW = 50;
        f.nOH = 30;
        s->frameList.push_back(f);
    }
    s->nFrameW = 50;
    s->nFrameH = 30;
    return s;
}

class FrameAnimationTest : public ::testing::Test {
protected:
    // The time scale and the config tables are set before any test body runs, since AddItem and
    // the facing tests read from ConfigHelper.
    FrameAnimationTest() : em(CreateDefaultEntityWorld().Entities()) {
        ECSHelper::SetTimeScale(1, 1);
        ConfigHelper::Init();
    }
    // Registers an item with a single state. The tests reuse ids with different contents, such as
    // item 5 with 36 frames and then with 4, so the parsed data of the id is removed before it is
    // parsed again. Otherwise data from an earlier test could be used. The one size argument
    // serves both axes.
    void AddItem(int32_t id, const char* state, int frames, int32_t sizeX = 0) {
        auto item = std::make_shared<Item>();
        item->id = id;
        item->sizeX = sizeX;
        item->sizeY = sizeX;
        item->m_data.stateList[state] = Frames(frames);
        Config::AddItem(id, item);
        ConfigHelper::RemoveUnitECSData(id);
        ConfigHelper::TryParseUnitECSData(id);
    }
    // An auto-playing item entity whose clock ticks on every frame.
    Entity Animated(int32_t itemId, const char* state, AnimationArgs args, Action action, int32_t angle) {
        // The layer list starts out empty, so a test must call AddLayer before there is a picture
        // to read. The interval is left at its default of 0, which makes the enabled clock tick on
        // each step.
        const Entity e =
            em.CreateEntity<SequenceFramesAutoPlay, AnimationArgs, CurrentState, ConfigID, VisibleState,
                            AnimationFpsTimer, AnimationFpsVariable, AnimationID, ItemSprite, Rotate, PerformerType>();
        em.SetComponent(e, args);
        em.SetComponent(e, CurrentState{GetStringMapKey(state), 1});
        em.WriteComponent<ConfigID>(e).itemId = itemId;
        em.WriteComponent<AnimationFpsTimer>(e).enable = true;
        em.WriteComponent<AnimationID>(e).action = action;
        em.SetComponent(e, Rotate{angle});
        return e;
    }
    void AddLayer(Entity e, ItemSprite::DisplayType type, float perToward, int32_t frameCount) {
        ItemSprite layer;
        layer.type = type;
        layer.angleOfPerToward = perToward;
        layer.frameCount = frameCount;
        em.GetList<ItemSprite>(e).push_back(layer);
    }
    // Reads the frame number back from the atlas x position, which works because Frames puts frame
    // j at x = j. It reports the picture on show, which can differ from the layer's own
    // frameIndex.
    int32_t ShownFrame(Entity e, size_t layer = 0) {
        if (em.ReadList<ItemSprite>(e).size() <= layer) {
            // A fatal assertion cannot be used in a function that returns a value, so the failure
            // is recorded and -1, which is no valid frame, is returned.
            ADD_FAILURE() << "no layer " << layer;
            return -1;
        }
        return static_cast<int32_t>(em.ReadList<ItemSprite>(e)[layer].spriteData.spriteRect.x);
    }
    void Step(int n = 1, double dt = 1.0 / 30.0) { h.RunFrames(n, dt); }

    eng::test::EngineHarness h;
    eng::ecs::EntityManager& em;
};

TEST_F(FrameAnimationTest, TheClockTicksOnTheFirstFrameStrictlyPastItsInterval) {
    const Entity e = em.CreateEntity<VisibleState, AnimationFpsTimer, AnimationFpsVariable>();
    em.SetComponent(e, AnimationFpsVariable{0.1f, 0.1f});
    em.WriteComponent<AnimationFpsTimer>(e).enable = true;
    std::vector<bool> ticks;
    for (int i = 0; i < 6; ++i) {
        // The clock runs through 0.04, 0.08 and 0.12. The flag is read after each step because it
        // holds for one frame: true on the third, false again on the fourth.
        Step(1, 0.04);
        ticks.push_back(em.GetComponent<AnimationFpsTimer>(e).playEnable);
    }
    // 0.12 s passes 0.1; the 0.02 beyond it is dropped, so the next tick again takes three frames.
    EXPECT_EQ(ticks, (std::vector<bool>{false, false, true, false, false, true}));

    // This clock is never enabled. Its interval is 0, which would tick on each frame if it ran, so
    // a false flag and a time of 0 show that the enable switch is respected.
    const Entity stopped = em.CreateEntity<VisibleState, AnimationFpsTimer, AnimationFpsVariable>();
    Step(3, 0.04);
    EXPECT_FALSE(em.GetComponent<AnimationFpsTimer>(stopped).playEnable);
    EXPECT_EQ(em.GetComponent<AnimationFpsTimer>(stopped).time, 0);
}

TEST_F(FrameAnimationTest, ASingleSpriteLoopsOrKeepsItsLastFrame) {
    struct Case {
        bool loop;
        int32_t expected;
        bool update;
    };
    // Both cases start on the last frame, 5. With looping the index returns to minIndex, 2, and
    // update is set. Without it the index stays at 5 and update stays false, as there is no new
    // picture.
    for (const Case c : {Case{true, 2, true}, Case{false, 5, false}}) {
        const Entity e = em.CreateEntity<VisibleState, AnimationFpsTimer, AnimationFpsVariable, DefSpritePlay,
                                         DefSprite, SpriteCreated>();
        em.WriteComponent<AnimationFpsTimer>(e).enable = true;  // an interval of 0 ticks on every frame
        DefSpritePlay play;
        play.index = 5;
        play.minIndex = 2;
        play.maxIndex = 5;
        play.loop = c.loop;
        em.SetComponent(e, play);
        Step();
        EXPECT_EQ(em.GetComponent<DefSpritePlay>(e).index, c.expected) << c.loop;
        EXPECT_EQ(em.GetComponent<DefSpritePlay>(e).update, c.update) << c.loop;
    }
}

TEST_F(FrameAnimationTest, FacingsTakeTheNearestEntryHalvesToEven) {
    // The angle divided by the step gives a table entry, and the entry gives a column and whether
    // it is mirrored. For example 34 / 22.5 = 1.51 rounds to entry 2, which is column 5
    // unmirrored, and 180 / 22.5 = 8 is column 7 mirrored.
    struct Case {
        int32_t angle;
        float perToward;
        int32_t count;
        TowardIndex expected;
    };
    const Case cases[] = {
        {0, 22.5f, 16, {7, false}},    {180, 22.5f, 16, {7, true}}, {225, 22.5f, 16, {0, true}},
        {350, 22.5f, 16, {7, false}},  // entry 16 is past the end: entry 0
        {11, 22.5f, 16, {7, false}},   {34, 22.5f, 16, {5, false}}, {25, 10, 16, {5, false}},  // 2.5 -> 2
        {35, 10, 16, {3, false}},                                                              // 3.5 -> 4
        {-90, 22.5f, 16, {2, false}},                                                          // wraps to 270
        {359, 11.2f, 32, {13, false}}, {90, 22.5f, 16, {3, false}},
    };
    // The count picks the table as well as the end of the range. 359 / 11.2 = 32.05 rounds to 32,
    // which is past the end of 32 facings and becomes entry 0. That is column 13 there, against
    // column 7 with 16 facings.
    for (const Case& c : cases) {
        EXPECT_EQ(SequenceFramesLoopSystem::CalcTowardIndex(c.angle, c.perToward, c.count), c.expected)
            << c.angle << " / " << c.perToward;
    }
    // The step for 32 facings is 11.2, not the exact 360 / 32 = 11.25. The difference shows at
    // some angles: 174 rounds to entry 16 with 11.2 but to entry 15 with 11.25.
    EXPECT_EQ(ConfigHelper::AngleOfPerTowardPool().at(32), 11.2f);
    // The state change system has a CalcTowardIndex of its own, and it must agree with the loop
    // system, or an entity's size would be taken from a different facing than the one drawn.
    EXPECT_EQ(UnitStateChangeSystem::CalcTowardIndex(0, 22.5f, 16), (TowardIndex{7, false}));
}

TEST_F(FrameAnimationTest, ATrimmedFramesPivotIsMeasuredInsideItsRectangle) {
    // The pivot sits at pixel 50 of 100. Across, 50 - 10 = 40 of the 60 pixels. Upwards, the
    // rectangle begins 100 - 20 - 50 = 30 pixels above the bottom, so 50 - 30 = 20 of 50 gives
    // 0.4.
    const eng::Vector2 p = SequenceFramesLoopSystem::SpritePivot({0.5f, 0.5f}, {100, 100}, {10, 20, 60, 50}, false);
    EXPECT_NEAR(p.x, 40.0f / 60.0f, 1e-6);
    EXPECT_NEAR(p.y, 0.4f, 1e-6);
    // Mirroring turns x into 1 - x, here 1 - 40 / 60 = 20 / 60.
    const eng::Vector2 m = SequenceFramesLoopSystem::SpritePivot({0.5f, 0.5f}, {100, 100}, {10, 20, 60, 50}, true);
    EXPECT_NEAR(m.x, 20.0f / 60.0f, 1e-6);
}

TEST_F(FrameAnimationTest, AMovingUnitCyclesItsMoveRowsInItsFacingColumn) {
    // The 36 frames form four rows of nine columns: row 0 is idle, rows 1 and 2 are move and row 3
    // is fire, following the row counts set below.
    AddItem(301, "walk", 36);
    AnimationArgs args{};
    args.towardsCount = 16;
    args.column = 9;
    args.idleRow = 1;
    args.moveRow = 2;
    args.fireRow = 1;
    const Entity e = Animated(301, "walk", args, Action::Move, 90);
    AddLayer(e, ItemSprite::DisplayType::SpriteToward, 22.5f, 36);
    std::vector<int32_t> shown;
    for (int i = 0; i < 4; ++i) {
        Step();
        shown.push_back(ShownFrame(e));
    }
    // Angle 90 is entry 4, which is column 3. The move rows therefore show 1 * 9 + 3 = 12 and 2 *
    // 9 + 3 = 21 in turn, and the first step already shows the first of them.
    EXPECT_EQ(shown, (std::vector<int32_t>{12, 21, 12, 21}));
    EXPECT_EQ(em.GetComponent<AnimationID>(e).lastAction, Action::Move);
    EXPECT_EQ(em.GetComponent<AnimationID>(e).actionFrameStart, 1);
    // The end is exclusive: rows 1 and 2 are played and 3 is where the fire row starts.
    EXPECT_EQ(em.GetComponent<AnimationID>(e).actionFrameEnd, 3);

    // One fire row: the row's start plus the column; at 180 the column is drawn mirrored.
    em.WriteComponent<AnimationID>(e).action = Action::Fire;
    // Action and facing change together, and one step must apply both. The picture is 3 * 9 + 7 =
    // 34.
    em.SetComponent(e, Rotate{180});
    Step();
    EXPECT_EQ(ShownFrame(e), 3 * 9 + 7);
    EXPECT_TRUE(em.ReadList<ItemSprite>(e)[0].spriteData.flipX);
    // The stored pivot (x 0 for a unit without offsets) becomes the trimmed and mirrored one.
    EXPECT_NEAR(em.ReadList<ItemSprite>(e)[0].spriteData.pivot.x, 1 - (0 * 50 - 5) / 40.0f, 1e-6);
}

TEST_F(FrameAnimationTest, NoActionRowsShowTheColumnOfRowZero) {
    AddItem(301, "walk", 36);
    AnimationArgs args{};
    args.towardsCount = 16;
    args.column = 9;
    // The row counts are left at 0, so there is no range to cycle through. Angle 34 gives column
    // 5, and with row 0 that is frame 5.
    const Entity e = Animated(301, "walk", args, Action::Idle, 34);
    AddLayer(e, ItemSprite::DisplayType::SpriteToward, 22.5f, 36);
    Step();
    EXPECT_EQ(ShownFrame(e), 5);
}

TEST_F(FrameAnimationTest, AMovieLoopsUnmirroredAndStillsStay) {
    AddItem(302, "fly", 4);
    AnimationArgs args{};
    args.towardsCount = 16;
    // At angle 180 a layer with facings would be mirrored. A movie has to ignore the angle, so
    // flipX is checked on each frame.
    const Entity e = Animated(302, "fly", args, Action::Idle, 180);
    AddLayer(e, ItemSprite::DisplayType::Movie, 22.5f, 4);
    std::vector<int32_t> shown;
    for (int i = 0; i < 5; ++i) {
        Step();
        shown.push_back(em.ReadList<ItemSprite>(e)[0].frameIndex);
        EXPECT_FALSE(em.ReadList<ItemSprite>(e)[0].spriteData.flipX);
    }
    // The index moves on before the picture is read, so the first tick shows 1 and not 0. After 3,
    // the last of four frames, it wraps to 0.
    EXPECT_EQ(shown, (std::vector<int32_t>{1, 2, 3, 0, 1}));

    // A layer of type Sprite takes no part in the animation even though the entity auto-plays:
    // neither its index nor its rectangle is written.
    const Entity still = Animated(302, "fly", args, Action::Idle, 0);
    AddLayer(still, ItemSprite::DisplayType::Sprite, 22.5f, 4);
    Step();
    EXPECT_EQ(em.ReadList<ItemSprite>(still)[0].frameIndex, 0);
    EXPECT_EQ(em.ReadList<ItemSprite>(still)[0].spriteData.spriteRect.width, 0);  // untouched
}

TEST_F(FrameAnimationTest, AFixedFrameIsShownAndAMissingLayerIgnored) {
    AddItem(303, "lit", 4);
    // There is no clock and no auto-play tag on this entity, so the fixed frame has to be applied
    // without a tick.
    const Entity e =
        em.CreateEntity<SequenceFramesFixed, CurrentState, ConfigID, VisibleState, ItemSprite, PerformerType>();
    em.SetComponent(e, CurrentState{GetStringMapKey("lit"), 1});
    em.WriteComponent<ConfigID>(e).itemId = 303;
    // The first number is the layer and the second the frame.
    em.SetComponent(e, SequenceFramesFixed{0, 2});
    AddLayer(e, ItemSprite::DisplayType::Movie, 22.5f, 4);
    Step();
    EXPECT_EQ(ShownFrame(e), 2);
    EXPECT_EQ(em.ReadList<ItemSprite>(e)[0].frameIndex, 0);  // only the picture changes
    // Layer 1 does not exist, as one layer was added. The request must not read past the list, nor
    // fall back to layer 0, which keeps showing frame 2.
    em.SetComponent(e, SequenceFramesFixed{1, 3});
    Step();
    EXPECT_EQ(ShownFrame(e), 2);
}

TEST_F(FrameAnimationTest, HomeBaseEntitiesMoveWhileNavigatingOrOnAStraightMove) {
    const Entity e = em.CreateEntity<VisibleState, LinearMoveStatus, NavAgentStatus, AnimationID, BaseEntityTag>();
    struct Case {
        NavAgentStatus::State nav;
        bool enable, arrive;
        Action expected;
    };
    // Navigation in the Moving state is enough on its own. A straight move counts while it is
    // enabled and has not arrived, which is why the second case moves and the third does not.
    const Case cases[] = {
        {NavAgentStatus::State::Moving, false, false, Action::Move},
        {NavAgentStatus::State::Arrived, true, false, Action::Move},
        {NavAgentStatus::State::Arrived, true, true, Action::Idle},
        {NavAgentStatus::State::None, false, false, Action::Idle},
    };
    // One entity goes through the cases in turn, so the third also shows that Move is taken back
    // to Idle. Both statuses are rewritten each time so that nothing carries over.
    for (const Case& c : cases) {
        em.WriteComponent<NavAgentStatus>(e).state = c.nav;
        LinearMoveStatus linear;
        linear.enable = c.enable;
        linear.arrive = c.arrive;
        em.SetComponent(e, linear);
        Step();
        EXPECT_EQ(em.GetComponent<AnimationID>(e).action, c.expected);
        EXPECT_EQ(em.GetComponent<AnimationID>(e).lastAction, Action::Idle);  // not an item: no rows
    }
}

class StateChangeTest : public FrameAnimationTest {
protected:
    // Makes an entity with a pending state change, which the next Step handles. The type and item
    // id choose the data, and a test can count on CurrentState still holding its defaults until
    // then.
    Entity Changing(int32_t itemId, ItemType type, int32_t configId, const char* state, int32_t towards) {
        const Entity e = em.CreateEntity<ConfigID, CurrentState, Size, StateChangeEvent, ItemSprite, DepthSort,
                                         AnimationArgs, Position>();
        ConfigID& config = em.WriteComponent<ConfigID>(e);
        config.itemId = itemId;
        config.type = type;
        config.configId = configId;
        em.WriteComponent<AnimationArgs>(e).towardsCount = towards;
        em.WriteComponent<StateChangeEvent>(e).newStateKey = GetStringMapKey(state);
        return e;
    }
};

TEST_F(StateChangeTest, TheNewStateFillsSizeAndReplacesTheLayers) {
    AddItem(5, "static", 36, 300);
    // A bare entity plays the sprite of the old layer. The layer owns it: dropping the layer must
    // destroy it too, or the sprite would be left behind in the world.
    const Entity old = em.CreateEntity();
    const Entity e = Changing(5, ItemType::Building, 0, "static", 16);
    ItemSprite layer;
    layer.sprite = old;
    em.GetList<ItemSprite>(e).push_back(layer);
    em.AddComponent<SpriteCreated>(e);
    Step();
    EXPECT_FALSE(em.HasComponent<StateChangeEvent>(e));
    EXPECT_FALSE(em.Exists(old));
    EXPECT_TRUE(em.ReadList<ItemSprite>(e).empty());
    EXPECT_FALSE(em.HasComponent<SpriteCreated>(e));
    const Size& size = em.GetComponent<Size>(e);
    // Pixels and item sizes are both divided by 100: the trimmed 40 by 20 frame becomes 0.4 by 0.2
    // and the item size 300 becomes 3.0. The full 50 by 30 frame plays no part in this value.
    EXPECT_FLOAT_EQ(size.value.x, 0.4f);  // frame 7, the facing at angle 0, 40 pixels wide
    EXPECT_FLOAT_EQ(size.value.y, 0.2f);
    EXPECT_FLOAT_EQ(size.sizeX, 3.0f);
    EXPECT_EQ(em.GetComponent<CurrentState>(e).stateKey, GetStringMapKey("static"));
    EXPECT_EQ(em.GetComponent<CurrentState>(e).spriteCount, 1);
    EXPECT_GT(size.rectIso.width, 0);
}

TEST_F(StateChangeTest, TheDefencePlatformsWideStatesHaveThirtyTwoFacings) {
    AddItem(10, "level_state_350", 40);
    AddItem(46, "static", 1, 300);
    // The request asks for 16 facings, and the state change has to overwrite that with 32 facings
    // and 17 columns.
    const Entity wide = Changing(10, ItemType::Building, 0, "level_state_350", 16);
    Step();
    EXPECT_EQ(em.GetComponent<AnimationArgs>(wide).towardsCount, 32);
    EXPECT_EQ(em.GetComponent<AnimationArgs>(wide).column, 17);
    // By the usual division the item size 300 would give 3.0, as it does for item 5. Item 46 is an
    // exception and gets 0.2 on both axes.
    const Entity tower = Changing(46, ItemType::Building, 0, "static", 0);
    Step();
    EXPECT_FLOAT_EQ(em.GetComponent<Size>(tower).sizeX, 0.2f);
    EXPECT_FLOAT_EQ(em.GetComponent<Size>(tower).sizeY, 0.2f);
}

TEST_F(StateChangeTest, AMissingStateDropsTheRequestAndLeavesTheEntity) {
    AddItem(5, "static", 4, 300);
    // There are two ways to fail: item 5 is known but has no such state, while item 9999 was not
    // added at all. In both cases the event must be removed, or it would still be pending on the
    // next frame.
    const Entity e = Changing(5, ItemType::Building, 0, "nowhere", 0);
    const Entity unknown = Changing(9999, ItemType::Building, 0, "static", 0);
    Step();
    EXPECT_FALSE(em.HasComponent<StateChangeEvent>(e));
    EXPECT_FALSE(em.HasComponent<StateChangeEvent>(unknown));
    // Still the default, so a failed change has not half-filled the entity's state.
    EXPECT_EQ(em.GetComponent<CurrentState>(e).spriteCount, 0);
}

TEST_F(StateChangeTest, ShadowsByBranchAndItem) {
    const PListSpriteConst::Keys& k = PListSpriteConst::Const();
    // ShadowOf depends on its three arguments, so no world step is needed. An empty group means
    // that no shadow is expected, and the scale of such a row is not read.
    struct Case {
        int32_t item;
        ArmyType army;
        bool show;
        std::optional<int32_t> group;
        float scale;
    };
    // The branch sets the rule and single items depart from it. Infantry get the small shadow, but
    // 328 and 338 the large one. Chariots get the large one, enlarged to 1.3 for 314 and 460. The
    // flag hides the shadow of aircraft 325 but not that of 323, and branch None has none even
    // when the flag is set.
    const Case cases[] = {
        {323, ArmyType::AirForce, false, k.airforce_shadow, 1},  // an aircraft with an attachment
        {325, ArmyType::AirForce, false, std::nullopt, 0},
        {325, ArmyType::AirForce, true, k.airforce_shadow, 1},
        {314, ArmyType::Chariot, true, k.unit_shadow_large, 1.3f},
        {312, ArmyType::Chariot, true, k.unit_shadow_large, 1},
        {460, ArmyType::Chariot, true, k.unit_shadow_large, 1.3f},
        {301, ArmyType::Infantry, true, k.unit_shadow_small, 1},
        {328, ArmyType::Infantry, true, k.unit_shadow_large, 1},
        {338, ArmyType::Infantry, true, k.unit_shadow_large, 1},
        {301, ArmyType::Infantry, false, std::nullopt, 0},
        {5, ArmyType::None, true, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const auto shadow = UnitStateChangeSystem::ShadowOf(c.item, c.army, c.show);
        // This has to be a fatal check. If a shadow came back where none is expected, going on
        // would dereference the empty group below.
        ASSERT_EQ(shadow.has_value(), c.group.has_value()) << c.item;
        if (shadow) {
            EXPECT_EQ(shadow->spriteKey, *c.group) << c.item;
            EXPECT_FLOAT_EQ(shadow->scale, c.scale) << c.item;
        }
    }
}

TEST_F(StateChangeTest, NonArmyItemsGetNoAttachedSprites) {
    AddItem(5, "static", 4, 300);
    const Entity e = Changing(5, ItemType::Building, 0, "static", 0);
    // Counted after the entity is made and before the step, so the comparison covers just what the
    // state change itself creates.
    const size_t before = em.EntityCount();
    Step();
    // Shows that the change was really processed. With the event still pending, an unchanged
    // entity count would prove nothing.
    EXPECT_FALSE(em.HasComponent<StateChangeEvent>(e));
    EXPECT_EQ(em.EntityCount(), before);
}

}  // namespace
}  // namespace wendle::test
