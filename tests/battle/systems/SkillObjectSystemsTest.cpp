// Skill objects: made from requests (fixed, following, super-weapon), renewed instead of doubled,
// numbered after the last unit, sized from their row; the buff requests of every step a unit
// stands in one, and the object's buffs taken off when the unit leaves or the object ends.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/systems/BuffCreateSystem.h"
#include "battle/systems/CollisionCollectSystem.h"
#include "battle/systems/SkillObjectCreateSystem.h"
#include "battle/systems/SkillObjectLogicSystem.h"
#include "config/tables/JCArtEffect.gen.h"
#include "config/tables/JCSkillObject.gen.h"
#include "config/tables/TableTestSupport.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/factory/PListSpriteConst.h"
#include "ecs/factory/UnitFactory.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/presentation/ParticleEffectSystem.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "support/BattleHarness.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"
#include "util/game/StringMap.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugConfig.h"

namespace wendle::test {
namespace {

using eng::Vector2;
using eng::ecs::Entity;

// 1 fixed, 2 following, 3 super weapon, 8 a type of no kind. Object 1 lives one second.
constexpr const char* kObjects = R"({"skill_object":{
  "1":{"id":1,"type":1,"buffIds":[4,0,9],"size":250,"duration":1,"effectId":0,"includeAir":false},
  "2":{"id":2,"type":2,"buffIds":[5,6,7,8],"size":100,"duration":5,"effectId":0,"includeAir":true},
  "3":{"id":3,"type":3,"buffIds":[11],"size":400,"duration":5,"effectId":0,"includeAir":false},
  "4":{"id":4,"type":1,"buffIds":[],"size":100,"duration":5,"effectId":70,"includeAir":false},
  "5":{"id":5,"type":1,"buffIds":[],"size":100,"duration":5,"effectId":71,"includeAir":false},
  "6":{"id":6,"type":3,"buffIds":[],"size":100,"duration":5,"effectId":72,"includeAir":false},
  "8":{"id":8,"type":7,"buffIds":[1],"size":100,"duration":5,"effectId":0,"includeAir":false}}})";

// Objects 4, 5 and 6 name the effects 70, 71 and 72. There is no row 71, which gives the case of
// missing art. Row 70 becomes a particle and row 72 a sprite, and its scaleX of 0 tests the
// fallback to 1.
constexpr const char* kArt = R"({"art_resource":{
  "70":{"id":70,"path":"fx_ring","type":1,"bottom":1,"scaleX":2,"scaleY":3},
  "72":{"id":72,"path":"fx_ground","type":0,"offsetY":0.5,"pivotX":0.5,"pivotY":0.25,"scaleX":0,"scaleY":2,"fps":12}}})";

// A sheet reader that knows eight frames for every group, installed while it lives.
class FixedFrames final : public ISpriteSheetFrames {
public:
    // The reader is installed globally as a plain pointer, so this object must outlive everything
    // that may ask for frames. The destructor takes the pointer back.
    FixedFrames() { ISpriteSheetFrames::Install(this); }
    ~FixedFrames() override { ISpriteSheetFrames::Install(nullptr); }
    // Copying is ruled out because the destructor of a copy would uninstall the reader while the
    // first one is still in use.
    FixedFrames(const FixedFrames&) = delete;
    FixedFrames& operator=(const FixedFrames&) = delete;
    int32_t FrameCount(int32_t, int32_t) override { return 8; }
};

// Tests queue requests with Request and then call `h.Step()`, which lets the real systems make the
// objects and walk the overlaps. The hook set in the constructor keeps copies of lists that are
// gone once the step is over.
struct ObjectBench {
    BattleHarness h;
    eng::ecs::EntityManager& em;
    std::vector<BuffCreateInfo> buffRequests;         // the buff stage's requests of the last step
    std::vector<ParticleEffectCreateInfo> particles;  // the particle requests after the objects were made

    // The battle is created and stepped once before the hook is set, so nothing of that first step
    // lands in the copies. The hook holds `this`, so a bench must stay where it was built.
    ObjectBench() : em(h.World().Entities()) {
        h.Create(BattleHarness::EmptyPlayers(EBattleGroupType::BattleGroupBandit));
        h.Step();
        h.KeepBothSidesStanding();
        EXPECT_TRUE(Registered<JCSkillObject>(kObjects));
        EXPECT_TRUE(Registered<JCArtEffect>(kArt));
        h.onSystem = [this](const eng::ecs::SystemBase& s) {
            // The hook runs before the named system, and at this point the objects of the step
            // have been made. Copying here catches the particle requests their making put in the
            // list.
            if (s.Name() == "SkillObjectLogicSystem" && ParticleEffectSystem::Instance()) {
                particles = ParticleEffectSystem::Instance()->CreateEffectList;
            }
            if (s.Name() == "BuffCreateSystem2") {
                // Copy first, then clear. Since the stage finds an empty list, the requests never
                // become real buffs, and BuffsFrom counts only what GiveBuff handed out.
                buffRequests = BuffCreateSystem2::Instance()->BuffCreateList();
                // The rows are not this test's business: the requests are only looked at.
                BuffCreateSystem2::Instance()->BuffCreateList().clear();
            }
        };
    }
    SkillObjectCreateSystem& Create() { return *SkillObjectCreateSystem::Instance(); }
    // Only queues the request; the object appears in the next step. Every request carries attack
    // 70, path 1 and filter 5, and the row's type decides which of them count: a fixed object
    // takes the attack and path but has filter 0, a super-weapon object takes the filter alone.
    void Request(int32_t row, Vector2 world, bool isAttacker, Entity hero = {}) {
        SkillObjCreateInfo info;
        info.position = world;
        info.skillObj = row;
        info.isAttacker = isAttacker;
        info.hero = hero;
        info.sourceAtk = 70;
        info.arenaPathNum = 1;
        info.superWeaponFilter = 5;
        Create().SkillObjCreateList().push_back(info);
    }
    // A defender (the side an attacker's object acts on) at world point `world`.
    Entity Defender(Vector2 world) {
        const Entity e =
            em.CreateEntity<BattleEntityTag, Position, Size, ConfigID, VisibleState, HP, UniqueID, DefenderTag>();
        MoveTo(e, world);
        em.WriteComponent<HP>(e).value = 10;
        uint16_t id = 0;
        // The id comes from the same counter that numbers the skill objects, so an object made
        // after this defender gets a higher one.
        EXPECT_TRUE(UnitFactory::TryTakeUniqueID(id));
        em.WriteComponent<UniqueID>(e).id = id;
        return e;
    }
    // All three points are written together. Areas are collected in iso space, so a unit whose
    // `centerIso` was left behind would still count as standing at its old place.
    void MoveTo(Entity e, Vector2 world) {
        Position& p = em.WriteComponent<Position>(e);
        p.position = world;
        p.center = world;
        p.centerIso = CollisionIsoOf(world);
    }
    // A buff the unit carries from the object numbered `fromKey`.
    Entity GiveBuff(Entity unit, int32_t fromKey, BuffElement_From from = BuffElement_From::Extend) {
        // Links both ways: the buff's status names the unit, and an element in the unit's list
        // names the buff. The element's type and key are what the logic system goes by when it
        // takes an object's buffs off.
        const Entity buff = em.CreateEntity<BattleEntityTag, UnitBuffType, BuffStatus>();
        em.WriteComponent<BuffStatus>(buff).target = unit;
        // Also called for a unit that already has the list. Earlier elements must survive this, as
        // one test gives the same unit three buffs.
        em.AddComponent<BuffElement>(unit);
        BuffElement element;
        element.entity = buff;
        element.fromType = from;
        element.fromKey = fromKey;
        em.GetList<BuffElement>(unit).push_back(element);
        return buff;
    }
    // Counts by key alone and ignores the type, so a Skill buff with an object's number is counted
    // too. A unit without the list counts as 0.
    size_t BuffsFrom(Entity unit, int32_t fromKey) {
        size_t n = 0;
        if (em.HasComponent<BuffElement>(unit)) {
            for (const BuffElement& e : em.ReadList<BuffElement>(unit)) {
                n += e.fromKey == fromKey ? 1 : 0;
            }
        }
        return n;
    }
    // Looks at the copy taken in the last step, not at the live list, which the hook has already
    // emptied.
    size_t RequestsFor(Entity unit) const {
        size_t n = 0;
        for (const BuffCreateInfo& r : buffRequests) {
            n += r.target == unit ? 1 : 0;
        }
        return n;
    }
};

TEST(SkillObjectCreateSystemTest, AFixedObjectTakesTheNextUniqueIdAndItsRowsSizeAndBuffs) {
    ObjectBench b;
    const Entity defender = b.Defender({30, 30});  // the last unit so far
    // Read after the defender took its number and before the object is made, so the object must
    // get exactly `last` + 1.
    const uint16_t last = UnitFactory::UniqueID();
    b.Request(1, {2, 0}, true);
    b.h.Step();

    ASSERT_EQ(b.Create().CreatedTrapList().size(), 1u);
    const TrapInfo info = b.Create().CreatedTrapList()[0];
    EXPECT_EQ(info.id, 1);
    EXPECT_EQ(info.instanceId, last + 1);
    EXPECT_TRUE(b.Create().SkillObjCreateList().empty());
    const Entity obj = info.trap;
    EXPECT_EQ(b.em.GetComponent<UniqueID>(obj).id, last + 1);
    const SkillObjParameters& p = b.em.GetComponent<SkillObjParameters>(obj);
    // The row's size is in hundredths: 250 becomes 2.5, for width and height alike.
    EXPECT_FLOAT_EQ(p.width, 2.5f);
    EXPECT_FLOAT_EQ(p.height, 2.5f);
    // The zero is kept in its place here; it only matters when the buffs are asked for.
    EXPECT_EQ(p.applyBuffs, (Int3{4, 0, 9}));
    EXPECT_FALSE(p.targetIsAttacker);  // an attacker's object acts on defenders
    EXPECT_EQ(p.createBy, SkillObjParameters::CreateBy::HeroSkill);
    EXPECT_EQ(p.instanceId, last + 1);
    EXPECT_EQ(p.arenaPathNum, 1);
    // The request carried filter 5, but a fixed object does not take it over.
    EXPECT_EQ(p.groupFilter, 0);
    const Position& pos = b.em.GetComponent<Position>(obj);
    EXPECT_EQ(pos.position, (Vector2{2, 0}));
    // The world point (2, 0) lies at (1, -1) in iso space, and the area below is centred there.
    EXPECT_EQ(pos.centerIso, (Vector2{1, -1}));
    EXPECT_EQ(b.em.GetComponent<ATKVariable>(obj).runtime, 70);
    EXPECT_TRUE(b.em.GetComponent<LifeTimeline>(obj).enable);
    EXPECT_TRUE(b.em.GetComponent<DestroyByTimeline>(obj).enable);

    // The collected area is the 2.5 x 2.5 iso square around the object's iso point.
    b.h.Step();
    // An object made in one step is collected in the next, hence the extra step before this check.
    const std::vector<CollisionItem>& items = CollisionCollectSystem::Instance()->CollisionList();
    ASSERT_EQ(items.size(), 1u);
    // Half the side is 1.25, so the corner is at (-0.25, -2.25) and the square reaches to (2.25,
    // 0.25).
    EXPECT_EQ(items[0].rect, (eng::Rect{1 - 1.25f, -1 - 1.25f, 2.5f, 2.5f}));
    (void)defender;
}

TEST(SkillObjectCreateSystemTest, TwoRequestsForOneFollowingRowOfOneHeroMakeOneObjectAndRenewIt) {
    ObjectBench b;
    const Entity hero = b.em.CreateEntity<Position>();
    const Entity otherHero = b.em.CreateEntity<Position>();
    // Two requests for the same hero and row in one step. The second must already find the object
    // made for the first, so three requests leave two records.
    b.Request(2, {0, 0}, true, hero);
    b.Request(2, {1, 0}, true, hero);
    b.Request(2, {0, 0}, true, otherHero);
    b.h.Step();
    ASSERT_EQ(b.Create().CreatedTrapList().size(), 2u);  // one per hero
    const Entity aura = b.Create().CreatedTrapList()[0].trap;
    EXPECT_EQ(b.em.GetComponent<SyncParentNode>(aura).parent, hero);
    EXPECT_EQ(b.em.GetComponent<SkillObjParameters>(aura).linkHero, hero);

    // Later requests renew its life instead of making another.
    for (int i = 0; i < 20; ++i) {
        b.h.Step();
    }
    const float worn = b.em.GetComponent<LifeTimeline>(aura).life;
    // Twenty steps must use up more than half a second of the row's five. This makes sure that the
    // renewal below has something to restore.
    EXPECT_LT(worn, 4.5f);
    b.Request(2, {0, 0}, true, hero);
    b.h.Step();
    EXPECT_EQ(b.Create().CreatedTrapList().size(), 2u);
    // Exactly 5 again: the life is set back to the row's duration, not added to what was left, and
    // the time of this step is not taken off.
    EXPECT_FLOAT_EQ(b.em.GetComponent<LifeTimeline>(aura).life, 5.0f);
}

TEST(SkillObjectCreateSystemTest, FindsRecordsByObjectAndByOwnerAndRow) {
    ObjectBench b;
    const Entity hero = b.em.CreateEntity<Position>();
    b.Request(1, {0, 0}, true, hero);
    b.Request(3, {5, 5}, false);
    b.h.Step();
    const std::vector<TrapInfo>& list = b.Create().CreatedTrapList();
    ASSERT_EQ(list.size(), 2u);
    TrapInfo info;
    int index = -1;
    // Records stand in the order of the requests, so the fixed object has index 0 and the
    // super-weapon object index 1.
    ASSERT_TRUE(b.Create().FindByTrap(list[1].trap, info, index));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(info.id, 3);
    ASSERT_TRUE(b.Create().FindByOwer(hero, 1, info, index));
    EXPECT_EQ(index, 0);
    // Owner and row must both match. The hero owns a record and row 3 has one, but not the same
    // one. A miss also resets the outputs, to index -1 and an empty record, so nothing of the
    // earlier hit is left in them.
    EXPECT_FALSE(b.Create().FindByOwer(hero, 3, info, index));
    EXPECT_EQ(index, -1);
    EXPECT_EQ(info.trap, Entity::Null());
    EXPECT_FALSE(b.Create().FindByTrap(hero, info, index));
    EXPECT_EQ(index, -1);

    // A super-weapon object: no hero, the weapon's group filter, aimed at the other side.
    const SkillObjParameters& p = b.em.GetComponent<SkillObjParameters>(list[1].trap);
    EXPECT_EQ(p.createBy, SkillObjParameters::CreateBy::SuperWeapon);
    EXPECT_EQ(p.groupFilter, 5);
    EXPECT_EQ(p.arenaPathNum, 0);
    // The request came from the defending side, so the object acts on attackers.
    EXPECT_TRUE(p.targetIsAttacker);
    EXPECT_EQ(p.linkHero, Entity::Null());
    // The request's attack of 70 is not passed on to an object of this type.
    EXPECT_FALSE(b.em.HasComponent<ATKVariable>(list[1].trap));
}

TEST(SkillObjectCreateSystemTest, AParticleEffectFollowsItsObjectAndAMissingArtRowLeavesTheObjectWithout) {
    ObjectBench b;
    b.Request(4, {3, 1}, true);
    b.Request(5, {0, 0}, true);  // art row 71 does not exist
    b.h.Step();
    const std::vector<TrapInfo>& made = b.Create().CreatedTrapList();
    ASSERT_EQ(made.size(), 2u);
    // Two objects but one particle request: the missing row 71 costs object 5 its effect and
    // nothing else.
    ASSERT_EQ(b.particles.size(), 1u);
    const ParticleEffectCreateInfo& p = b.particles[0];
    EXPECT_EQ(p.logicEntity, made[0].trap);
    EXPECT_TRUE(p.isBottom);
    EXPECT_EQ(p.position, (Vector2{3, 1}));
    EXPECT_EQ(p.scale, (Vector2{2, 3}));
    // The request carries 0 and not the object's five seconds.
    EXPECT_FLOAT_EQ(p.life, 0);
    EXPECT_NE(p.pathStrkey, 0);
    EXPECT_FALSE(b.em.HasComponent<PerformerType>(made[0].trap));  // the particle is its picture
    EXPECT_TRUE(b.em.HasComponent<PerformerType>(made[1].trap));
    EXPECT_TRUE(b.em.HasComponent<SkillObjParameters>(made[1].trap));
}

TEST(SkillObjectCreateSystemTest, ASequenceFrameEffectIsTheObjectsOwnLoopingSpriteOnTheBottomLayer) {
    FixedFrames frames;  // installed for the bench's whole life
    {
        // The inner block ends the bench, and with it the battle, before `frames` uninstalls
        // itself.
        ObjectBench b;
        b.Request(6, {3, 1}, true);
        b.h.Step();
        const std::vector<TrapInfo>& made = b.Create().CreatedTrapList();
        ASSERT_EQ(made.size(), 1u);
        const Entity obj = made[0].trap;
        const DefSpriteReq& req = b.em.GetComponent<DefSpriteReq>(obj);
        EXPECT_EQ(req.plistId, PListSpriteConst::Key("plist_effect"));
        EXPECT_EQ(req.spriteKey, GetStringMapKey("fx_ground"));
        // The sprite loops and does not remove itself, so the object's own timeline decides when
        // it goes.
        EXPECT_EQ(req.destroyType, EffectDestroyStyle::Manual);
        EXPECT_EQ(req.playType, EffectPlayStyle::Loop);
        EXPECT_EQ(req.pivot, (Vector2{0.5f, 0.25f}));
        EXPECT_EQ(b.em.GetComponent<DepthSort>(obj).sortingLayer, static_cast<int32_t>(CSortingLayer::Bottom));
        EXPECT_EQ(b.em.GetComponent<Scale>(obj).scale, (Vector2{1, 2}));           // 0 reads as 1
        // The request's y of 1 plus the art's offsetY of 0.5 gives 1.5; x is unchanged.
        EXPECT_EQ(b.em.GetComponent<Position>(obj).position, (Vector2{3, 1.5f}));  // lifted by the art's offset
        // The sprite takes no life of its own: the object's timeline stays.
        EXPECT_TRUE(b.em.GetComponent<LifeTimeline>(obj).enable);
        EXPECT_FLOAT_EQ(b.em.GetComponent<LifeTimeline>(obj).life, 5);
        EXPECT_TRUE(b.em.HasComponent<PerformerType>(obj));
        EXPECT_TRUE(b.particles.empty());
    }
}

TEST(SkillObjectCreateSystemTest, ABadRequestIsDroppedAloneAndTheListIsEmptied) {
    ObjectBench b;
    b.Request(8, {0, 0}, true);    // a type of no kind
    b.Request(999, {0, 0}, true);  // no row
    // The good request comes last, so a loop that gave up at the first bad one would make no
    // object at all.
    b.Request(1, {0, 0}, true);
    b.h.Step();
    ASSERT_EQ(b.Create().CreatedTrapList().size(), 1u);
    EXPECT_EQ(b.Create().CreatedTrapList()[0].id, 1);
    EXPECT_TRUE(b.Create().SkillObjCreateList().empty());
    // If the bad requests had stayed queued, or the good one had been read twice, this second step
    // could show it.
    b.h.Step();
    EXPECT_EQ(b.Create().CreatedTrapList().size(), 1u);
}

TEST(SkillObjectLogicSystemTest, AUnitInAnObjectGetsItsBuffsEveryStepAndLosesThemTheStepAfterLeaving) {
    ObjectBench b;
    const Entity unit = b.Defender({0, 0});
    b.Request(1, {0, 0}, true);
    b.h.Step();  // made
    const TrapInfo info = b.Create().CreatedTrapList().at(0);
    // Three buffs that differ in one point each: another key, the right key with another type, and
    // the right key with the area type. Leaving the object may remove only the last.
    const Entity kept = b.GiveBuff(unit, 12345);                                      // another object's
    const Entity skill = b.GiveBuff(unit, info.instanceId, BuffElement_From::Skill);  // not an area's buff
    const Entity buff = b.GiveBuff(unit, info.instanceId);
    // The ten steps have to fit into the object's life of one second. Each asks for the buff anew,
    // although the unit already carries one with this key.
    for (int step = 0; step < 10; ++step) {
        b.h.Step();
        // The 9 behind the zero is not asked for, unlike in the buff skills' launch, where a zero
        // is merely skipped.
        ASSERT_EQ(b.RequestsFor(unit), 1u) << step;  // (4, 0, 9): only 4
        const BuffCreateInfo& r = b.buffRequests.at(0);
        EXPECT_EQ(r.buffId, 4);
        // The object's number travels with the request, and it is the key by which its buffs are
        // found again when the unit leaves.
        EXPECT_EQ(r.fromKey, info.instanceId);
        EXPECT_EQ(r.from, BuffElement_From::Extend);
        EXPECT_TRUE(r.fromEnemy);
        EXPECT_EQ(r.source, info.trap);
        // The Skill buff and the area buff share this key, so the count is 2 and must not grow
        // while the unit stays inside.
        EXPECT_EQ(b.BuffsFrom(unit, info.instanceId), 2u) << step;
    }
    EXPECT_EQ(SkillObjectLogicSystem::Instance()->LastCollisions().size(), 1u);

    b.MoveTo(unit, {20, 20});
    b.h.Step();
    EXPECT_EQ(b.RequestsFor(unit), 0u);
    EXPECT_EQ(b.BuffsFrom(unit, info.instanceId), 1u);  // the skill buff stays
    // A destroyed buff keeps only its clean-up part until the buff clean-up takes it.
    EXPECT_FALSE(b.em.HasComponent<UnitBuffType>(buff));
    EXPECT_TRUE(b.em.HasComponent<UnitBuffType>(skill));
    EXPECT_TRUE(b.em.HasComponent<UnitBuffType>(kept));
    EXPECT_EQ(b.BuffsFrom(unit, 12345), 1u);
    // With the overlap forgotten, the next step has no leaving to handle for this unit again.
    EXPECT_TRUE(SkillObjectLogicSystem::Instance()->LastCollisions().empty());
}

TEST(SkillObjectLogicSystemTest, ALeavingUnitIsWrittenAsInformationOnlyWhileTheDebugSwitchIsOn) {
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "switch on" : "switch off");
        ObjectBench b;
        ASSERT_TRUE(SetDebugSwitch(debug));
        const Entity unit = b.Defender({0, 0});
        b.Request(1, {0, 0}, true);
        b.h.Step();  // made
        b.h.Step();  // entered
        // Capturing starts once the unit is inside, so only the messages of the step in which it
        // leaves are looked at.
        eng::test::LogCapture log;
        b.MoveTo(unit, {20, 20});
        b.h.Step();  // left
        std::vector<eng::LogType> types;
        for (const auto& [type, text] : log.Messages()) {
            // `rfind` with position 0 can match only at the very start, so this tests for the
            // prefix without searching the whole text.
            if (text.rfind("xxxxxxTrap OutTrapTrigger:", 0) == 0) {
                types.push_back(type);
            }
        }
        // Every unit that leaves an area writes it, which is no failure.
        EXPECT_EQ(types, debug ? std::vector<eng::LogType>{eng::LogType::Log} : std::vector<eng::LogType>{});
    }
}

TEST(SkillObjectLogicSystemTest, UnitsInAnObjectWhoseLifeEndsLoseItsBuffsInTheStepItGoes) {
    ObjectBench b;
    const Entity first = b.Defender({0, 0});
    // A shift of 0.2 keeps this unit well inside the 2.5 wide area, so both units overlap the
    // object until it ends.
    const Entity second = b.Defender({0.2f, 0});
    b.Request(1, {0, 0}, true);
    b.h.Step();
    const TrapInfo info = b.Create().CreatedTrapList().at(0);
    b.GiveBuff(first, info.instanceId);
    b.GiveBuff(second, info.instanceId);
    bool ended = false;
    // Sixty steps are the upper limit for the object's one second; if it outlives them, the ASSERT
    // below fails.
    for (int step = 0; step < 60 && !ended; ++step) {  // a one-second life
        b.h.Step();
        // The lost Position marks the end, since a destroyed entity may stay for a while with its
        // clean-up parts. The expected count flips in the same round, so a removal one step late
        // would fail.
        ended = !b.em.HasComponent<Position>(info.trap);
        const size_t want = ended ? 0u : 1u;
        EXPECT_EQ(b.BuffsFrom(first, info.instanceId), want) << step;
        EXPECT_EQ(b.BuffsFrom(second, info.instanceId), want) << step;
    }
    ASSERT_TRUE(ended);
    EXPECT_TRUE(b.Create().CreatedTrapList().empty());
    EXPECT_TRUE(SkillObjectLogicSystem::Instance()->DestroyTrapList().empty());  // emptied after use
    // Either the entity is gone or it has lost its parameters. Exists is asked first, so the
    // component is looked up only on an entity that is still there.
    EXPECT_FALSE(b.em.Exists(info.trap) && b.em.HasComponent<SkillObjParameters>(info.trap));
}

TEST(SkillObjectLogicSystemTest, OverlapsAreWalkedInTheOrderTheyWereFirstSeen) {
    // The buff removals of one step follow this order, and with it the entity slots freed.
    const auto key = [](int32_t unit) {
        // The keys differ only in the unit; object and type are the same throughout.
        return CollisionSkillObjResult{Entity{unit, 1}, unit, Entity{90, 1}, CollisionType::SkillObjByHeroSkill};
    };
    CollisionFlags flags;
    for (const int32_t unit : {7, 3, 9, 1, 5}) {
        flags.Set(key(unit), true);
    }
    flags.Set(key(3), true);  // seen again: keeps its place
    ASSERT_EQ(flags.size(), 5u);
    // Clearing lowers the flags but keeps the entries. Overlaps seen again are then raised, and
    // those still lowered belong to units that have left.
    flags.ClearFlags();
    flags.Set(key(9), true);
    flags.Set(key(5), true);
    std::vector<int32_t> gone;
    for (const auto& [k, flag] : flags.Entries()) {
        if (!flag) {
            gone.push_back(k.targetUniqueId);
        }
    }
    // First seen as 7, 3, 9, 1, 5; without 9 and 5, which were raised again, 7, 3, 1 remain in
    // that order.
    EXPECT_EQ(gone, (std::vector<int32_t>{7, 3, 1}));
    flags.RemoveUnflagged();
    ASSERT_EQ(flags.size(), 2u);
    // Removing entries must not reorder the rest: 9 was seen before 5 and stays in front.
    EXPECT_EQ(flags.Entries()[0].first, key(9));
    EXPECT_EQ(flags.Entries()[1].first, key(5));
    // Find gives a pointer that is null for an unknown key, so this is asserted before the next
    // line reads through it.
    ASSERT_NE(flags.Find(key(5)), nullptr);
    EXPECT_TRUE(*flags.Find(key(5)));
    EXPECT_EQ(flags.Find(key(7)), nullptr);
    CollisionSkillObjResult other = key(5);
    other.type = CollisionType::SkillObjBySuperWeapon;  // all four fields make the key
    EXPECT_EQ(flags.Find(other), nullptr);
}

}  // namespace
}  // namespace wendle::test
