// Whom a battle bonus reaches, when two bonuses are the same, and the influence sums.
#include <gtest/gtest.h>

#include "config/battle/BattleArgs.gen.h"
#include "config/battle/BattleInfluence.gen.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

Addition WithLists(std::initializer_list<int32_t> groups, std::initializer_list<int32_t> ids) {
    Addition a(AdditionType::incAtk);
    for (int32_t g : groups) {
        a.sourceGroup.Add(g);
        a.targetGroup.Add(g);
    }
    for (int32_t id : ids) {
        a.sourceId.Add(id);
        a.targetId.Add(id);
    }
    return a;
}

TEST(AdditionTest, FitsByGroupIdOrAllInBothDirections) {
    const int32_t allHero = static_cast<int32_t>(ItemGroup::AllHero);
    struct Case {
        const char* name;
        Addition addition;
        ItemGroup group;
        int32_t id;
        bool fits;
    };
    const Case cases[] = {
        {"all-hero reaches a hero group", WithLists({allHero}, {}), ItemGroup::HeroUnknown, 0, true},
        {"all-hero reaches an air hero", WithLists({allHero}, {}), ItemGroup::HeroAirForce, 0, true},
        {"all-hero leaves the hero chip out", WithLists({allHero}, {}), ItemGroup::HeroChip, 6001, false},
        {"all-hero leaves army units out", WithLists({allHero}, {}), ItemGroup::ArmyInfantry, 0, false},
        {"a named group", WithLists({2}, {}), ItemGroup::ArmyChariot, 0, true},
        {"a named id", WithLists({}, {301}), ItemGroup::None, 301, true},
        {"another id", WithLists({}, {301}), ItemGroup::None, 302, false},
        {"empty lists without the all flag", WithLists({}, {}), ItemGroup::ArmyInfantry, 301, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.addition.FitSource(c.group, c.id), c.fits) << c.name;
        EXPECT_EQ(c.addition.FitTarget(c.group, c.id), c.fits) << c.name;
    }
    Addition all(AdditionType::incAtk);
    all.sourceAll = true;
    EXPECT_TRUE(all.FitSource(ItemGroup::None, 0));
    EXPECT_FALSE(all.FitTarget(ItemGroup::None, 0));  // the all flags are apart
}

TEST(AdditionTest, EqualityGoesByTheCreatorAlone) {
    Addition a(AdditionType::incAtk);
    Addition b(AdditionType::decDmg);
    b.value = 3;
    a.creater = b.creater = eng::ecs::Entity{4, 1};
    EXPECT_TRUE(a.Equals(b));
    EXPECT_TRUE(a == b);
    b.creater = eng::ecs::Entity{4, 2};
    EXPECT_FALSE(a == b);
}

TEST(AdditionTest, TheConstructorFromAKindLeavesEverythingElseEmpty) {
    const Addition a(AdditionType::incCrit);
    EXPECT_EQ(a.type, AdditionType::incCrit);
    EXPECT_EQ(a.value, 0);
    EXPECT_EQ(a.instanceId, 0);
    EXPECT_TRUE(a.sourceGroup.IsEmpty() && a.sourceId.IsEmpty() && a.targetGroup.IsEmpty() && a.targetId.IsEmpty());
    EXPECT_FALSE(a.sourceAll || a.targetAll);
    EXPECT_TRUE(a.creater.IsNull() && a.singleTarget.IsNull());
}

TEST(AdditionTest, AnIntListHoldsFifteenAndRefusesTheSixteenth) {
    Fixed16IntList list;
    for (int32_t i = 0; i < 15; ++i) {
        ASSERT_TRUE(list.Add(i));
    }
    eng::test::LogCapture log;
    EXPECT_FALSE(list.Add(15));
    EXPECT_TRUE(log.Contains("at most 15"));
    EXPECT_EQ(list.Length(), 15u);
    EXPECT_EQ(list[14], 14);
    static_assert(sizeof(Fixed16IntList) == 64);
}

TEST(AdditionTest, InfluencesAddMemberwiseAndANegativeOnlyRecordIsNull) {
    ATKInfluence atk{0.1f, 0.2f, 0.3f};
    atk.Add(ATKInfluence{0.5f, -0.2f, 1});
    EXPECT_FLOAT_EQ(atk.atkInc, 0.6f);
    EXPECT_FLOAT_EQ(atk.dmgDec, 0);
    EXPECT_FLOAT_EQ(atk.dmgInc, 1.3f);

    struct Case {
        const char* name;
        DMGInfluence value;
        bool isNull;
    };
    DMGInfluence onlyNegative;
    onlyNegative.non_critValue = -0.4f;
    DMGInfluence lastPositive;
    lastPositive.finalDmgDec = 0.01f;
    const Case cases[] = {
        {"all zero", DMGInfluence{}, true},
        {"only a negative member", onlyNegative, true},
        {"the last member positive", lastPositive, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.IsNull(), c.isNull) << c.name;
    }
    DMGInfluence sum = lastPositive;
    sum.Add(onlyNegative);
    sum.Add(lastPositive);
    EXPECT_FLOAT_EQ(sum.finalDmgDec, 0.02f);
    EXPECT_FLOAT_EQ(sum.non_critValue, -0.4f);
}

TEST(AdditionTest, TableKeysCompareByEveryMember) {
    EXPECT_TRUE((AdditionGroupKey{AdditionType::incAtk, true}) == (AdditionGroupKey{AdditionType::incAtk, true}));
    EXPECT_FALSE((AdditionGroupKey{AdditionType::incAtk, true}) == (AdditionGroupKey{AdditionType::incAtk, false}));
    EXPECT_TRUE((AdditionSingleKey{7, false, AdditionType::decDmg}) ==
                (AdditionSingleKey{7, false, AdditionType::decDmg}));
    EXPECT_FALSE((AdditionSingleKey{7, false, AdditionType::decDmg}) ==
                 (AdditionSingleKey{8, false, AdditionType::decDmg}));
}

}  // namespace
}  // namespace wendle::test
