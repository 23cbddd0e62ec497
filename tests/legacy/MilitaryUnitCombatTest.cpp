// Military unit combat: firing in clips with a reload, the fire rows, healing, damage and death, no flight without AI,
// retreat, the suicide splash by distance and missed regeneration.
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "config/legacy/Item.gen.h"
#include "legacy/ABTest.h"
#include "legacy/Building.h"
#include "legacy/EntityManager.h"
#include "legacy/Game.h"
#include "legacy/Hero.h"
#include "legacy/ISkill.h"
#include "legacy/LegacyTestSupport.h"
#include "legacy/MilitaryUnit.h"

namespace wendle::legacy::test {
namespace {

/// Records the damage it is dealt instead of taking it.
class Target : public MilitaryUnit {
public:
    // The base class is not called, so no hit points are lost and the target can be hit again.
    // Returning the full damage reports the hit as taken.
    int32_t Damaged(int32_t damage, Entity* attacker, bool isSplash, bool isRebound, int32_t skillId) override {
        (void)attacker;
        (void)isRebound;
        (void)skillId;
        // Checked inside the call, so each hit that arrives must be marked as splash.
        EXPECT_TRUE(isSplash);
        hits.push_back(damage);
        return damage;
    }
    std::vector<int32_t> hits;
};

/// A unit whose answer to a hit can be asked without the statuses' damage, which is 0 for every attacker.
class HitUnit : public MilitaryUnit {
public:
    using MilitaryUnit::TakeHitFrom;
};

class MilitaryUnitCombatTest : public LegacyTest {
protected:
    // The LegacyTest constructor has already run at this point, so the game starts on an engine
    // whose clock is set.
    MilitaryUnitCombatTest() { Game::Init(); }

    /// A unit of `type` with its own row and `hp` of `hpMax` hit points.
    template <class U = MilitaryUnit>
    static std::shared_ptr<U> NewUnit(int32_t type, int32_t hp = 100, int32_t hpMax = 100) {
        // Each unit gets a row of its own, so a test can change one unit's configuration without
        // touching another's. They all carry Id 1; a test that needs to tell two apart has to set
        // another.
        auto u = std::make_shared<U>();
        u->Type = type;
        u->Id = 1;
        u->ItemConfig = std::make_shared<Item>();
        u->HP = hp;
        u->HPMax = hpMax;
        return u;
    }
};

TEST_F(MilitaryUnitCombatTest, ShotsComeEveryFireRateStepsUntilTheClipIsEmptyThenWaitForTheReload) {
    const auto u = NewUnit(307);
    u->FireRate = 3;
    u->ClipSize = 2;
    u->ReloadTime = 5;
    u->AttackRange = 100;
    u->TargetBuilding = std::make_shared<Building>();
    // The state of a unit that has arrived is set by hand, because only AfterMove is called and no
    // movement takes it to its target.
    u->HasTarget = true;
    u->bAtTarget = true;
    std::vector<int32_t> shots;
    for (int32_t step = 1; step <= 12; ++step) {
        u->Frame = step;
        // nFired counts the shots from the current clip and goes back to 0 with the reload, so
        // only a rise marks a shot, not just any change.
        const int32_t before = u->nFired;
        u->AfterMove();
        if (u->nFired > before) {
            shots.push_back(step);
        }
    }
    // The shots of steps 3 and 6 use up the clip of two. The reload takes 5 steps, up to step 11,
    // and the next multiple of 3 is step 12.
    EXPECT_EQ(shots, (std::vector<int32_t>{3, 6, 12}))
        << "step 9 finds the clip empty; it is full again 5 steps after the shot of step 6";
    EXPECT_EQ(u->nFiringImageCD, 10) << "the fire animation restarts with each shot";

    // The distance is kept squared: 101 * 101 = 10201 against a range of 100 * 100 = 10000. Step
    // 15 is a firing step and the reload countdown is cleared, so that range alone holds back the
    // shot.
    u->fTargetCenterDistance = 101 * 101;
    u->Frame = 15;
    u->nReloadCD = 0;
    u->AfterMove();
    EXPECT_EQ(u->nFired, 0) << "out of range, no shot";
}

TEST_F(MilitaryUnitCombatTest, DamageEqualToTheHitPointsKillsAndHealingAFullUnitChangesNothing) {
    const auto u = NewUnit(302);
    // Without an attacker the damage applies as given; with one it passes through the statuses,
    // which the next test shows answering 0.
    EXPECT_EQ(u->Damaged(100, nullptr, false, false, 0), 100);
    EXPECT_TRUE(u->IsDead);
    EXPECT_EQ(u->HP, 0);
    EXPECT_EQ(u->Damaged(10, nullptr, false, false, 0), 0) << "a dead unit takes nothing";

    const auto full = NewUnit(302);
    full->Heal(30);
    EXPECT_EQ(full->HP, 100);
    const auto hurt = NewUnit(302, 50);
    hurt->Heal(30);
    EXPECT_EQ(hurt->HP, 80);
    hurt->Heal(100);
    EXPECT_EQ(hurt->HP, 100) << "never above the maximum";
    EXPECT_EQ(hurt->Damaged(0, nullptr, false, false, 0), 0);
    // The answer is the damage dealt, 250, and not the 100 hit points actually lost.
    EXPECT_EQ(hurt->Damaged(250, nullptr, false, false, 0), 250);
    EXPECT_EQ(hurt->HP, 0) << "never below 0";
}

TEST_F(MilitaryUnitCombatTest, AnAttackersHitGoesThroughTheStatusesAndAUnitWithoutAIDoesNotFlee) {
    const auto plane = NewUnit(326);
    plane->ItemConfig->air = 1;
    // Neither setting leads to a flight here, as the hit is answered with 0. How a unit with AI
    // reacts to an aircraft is therefore asked through TakeHitFrom in the next test.
    for (bool ai : {false, true}) {
        const auto u = NewUnit(302);
        u->bUseAI = ai;
        EXPECT_EQ(u->Damaged(40, plane.get(), false, false, 0), 0) << "statuses answer every hit with 0";
        EXPECT_EQ(u->HP, 100);
        EXPECT_NE(u->eBehavior, UNIT_BEHAVIOR::BEHAVIOR_FLEE) << ai;
        EXPECT_TRUE(u->FleeUnit.expired());
    }
}

// A unit that uses AI and stands idle runs from an aircraft that hit it, straight away from it to a free spot, unless
// stance 2 holds it in place; it only remembers an aircraft it can hit back, or a unit that does not fly.
TEST_F(MilitaryUnitCombatTest, AnIdleUnitFleesAwayFromAnAircraftUnlessStanceTwoHoldsIt) {
    const auto plane = NewUnit(326);
    plane->ItemConfig->air = 1;
    plane->Position = {100, 0};
    const auto tank = NewUnit(314);
    tank->Position = {100, 0};
    struct Case {
        const char* what;
        std::shared_ptr<MilitaryUnit> attacker;
        bool mine;          // with the AI switch off, a player's unit holds (stance 2)
        bool nurf;          // against a weakened enemy a defender's stance is 0
        bool canTargetAir;  // it can hit back
        int32_t stance;
        bool flees;
    } cases[] = {
        {"stance 0", plane, false, true, false, 0, true},
        {"stance 1", plane, false, false, false, 1, true},
        {"stance 2", plane, true, false, false, 2, false},
        {"it can hit back", plane, false, false, true, 1, false},
        {"a ground attacker", tank, false, false, false, 1, false},
    };
    // With the switch on, a player's unit would have stance 1 instead of 2, and the case of the
    // unit that holds its place would be lost.
    Game::ab().IsAIEnabled = false;
    // Another unit holds the spot straight away from the aircraft: the flight takes the next free one.
    const auto holder = NewUnit(302);
    // The units under test all have Id 1, so the holder takes another one to count as a different
    // unit on the map.
    holder->Id = 2;
    // The map answers with the spot it gave. Getting the requested one back proves it was free,
    // and that it is now taken.
    ASSERT_EQ(Game::EntityMgr()->SpaceMapAdd(10300, 0, *holder), (eng::Vector2{10300, 0}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game::EntityMgr()->IsNurfEnemy = c.nurf;
        const auto u = NewUnit<HitUnit>(302);
        u->bUseAI = true;
        u->bMine = c.mine;
        u->ItemConfig->canTargetAir = c.canTargetAir;
        u->X = 300;
        u->Y = 0;
        u->Position = {300, 0};
        // The stance is confirmed before the hit, so a wrong setup stops the test here and is not
        // mistaken for a wrong flight.
        ASSERT_EQ(u->GetStance(), c.stance);
        u->TakeHitFrom(c.attacker.get());
        // The attacker is remembered whether or not the unit flees. The link is weak, so the
        // attackers must stay owned by the test for lock to find them.
        EXPECT_EQ(u->LastAttacker.lock(), c.attacker);
        EXPECT_EQ(u->eBehavior == UNIT_BEHAVIOR::BEHAVIOR_FLEE, c.flees);
        EXPECT_EQ(u->FleeUnit.lock(), c.flees ? c.attacker : nullptr);
        if (c.flees) {
            EXPECT_TRUE(u->HasTarget) << "heading for the point";
            EXPECT_TRUE(u->HasTargetPoint);
            // The aircraft is at x 100 and the unit at x 300, so the flight goes along positive x,
            // 10000 further to 10300. That spot is held, and the free one next to it is 20 lower
            // in y.
            EXPECT_EQ(u->TargetPoint, (eng::Vector2{10300, -20}))
                << "away from the aircraft at (100, 0), beside the spot taken";
        } else {
            EXPECT_FALSE(u->HasTargetPoint);
        }
    }
}

TEST_F(MilitaryUnitCombatTest, RetreatOnlyWhenForced) {
    const auto u = NewUnit(302);
    // A refused retreat must leave the unit as it was; the flag is checked along with the answer.
    EXPECT_FALSE(u->Retreat(false));
    EXPECT_FALSE(u->IsRetreated);
    EXPECT_TRUE(u->Retreat(true));
    EXPECT_TRUE(u->IsRetreated);
    EXPECT_EQ(u->Damaged(10, nullptr, false, false, 0), 0) << "a retreated unit takes nothing";
}

TEST_F(MilitaryUnitCombatTest, SplashFallsOffWithDistanceAndSparesAircraft) {
    struct Case {
        float distance;
        bool air;
        std::vector<int32_t> hits;
    };
    // The blast has a radius of 100 and a damage of 100. The fall-off is not proportional, with 30
    // lost over the first 50 and 20 over the next 25, so several distances are needed. The
    // aircraft stands at distance 0, where a ground unit would take the full damage.
    const std::vector<Case> cases = {
        {0, false, {100}}, {50, false, {70}}, {75, false, {50}}, {101, false, {}}, {0, true, {}},
    };
    EntityManager& m = *Game::EntityMgr();
    const auto bomber = NewUnit(307);
    bomber->ItemConfig->splash = 100;
    bomber->m_Damage = 100;
    bomber->IsAttacker = true;
    std::vector<std::shared_ptr<Target>> targets;
    for (const Case& c : cases) {
        auto t = NewUnit<Target>(302);
        // For a distance of 50 this gives y of about 35.36, which times sqrt(2) is 50 again.
        t->Y = c.distance / std::sqrt(2.0f);  // iso distance along y is sqrt(2) y
        t->ItemConfig->air = c.air ? 1 : 0;
        // The blast finds its victims in the manager's unit list, so a target must be there to be
        // hit. The second list keeps the targets in the order of the cases for the comparison.
        m.GetUnits().push_back(t);
        targets.push_back(t);
    }
    auto own = NewUnit<Target>(302);
    own->IsAttacker = true;
    m.GetUnits().push_back(own);
    bomber->SplashDamage();
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(targets[i]->hits, cases[i].hits) << "distance " << cases[i].distance << " air " << cases[i].air;
    }
    EXPECT_TRUE(own->hits.empty()) << "its own side is spared";

    // The first target stands in the very centre and has one hit from the first blast, so a second
    // entry would show that a radius of 0 still reaches it.
    bomber->ItemConfig->splash = 0;
    bomber->SplashDamage();
    EXPECT_EQ(targets[0]->hits.size(), 1u) << "a radius of 0 hits nothing";
}

TEST_F(MilitaryUnitCombatTest, AStandingUnitFiringStepsThroughItsFireRowsEveryEighthStep) {
    // Two idle and three move rows: the fire rows start at row 6.
    struct Case {
        // Rows count from 1, so three fire rows are 6, 7 and 8. On a frame divisible by 8 the row
        // moves on: 6 becomes 7, and 8 runs past the end and wraps to 6. Type 6001 instead ends
        // its action there, goes to row 1 and clears bAttackingFrame; with one fire row there is
        // nothing to run past and it stays on 6.
        const char* what;
        int32_t type;
        int32_t fireRows;
        int32_t previousRow;
        int32_t frame;
        bool attackingFrame;
        int32_t row;
        bool attackingFrameAfter;
    } cases[] = {
        {"on the eighth step the next fire row", 302, 3, 6, 8, true, 7, true},
        {"between them the same row", 302, 3, 6, 9, true, 6, true},
        {"and on the fourth too", 302, 3, 6, 12, true, 6, true},
        {"past the last fire row, back to the first", 302, 3, 8, 16, true, 6, true},
        {"a unit whose attack is an action starts over", 6001, 3, 8, 16, true, 1, false},
        {"an action with one fire row stays on it", 6001, 1, 6, 8, true, 6, true},
        {"from an idle row into the fire rows", 302, 3, 1, 3, true, 6, true},
        {"a shot not yet shown waits on row 1", 302, 3, 1, 3, false, 1, false},
        {"with one fire row it needs no wait", 302, 1, 1, 3, false, 6, false},
        {"no fire rows", 302, 0, 6, 8, true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto u = NewUnit(c.type);
        u->ItemConfig->idleRows = 2;
        u->ItemConfig->moveRows = 3;
        u->ItemConfig->fireRows = c.fireRows;
        u->HasTarget = true;
        u->bAtTarget = true;  // it stands
        // A countdown above 0 means that the fire animation is still running; at 0 the unit would
        // show row 1 whatever its previous row was.
        u->nFiringImageCD = 5;
        u->PreviousRow = c.previousRow;
        u->Frame = c.frame;
        u->bAttackingFrame = c.attackingFrame;
        EXPECT_EQ(u->Move(), c.row);
        EXPECT_TRUE(u->bNotMoved);
        EXPECT_EQ(u->bAttackingFrame, c.attackingFrameAfter);
    }

    // Gives a unit the rows, frame and target of the table's first case. Each unit below then
    // changes one of these conditions, so the row it shows can be put down to that change.
    const auto rows = [](MilitaryUnit& u) {
        u.ItemConfig->idleRows = 2;
        u.ItemConfig->moveRows = 3;
        u.ItemConfig->fireRows = 3;
        u.PreviousRow = 6;
        u.Frame = 8;
        u.HasTarget = true;
        u.bAtTarget = true;
        u.nFiringImageCD = 5;
    };
    const auto idle = NewUnit(302);
    rows(*idle);
    idle->nFiringImageCD = 0;
    EXPECT_EQ(idle->Move(), 1) << "the fire animation is over";
    const auto free = NewUnit(302);
    rows(*free);
    free->HasTarget = false;
    EXPECT_EQ(free->Move(), 1) << "no target";
    const auto walking = NewUnit(302);
    rows(*walking);
    walking->bAtTarget = false;
    walking->eBehavior = UNIT_BEHAVIOR::BEHAVIOR_ATTACK;
    // Speed, acceleration and a far target point are all given so that the unit really moves in
    // this one call. The first move row is 3, right after the two idle rows.
    walking->MaxSpeed = 100;
    walking->ItemConfig->acceleration = 1;
    walking->SetTargetPoint(1000, 0);
    EXPECT_EQ(walking->Move(), 3) << "a moving unit shows its move rows";
    EXPECT_FALSE(walking->bNotMoved);
}

TEST_F(MilitaryUnitCombatTest, CatchingUpFillsTheMissingHitPointsAndAnswersTheRest) {
    // CatchUp answers the part of the amount it could not use: at 50 of 100 hit points, 80 fills
    // the missing 50 and 30 comes back. A unit with 0 hit points is not revived, one above its
    // maximum is brought down to it, and in both cases the whole amount is returned.
    struct Case {
        const char* what;
        int32_t hp;
        int32_t amount;
        int32_t hpAfter;
        int32_t rest;
    } cases[] = {
        {"no hit points: nothing", 0, 30, 0, 30},
        {"full: nothing to fill", 100, 30, 100, 30},
        {"above the maximum: back to it", 120, 30, 100, 30},
        {"less than missing", 50, 30, 80, 0},
        {"exactly missing", 50, 50, 100, 0},
        {"more than missing", 50, 80, 100, 30},
        {"nothing to catch up", 50, 0, 50, 0},
        {"a negative amount takes nothing", 50, -20, 50, -20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto u = NewUnit(302, c.hp);
        EXPECT_EQ(u->CatchUp(c.amount), c.rest);
        EXPECT_EQ(u->HP, c.hpAfter);
        // This holds for the unit with 0 hit points as well: CatchUp does not mark it dead.
        EXPECT_FALSE(u->IsDead);
    }
}

/// Keeps its hero alive with `keep` hit points and counts deaths.
class SavingSkill : public ISkill {
public:
    explicit SavingSkill(int32_t keep) : keep_(keep) {}
    // The answer is the number of hit points the hero goes on with; 0 means that this skill does
    // not save it.
    int32_t OnTryDie() override { return keep_; }
    void OnDie() override { ++deaths; }
    int deaths = 0;

private:
    int32_t keep_;
};

TEST_F(MilitaryUnitCombatTest, AHerosSkillsMayKeepItAliveAndHearOfItsDeath) {
    // The first slot is asked first and its answer wins when it is above 0, so 5 and 9 give 5. An
    // answer of 0 or an empty slot passes the question to the second skill, as 0 and 7 give 7.
    struct Case {
        int32_t first;   // -1: no skill
        int32_t second;  // -1: no skill
        int32_t hp;
    } cases[] = {{-1, -1, 0}, {5, 9, 5}, {0, 7, 7}, {0, 0, 0}, {-1, 3, 3}};
    for (const Case& c : cases) {
        const auto hero = NewUnit<Hero>(6001);
        SavingSkill* first = nullptr;
        SavingSkill* second = nullptr;
        if (c.first >= 0) {
            hero->m_pSkill = std::make_unique<SavingSkill>(c.first);
            // The hero owns the skill; the plain pointer only reads the death count afterwards,
            // while the hero is still alive in this scope.
            first = static_cast<SavingSkill*>(hero->m_pSkill.get());
        }
        if (c.second >= 0) {
            hero->m_pSkill2 = std::make_unique<SavingSkill>(c.second);
            second = static_cast<SavingSkill*>(hero->m_pSkill2.get());
        }
        // The damage equals the 100 hit points from NewUnit, so the hero would die if no skill
        // stepped in.
        hero->Damaged(100, nullptr, false, false, 0);
        EXPECT_EQ(hero->HP, c.hp) << c.first << " " << c.second;
        EXPECT_EQ(hero->IsDead, c.hp == 0) << c.first << " " << c.second;
        for (SavingSkill* s : {first, second}) {
            if (s != nullptr) {
                // Both skills hear of a death, once each. If one of them saves the hero, neither
                // does, not even the one that answered 0.
                EXPECT_EQ(s->deaths, c.hp == 0 ? 1 : 0) << c.first << " " << c.second;
            }
        }
    }
}

TEST_F(MilitaryUnitCombatTest, TheStanceFollowsSideAISwitchAndWeakenedEnemy) {
    // An attacker keeps its own nStance, even on the player's side. A player's defender ignores it
    // and gets 2, or 1 if it heals or the AI switch is on. An enemy defender gets 0 when weakened
    // and its own nStance otherwise, which is why the last two rows differ only in that flag.
    struct Case {
        bool attacker;
        bool mine;
        bool heal;
        bool ai;
        bool nurf;
        int32_t nStance;
        int32_t stance;
    } cases[] = {
        {true, true, false, false, false, 7, 7},    {false, true, false, false, false, 0, 2},
        {false, true, true, false, false, 0, 1},    {false, true, false, true, false, 0, 1},
        {false, false, false, false, true, 150, 0}, {false, false, false, false, false, 150, 150},
    };
    for (const Case& c : cases) {
        const auto u = NewUnit(302);
        u->IsAttacker = c.attacker;
        u->bMine = c.mine;
        u->ItemConfig->heal = c.heal;
        u->nStance = c.nStance;
        // Both switches are shared by the whole game, so each case sets them anew before asking;
        // otherwise the values of the case before would carry over.
        Game::ab().IsAIEnabled = c.ai;
        Game::EntityMgr()->IsNurfEnemy = c.nurf;
        EXPECT_EQ(u->GetStance(), c.stance) << c.attacker << c.mine << c.heal << c.ai << c.nurf << " " << c.nStance;
    }
}

}  // namespace
}  // namespace wendle::legacy::test
