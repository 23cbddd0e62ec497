// The attack record: a new record, starting and clearing, the drop reasons and the attack permit.
#include <gtest/gtest.h>

#include "legacy/Attack.h"
#include "legacy/ATTACK_PERMIT.gen.h"
#include "legacy/CommonUtil.h"
#include "legacy/Game.h"
#include "legacy/GameWorld.h"
#include "legacy/LegacyRows.h"
#include "legacy/LegacyTestSupport.h"

namespace wendle::legacy::test {
namespace {

// Most tests work on the shared record behind Game::attack(), driving it through Start, Clear and
// Setup and then reading its public fields. Setup first clears the attack, which also takes back
// the started mark, and then fills in the attacker from a parsed record, or from the player's own
// world when given null. Units and heroes are kept by id and counted by type, with reinforcements
// counted apart from the attacker's own creatures. Clear resets the course and results of a battle
// but leaves the attacker's figures, which Setup writes.
class AttackTest : public LegacyTest {};

TEST_F(AttackTest, ANewRecordIsEmptyWithAnEmptyHelpArray) {
    const Attack a;
    EXPECT_FALSE(a.IsStarted());
    EXPECT_EQ(a.m_nCountdown, 0);
    EXPECT_EQ(a.m_nViewCountDown, 0);
    EXPECT_EQ(a.AttackUnitCount, 0);
    EXPECT_FALSE(a.CanRecord);
    EXPECT_TRUE(a.m_dictAttackerCreatures.empty());
    EXPECT_TRUE(a.m_dictAttackerHeros.empty());
    EXPECT_TRUE(a.m_vecUnitLimits.empty());
    EXPECT_EQ(a.m_pRetreatArea, nullptr);
    EXPECT_EQ(a.m_pPVPCardAward, nullptr);
    // Stops the test here if the array is missing, since the next lines dereference it.
    ASSERT_NE(a.m_pHelpData, nullptr);
    EXPECT_TRUE(a.m_pHelpData->isArray());
    EXPECT_EQ(a.m_pHelpData->count(), 0);
    EXPECT_EQ(a.m_loot.r1, 0);
    EXPECT_EQ(a.m_temploot.r5, 0);
}

TEST_F(AttackTest, StartMarksItStartedAndClearResetsTheAttack) {
    Attack& a = Game::attack();
    a.Start();
    EXPECT_TRUE(a.IsStarted());

    // Each field gets a value that differs from its cleared state, so a reset left out of Clear
    // shows up below. The last number in m_loot ends up in r14, which is expected to survive.
    a.m_secAttackCapacity = 40;
    a.m_loot = {1, 2, 3, 4};
    a.m_temploot = {5, 6, 7, 8};
    a.AttackDeployUnits()[302] = 3;
    a.m_deltaLoot.Update(1, 50);
    a.m_dictDeadUnits[1] = 1;
    a.m_dictDeadEnemyUnits[2] = 2;
    a.m_secPveEndCardType = 9;
    a.m_bResultSaved = true;
    a.m_pHelpData->add("", 5);
    a.m_nDropUnitCount = 3;
    a.m_SendMap["k"] = "v";
    a.m_waitVerifyArray.push_back(std::make_unique<Data>(DATA_TYPE::Type_Dictionary));
    a.m_secAttackerLevel = 12;  // the attacker's figures are left to the set-up

    a.Clear();
    EXPECT_FALSE(a.IsStarted());
    EXPECT_EQ(a.m_nViewCountDown, 30) << "not a clan battle view";
    EXPECT_EQ(a.m_nCountdown, 300);
    EXPECT_EQ(a.m_secAttackCapacity, 0);
    EXPECT_EQ(a.m_loot.r1 + a.m_loot.r2 + a.m_loot.r5, 0);
    EXPECT_EQ(a.m_loot.r14, 4) << "only metal, oil and uranium";
    EXPECT_EQ(a.m_temploot.r1 + a.m_temploot.r2 + a.m_temploot.r5, 0);
    EXPECT_TRUE(a.AttackDeployUnits().empty());
    EXPECT_EQ(a.m_deltaLoot.GetR1(), 0);
    EXPECT_TRUE(a.m_dictDeadUnits.empty());
    EXPECT_TRUE(a.m_dictDeadEnemyUnits.empty());
    EXPECT_EQ(a.m_secPveEndCardType, 0);
    EXPECT_FALSE(a.m_bResultSaved);
    // The help data is emptied but must remain an array, so that entries can be added again after
    // a Clear.
    EXPECT_EQ(a.m_pHelpData->count(), 0);
    EXPECT_TRUE(a.m_pHelpData->isArray());
    EXPECT_EQ(a.m_nDropUnitCount, 0);
    EXPECT_TRUE(a.m_SendMap.empty());
    EXPECT_TRUE(a.m_waitVerifyArray.empty());
    EXPECT_EQ(a.m_secAttackerLevel, 12);
}

TEST_F(AttackTest, SetupCountsUnitsAndReinforcementsByType) {
    Attack& a = Game::attack();
    a.Start();
    a.m_loot.r1 = 9;
    // The units cover both sides of the limit at s = 100. Ids 1, 2 and 3, with s at 0, 99 and
    // absent, make three creatures of type 101; id 4 with 150 and id 8 with exactly 100 are
    // reinforcements. Ids 5, 6 and 7 carry types that enter neither count by type, yet they still
    // belong to the total of 8.
    const auto record = Record(R"({"level": 12, "basecenter_level": 5, "honor": 300, "rand_seed": 77,
        "name": "raider", "vip": {"level": 4}, "flag": 3, "unionname": "north",
        "monsters": [{"id": 1, "t": 101, "s": 0, "h": 50}, {"id": 2, "t": 101, "s": 99},
                     {"id": 3, "t": 101}, {"id": 4, "t": 101, "s": 150},
                     {"id": 5, "t": 0}, {"id": 6, "t": -1}, {"id": 7, "t": 2147483647}, {"id": 8, "t": 102, "s": 100}],
        "heroes": [{"id": 20, "t": 6001, "q": 2, "l": 10, "sexp": 700}, {"id": 21, "t": 6001}]})");
    a.Setup(record.get());
    EXPECT_FALSE(a.IsStarted()) << "the set-up clears the attack first";
    EXPECT_EQ(a.m_loot.r1, 0);
    EXPECT_EQ(a.m_secAttackerLevel, 12);
    EXPECT_EQ(a.m_secAttackerBaseCenterLevel, 5);
    EXPECT_EQ(a.m_secAttackerHonor, 300);
    EXPECT_EQ(a.m_nBattleRandomSeed, 77);
    EXPECT_EQ(a.m_sAttackerName, "raider");
    EXPECT_EQ(a.m_secAttackerVipLevel, 4);
    EXPECT_EQ(a.m_nAttackerUnionFlag, 3);
    EXPECT_EQ(a.m_sAttackerUnionName, "north");

    EXPECT_EQ(a.AttackUnitCount, 8 + 2) << "every unit and hero, typed or not";
    ASSERT_EQ(a.m_dictAttackerCreaturesCount.size(), 1u) << "types 0, -1 and unset count in no type";
    EXPECT_EQ(a.m_dictAttackerCreaturesCount[101], 3);
    ASSERT_EQ(a.m_dictAttackerReinforcesCount.size(), 2u);
    EXPECT_EQ(a.m_dictAttackerReinforcesCount[101], 1);
    EXPECT_EQ(a.m_dictAttackerReinforcesCount[102], 1) << "a stance of exactly 100 is a reinforcement";
    ASSERT_NE(a.m_dictAttackerCreatures.Find(1), nullptr);
    EXPECT_EQ((*a.m_dictAttackerCreatures.Find(1))->h, 50);

    EXPECT_EQ(a.m_dictAttackerHerosCount[6001], 2) << "rc 0 and c 1 for every hero of a record";
    ASSERT_NE(a.m_dictAttackerHeros.Find(20), nullptr);
    // The record gives hero 20 no rc, c, s or h, so these four show what Setup fills in: c becomes
    // 1 and the others 0.
    const ENTITY_DATA& hero = **a.m_dictAttackerHeros.Find(20);
    EXPECT_EQ(hero.q, 2);
    EXPECT_EQ(hero.l, 10);
    EXPECT_EQ(hero.sexp, 700);
    EXPECT_EQ(hero.rc, 0);
    EXPECT_EQ(hero.c, 1);
    EXPECT_EQ(hero.s, 0);
    EXPECT_EQ(hero.h, 0);
}

TEST_F(AttackTest, SetupLeavesMissingOrEmptyListsEmptyAndSkipsRepeatedIds) {
    Attack& a = Game::attack();
    // Covers both forms of nothing to read: "monsters" is present but empty, and "heroes" is
    // absent.
    a.Setup(Record(R"({"monsters": [], "rand_seed": 5})").get());
    EXPECT_EQ(a.AttackUnitCount, 0);
    EXPECT_TRUE(a.m_dictAttackerCreatures.empty());
    EXPECT_TRUE(a.m_dictAttackerHeros.empty());
    EXPECT_TRUE(a.m_dictAttackerHerosCount.empty());

    a.Setup(Record(R"({"monsters": [{"id": 1, "t": 101, "h": 10}, {"id": 1, "t": 101, "h": 20}, {"id": 2, "t": 101}],
                       "heroes": [{"id": 9, "t": 6001}, {"id": 9, "t": 6001}]})")
                .get());
    // Five entries give three units, because a repeated id is skipped before any counting:
    // creatures 1 and 2 and hero 9. The counts by type follow the same rule, with 2 for type 101
    // and 1 for type 6001.
    EXPECT_EQ(a.AttackUnitCount, 3);
    EXPECT_EQ(a.m_dictAttackerCreaturesCount[101], 2);
    EXPECT_EQ((*a.m_dictAttackerCreatures.Find(1))->h, 10) << "the first of a repeated id is kept";
    EXPECT_EQ(a.m_dictAttackerHerosCount[6001], 1);
}

TEST_F(AttackTest, SetupWithoutARecordTakesTheOwnWorldAndTheClockSeed) {
    // Game::World() is used right below and supplies the attacker's figures when there is no
    // record, so the game has to be set up first.
    Game::Init();
    Game::World()->SetLevel(17);
    Game::World()->SetHonor(250);
    Game::World()->UserName = "me";
    Attack& a = Game::attack();
    a.Setup(nullptr);
    EXPECT_EQ(a.m_secAttackerLevel, 17);
    EXPECT_EQ(a.m_secAttackerHonor, 250);
    EXPECT_EQ(a.m_secAttackerBaseCenterLevel, 0) << "no base centre";
    EXPECT_EQ(a.m_sAttackerName, "me");
    // Setup took its seed from an earlier reading of the clock, so the two readings have to fall
    // in the same second to be equal.
    EXPECT_EQ(a.m_nBattleRandomSeed, static_cast<int32_t>(CommonUtil::SecondNow())) << "the engine clock";
    EXPECT_EQ(a.m_secAttackerMaxCapacity, 0);
    EXPECT_EQ(a.AttackUnitCount, 0);
}

TEST_F(AttackTest, DropReasonsAndThePermitRecord) {
    // Pins the numbers behind the names: a reason inserted ahead of NO_STORAGE would shift it from
    // 4 and fail here.
    EXPECT_EQ(static_cast<int>(Attack::DROP_UNIT_ERROR::DROP_OK), 0);
    EXPECT_EQ(static_cast<int>(Attack::DROP_UNIT_ERROR::NO_STORAGE), 4);
    // A new permit refuses both attacking and viewing, so code that grants either has to set it
    // explicitly.
    const ATTACK_PERMIT permit;
    EXPECT_FALSE(permit.attackable);
    EXPECT_FALSE(permit.viewable);
    EXPECT_EQ(permit.extraInfo, "");
}

}  // namespace
}  // namespace wendle::legacy::test
