// The attack record: a new record, starting and clearing, the drop reasons and the attack permit.
#include <gtest/gtest.h>

#include "legacy/Attack.h"
#include "legacy/ATTACK_PERMIT.gen.h"
#include "legacy/Game.h"
#include "legacy/LegacyTestSupport.h"

namespace wendle::test {
namespace {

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
    EXPECT_EQ(a.m_pHelpData->count(), 0);
    EXPECT_TRUE(a.m_pHelpData->isArray());
    EXPECT_EQ(a.m_nDropUnitCount, 0);
    EXPECT_TRUE(a.m_SendMap.empty());
    EXPECT_TRUE(a.m_waitVerifyArray.empty());
    EXPECT_EQ(a.m_secAttackerLevel, 12);
}

TEST_F(AttackTest, DropReasonsAndThePermitRecord) {
    EXPECT_EQ(static_cast<int>(Attack::DROP_UNIT_ERROR::DROP_OK), 0);
    EXPECT_EQ(static_cast<int>(Attack::DROP_UNIT_ERROR::NO_STORAGE), 4);
    const ATTACK_PERMIT permit;
    EXPECT_FALSE(permit.attackable);
    EXPECT_FALSE(permit.viewable);
    EXPECT_EQ(permit.extraInfo, "");
}

}  // namespace
}  // namespace wendle::test
