// The map-side factory: view entities of buildings and units with their base components, the
// single-sprite components with their lives and play styles, tween chains, and the command
// processor's state, group-move and navigation operations.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/legacy/Config.h"
#include "config/legacy/Item.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "config/tables/TableTestSupport.h"
#include "ecs/common/CommonUtils.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/core/EntityWorldSetup.h"
#include "ecs/factory/Archetype.h"
#include "ecs/factory/PListSpriteConst.h"
#include "ecs/factory/UnitCommandProcessor.h"
#include "ecs/factory/UnitFactory.h"
#include "ecs/Lifetime.gen.h"
#include "support/EngineHarness.h"
#include "util/game/StringMap.h"
#include "util/log/DebugConfig.h"

namespace wendle::test {
namespace {

using eng::Vector2;
using eng::ecs::Entity;

// A sheet reader that knows one frame count for every group.
class FixedFrames final : public ISpriteSheetFrames {
public:
    // Both arguments are ignored, so a test steers the factory through `frames` alone and may
    // change it between two calls.
    int32_t FrameCount(int32_t, int32_t) override { return frames; }
    int32_t frames = 10;
};

// The world comes up in the initialiser list, after the harness `h`, because members are built in
// the order they are declared. Config tables and items are not filled in here: a test registers
// the rows and items it needs before it calls the factory, and reads the result back through `em`.
class UnitFactoryTest : public ::testing::Test {
protected:
    UnitFactoryTest() : em(CreateDefaultEntityWorld().Entities()) {
        ECSHelper::SetTimeScale(1, 1);
        ISpriteSheetFrames::Install(&sheet);
    }
    // The body of a destructor runs before the members go, so the reader is taken out while
    // `sheet` still exists; left installed, the pointer would dangle into the next test.
    ~UnitFactoryTest() override { ISpriteSheetFrames::Install(nullptr); }

    // One number serves both sides, so the footprint is square. Sizes are given in hundredths of a
    // map unit: the 300 of building 24 is read back as a size of 3.0.
    void AddItem(int32_t id, int32_t sizeX, int32_t selectedRange = 0) {
        auto item = std::make_shared<Item>();
        item->id = id;
        item->sizeX = item->sizeY = sizeX;
        item->selectedRange = selectedRange;
        Config::AddItem(id, std::move(item));
    }
    // Two frames of a thirtieth of a second. Tests that record into a command buffer, or go
    // through `SetState`, call it before they read the outcome.
    void Step() { h.RunFrames(2, 1.0 / 30.0); }

    eng::test::EngineHarness h;
    eng::ecs::EntityManager& em;
    FixedFrames sheet;
};

TEST_F(UnitFactoryTest, BuildingAndUnitViewsGetTheirBaseComponents) {
    ASSERT_TRUE(Registered<JCBuilding>(R"({"building":{"24":{"id":24,"model":24},"5":{"id":5,"model":5}}})"));
    ASSERT_TRUE(Registered<JCUnit>(R"({"unit":{"300":{"id":300,"model":300,"group":2},
        "301":{"id":301,"model":301,"group":1}}})"));
    AddItem(24, 300);
    AddItem(5, 200);
    AddItem(300, 100);
    AddItem(301, 100);

    const UnitViewEntity mine = UnitFactory::CreateUnitViewEntity(24, "static", 1, 77);
    ASSERT_TRUE(mine.IsValid());
    const Entity m = mine.view;
    EXPECT_TRUE(em.HasComponent<UnitBuildingType>(m));
    ASSERT_TRUE(em.HasComponent<SequenceFramesFixed>(m));
    EXPECT_EQ(em.GetComponent<SequenceFramesFixed>(m).frameIndex, 0);
    EXPECT_FALSE(em.HasComponent<SequenceFramesAutoPlay>(m));
    EXPECT_FALSE(em.HasComponent<DefenseOrder>(m));
    const ConfigID& id = em.GetComponent<ConfigID>(m);
    EXPECT_EQ(id.itemId, 24);
    EXPECT_EQ(id.configId, 24);
    EXPECT_EQ(id.instanceId, 77);
    EXPECT_EQ(id.type, ItemType::Building);
    EXPECT_EQ(em.GetComponent<Scale>(m).scale, (Vector2{1, 1}));
    EXPECT_EQ(em.GetComponent<UserDefAlpha>(m).alpha, 1.0f);
    EXPECT_EQ(em.GetComponent<DepthSort>(m).sortingLayer, 1);
    EXPECT_EQ(em.GetComponent<Level>(m).value, 1);
    EXPECT_EQ(em.GetComponent<StateChangeEvent>(m).newStateKey, GetStringMapKey("static"));
    const Size& size = em.GetComponent<Size>(m);
    EXPECT_FLOAT_EQ(size.sizeX, 3.0f);
    // A corner of -3 with a side of 3 spans -3 to 0 on both axes. Half a side back from the
    // position at (0, 0) gives the centre of -1.5 checked below.
    EXPECT_EQ(size.rectIso, (eng::Rect{-3, -3, 3, 3}));  // ends at its position
    EXPECT_EQ(em.GetComponent<Position>(m).position, (Vector2{0, 0}));
    EXPECT_EQ(em.GetComponent<Position>(m).centerIso, (Vector2{-1.5f, -1.5f}));  // the footprint's centre
    EXPECT_EQ(em.GetComponent<TexturePath>(m).pathKey, GetStringMapKey("images/building.png"));
    EXPECT_TRUE(em.HasComponent<UniqueID>(m));

    const Entity other = UnitFactory::CreateUnitViewEntity(5, "static", 2, 1).view;
    EXPECT_TRUE(em.HasComponent<SequenceFramesAutoPlay>(other));
    EXPECT_FALSE(em.HasComponent<SequenceFramesFixed>(other));

    // The `group` of the table row picks the marker: 2 makes a chariot, which also gets
    // `DefAnimation`, and 1 below makes infantry, which does not.
    const Entity miner = UnitFactory::CreateUnitViewEntity(300, "idle", 1, 2).view;
    EXPECT_TRUE(em.HasComponent<DefAnimation>(miner));
    EXPECT_TRUE(em.HasComponent<ArmyChariot>(miner));
    EXPECT_TRUE(em.HasComponent<UnitArmyType>(miner));
    ASSERT_TRUE(em.HasComponent<DefenseOrder>(miner));
    EXPECT_EQ(em.GetComponent<DefenseOrder>(miner).order, DefenseOrder::Order::Await);
    EXPECT_EQ(em.GetComponent<ConfigID>(miner).group, ItemGroup::ArmyChariot);

    const Entity infantry = UnitFactory::CreateUnitViewEntity(301, "idle", 1, 3).view;
    EXPECT_TRUE(em.HasComponent<ArmyInfantry>(infantry));
    EXPECT_FALSE(em.HasComponent<DefAnimation>(infantry));
}

TEST_F(UnitFactoryTest, AUnitViewDrawsFromThePictureOfItsInitialStateElseOfItsFirst) {
    ASSERT_TRUE(Registered<JCUnit>(R"({"unit":{"301":{"id":301,"model":301,"group":1}}})"));
    auto item = std::make_shared<Item>();
    item->id = 301;
    // "move" comes first both in the order of insertion and in the alphabet, so the fallback
    // expected below is the same whichever of the two orders the state list keeps.
    for (const char* state : {"move", "static"}) {
        auto s = std::make_shared<STATE_DATA>();
        s->strImagePath = std::string("images/unit_") + state + ".png";
        item->m_data.stateList[state] = std::move(s);
    }
    Config::AddItem(301, std::move(item));
    struct Case {
        const char* state;
        const char* texture;
    };
    // The first two cases find their own picture. "idle" has no entry in the state list, so the
    // view falls back to the first one, "move", instead of going without a texture.
    for (const Case& c : {Case{"static", "images/unit_static.png"}, Case{"move", "images/unit_move.png"},
                          Case{"idle", "images/unit_move.png"}}) {
        const Entity e = UnitFactory::CreateUnitViewEntity(301, c.state, 1, 3).view;
        ASSERT_TRUE(em.HasComponent<TexturePath>(e)) << c.state;
        const TexturePath& texture = em.GetComponent<TexturePath>(e);
        EXPECT_EQ(texture.pathKey, GetStringMapKey(c.texture)) << c.state;
        EXPECT_FALSE(texture.isTransparent) << c.state;
    }
}

TEST_F(UnitFactoryTest, AnAirUnitOutsideBattleIsRefused) {
    ASSERT_TRUE(Registered<JCUnit>(R"({"unit":{"302":{"id":302,"model":302,"group":3}}})"));
    const size_t before = em.EntityCount();
    // Written out with try and catch because the message is compared as well as the type. An
    // exception of another type is not caught here and fails the test on its own.
    try {
        (void)UnitFactory::CreateUnitViewEntity(302, "idle", 1, 1);
        ADD_FAILURE() << "an air unit was made";
    } catch (const UnitFactoryError& e) {
        EXPECT_EQ(std::string(e.what()), "非战斗模式不会有空军");
    }
    EXPECT_EQ(em.EntityCount(), before);
}

TEST_F(UnitFactoryTest, AViewWhoseConfigThrowsMidwayLeavesNoEntityBehind) {
    // The model has no category: its frame time, read after the entity is made, throws.
    ASSERT_TRUE(Registered<JCBuilding>(R"({"building":{"5":{"id":5,"model":250}}})"));
    const size_t before = em.EntityCount();
    EXPECT_ANY_THROW((void)UnitFactory::CreateUnitViewEntity(5, "static", 1, 1));
    EXPECT_EQ(em.EntityCount(), before);
}

TEST_F(UnitFactoryTest, SingleSpritesLiveByTheirDestroyStyle) {
    const int32_t plist = PListSpriteConst::Key("plist_effect");
    const int32_t group = GetStringMapKey("unit/normal");
    struct Case {
        EffectDestroyStyle destroy;
        EffectPlayStyle play;
        int32_t frames;
        float life;
        bool made;
        float wantLife;  // of the timeline; -1: none
        // Can differ from `play`: with a single frame there is nothing to loop, so the Manual row
        // with one frame asks for Loop and gets Fixed, while two frames are enough to keep Loop.
        EffectPlayStyle wantPlay;
        // Playing to the end means one pass, so OnPlayEnd does not loop even when its play style
        // is Loop.
        bool wantLoop;
    };
    // The lives follow from the call below: a rate of 20 gives 0.05 seconds a frame, so ten frames
    // played to their end last 0.5. OnLifeEnd takes the given life instead, here 2. The two
    // refused rows come out at a life of 0: one was given none, the other has no frames to play.
    // Manual sets no timeline.
    const Case cases[] = {
        {EffectDestroyStyle::OnPlayEnd, EffectPlayStyle::Loop, 10, 0, true, 0.5f, EffectPlayStyle::Loop, false},
        {EffectDestroyStyle::OnLifeEnd, EffectPlayStyle::Loop, 10, 2, true, 2.0f, EffectPlayStyle::Loop, true},
        {EffectDestroyStyle::OnLifeEnd, EffectPlayStyle::Fixed, 10, 0, false, -1, EffectPlayStyle::Fixed, false},
        {EffectDestroyStyle::OnPlayEnd, EffectPlayStyle::Fixed, 0, 0, false, -1, EffectPlayStyle::Fixed, false},
        {EffectDestroyStyle::Manual, EffectPlayStyle::Loop, 1, 0, true, -1, EffectPlayStyle::Fixed, false},
        {EffectDestroyStyle::Manual, EffectPlayStyle::Loop, 2, 0, true, -1, EffectPlayStyle::Loop, true},
    };
    for (const Case& c : cases) {
        sheet.frames = c.frames;
        // Made afresh in each round, so a message from an earlier refused case cannot satisfy the
        // check in a later one.
        eng::test::LogCapture log;
        // The archetype already brings the components the factory fills in, so after a refusal
        // they can still be read, with their defaults.
        const Entity e = em.CreateEntityOf(*Archetype::GetArchetype(Archetype::E_Archetype::SimpleDefSprite));
        EntitySetter setter(em);
        // The setter is built on `em`, so the writes are in place as soon as the call returns and
        // the checks need no `Step()`.
        const bool made =
            UnitFactory::SetDefSpriteBaseComponent(setter, e, {2, 3}, plist, group, CSortingLayer::Top, 0.5f, c.destroy,
                                                   c.play, c.life, 3, 0.5f, 0, 20, 1, 1, 0.8f, 30);
        ASSERT_EQ(made, c.made) << static_cast<int>(c.destroy) << " " << c.frames;
        if (!made) {
            if (DebugConfig::IsDebugMode()) {
                EXPECT_TRUE(log.Contains(c.destroy == EffectDestroyStyle::OnPlayEnd ? "OnPlayEnd Life<=0"
                                                                                    : "OnLifeEnd Life<=0"));
            }
            EXPECT_FALSE(em.GetComponent<LifeTimeline>(e).enable);  // nothing written
            EXPECT_EQ(em.GetComponent<DefSpriteReq>(e).spriteKey, 0);
            continue;
        }
        const LifeTimeline& life = em.GetComponent<LifeTimeline>(e);
        if (c.wantLife < 0) {
            EXPECT_FALSE(life.enable);
        } else {
            EXPECT_TRUE(life.enable);
            EXPECT_FLOAT_EQ(life.life, c.wantLife);
            EXPECT_TRUE(em.GetComponent<DestroyByTimeline>(e).enable);
        }
        const DefSpriteReq& req = em.GetComponent<DefSpriteReq>(e);
        EXPECT_EQ(req.playType, c.wantPlay);
        EXPECT_EQ(req.plistId, plist);
        EXPECT_EQ(req.spriteKey, group);
        const DefSpritePlay& play = em.GetComponent<DefSpritePlay>(e);
        EXPECT_EQ(play.maxIndex, c.frames - 1);
        // A fixed sprite stands on the frame passed in, 3; a looping one begins at 0 whatever was
        // passed.
        EXPECT_EQ(play.index, c.wantPlay == EffectPlayStyle::Fixed ? 3 : 0);
        EXPECT_EQ(play.loop, c.wantLoop);
        EXPECT_TRUE(play.update);
        if (c.wantPlay == EffectPlayStyle::Loop) {
            EXPECT_FLOAT_EQ(em.GetComponent<AnimationFpsVariable>(e).runtime, 0.05f);
            EXPECT_TRUE(em.GetComponent<AnimationFpsTimer>(e).playEnable);
        }
        EXPECT_EQ(em.GetComponent<Position>(e).position, (Vector2{2, 3}));
        EXPECT_EQ(em.GetComponent<Rotate>(e).angle, 30);
        EXPECT_FLOAT_EQ(em.GetComponent<UserDefAlpha>(e).alpha, 0.8f);
        EXPECT_EQ(em.GetComponent<DepthSort>(e).sortingLayer, 4);
        const TexturePath& tex = em.GetComponent<TexturePath>(e);
        EXPECT_TRUE(tex.isTransparent);
        EXPECT_EQ(tex.pathKey, GetStringMapKey("images/plist_effect.png"));
        EXPECT_EQ(tex.renderQueue, 5);
    }
}

TEST_F(UnitFactoryTest, TweenChainsReplaceAndStop) {
    const Entity e = em.CreateEntityOf(*Archetype::GetArchetype(Archetype::E_Archetype::SimpleDefSprite));
    // Different durations tell the two requests apart once they are in the list: the 1 read back
    // after the step proves that `a` was kept.
    SpriteTweenReq a, b;
    a.duration = 1;
    b.duration = 2;
    const SpriteTweenReq both[] = {a, b};
    UnitFactory::SetSpriteTween(e, both);
    EXPECT_EQ(em.ReadList<SpriteTweenReq>(e).size(), 2u);
    SpriteTweenStatus status = em.GetComponent<SpriteTweenStatus>(e);
    EXPECT_TRUE(status.enable);
    EXPECT_EQ(status.total, 2);
    EXPECT_EQ(status.symbol, 1);
    EXPECT_FALSE(status.saveInitStatus);
    // Through a recorder the chain changes at the end of the next logic step.
    EntitySetter later(ECSHelper::CreateEndOfFrameCmdBuffer());
    // A span of one element hands over `a` alone. Until the buffer is played back the old chain of
    // two stays, as the next check shows; the new one then replaces it and is not appended.
    UnitFactory::SetSpriteTween(later, e, std::span<const SpriteTweenReq>(both, 1));
    EXPECT_EQ(em.ReadList<SpriteTweenReq>(e).size(), 2u);
    Step();
    ASSERT_EQ(em.ReadList<SpriteTweenReq>(e).size(), 1u);
    EXPECT_EQ(em.ReadList<SpriteTweenReq>(e)[0].duration, 1.0f);
    // An empty chain is the way to stop: it turns the status off and clears the list, and does so
    // at once.
    UnitFactory::SetSpriteTween(e, {});
    EXPECT_FALSE(em.GetComponent<SpriteTweenStatus>(e).enable);
    EXPECT_TRUE(em.ReadList<SpriteTweenReq>(e).empty());
}

TEST_F(UnitFactoryTest, OnlyTheLivingChangeState) {
    // `HP` is left at its default value here, which counts as dead; `alive` gets 5.
    const Entity dead = em.CreateEntity<HP, CurrentState>();
    const Entity alive = em.CreateEntity<HP, CurrentState>();
    em.WriteComponent<HP>(alive).value = 5;
    const Entity noHp = em.CreateEntity<CurrentState>();
    em.WriteComponent<CurrentState>(noHp).stateKey = GetStringMapKey("walk");
    for (Entity e : {dead, alive, noHp}) {
        UnitCommandProcessor::SetState(e, "walk");
    }
    Step();
    EXPECT_FALSE(em.HasComponent<StateChangeEvent>(dead));
    ASSERT_TRUE(em.HasComponent<StateChangeEvent>(alive));
    EXPECT_EQ(em.GetComponent<StateChangeEvent>(alive).newStateKey, GetStringMapKey("walk"));
    EXPECT_FALSE(em.HasComponent<StateChangeEvent>(noHp));  // already in that state
}

TEST_F(UnitFactoryTest, AGroupMoveSpreadsOverTheFormationSpots) {
    AddItem(320, 100, 50);  // selection range 50: radius 3
    std::vector<Entity> group;
    for (int i = 0; i < 3; ++i) {
        group.push_back(em.CreateEntity<NavAgentRequest>());
    }
    ConfigID id;
    id.itemId = 320;
    // `group[0]` has no item id, so the search for one has to pass over it. The id found sets the
    // spacing for the whole group, including the members without one.
    em.AddComponent(group[1], id);  // the first that has an item id
    const Vector2 to{10, 10};
    UnitCommandProcessor::MoveTo(group, to);
    for (int i = 0; i < 3; ++i) {
        const NavAgentRequest& req = em.GetComponent<NavAgentRequest>(group[static_cast<size_t>(i)]);
        EXPECT_TRUE(req.enable);
        EXPECT_EQ(req.point, CommonUtils::MoveToOffset(320, to, i)) << i;
    }
    // Spelled out once as a number, since the loop above compares with the helper itself: spot 1
    // at a radius of 3 lies 0.3 to the right of the target.
    EXPECT_EQ(em.GetComponent<NavAgentRequest>(group[1]).point, (Vector2{10.3f, 10}));
    // One entity goes to the point itself.
    UnitCommandProcessor::MoveTo(std::vector<Entity>{group[0]}, {1, 2});
    EXPECT_EQ(em.GetComponent<NavAgentRequest>(group[0]).point, (Vector2{1, 2}));
}

TEST_F(UnitFactoryTest, ClearingNavigationEmptiesThePathAndKeepsTheRest) {
    const Entity e = em.CreateEntity<NavAgentStatus, NavAgentWaypoint>();
    em.GetList<NavAgentWaypoint>(e).push_back(NavAgentWaypoint{{1, 1}});
    NavAgentStatus& s = em.WriteComponent<NavAgentStatus>(e);
    s.state = NavAgentStatus::State::Moving;
    // The counters get nonzero values so that the reset shows; they need not agree with the list,
    // which holds a single waypoint.
    s.indexWaypoint = 3;
    s.totalWaypoint = 5;
    UnitCommandProcessor::ClearNavigateState(e);
    EXPECT_TRUE(em.ReadList<NavAgentWaypoint>(e).empty());
    EXPECT_EQ(em.GetComponent<NavAgentStatus>(e).state, NavAgentStatus::State::Arrived);
    EXPECT_EQ(em.GetComponent<NavAgentStatus>(e).indexWaypoint, 0);
    EXPECT_EQ(em.GetComponent<NavAgentStatus>(e).totalWaypoint, 0);
}

TEST_F(UnitFactoryTest, ArchetypesHoldTheirLists) {
    const auto has = [](const std::vector<eng::ecs::TypeId>& set, eng::ecs::TypeId t) {
        return std::find(set.begin(), set.end(), t) != set.end();
    };
    const auto& attach = *Archetype::GetArchetype(Archetype::E_Archetype::SimpleDefAttachSprite);
    EXPECT_TRUE(has(attach, eng::ecs::TypeOf<SyncParentNode>()));
    EXPECT_FALSE(
        has(*Archetype::GetArchetype(Archetype::E_Archetype::SimpleDefSprite), eng::ecs::TypeOf<SyncParentNode>()));
    for (eng::ecs::TypeId t : Archetype::DefSpriteTypes()) {
        EXPECT_TRUE(has(attach, t));
    }
    for (eng::ecs::TypeId t : Archetype::DefSpriteControlsTypes()) {
        EXPECT_TRUE(has(*Archetype::GetArchetype(Archetype::E_Archetype::NormalEffect), t));
    }
    // A fixed count: a type added to or taken from the common list has to be matched here.
    EXPECT_EQ(Archetype::DefSpriteTypes().size(), 14u);
    EXPECT_TRUE(has(*Archetype::GetArchetype(Archetype::E_Archetype::Building), eng::ecs::TypeOf<UnitBuildingType>()));
}

}  // namespace
}  // namespace wendle::test
