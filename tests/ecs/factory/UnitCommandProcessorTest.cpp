// The command processor's battle side: orders turned into battle inputs, hero energy, skill time,
// talent buffs and hit points, the drone's frame windows, rotation and the selection looks.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/BattleInputHook.h"
#include "ecs/core/BattleWorldHook.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/core/EntityWorldSetup.h"
#include "ecs/factory/UnitCommandProcessor.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Movement.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/presentation/SoundPlaySystem.h"
#include "engine/ecs/EntityManager.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

using eng::ecs::Entity;
using UCP = UnitCommandProcessor;

// The battle's command system as the entity layer reaches it: each input as a line.
class RecordingInputs final : public BattleInputHook {
public:
    // The flag is printed as 1 or 0 and the numbers as whole decimals, so a test can compare one
    // plain string for each input, in the order they were pushed.
    void PushMoveTo(bool isAttacker, int16_t x, int16_t y, uint16_t uniqueId) override {
        lines.push_back("move " + std::to_string(isAttacker) + " " + std::to_string(x) + " " + std::to_string(y) + " " +
                        std::to_string(uniqueId));
    }
    void PushAttackTo(uint16_t attackerId, uint16_t targetId) override {
        lines.push_back("attack " + std::to_string(attackerId) + " " + std::to_string(targetId));
    }
    void PushSwitchAuto(bool isAuto) override { lines.push_back("auto " + std::to_string(isAuto)); }
    std::vector<std::string> lines;
};

// Member order matters: the harness is built first, then the world whose entity manager em refers
// to, then the inputs. The hook is installed in the constructor's body, when inputs already
// exists, and taken out in the destructor before inputs dies, so the hook never points at a dead
// object.
class UnitCommandProcessorTest : public ::testing::Test {
protected:
    UnitCommandProcessorTest() : em(CreateDefaultEntityWorld().Entities()) {
        ECSHelper::SetTimeScale(1, 1);
        BattleInputHook::Install(&inputs);
    }
    ~UnitCommandProcessorTest() override { BattleInputHook::Install(nullptr); }
    // Two frames of a thirtieth of a second, for changes the processor leaves to the end of a
    // step.
    void Step() { h.RunFrames(2, 1.0 / 30.0); }
    // A unit without AttackerTag counts as a defender; the processor reads the side from that tag,
    // which is why the orders test sees "move 0" for the second unit.
    Entity Unit(uint16_t id, bool attacker) {
        const Entity e = em.CreateEntity<UniqueID>();
        em.WriteComponent<UniqueID>(e).id = id;
        if (attacker) {
            em.AddComponent<AttackerTag>(e);
        }
        return e;
    }

    eng::test::EngineHarness h;
    eng::ecs::EntityManager& em;
    RecordingInputs inputs;
};

TEST_F(UnitCommandProcessorTest, OrdersBecomeBattleInputs) {
    const Entity a = Unit(3, true);
    const Entity d = Unit(9, false);
    // Has no UniqueID, so there is no number to name it by in an input; both the single and the
    // list orders must pass over it without a line.
    const Entity anonymous = em.CreateEntity<Position>();
    UCP::SetAttckerCommandMoveTo(a, {1.234f, -0.5f});
    UCP::SetAttckerCommandMoveTo(d, {-400.0f, 0.0f});
    UCP::SetAttckerCommandMoveTo(anonymous, {1, 1});
    UCP::SetAttckerCommandMoveTo(std::vector<Entity>{a}, {2, 3});
    UCP::SetAttckerCommandAtkTo(std::vector<Entity>{a, anonymous, d}, d);
    UCP::SetFightAutoMode(true);
    // Coordinates are sent as hundredths in 16 bits: 1.234 becomes 123, the fraction cut off, and
    // -0.5 becomes -50. -400 would be -40000, below the range, and is held at -32768 instead of
    // wrapping to a positive number. In the attack list the target itself is not filtered out,
    // hence "attack 9 9".
    EXPECT_EQ(inputs.lines, (std::vector<std::string>{"move 1 123 -50 3", "move 0 -32768 0 9", "move 1 200 300 3",
                                                      "attack 3 9", "attack 9 9", "auto 1"}));
    // With the hook gone the next order has nowhere to go; the line count must stay at the six
    // from above and the call must not fail.
    BattleInputHook::Install(nullptr);
    UCP::SetFightAutoMode(false);  // no battle: dropped
    EXPECT_EQ(inputs.lines.size(), 6u);
}

TEST_F(UnitCommandProcessorTest, EnergyStaysWithinItsRangeAndImmunityKeepsItFromFalling) {
    const Entity skill = em.CreateEntity<SkillEnergy>();
    const Entity hero = em.CreateEntity<BattleHeroSkill, BuffOut>();
    em.WriteComponent<BattleHeroSkill>(hero).skill = skill;
    const auto energy = [&] { return em.GetComponent<SkillEnergy>(skill).energy; };
    // With overlay the value is added to the start, without it the value replaces the start;
    // either way the result is held within 0 to 100. So 95 + 10 ends at 100, a plain 150 ends at
    // 100 and a plain -10 at 0. Flag 2 grants no immunity, so 50 - 10 gives 40. An immune hero
    // keeps 50 whether the fall comes from adding or replacing.
    const struct {
        int64_t flag;
        int start;
        int value;
        bool overlay;
        int expected;
    } cases[] = {
        {16384, 50, -10, false, 50},  // ImmuneDetEnergy
        {256, 50, -10, true, 50},     // ImmuneAll
        {0, 50, -10, false, 0},       // a plain loss clamps at 0
        {2, 50, -10, true, 40},      {0, 50, 150, false, 100},
        {0, 95, 10, true, 100},      {16384, 10, 20, true, 30},  // immunity keeps gains
    };
    for (const auto& c : cases) {
        em.WriteComponent<BuffOut>(hero).flag = c.flag;
        em.WriteComponent<SkillEnergy>(skill).energy = c.start;
        // The call takes the hero, but the energy lives on the skill entity, reached through
        // BattleHeroSkill; the flags are read from the hero's own BuffOut.
        UCP::SetEnergy(hero, c.value, c.overlay);
        EXPECT_EQ(energy(), c.expected) << c.flag << " " << c.start << " " << c.value;
    }
}

TEST_F(UnitCommandProcessorTest, HeroValuesReachTheirComponents) {
    const Entity skill = em.CreateEntity<SkillArgs>();
    em.WriteComponent<SkillArgs>(skill).coolingTime = 10.0f;
    const Entity hero = em.CreateEntity<BattleHeroSkill, TalentBuffer, HP, HPMaxVariable>();
    em.WriteComponent<BattleHeroSkill>(hero).skill = skill;
    // The argument is the share taken off the cooling time, not the new time: 10 * (1 - 0.25) =
    // 7.5. As with energy, the value changes on the linked skill entity.
    UCP::SetSkillTime(hero, 0.25f);
    EXPECT_FLOAT_EQ(em.GetComponent<SkillArgs>(skill).coolingTime, 7.5f);

    UCP::AddHeroTalentBuff(TalentFrom{}, hero, TalentBuffType{}, TalentTrigger{}, Float3{1, 2, 3}, 44, Float3{4, 5, 6});
    // The buff is appended to the hero's list; the size is asserted first so that reading element
    // 0 is valid.
    ASSERT_EQ(em.ReadList<TalentBuffer>(hero).size(), 1u);
    EXPECT_EQ(em.ReadList<TalentBuffer>(hero)[0].effectId, 44);
    EXPECT_FLOAT_EQ(em.ReadList<TalentBuffer>(hero)[0].secondValue.z, 6.0f);

    // An odd maximum shows the rounding: half of 999 is 499.5 and the stored hit points are 499,
    // cut off and not rounded up.
    em.WriteComponent<HPMaxVariable>(hero).runtime = 999;
    // The float overload takes a share of the runtime maximum, while the integer call below takes
    // the hit points themselves. The literal's type picks the overload, so 1 and 1.0f would mean
    // very different things.
    UCP::SetHp(hero, 0.5f);
    EXPECT_EQ(em.GetComponent<HP>(hero).value, 499);
    // With the last argument true the value also becomes both the original and the runtime
    // maximum, so 300 replaces 999 and the hero stands at full health.
    UCP::SetHp(hero, 300, true);
    EXPECT_EQ(em.GetComponent<HP>(hero).value, 300);
    EXPECT_EQ(em.GetComponent<HPMaxVariable>(hero).original, 300);
    EXPECT_EQ(em.GetComponent<HPMaxVariable>(hero).runtime, 300);
}

TEST_F(UnitCommandProcessorTest, RotationIsKeptWithinOneTurn) {
    const Entity e = em.CreateEntity<Rotate>();
    // Angles are brought into 0 to 359: -90 + 360 = 270, while whole turns in either direction,
    // 720 and -360, give 0. 359 is the largest value that passes through unchanged.
    for (auto [in, out] : {std::pair{-90, 270}, std::pair{720, 0}, std::pair{359, 359}, std::pair{-360, 0}}) {
        UCP::SetRotation(e, in);
        Step();
        EXPECT_EQ(UCP::GetRotation(e), out) << in;
    }
}

TEST_F(UnitCommandProcessorTest, AnActionStartsAFreshFrameWindowAtTheEndOfTheStep) {
    const Entity e = em.CreateEntity<AnimationID>();
    AnimationID& a = em.WriteComponent<AnimationID>(e);
    // All fields start away from the values expected later, so a field the action change forgot to
    // reset would show.
    a.lastAction = AnimationID::Action::Move;
    a.action = AnimationID::Action::Move;
    a.actionFrameRows = 2;
    a.actionFrameStart = 3;
    a.actionFrameEnd = 5;
    UCP::SetAction(e, AnimationID::Action::Fire);
    // The change is deferred: a reader in the same step still sees the old action.
    EXPECT_EQ(em.GetComponent<AnimationID>(e).action, AnimationID::Action::Move) << "not yet";
    Step();
    const AnimationID& after = em.GetComponent<AnimationID>(e);
    EXPECT_EQ(after.action, AnimationID::Action::Fire);
    // lastAction goes to Idle and not to Move, the action that was actually running, so code after
    // a change must not rely on it to name the previous one.
    EXPECT_EQ(after.lastAction, AnimationID::Action::Idle);
    // The frame window of the old action is cleared along with it; rows, start and end of Move
    // must not be applied to Fire.
    EXPECT_EQ(after.actionFrameRows, 0);
    EXPECT_EQ(after.actionFrameStart, 0);
    EXPECT_EQ(after.actionFrameEnd, 0);
}

TEST_F(UnitCommandProcessorTest, TheDroneLooksSetTheirFrameWindows) {
    const Entity e = em.CreateEntity<AnimationID>();
    em.WriteComponent<AnimationID>(e).action = AnimationID::Action::Move;
    // In each row the end is the start plus the number of rows, as in 5 + 2 = 7 for type 2. Type 7
    // is no known look and gets the same window as type 3, so unknown values fall back to that
    // one.
    const struct {
        int type, rows, start, end;
    } cases[] = {{0, 1, 0, 1}, {1, 2, 1, 3}, {2, 2, 5, 7}, {3, 2, 3, 5}, {7, 2, 3, 5}};
    for (const auto& c : cases) {
        UCP::SetDroneAni(e, static_cast<UnitDroneAniType>(c.type));
        // Read without a step in between: unlike SetAction, this writes at once. The same entity
        // serves all cases, so each call has to overwrite the whole window left by the one before.
        const AnimationID& a = em.GetComponent<AnimationID>(e);
        EXPECT_EQ(a.actionFrameRows, c.rows) << c.type;
        EXPECT_EQ(a.actionFrameStart, c.start) << c.type;
        EXPECT_EQ(a.actionFrameEnd, c.end) << c.type;
        // Only the window changes; the running action stays what it was.
        EXPECT_EQ(a.action, AnimationID::Action::Move);
    }
}

TEST_F(UnitCommandProcessorTest, SelectingPopsAUnitButNotABuilding) {
    const Entity unit = em.CreateEntity<UnitStatus, SpriteTweenReq, SpriteTweenStatus>();
    // UnitBuildingType is the one component that sets the building apart from the unit, and so
    // what decides between the pop and no pop.
    const Entity building = em.CreateEntity<UnitStatus, UnitBuildingType, SpriteTweenReq, SpriteTweenStatus>();
    UCP::Select(std::vector<Entity>{unit, building});
    EXPECT_TRUE(em.GetComponent<UnitStatus>(unit).selected);
    EXPECT_TRUE(em.GetComponent<UnitStatus>(building).selected);
    // The pop is two requests in a row: grow to 1.2, then return to 1.0 within 0.1. Without the
    // second the unit would stay enlarged. The building is marked as selected all the same, but
    // its list stays empty.
    ASSERT_EQ(em.ReadList<SpriteTweenReq>(unit).size(), 2u);
    EXPECT_FLOAT_EQ(em.ReadList<SpriteTweenReq>(unit)[0].to.scale.x, 1.2f);
    EXPECT_FLOAT_EQ(em.ReadList<SpriteTweenReq>(unit)[1].to.scale.x, 1.0f);
    EXPECT_FLOAT_EQ(em.ReadList<SpriteTweenReq>(unit)[1].duration, 0.1f);
    EXPECT_TRUE(em.ReadList<SpriteTweenReq>(building).empty());

    // The building's list was empty, so the single request checked below comes from this call. It
    // loops back and forth, unlike the pop, which runs once.
    UCP::SelectTweenColor(building);
    UCP::SelectTweenColor(unit);  // buildings only
    ASSERT_EQ(em.ReadList<SpriteTweenReq>(building).size(), 1u);
    EXPECT_EQ(em.ReadList<SpriteTweenReq>(building)[0].loop, TweenLoop::LoopYoyo);
    EXPECT_EQ(em.ReadList<SpriteTweenReq>(building)[0].style, 16);
    // Still the two requests of the pop: the colour call on the unit added none.
    EXPECT_EQ(em.ReadList<SpriteTweenReq>(unit).size(), 2u);
    UCP::UnSelect(std::vector<Entity>{unit, building});
    EXPECT_FALSE(em.GetComponent<UnitStatus>(unit).selected);
    EXPECT_FALSE(em.GetComponent<UnitStatus>(building).selected);
}

TEST_F(UnitCommandProcessorTest, SelectingQueuesTheSelectionLineOnce) {
    ASSERT_NE(SoundPlaySystem::Instance(), nullptr);
    // The list belongs to the sound system and not to this test, so it is emptied before counting.
    std::vector<SoundCommonEvt>& lines = SoundPlaySystem::Instance()->SoundCommonList;
    lines.clear();
    // None of these entities carries UnitBuildingType; what differs between them is the ConfigID,
    // and the expected sound types follow its type.
    const auto make = [this](ItemType type, int32_t itemId) {
        const Entity e = em.CreateEntity<UnitStatus, ConfigID, SpriteTweenReq, SpriteTweenStatus>();
        em.WriteComponent<ConfigID>(e).type = type;
        em.WriteComponent<ConfigID>(e).itemId = itemId;
        return e;
    };
    const Entity army = make(ItemType::Army, 301);
    const Entity hero = make(ItemType::Hero, 6001);
    const Entity building = make(ItemType::Building, 12);
    // Four entries but three lines: by the time army comes up again it is already selected, so the
    // check must see the flag set earlier in the same call.
    UCP::Select(std::vector<Entity>{army, hero, building, army});  // a selected unit adds nothing
    ASSERT_EQ(lines.size(), 3u);
    // Lines come in the order of selection. A building still gets one, with the type None, because
    // only armies and heroes have a sound type of their own here.
    const struct {
        int32_t itemId;
        SoundUnitType type;
    } expected[] = {{301, SoundUnitType::Army}, {6001, SoundUnitType::Hero}, {12, SoundUnitType::None}};
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].itemId, expected[i].itemId);
        EXPECT_EQ(lines[i].type, expected[i].type);
        EXPECT_EQ(lines[i].evt, EVoiceType::UnitCreateSelect);
    }
    // Marking a unit through its fixed frame is no selection: no line.
    lines.clear();
    UCP::SetSelectFixedFrameIndex(make(ItemType::Army, 302), 3);
    EXPECT_TRUE(lines.empty());
}

// A battle as the entity layer sees it, replayed without presentation or not.
class FakeBattle final : public BattleWorldHook {
public:
    Entity GetEntity(int64_t, bool) const override { return {}; }
    bool HasSceneGrid() const override { return false; }
    float NextFloat(float, uint16_t) override { return 0; }
    // The one answer the placement test varies; the other members return neutral values.
    bool IgnoreProcessIsPlayback() const override { return headless; }
    bool headless = false;
};

TEST_F(UnitCommandProcessorTest, PlacingRewritesThePositionAndOnlyAHeadlessReplayTheFootprint) {
    const Entity e = em.CreateEntity<Position, Size, ConfigID>();
    // Each of these fields starts with a value that placing must clear, so a position that was
    // only patched instead of rewritten would fail below.
    Position before;
    before.positionIso = {7, 7};
    before.offset = {0, 0.5f};
    before.overrideSpriteOffset = true;
    before.fluctuate = 0.25f;
    em.SetComponent(e, before);
    Size size;
    size.sizeX = 2;
    size.sizeY = 3;
    size.rectIso = eng::Rect(1, 1, 1, 1);
    em.SetComponent(e, size);
    em.WriteComponent<ConfigID>(e).configId = 999999;  // no building row: the corner pivot

    // The point 2, 2 is 3, 1 in iso coordinates, stored in centerIso only when syncIso is set;
    // otherwise it is 0, 0. The footprint does not depend on syncIso: the last row rebuilds it
    // with the sync off, and the third keeps it with the sync on. With no battle at all it is kept
    // as well.
    const struct {
        bool battle, headless, syncIso;
        eng::Vector2 centerIso;
        eng::Rect rectIso;
    } cases[] = {
        {false, false, true, {3, 1}, eng::Rect(1, 1, 1, 1)},
        {false, false, false, {0, 0}, eng::Rect(1, 1, 1, 1)},
        {true, false, true, {3, 1}, eng::Rect(1, 1, 1, 1)},   // a replay with presentation: kept
        {true, true, false, {0, 0}, eng::Rect(1, -1, 2, 2)},  // a headless replay: rebuilt at the iso point
    };
    for (const auto& c : cases) {
        FakeBattle battle;
        battle.headless = c.headless;
        // The battle lives for one pass of the loop, so it is registered just around the call and
        // taken out before it goes out of scope.
        BattleWorldHook::Register(c.battle ? &battle : nullptr);
        // Put back for each case, so that a rebuilt footprint cannot leak into the next one.
        em.WriteComponent<Size>(e).rectIso = eng::Rect(1, 1, 1, 1);
        UCP::SetPosition(e, {2, 2}, c.syncIso);
        BattleWorldHook::Register(nullptr);
        const Position& p = em.GetComponent<Position>(e);
        EXPECT_EQ(p.position, (eng::Vector2{2, 2}));
        EXPECT_EQ(p.center, (eng::Vector2{2, 2}));
        // positionIso is cleared even when syncIso is set; only centerIso takes the converted
        // point.
        EXPECT_EQ(p.positionIso, (eng::Vector2{0, 0}));
        EXPECT_EQ(p.centerIso, c.centerIso) << c.battle << c.headless << c.syncIso;
        EXPECT_EQ(p.offset, (eng::Vector2{0, 0}));
        EXPECT_FALSE(p.overrideSpriteOffset);
        EXPECT_EQ(p.fluctuate, 0.0f);
        const Size& s = em.GetComponent<Size>(e);
        EXPECT_EQ(s.rectIso, c.rectIso) << c.battle << c.headless << c.syncIso;
        // The rebuild touches the iso rectangle alone, the unit's own size stays.
        EXPECT_EQ(s.sizeY, 3.0f);
    }
}

TEST_F(UnitCommandProcessorTest, AMoveRequestClearsEveryOtherField) {
    const Entity e = em.CreateEntity<NavAgentRequest>();
    // Every flag starts as true, so a request that wrote only enable and point would carry old
    // stop orders into the new move.
    NavAgentRequest old;
    old.stopNavAgentAndReset = true;
    old.stopNavAgentOnly = true;
    old.pointIsIso = true;
    old.ignoreBrakeDis = true;
    old.isMoveTo = true;
    em.SetComponent(e, old);
    UCP::MoveTo(e, {4, -1});
    const NavAgentRequest& r = em.GetComponent<NavAgentRequest>(e);
    EXPECT_TRUE(r.enable);
    EXPECT_EQ(r.point, (eng::Vector2{4, -1}));
    EXPECT_FALSE(r.stopNavAgentAndReset || r.stopNavAgentOnly || r.pointIsIso || r.ignoreBrakeDis || r.isMoveTo);
}

}  // namespace
}  // namespace wendle::test
