// The doctors: a move order is the only order they take (an attack order stays pending), each
// side's doctors take it only in their own modes, patients are walked to and healed, a healed
// patient starts a new search with the doctor's heal groups, a defending doctor steps away from
// any hit and a reset one walks back to its guard point unless it stands on it.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "battle/systems/AirAdvantageAdjustSystem.h"
#include "battle/systems/FmsOutputSystem.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/ports/BattleMapPort.h"
#include "config/battle/BattleArgs.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/battle/GlobalFightStatus.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Movement.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "support/BattleHarness.h"

namespace wendle::test {
namespace {

using eng::Vector2;
using eng::ecs::Entity;
using State = BattleDoctorFsm::State;

// What the unit AI left on one doctor, read when the AI group ends (later groups act on it).
struct Snapshot {
    // Bench fills this struct by position in a braced list, so the order of the fields must match
    // the order of the reads there.
    BattleDoctorFsm fsm;
    SearchTargetRequest search;
    PursueTarget pursue;
    NavAgentRequest nav;
    AttackData attack;
    LockedTarget locked;
    ManualOrder order;
};

// A battle in its fighting phase, with a hook that records what the doctor's AI decided during a
// step. The hook holds the address of this object, so a Bench has to stay where it was built.
struct Bench {
    BattleHarness h;
    eng::ecs::EntityManager& em;
    // The doctor that `seen` describes. Each call of Doctor() moves it to the newest one, so a
    // test with several doctors asks StateOf() about the others.
    Entity watched;
    Snapshot seen;
    // State changes reported in the last observed step. They are replaced rather than added to, so
    // a test must look at them before it steps again.
    std::vector<AIStateInfo> records;
    std::vector<AirAdvantage> airAdvantages;

    explicit Bench(EBattleGroupType mode = EBattleGroupType::BattleGroupBandit) : em(h.World().Entities()) {
        h.onSystem = [this](const eng::ecs::SystemBase& s) {
            // The system's instance may be absent, hence the check before its list is copied. The
            // copy keeps the values readable after the step has gone on.
            if (s.Name() == "AirAdvantageAdjustSystem" && AirAdvantageAdjustSystem::Instance()) {
                airAdvantages = AirAdvantageAdjustSystem::Instance()->AirAdvantageList();
            }
            if (s.Name() == "FmsOutputSystem") {
                if (FmsOutputSystem::Instance()) {
                    records = FmsOutputSystem::Instance()->StateChangeCollect();
                }
                // `watched` is a null entity until the first Doctor() call, and the battle is
                // already stepped before that. Without this check the reads below would go to an
                // entity that does not exist.
                if (em.Exists(watched)) {
                    // Taken at this system and not after the step, because systems that run later
                    // can use up or change the requests.
                    seen = {em.GetComponent<BattleDoctorFsm>(watched), em.GetComponent<SearchTargetRequest>(watched),
                            em.GetComponent<PursueTarget>(watched),    em.GetComponent<NavAgentRequest>(watched),
                            em.GetComponent<AttackData>(watched),      em.GetComponent<LockedTarget>(watched),
                            em.GetComponent<ManualOrder>(watched)};
                }
            }
        };
        h.observeSteps = 2;
        h.Create(BattleHarness::EmptyPlayers(mode));
        h.KeepBothSidesStanding();
        h.Launch();
        // The phases before the fighting take a number of steps that is not fixed here. The limit
        // of 20 keeps a battle that never reaches Fighting from looping for ever.
        for (int guard = 0; h.Session()->CurrentPhase() != BattlePhase::Fighting && guard < 20; ++guard) {
            h.Step();
        }
        h.Step();  // past the automatic-fight input of the first fighting frame
    }
    // The battle-wide switch: automatic, or manual for the attacking side.
    void Automatic(bool on) { em.WriteComponent<GlobalFightStatus>(BattleWorld::GlobalEntity()).autoFight = on; }
    // `autoFight` is the doctor's own record of which machine drives it, separate from the
    // battle-wide switch set by Automatic(). Where the two differ for an attacking doctor, the
    // next step hands it over, so tests that don't want this keep them equal.
    Entity Doctor(bool attacker, State state, bool autoFight = true, Vector2 at = {}, Vector2 guard = {}) {
        // FightFixedArgs and LinearMoveStatus are left out, so a doctor has to work without them.
        // The tests that need either one add it themselves.
        const Entity e = em.CreateEntity<BattleDoctorFsm, UniqueID, Position, FightVariable, CureArgs, NavAgentStatus,
                                         SearchTargetRequest, LockedTarget, PursueTarget, AttackData, NavAgentRequest,
                                         ManualOrder, GuardPlace, FightFlagBeAttacked>();
        // The side is told by the tag alone, and it decides the modes in which orders are taken
        // and whether a hit makes the doctor step away.
        if (attacker) {
            em.AddComponent<AttackerTag>(e);
        } else {
            em.AddComponent<DefenderTag>(e);
        }
        // The same 12 is expected as uniqueId in the state change records.
        em.WriteComponent<UniqueID>(e).id = 12;
        em.WriteComponent<BattleDoctorFsm>(e) = {state, autoFight};
        em.WriteComponent<Position>(e).position = at;
        em.WriteComponent<Position>(e).center = at;
        em.WriteComponent<GuardPlace>(e).position = guard;
        // The heal groups. A reset copies them into the search request, where tests look for the
        // same {3, 5, 0} as cureGroup.
        em.WriteComponent<CureArgs>(e).obj = Int3{3, 5, 0};
        // An attack range of 3, stored squared. It comes back as the stop distance of a pursuit,
        // so the doctor halts once its patient is in range.
        em.WriteComponent<FightVariable>(e).runtime.atkRangeSq = 9;
        watched = e;
        return e;
    }
    Entity Patient(Vector2 at = {}) {
        const Entity e = em.CreateEntity<Position, HP>();  // a unit without hit points is let go
        em.WriteComponent<Position>(e).position = at;
        return e;
    }
    // The doctor is busy healing `patient`.
    void Healing(Entity doctor, Entity patient) {
        // Lock, search result, attack and pursuit must all agree on the patient, or the doctor
        // would leave Attack for a reason the test did not intend. The state itself is not
        // touched: the caller passes it to Doctor().
        em.WriteComponent<LockedTarget>(doctor).target = patient;
        em.WriteComponent<SearchTargetRequest>(doctor).find = true;
        em.WriteComponent<AttackData>(doctor).enable = true;
        PursueTarget& p = em.WriteComponent<PursueTarget>(doctor);
        p.target = patient;
        p.enable = true;
        // Without this the patient would count as out of range and the doctor would fall back to
        // Alert in the next step.
        p.arrived = true;
        p.stopDistanceSq = 9;
    }
    void Order(Entity doctor, ManualOrder::Command command, Vector2 to, Entity target = {}) {
        ManualOrder& o = em.WriteComponent<ManualOrder>(doctor);
        o.command = command;
        o.destination = to;
        o.target = target;
        // A pending order has `obsolete` false; the AI sets it to true on taking the order. Tests
        // read the flag to learn whether an order was accepted.
        o.obsolete = false;
    }
    // Reads the state after the whole step, while `seen` holds it as it was when the AI group
    // ended.
    State StateOf(Entity e) { return em.GetComponent<BattleDoctorFsm>(e).state; }
};

TEST(DoctorAITest, AnAttackOrderNeverTakesEffectAndStaysPending) {
    const struct {
        const char* name;
        bool attacker;
        EBattleGroupType mode;
    } cases[] = {
        {"attacking doctor", true, EBattleGroupType::BattleGroupBandit},
        {"defending doctor in a defense mode", false, EBattleGroupType::CampaignDefense},
    };
    for (const auto& c : cases) {
        Bench b(c.mode);
        const Entity enemy = b.Patient({2, 0});
        // The two cases are the sides and modes in which a move order would be accepted, so it is
        // the kind of order that is refused here and not the mode.
        const Entity d = b.Doctor(c.attacker, State::Alert);
        b.Order(d, ManualOrder::Command::Attack, {2, 0}, enemy);
        // The second step shows that the order is not merely late: it is neither carried out nor
        // dropped one step on.
        for (int i = 0; i < 2; ++i) {
            b.h.Step();
            EXPECT_EQ(b.seen.order.command, ManualOrder::Command::Attack) << c.name;
            EXPECT_FALSE(b.seen.order.obsolete) << c.name << ": still pending";
            EXPECT_TRUE(b.seen.locked.target.IsNull()) << c.name;
            EXPECT_FALSE(b.seen.pursue.enable) << c.name;
            EXPECT_FALSE(b.seen.attack.enable) << c.name;
            EXPECT_EQ(b.seen.fsm.state, State::Alert) << c.name;
        }
    }
}

TEST(DoctorAITest, EachSideTakesAMoveOrderOnlyInItsOwnModes) {
    const struct {
        const char* name;
        bool attacker;
        EBattleGroupType mode;
        bool taken;
    } cases[] = {
        {"attacker, attack battle", true, EBattleGroupType::BattleGroupBandit, true},
        {"attacker, campaign defense", true, EBattleGroupType::CampaignDefense, false},
        {"attacker, campaign defense with two", true, EBattleGroupType::CampaignDefenseMulti, false},
        {"defender, attack battle", false, EBattleGroupType::BattleGroupBandit, false},
        {"defender, campaign defense", false, EBattleGroupType::CampaignDefense, true},
        {"defender, campaign defense with two", false, EBattleGroupType::CampaignDefenseMulti, true},
        {"attacker, base defense", true, EBattleGroupType::BattleGroupPolishDefense, false},
        {"defender, base defense", false, EBattleGroupType::BattleGroupPolishDefense, true},
        {"defender, hero arena", false, EBattleGroupType::BattleGroupHeroArena, false},
    };
    for (const auto& c : cases) {
        Bench b(c.mode);
        const Entity patient = b.Patient();
        const Entity d = b.Doctor(c.attacker, State::Attack);
        // The doctor is busy when the order comes. A taken order therefore has a lock, an attack
        // and a pursuit to clear, and a refused one leaves a treatment that visibly goes on.
        b.Healing(d, patient);
        b.Order(d, ManualOrder::Command::MoveTo, {4, -2});
        b.h.Step();
        // In the two campaign defense modes and the base defense the defenders take orders, in the
        // attack battle the attackers do, and in the hero arena the defending doctor does not.
        EXPECT_EQ(b.seen.order.obsolete, c.taken) << c.name;
        if (!c.taken) {
            EXPECT_EQ(b.seen.fsm.state, State::Attack) << c.name << ": healing on";
            continue;
        }
        EXPECT_EQ(b.seen.fsm.state, State::CmdMoveTo) << c.name;
        // Doctor() set this to true, so taking the order is what turned it off.
        EXPECT_FALSE(b.seen.fsm.autoFight) << c.name;
        EXPECT_TRUE(b.seen.nav.enable) << c.name;
        // The walk is an ordinary one to a point: `isMoveTo` stays false even though the command
        // is called MoveTo.
        EXPECT_FALSE(b.seen.nav.isMoveTo || b.seen.nav.stopNavAgentAndReset) << c.name;
        EXPECT_EQ(b.seen.nav.point, (Vector2{4, -2})) << c.name;
        EXPECT_TRUE(b.seen.locked.target.IsNull()) << c.name;
        EXPECT_FALSE(b.seen.attack.enable) << c.name;
        EXPECT_FALSE(b.seen.search.enable) << c.name;
        EXPECT_FALSE(b.seen.pursue.enable) << c.name;
        EXPECT_TRUE(b.records.empty()) << c.name << ": an order makes no record";
        b.h.Step();
        EXPECT_EQ(b.seen.fsm.state, State::CmdMoveTo) << c.name << ": still walking";
        // Arrival is written by hand, as no real walk takes place here. It ends the order with
        // Idle, and the reset that starts a new search follows one step later, which is why two
        // more steps are needed to reach Alert.
        b.em.WriteComponent<NavAgentStatus>(d).state = NavAgentStatus::State::Arrived;
        b.h.Step();
        EXPECT_EQ(b.seen.fsm.state, State::Idle) << c.name;
        b.h.Step();
        EXPECT_EQ(b.seen.fsm.state, State::Alert) << c.name;
        EXPECT_TRUE(b.seen.search.enable) << c.name;
    }
}

TEST(DoctorAITest, AnAutomaticOrDefendingDoctorWalksToItsPatientHealsItAndFollowsItAgain) {
    for (const bool attacker : {true, false}) {
        Bench b;
        const Entity patient = b.Patient({1, 0});
        const Entity d = b.Doctor(attacker, State::Alert);
        // The air bonus is given to the doctor so that the empty airAdvantages list below means
        // something: a pursuit of a patient must not announce it.
        b.em.AddComponent<FightFixedArgs>(d);
        b.em.WriteComponent<FightFixedArgs>(d).toAirAdd = 50;  // a friend: no air bonus
        // Lock and `find` stand for a finished search, so the doctor goes from Alert to Pursue in
        // one step.
        b.em.WriteComponent<LockedTarget>(d).target = patient;
        b.em.WriteComponent<SearchTargetRequest>(d).find = true;
        b.em.WriteComponent<SearchTargetRequest>(d).enable = true;
        b.h.Step();
        EXPECT_EQ(b.seen.fsm.state, State::Pursue) << attacker;
        EXPECT_EQ(b.seen.pursue.target, patient) << attacker;
        EXPECT_TRUE(b.seen.pursue.enable) << attacker;
        // This is the atkRangeSq of 9 from Doctor(). The flee distance of 0 that follows belongs
        // to a pursuit without an escape limit.
        EXPECT_EQ(b.seen.pursue.stopDistanceSq, 9.0f) << attacker;
        EXPECT_EQ(b.seen.pursue.fleeDistanceSq, 0.0f) << attacker;
        EXPECT_EQ(b.seen.pursue.lastPursuePoint, (Vector2{1000, 1000})) << attacker;
        EXPECT_TRUE(b.airAdvantages.empty()) << attacker;
        // Exactly one record is required before records[0] is read; with an empty list the reads
        // below would be out of bounds.
        ASSERT_EQ(b.records.size(), 1u) << attacker;
        EXPECT_EQ(b.records[0].uniqueId, 12) << attacker;
        EXPECT_EQ(b.records[0].lastState, static_cast<int32_t>(State::Alert)) << attacker;
        EXPECT_EQ(b.records[0].curState, static_cast<int32_t>(State::Pursue)) << attacker;

        // Arrival is what turns Pursue into Attack. It is set by hand, so the step does not depend
        // on how the walk itself is carried out.
        b.em.WriteComponent<PursueTarget>(d).arrived = true;
        b.h.Step();
        EXPECT_EQ(b.seen.fsm.state, State::Attack) << attacker;
        EXPECT_TRUE(b.seen.attack.enable) << attacker;

        b.em.WriteComponent<PursueTarget>(d).arrived = false;  // the patient walked off
        b.h.Step();
        // The doctor goes back to Alert but keeps its lock, so it can set off after the same
        // patient again without a new search. A reset would have cleared the lock.
        EXPECT_EQ(b.seen.fsm.state, State::Alert) << attacker;
        EXPECT_FALSE(b.seen.attack.enable) << attacker;
        EXPECT_EQ(b.seen.locked.target, patient) << attacker << ": no reset";
    }
}

TEST(DoctorAITest, AHealedPatientResetsTheDoctorToSearchItsHealGroupsUnlessAManualPursuitIsFleeing) {
    const struct {
        const char* name;
        bool attacker, automatic;
        bool pursuing, flee;
        bool reset;
        SearchRangeType range;
    } cases[] = {
        {"automatic", true, true, true, false, true, SearchRangeType::View},
        {"defending", false, true, true, false, true, SearchRangeType::View},
        {"manual", true, false, true, false, true, SearchRangeType::Atk},
        {"manual, pursuit fleeing", true, false, true, true, false, SearchRangeType::Atk},
        // Fleeing keeps a manual doctor only while its pursuit is on.
        {"manual, fleeing with the pursuit off", true, false, false, true, true, SearchRangeType::Atk},
        {"automatic, pursuit fleeing", true, true, true, true, true, SearchRangeType::View},
    };
    for (const auto& c : cases) {
        Bench b;
        b.Automatic(c.automatic);
        const Entity patient = b.Patient();
        // The doctor's own flag is set to the same value as the battle-wide switch. If they
        // differed, an attacking doctor would be reset by the change of machine and the test could
        // not tell that from the reset after healing.
        const Entity d = b.Doctor(c.attacker, State::Attack, c.automatic);
        b.Healing(d, patient);
        // `cureEnd` reports that the treatment is complete, and this is what calls for the reset.
        b.em.WriteComponent<AttackData>(d).cureEnd = true;
        b.em.WriteComponent<PursueTarget>(d).enable = c.pursuing;
        // For a manual doctor the two pursuit flags count together: with `enable` and `flee` both
        // set it stays with its patient, with `flee` alone it is reset. An automatic doctor is
        // reset even with both set.
        b.em.WriteComponent<PursueTarget>(d).flee = c.flee;
        b.h.Step();
        if (!c.reset) {
            EXPECT_EQ(b.seen.fsm.state, State::Attack) << c.name;
            EXPECT_EQ(b.seen.locked.target, patient) << c.name;
            continue;
        }
        EXPECT_EQ(b.seen.fsm.state, State::Alert) << c.name;
        EXPECT_TRUE(b.seen.search.enable) << c.name;
        // The new search starts without a result and without the flags that would force one, so it
        // is an ordinary search.
        EXPECT_FALSE(b.seen.search.find || b.seen.search.mustFind || b.seen.search.force) << c.name;
        // An automatic or defending doctor may walk to a patient and searches its whole view
        // range. A manual one does not walk by itself, so its search is limited to its attack
        // range.
        EXPECT_EQ(b.seen.search.rangeType, c.range) << c.name;
        EXPECT_EQ(b.seen.search.cureGroup, (Int3{3, 5, 0})) << c.name;
        EXPECT_TRUE(b.seen.locked.target.IsNull()) << c.name;
        // `cureEnd` has to be cleared along with the attack, or the finished treatment would still
        // be reported when the next one begins.
        EXPECT_FALSE(b.seen.attack.enable || b.seen.attack.cureEnd) << c.name;
        EXPECT_FALSE(b.seen.pursue.enable) << c.name;
        // The pursuit is told whether it was stopped by the manual machine, so the flag is the
        // reverse of `automatic`.
        EXPECT_EQ(b.seen.pursue.stopManual, !c.automatic) << c.name;
        if (c.attacker && c.automatic) {
            // Checked for the automatic attacker alone. What a reset defender does with its walk
            // depends on its guard point and has a test of its own.
            EXPECT_TRUE(b.seen.nav.stopNavAgentAndReset) << c.name;
        }
    }
}

TEST(DoctorAITest, TheSwitchHandsTheDoctorToTheOtherMachineWithAReset) {
    const struct {
        const char* name;
        bool automatic;
        bool autoFightBefore;
        State state;
        State after;
    } cases[] = {
        {"to automatic", true, false, State::Attack, State::Alert},
        {"to manual", false, true, State::Pursue, State::Alert},
        {"a move order is carried on", true, false, State::CmdMoveTo, State::CmdMoveTo},
        {"a move order is carried on in manual", false, true, State::CmdMoveTo, State::CmdMoveTo},
    };
    for (const auto& c : cases) {
        Bench b;
        b.Automatic(c.automatic);
        const Entity patient = b.Patient();
        // The doctor's flag is the opposite of the switch set above, so this step is the one in
        // which the difference is noticed.
        const Entity d = b.Doctor(true, c.state, c.autoFightBefore);
        b.Healing(d, patient);
        b.h.Step();
        EXPECT_EQ(b.seen.fsm.state, c.after) << c.name;
        // A doctor that is reset takes over the value of the switch. One that is carrying out a
        // move order keeps its old value along with the order, so the hand-over does not cut the
        // walk short.
        EXPECT_EQ(b.seen.fsm.autoFight, c.state == State::CmdMoveTo ? c.autoFightBefore : c.automatic) << c.name;
    }
}

TEST(DoctorAITest, AManualDoctorHealsWhatIsInReachAndIdlesWhenItIsGone) {
    Bench b;
    b.Automatic(false);
    const Entity patient = b.Patient();
    // The switch and the doctor's own flag are both manual, so no hand-over gets in the way of the
    // first step.
    const Entity d = b.Doctor(true, State::Alert, false);
    b.em.WriteComponent<LockedTarget>(d).target = patient;
    b.em.WriteComponent<SearchTargetRequest>(d).find = true;
    b.h.Step();
    // The manual machine goes from Alert straight to Attack, where the automatic one would pass
    // through Pursue.
    EXPECT_EQ(b.seen.fsm.state, State::Attack);
    EXPECT_TRUE(b.seen.attack.enable);
    EXPECT_FALSE(b.seen.pursue.enable) << "no walk to the patient";
    // Clearing `find` while the lock stays as it was means the patient is no longer within reach.
    // The doctor stops healing and does not follow.
    b.em.WriteComponent<SearchTargetRequest>(d).find = false;
    b.h.Step();
    EXPECT_EQ(b.seen.fsm.state, State::Idle);
    EXPECT_FALSE(b.seen.attack.enable);
    b.h.Step();
    // Idle lasts one step and then leads to the reset, which starts a search limited to the attack
    // range.
    EXPECT_EQ(b.seen.fsm.state, State::Alert);
    EXPECT_EQ(b.seen.search.rangeType, SearchRangeType::Atk);
}

TEST(DoctorAITest, ADefendingDoctorWithoutAPatientStepsAwayFromAnyHit) {
    const struct {
        const char* name;
        bool air;
        bool straightMove;
        Vector2 from;
        Vector2 point;
    } cases[] = {
        {"from the ground", false, false, {0, 0}, {4.8f, 3.6f}},
        {"from the air", true, false, {0, 0}, {4.8f, 3.6f}},
        {"while on a straight move", false, true, {4, 1}, {4, 4}},
    };
    for (const auto& c : cases) {
        Bench b;
        // The doctor stands on its guard point, so the walk that is checked below can only be the
        // step away from the hit.
        const Entity d = b.Doctor(false, State::Alert, true, {4, 3}, {4, 3});
        b.em.AddComponent<LinearMoveStatus>(d);
        // A straight move does not hold a doctor back, while it does keep an ordinary defender
        // from stepping away.
        b.em.WriteComponent<LinearMoveStatus>(d).enable = c.straightMove;
        FightFlagBeAttacked& hit = b.em.WriteComponent<FightFlagBeAttacked>(d);
        hit.trigger = true;
        hit.isAirforce = c.air;
        hit.from = c.from;
        // While the agent reports Moving, the retreat goes on. Writing None later is the sign that
        // the walk is over.
        b.em.WriteComponent<NavAgentStatus>(d).state = NavAgentStatus::State::Moving;
        b.h.Step();
        EXPECT_EQ(b.StateOf(d), State::Retreat) << c.name;
        // A copy and not a reference, because the last check of the loop compares it with the
        // request as it stands two steps later.
        const NavAgentRequest nav = b.em.GetComponent<NavAgentRequest>(d);
        EXPECT_TRUE(nav.enable) << c.name;
        // One unit along the line from the hit to the doctor: from the origin that is (4, 3) / 5 =
        // (0.8, 0.6), added to (4, 3). A hit from (4, 1) is directly below, so the goal is (4, 4).
        EXPECT_NEAR(nav.point.x, c.point.x, 1e-5f) << c.name;
        EXPECT_NEAR(nav.point.y, c.point.y, 1e-5f) << c.name;
        // The hit is cleared so that a later step cannot start a second retreat from it.
        b.em.WriteComponent<FightFlagBeAttacked>(d).trigger = false;
        b.h.Step();
        EXPECT_EQ(b.StateOf(d), State::Retreat) << c.name << ": still walking";
        b.em.WriteComponent<NavAgentStatus>(d).state = NavAgentStatus::State::None;
        b.h.Step();
        EXPECT_EQ(b.StateOf(d), State::Alert) << c.name;
        // The point is unchanged, so leaving Retreat does not send the doctor back to its guard
        // point, although it is in Alert again.
        EXPECT_EQ(b.em.GetComponent<NavAgentRequest>(d).point, nav.point) << c.name << ": no reset walk";
    }
    // An attacking doctor, or a defending one with a patient, does not step away.
    Bench b;
    // Two doctors share this battle and `seen` follows the one made last, so the checks below go
    // through StateOf().
    const Entity attacker = b.Doctor(true, State::Alert);
    b.em.WriteComponent<FightFlagBeAttacked>(attacker).trigger = true;
    const Entity busy = b.Doctor(false, State::Alert);
    b.em.WriteComponent<FightFlagBeAttacked>(busy).trigger = true;
    b.em.WriteComponent<LockedTarget>(busy).target = b.Patient({1, 1});
    b.em.WriteComponent<SearchTargetRequest>(busy).find = true;
    b.h.Step();
    EXPECT_EQ(b.StateOf(attacker), State::Alert);
    // The hit is ignored because there is a patient to look after, and the doctor sets off towards
    // it.
    EXPECT_EQ(b.StateOf(busy), State::Pursue);
}

// A battle map whose every cell holds the defender's building 5.
class BuildingEverywhereMap final : public BattleMapPort {
public:
    bool HasGrid() const override { return true; }
    // Wide enough to hold the iso points of the test that uses this map, which lie between 5 and 8
    // on x.
    eng::Rect GridRectIso() const override { return eng::Rect(-20, -20, 40, 40); }
    // Whatever the position, the lookup succeeds with the same index, so a retreat cannot end on
    // free ground.
    bool WorldPositionToGridIndex(Vector2, int& index) const override {
        index = 1;
        return true;
    }
    // The id of the building that the test registers with the battle world. The two must match, or
    // the obstacle could not be traced to an entity with a centre and a size.
    int64_t GetGridObstacleId(int) const override { return 5; }
    bool IsRenderBattleEdge() const override { return false; }
    bool PositionInEdge(Vector2) const override { return false; }
    void RenderMapAreaByLifeTime(bool, float) override {}
    std::span<const Vector2> LeftDeployPoints() const override { return {}; }
    std::span<const Vector2> RightDeployPoints() const override { return {}; }
    Vector2 GetStancePoint(int, bool) const override { return {}; }
    std::span<const Vector2> WayPoints(int) const override { return {}; }
};

TEST(DoctorAITest, ADefendingDoctorsRetreatOntoABuildingEndsAtTheBuildingsEdge) {
    Bench b;
    const Entity d = b.Doctor(false, State::Alert, true, {4, 3}, {4, 3});
    FightFlagBeAttacked& hit = b.em.WriteComponent<FightFlagBeAttacked>(d);
    hit.trigger = true;
    // Hit from the origin, as in the plain retreat test, so the goal before the building is
    // considered is already known.
    hit.from = {0, 0};
    // One unit away from the hit is (4.8, 3.6), iso (6, 1.2): on building 5, whose centre lies at
    // iso (7, 1), straight along +x (iso) of the doctor's iso (5, 1).
    const Entity building = b.em.CreateEntity<HP, Position, Size>();
    b.em.WriteComponent<Position>(building).centerIso = {7, 1};
    // A size of 2 around the centre (7, 1) reaches from 6 to 8 on x and from 0 to 2 on y, so the
    // goal at iso (6, 1.2) touches the building.
    b.em.WriteComponent<Size>(building).sizeX = 2;
    b.em.WriteComponent<Size>(building).sizeY = 2;
    // Registers the entity under id 5 on the defending side, as the `false` says. The map hands
    // out no more than an id, and this is what leads from it to the building.
    BattleWorld::Instance()->OnNewUnit(5, false, building);
    // The map is installed for the whole process and not for this Bench, so it has to be in place
    // before the step in which the retreat point is chosen.
    BattleMapPort::Install(std::make_shared<BuildingEverywhereMap>());
    b.h.Step();
    // Taken out again before the first check, so that the map is gone for the tests that follow
    // however the checks turn out.
    BattleMapPort::Install(nullptr);
    EXPECT_EQ(b.StateOf(d), State::Retreat);
    const NavAgentRequest nav = b.em.GetComponent<NavAgentRequest>(d);
    EXPECT_TRUE(nav.enable);
    // Moved onto that building's +x edge, 0.15 inside: iso (7 + 1 - 0.15, 1).
    const Vector2 iso{nav.point.y + nav.point.x / 2, nav.point.y - nav.point.x / 2};
    EXPECT_NEAR(iso.x, 7.85f, 1e-4f);
    // The y value is 1 and not the 1.2 of the plain goal, so the point lies on the line through
    // the doctor and the building's centre.
    EXPECT_NEAR(iso.y, 1.0f, 1e-4f);
}

TEST(DoctorAITest, AResetDefendingDoctorWalksBackToItsGuardPointUnlessItStandsOnIt) {
    const struct {
        const char* name;
        EBattleGroupType mode;
        Vector2 at;
        bool airForce;
        bool walks;
    } cases[] = {
        {"far from the guard point", EBattleGroupType::BattleGroupBandit, {3, 0}, false, true},
        {"exactly on it", EBattleGroupType::BattleGroupBandit, {1, 1}, false, false},
        {"within 0.2 squared", EBattleGroupType::BattleGroupBandit, {1.3f, 1.2f}, false, false},
        {"just beyond 0.2 squared", EBattleGroupType::BattleGroupBandit, {1.4f, 1.25f}, false, true},
        {"a flying doctor", EBattleGroupType::BattleGroupBandit, {3, 0}, true, true},
        {"deployed by the player", EBattleGroupType::CampaignDefense, {3, 0}, false, true},
    };
    for (const auto& c : cases) {
        Bench b(c.mode);
        // Starting from Idle brings on the reset in the next step. The limit is a squared distance
        // of 0.2 from (1, 1): {1.3, 1.2} gives 0.13 and stays, {1.4, 1.25} gives 0.2225 and walks.
        const Entity d = b.Doctor(false, State::Idle, true, c.at, {1, 1});
        b.em.AddComponent<FightFixedArgs>(d);
        // Flying makes no difference to a doctor, and neither does a mode in which the player
        // deploys the defenders. Both would keep an ordinary defender that is not a hero where it
        // stands.
        b.em.WriteComponent<FightFixedArgs>(d).isAirForce = c.airForce;
        b.h.Step();
        EXPECT_EQ(b.seen.fsm.state, State::Alert) << c.name;
        EXPECT_EQ(b.seen.nav.enable, c.walks) << c.name;
        // One of the two requests is made in each case: walk to the guard point, or stop on the
        // spot.
        EXPECT_EQ(b.seen.nav.stopNavAgentAndReset, !c.walks) << c.name;
        if (c.walks) {
            EXPECT_EQ(b.seen.nav.point, (Vector2{1, 1})) << c.name;
        }
        EXPECT_EQ(b.seen.search.rangeType, SearchRangeType::View) << c.name;
        EXPECT_EQ(b.seen.search.cureGroup, (Int3{3, 5, 0})) << c.name;
        // The flag was true before the step, and a defending doctor's reset leaves it alone.
        EXPECT_TRUE(b.seen.fsm.autoFight) << c.name << ": kept as it was";
    }
}

TEST(DoctorAITest, ADoctorWhosePatientOrPursuitIsGoneIsReset) {
    const struct {
        const char* name;
        bool attacker;
        State state;
        bool patientGone, pursuitGone;
    } cases[] = {
        {"automatic, pursuing a patient that is gone", true, State::Pursue, false, true},
        {"automatic, healing a patient that is gone", true, State::Attack, true, false},
        {"defending, pursuing with no pursuit target", false, State::Pursue, false, true},
        {"defending, never-entered search state without a patient", false, State::Search, true, false},
    };
    for (const auto& c : cases) {
        Bench b;
        const Entity patient = b.Patient();
        const Entity d = b.Doctor(c.attacker, c.state);
        // Starts from a complete and consistent treatment, so that the one link broken below is
        // the sole reason for the reset.
        b.Healing(d, patient);
        if (c.pursuitGone) {
            // The pursuit loses its target while the lock still names a living patient, so a valid
            // lock alone does not keep a doctor in Pursue.
            b.em.WriteComponent<PursueTarget>(d).target = Entity{};
        }
        if (c.patientGone) {
            // The lock and the pursuit go on holding the id of the destroyed entity. The doctor
            // has to notice that the id no longer stands for anything; a check for a null target
            // would not be enough.
            b.em.DestroyEntity(patient);
        }
        b.h.Step();
        EXPECT_EQ(b.seen.fsm.state, State::Alert) << c.name;
        // The reset goes on to a new search within the same step, so the doctor is not left idle
        // with a stale target.
        EXPECT_TRUE(b.seen.search.enable) << c.name;
        EXPECT_FALSE(b.seen.attack.enable) << c.name;
    }
}

}  // namespace
}  // namespace wendle::test
