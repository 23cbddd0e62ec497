// The battle components: their kinds and widths, the fight-state rule, the buff summary's text,
// the order of waiting hits, the capped summon list and the named dump of a battle unit.
#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "config/battle/BattleArgs.gen.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "engine/ecs/EntityManager.h"

namespace wendle::test {
namespace {

using eng::ecs::Entity;
using eng::ecs::InfoOf;
using eng::ecs::Kind;
using eng::ecs::TypeOf;

// Holds the battle components to their declared kinds and widths, and checks the small rules they
// carry themselves: which states count as fighting, how waiting hits are ordered, how many summons
// fit, and how values read as text. Most tests work on plain structs; the dump test alone builds
// an EntityManager. Piece makes the hits for the ordering test, whose expected list is written out
// in sorted order and compared with shuffled copies of itself.
TEST(BattleDataModelTest, KindsAndWidthsFollowTheDeclarations) {
    struct Case {
        eng::ecs::TypeId type;
        Kind kind;
        bool retained;
    };
    const Case cases[] = {
        {TypeOf<FightUnitTag>(), Kind::Tag, false},     {TypeOf<Attackers>(), Kind::List, false},
        {TypeOf<BattleHeroSkill>(), Kind::Value, true}, {TypeOf<TalentBuffer>(), Kind::List, false},
        {TypeOf<BuffElement>(), Kind::List, true},      {TypeOf<BuffStatus>(), Kind::Value, true},
        {TypeOf<SkillSummonType>(), Kind::Value, true}, {TypeOf<SkillObjParameters>(), Kind::Value, true},
        {TypeOf<BulletArgs>(), Kind::Value, false},     {TypeOf<FightFixedArgs>(), Kind::Value, false},
        {TypeOf<FightVariable>(), Kind::Value, false},  {TypeOf<ATKVariable>(), Kind::Value, false},
        {TypeOf<SkillArgs>(), Kind::Value, false},      {TypeOf<SkillGoal>(), Kind::List, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InfoOf(c.type).kind, c.kind) << InfoOf(c.type).name;
        EXPECT_EQ(InfoOf(c.type).retained, c.retained) << InfoOf(c.type).name;
    }
    // The underlying types are compared exactly, signedness included, and a mismatch stops the
    // build.
    static_assert(std::is_same_v<std::underlying_type_t<ManualOrder::Command>, uint32_t>);
    static_assert(std::is_same_v<std::underlying_type_t<SearchRangeType>, uint32_t>);
    static_assert(std::is_same_v<std::underlying_type_t<DamagePiece::Basis>, uint32_t>);
    static_assert(std::is_same_v<std::underlying_type_t<SkillObjParameters::CreateBy>, uint16_t>);
    static_assert(std::is_same_v<decltype(BuffOut::flag), int64_t>);
    // The narrow types limit what can be stored: layer ends at 255, and the 16-bit ids at 65535.
    static_assert(std::is_same_v<decltype(BuffElement::layer), uint8_t>);
    static_assert(std::is_same_v<decltype(BulletArgs::sourceUniqueId), uint16_t>);
    static_assert(std::is_same_v<decltype(TalentBuffer::effectId), uint16_t>);
    static_assert(sizeof(SkillSummonType::summonInfos) == 64);
    EXPECT_EQ(PersistBuffType{}.effectiveInterval, 1.0f);
}

TEST(BattleDataModelTest, OnlyTheAttackStatesAreFightStates) {
    using S = BattleUnitFsm::State;
    struct Case {
        S state;
        bool fighting;
    };
    // The formation and attack states count as fighting, both in their plain and their Cmd form.
    // CmdAttackTo does not, despite its name, and neither do Pursue or Search.
    const Case cases[] = {
        {S::Idle, false},      {S::Alert, false},          {S::Retreat, false},
        {S::Pursue, false},    {S::AttackFormation, true}, {S::Attack, true},
        {S::CmdMoveTo, false}, {S::CmdAttackTo, false},    {S::CmdAttackFormation, true},
        {S::CmdAttack, true},  {S::Search, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BattleUnitFsm::InFightState(c.state), c.fighting) << static_cast<int>(c.state);
    }
}

TEST(BattleDataModelTest, BuffSummaryTextAndEquality) {
    // The values are given by position, so the order of the fields matters: swapping two floats in
    // BuffOut would still compile but change the text below.
    const BuffOut out{8, 0.5f, -0.1f, 0.2f, 0};
    EXPECT_EQ(out.ToString(),
              "flag:8/dmgBounces:0.5/moveSpeedPercent:-0.1/atkSpeedPercent:0.2/energyRecoveryDecPercent:0");
    BuffOut other = out;
    EXPECT_TRUE(other == out);
    // The last field is the one altered, so an equality that stops short of it would be caught.
    other.energyRecoveryDecPercent = 0.3f;
    EXPECT_FALSE(other == out);
}

// The parameters stand in the order in which the comparison ranks them: attacker, target, from,
// basis, atkSource, damage and last the target entity. A new sort key needs a place here and a
// further pair in the sorted list.
DamagePiece Piece(int32_t attacker, int32_t target, DamagePiece::From from, DamagePiece::Basis basis, int32_t atk,
                  float damage, Entity targetEntity) {
    DamagePiece p;
    p.attackerUniqueId = attacker;
    p.targetUniqueId = target;
    p.from = from;
    p.type = basis;
    p.atkSource = atk;
    p.damage = damage;
    p.target = targetEntity;
    return p;
}

TEST(BattleDataModelTest, WaitingHitsSortTheSameWhateverTheirQueueOrder) {
    using F = DamagePiece::From;
    using B = DamagePiece::Basis;
    // Each piece comes after the one before by one key, with the keys after it going the other
    // way, so every key is seen to outrank the ones after it.
    const std::vector<DamagePiece> sorted = {
        Piece(1, 9, F::Skill, B::Atk, 90, 9, Entity{9, 1}), Piece(2, 1, F::Skill, B::Atk, 90, 9, Entity{9, 1}),
        Piece(2, 2, F::Atk, B::Atk, 90, 9, Entity{9, 1}),   Piece(2, 2, F::Skill, B::None, 90, 9, Entity{9, 1}),
        Piece(2, 2, F::Skill, B::Atk, 10, 9, Entity{9, 1}), Piece(2, 2, F::Skill, B::Atk, 90, 0.5f, Entity{9, 1}),
        Piece(2, 2, F::Skill, B::Atk, 90, 9, Entity{1, 1}), Piece(2, 2, F::Skill, B::Atk, 90, 9, Entity{1, 2}),
    };
    std::vector<DamagePiece> reversed(sorted.rbegin(), sorted.rend());
    std::vector<DamagePiece> rotated = sorted;
    // Rotating by three puts the fourth piece first and the first three last, an input order that
    // is neither sorted nor reversed.
    std::rotate(rotated.begin(), rotated.begin() + 3, rotated.end());
    for (std::vector<DamagePiece>* list : {&reversed, &rotated}) {
        // std::sort promises nothing about the order of elements that compare equal. Two different
        // inputs can be relied on to end in the same list only if the comparison tells all these
        // pieces apart.
        std::sort(list->begin(), list->end());
        for (size_t i = 0; i < sorted.size(); ++i) {
            EXPECT_EQ((*list)[i].CompareTo(sorted[i]), 0) << i;
        }
    }
    // Neighbours are compared in both directions, because a comparison that gives the same sign
    // both ways is no valid order for std::sort.
    for (size_t i = 1; i < sorted.size(); ++i) {
        EXPECT_LT(sorted[i - 1].CompareTo(sorted[i]), 0) << i;
        EXPECT_GT(sorted[i].CompareTo(sorted[i - 1]), 0) << i;
    }
    // A piece must tie with itself; std::sort requires that no element counts as less than itself.
    EXPECT_EQ(sorted[3].CompareTo(sorted[3]), 0);
    // Pieces alike but for their damage sort by it.
    const DamagePiece small = Piece(3, 4, F::Buff, B::TargetMaxHp, 0, 0.25f, Entity{2, 1});
    const DamagePiece large = Piece(3, 4, F::Buff, B::TargetMaxHp, 0, 0.75f, Entity{2, 1});
    // The damages differ by 0.5, less than one. Turning the difference into an int would give 0
    // and make the two pieces equal, so the floats themselves have to be compared.
    EXPECT_LT(small.CompareTo(large), 0);
    EXPECT_GT(large.CompareTo(small), 0);
}

TEST(BattleDataModelTest, TheSummonListKeepsFiveAndDropsTheSixth) {
    SkillSummonType summon;
    for (int32_t i = 0; i < 5; ++i) {
        // Five entries with ids 300 to 304 fill the list, and each call reports success.
        ASSERT_TRUE(summon.AddSummonData({1, 2, 300 + i}));
    }
    // A full list refuses the entry and returns false instead of growing or overwriting, so the
    // last id below is still 304.
    EXPECT_FALSE(summon.AddSummonData({1, 2, 399}));
    ASSERT_EQ(summon.summonInfos.Length(), 5u);
    EXPECT_EQ(summon.summonInfos[4].id, 304);
}

TEST(BattleDataModelTest, ADumpOfABattleUnitNamesItsFields) {
    eng::ecs::EntityManager em;
    // Components that are not set afterwards keep the values they were created with, which is
    // where the zeros expected in the dump come from.
    const Entity e = em.CreateEntity<BattleEntityTag, AttackerTag, BattleUnitFsm, ATKAddition, BuffOut,
                                     SearchTargetRequest, FightVariable, Attackers, BulletArgs>();
    BattleUnitFsm fsm;
    fsm.state = BattleUnitFsm::State::CmdAttack;
    em.SetComponent(e, fsm);
    ATKAddition add;
    // One member deep in a nested struct gets a value other than zero, so its dotted name can be
    // checked together with its value.
    add.additionByBuff.dmgInc = 0.25f;
    em.SetComponent(e, add);
    em.GetList<Attackers>(e).push_back(Attackers{12});
    const std::string dump = em.DumpEntity(e);
    // These are fragments and not whole lines, so other fields may be added without breaking the
    // test. Names must match the declarations letter for letter, sourceAreanPathNum included.
    // State 9 is CmdAttack written as a number, and additionSource shows a struct nested two
    // levels deep.
    for (const char* text :
         {"wendle::BattleEntityTag\n", "wendle::AttackerTag\n",
          "wendle::BattleUnitFsm state=9 interpolationTime=0 autoFight=false", "additionByBuff.dmgInc=0.25",
          "dmgInfluenceByBuff.finalDmgDec=0", "energyRecoveryDecPercent=0", "cureGroup.x=0 cureGroup.y=0 cureGroup.z=0",
          "runtime.atkRange=0", "wendle::Attackers {uniqueID=12}", "additionSource.dmgInfluenceByBuff.non_critValue=0",
          "sourceAreanPathNum=0 id=0 damage=0"}) {
        EXPECT_NE(dump.find(text), std::string::npos) << text << "\n" << dump;
    }
}

}  // namespace
}  // namespace wendle::test
