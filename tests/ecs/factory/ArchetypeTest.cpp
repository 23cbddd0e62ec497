// The component lists of every entity kind, the cached and the fresh archetypes, the shared
// scratch list, and the sprite-sheet constants and questions.
#include <algorithm>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "config/battle/BattleArgs.gen.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/factory/Archetype.h"
#include "ecs/factory/PListSpriteConst.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Movement.gen.h"
#include "ecs/render/SpriteComponents.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/core/GlobalState.h"
#include "util/game/StringMap.h"

namespace wendle::test {
namespace {

using eng::ecs::TypeId;
using eng::ecs::TypeOf;
using E = Archetype::E_Archetype;
using B = Archetype::E_Archetype_Battle;

// Serves both as a membership test (0 or 1) and as a check for repeats (above 1). The cast is
// there because std::count returns a signed number, while the tests compare with unsigned ones.
size_t CountOf(std::span<const TypeId> set, TypeId t) {
    return static_cast<size_t>(std::count(set.begin(), set.end(), t));
}

TEST(ArchetypeTest, ListsHoldTheirMembersInOrder) {
    // Size, first and last member pin the length and the two ends of a list; a swap in the middle
    // is not noticed here. Adding a component to a list means changing its size in this table and
    // in the sums of the tests below.
    struct Case {
        const char* name;
        Archetype::Types list;
        size_t size;
        TypeId first;
        TypeId last;
    };
    const Case cases[] = {
        {"SpriteRenderTypes", Archetype::SpriteRenderTypes(), 10, TypeOf<SpritePosition>(),
         TypeOf<SpriteRenderRegister>()},
        {"ItemSpriteTypes", Archetype::ItemSpriteTypes(), 21, TypeOf<Position>(), TypeOf<StateChangeEvent>()},
        {"DefSpriteTypes", Archetype::DefSpriteTypes(), 14, TypeOf<Position>(), TypeOf<SpriteTweenStatus>()},
        {"DefSpriteControlsTypes", Archetype::DefSpriteControlsTypes(), 4, TypeOf<LifeTimeline>(),
         TypeOf<AnimationFpsVariable>()},
        {"BuildingTypes", Archetype::BuildingTypes(), 4, TypeOf<Level>(), TypeOf<UnitBuildingType>()},
        {"ArmyLandTypes", Archetype::ArmyLandTypes(), 15, TypeOf<Level>(), TypeOf<LinearMoveSpeed>()},
        {"ArmyAirForceTypes", Archetype::ArmyAirForceTypes(), 15, TypeOf<Level>(), TypeOf<LinearMoveSpeed>()},
        {"HeroTypes", Archetype::HeroTypes(), 15, TypeOf<Level>(), TypeOf<LinearMoveSpeed>()},
        {"BattleFunctionBuildingTypes", Archetype::BattleFunctionBuildingTypes(), 11, TypeOf<BattleEntityTag>(),
         TypeOf<DMGAdditon>()},
        {"BattleAggressiveBuildingTypes", Archetype::BattleAggressiveBuildingTypes(), 23, TypeOf<BattleEntityTag>(),
         TypeOf<DMGAdditon>()},
        {"BattleArmyLandTypes", Archetype::BattleArmyLandTypes(), 24, TypeOf<BattleEntityTag>(), TypeOf<DMGAdditon>()},
        {"BattleArmyAirForceTypes", Archetype::BattleArmyAirForceTypes(), 23, TypeOf<BattleEntityTag>(),
         TypeOf<DMGAdditon>()},
        {"BattleHeroLandTypes", Archetype::BattleHeroLandTypes(), 28, TypeOf<BattleEntityTag>(),
         TypeOf<EnergyRecoveryExtra>()},
        {"BulletLinearTypes", Archetype::BulletLinearTypes(), 9, TypeOf<BattleEntityTag>(), TypeOf<LinearMoveStatus>()},
        {"BulletMissileTypes", Archetype::BulletMissileTypes(), 6, TypeOf<BattleEntityTag>(),
         TypeOf<BezierMoveDataKeepTime>()},
        {"BulletLaserTypes", Archetype::BulletLaserTypes(), 5, TypeOf<BattleEntityTag>(), TypeOf<LaserSprite>()},
        {"BattleSkillTypes", Archetype::BattleSkillTypes(), 10, TypeOf<BattleEntityTag>(), TypeOf<UniqueID>()},
        {"BattleBuffTypes", Archetype::BattleBuffTypes(), 3, TypeOf<BattleEntityTag>(), TypeOf<BuffStatus>()},
    };
    for (const Case& c : cases) {
        // This has to be an ASSERT and come first: front() and back() on an empty list are
        // undefined. A wrong size therefore also ends the test before the remaining cases are
        // looked at.
        ASSERT_EQ(c.list.size(), c.size) << c.name;
        EXPECT_EQ(c.list.front(), c.first) << c.name;
        EXPECT_EQ(c.list.back(), c.last) << c.name;
        // A repeat within one list is an error here, although two lists joined into one archetype
        // may name the same component.
        for (TypeId t : c.list) {
            EXPECT_EQ(CountOf(c.list, t), 1u) << c.name << " repeats " << eng::ecs::InfoOf(t).name;
        }
    }
    // The variants put their kind in the place of the land unit's.
    EXPECT_EQ(Archetype::ArmyAirForceTypes()[4], TypeOf<ArmyAirForce>());
    // These positions are read by index, so inserting a component ahead of the kind in either list
    // breaks the check.
    EXPECT_EQ(Archetype::HeroTypes()[3], TypeOf<UnitHeroType>());
    EXPECT_EQ(CountOf(Archetype::BattleArmyAirForceTypes(), TypeOf<SetAttackFormationRequest>()), 0u);
}

TEST(ArchetypeTest, MapSideArchetypesAreSetsMadeOnceAndCached) {
    const EntityArchetype air = Archetype::GetArchetype(E::Army_AirForce);
    EXPECT_EQ(CountOf(*air, TypeOf<ArmyAirForce>()), 1u);
    EXPECT_EQ(CountOf(*air, TypeOf<BaseEntityTag>()), 1u);
    EXPECT_EQ(CountOf(*air, TypeOf<DefenseOrder>()), 0u);
    // Members are kept in sorted order, which lets two archetypes be compared as plain sequences
    // whatever order their lists were joined in.
    EXPECT_TRUE(std::is_sorted(air->begin(), air->end()));
    // Since a set drops repeats, the full sum of 37 also shows that the three sources have no
    // component in common.
    EXPECT_EQ(air->size(), 21u + 15u + 1u);  // the item sprite, the air-force list, the map tag
    // Comparing the pointers, not the contents, proves that the second call got the cached set.
    EXPECT_EQ(Archetype::GetArchetype(E::Army_AirForce).get(), air.get());
    EXPECT_EQ(Archetype::GetArchetype(E::BuildingDestroySprite)->size(), 14u + 4u + 2u);
    // A component that two lists name is one member of the set.
    const EntityArchetype twice =
        Archetype::Build(Archetype::GetBattleUnitComponentTypes(B::Battle_Army_AirForce_Attacker));
    // The set is copied into a list of its own, so the shared archetype stays unchanged. Every
    // component appended next is already in it, and building the doubled list must give the same
    // set again.
    std::vector<TypeId> doubled(twice->begin(), twice->end());
    doubled.insert(doubled.end(), Archetype::ArmyAirForceTypes().begin(), Archetype::ArmyAirForceTypes().end());
    EXPECT_EQ(*Archetype::Build(doubled), *twice);

    // A value that names no kind gives an empty archetype, not a null pointer, so it can be
    // dereferenced. The checks after it show that this empty answer is cached as well.
    const EntityArchetype unknown = Archetype::GetArchetype(static_cast<E>(10));
    EXPECT_TRUE(unknown->empty());
    EXPECT_EQ(Archetype::GetArchetype(static_cast<E>(-1)).get(), Archetype::GetArchetype(static_cast<E>(-1)).get());
    EXPECT_EQ(Archetype::GetArchetype(static_cast<E>(10)).get(), unknown.get());
}

TEST(ArchetypeTest, BattleListsShareOneScratchListAndArchetypesAreBuiltAnew) {
    // The returned reference is good only until the next call of this function. A caller that
    // needs two lists at once must copy the first, or build its archetype before asking for the
    // second.
    std::vector<TypeId>& nearly = Archetype::GetBattleUnitComponentTypes(B::Bullet_Nearly);
    EXPECT_EQ(nearly, (std::vector<TypeId>{TypeOf<BattleEntityTag>(), TypeOf<BulletArgs>()}));
    std::vector<TypeId>& none = Archetype::GetBattleUnitComponentTypes(B::Battle_Buff_DefSprite);
    EXPECT_EQ(&none, &nearly);  // the same list, overwritten
    EXPECT_TRUE(nearly.empty());

    const std::vector<TypeId>& hero = Archetype::GetBattleUnitComponentTypes(B::Battle_Hero_Attacker);
    // The raw list has 66 entries: the item sprite, the hero list, the battle hero list and two
    // more, with the attacker's tag at the end. Nothing is sorted or merged until an archetype is
    // built from it.
    EXPECT_EQ(hero.size(), 21u + 15u + 28u + 2u);
    EXPECT_EQ(hero.back(), TypeOf<AttackerTag>());

    const EntityArchetype a = Archetype::GetBattleUnitArchetype(B::Battle_Skill);
    const EntityArchetype b = Archetype::GetBattleUnitArchetype(B::Battle_Skill);
    // Unlike the map-side archetypes these are new on every call, so they have to be compared by
    // content. Comparing pointers would call two equal sets different.
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(*a, *b);
    // The same size as the skill list on its own, so nothing is added to it for this kind.
    EXPECT_EQ(a->size(), 10u);

    // Each kind is checked by one component it must have and one it must not, which catches a kind
    // that was given a neighbour's list.
    struct Case {
        B type;
        TypeId has;
        TypeId lacks;
    };
    const Case cases[] = {
        {B::Battle_Army_Infantry_Defender, TypeOf<GuardPlace>(), TypeOf<ManualOrder>()},
        {B::Battle_Army_AirForce_Defender, TypeOf<DefenseOrder>(), TypeOf<SetAttackFormationRequest>()},
        {B::Battle_SkillObj_HeroSkillFollow, TypeOf<SyncParentNode>(), TypeOf<FightUnitTag>()},
        {B::Battle_SkillObj_HeroSkillFixed, TypeOf<ATKAddition>(), TypeOf<SyncParentNode>()},
        {B::Battle_SkillObj_SuperTrap, TypeOf<SuperTrapConfig>(), TypeOf<DefSprite>()},
        {B::Battle_Buff, TypeOf<BuffStatus>(), TypeOf<BulletArgs>()},
        {B::Battle_Building_Aggressive, TypeOf<WeaponCooling>(), TypeOf<PursueTarget>()},
    };
    for (const Case& c : cases) {
        // The archetype owns its members, so it stays valid although the next round overwrites the
        // scratch list it was built from.
        const EntityArchetype set = Archetype::GetBattleUnitArchetype(c.type);
        EXPECT_EQ(CountOf(*set, c.has), 1u) << static_cast<int>(c.type);
        EXPECT_EQ(CountOf(*set, c.lacks), 0u) << static_cast<int>(c.type);
    }
}

// Stands in for the loaded sprite sheets. The test fills in the frame counts by sheet and sprite,
// and a pair it did not enter has 0 frames, which the functions under test take to mean that the
// sprite is not in that sheet.
class CountedFrames final : public ISpriteSheetFrames {
public:
    int32_t FrameCount(int32_t plist, int32_t sprite) override {
        // find() is used because operator[] would add an entry for every sprite that is merely
        // asked about.
        const auto found = frames.find({plist, sprite});
        return found == frames.end() ? 0 : found->second;
    }
    std::map<std::pair<int32_t, int32_t>, int32_t> frames;
};

TEST(ArchetypeTest, SpriteSheetConstantsAndQuestions) {
    const PListSpriteConst::Keys& k = PListSpriteConst::Const();
    EXPECT_EQ(k.plist_effect, GetStringMapKey("plist_effect"));
    EXPECT_EQ(k.building_select_large, GetStringMapKey("building/footprint_3"));
    // The order in the array matters, since it is indexed by position: slot 0 holds the highlight
    // with the suffix 3, and slot 2 the one without a suffix.
    EXPECT_EQ(k.hero_qualitys[0], GetStringMapKey("unit/hero_highlight3"));
    EXPECT_EQ(k.hero_qualitys[2], GetStringMapKey("unit/hero_highlight"));
    EXPECT_EQ(k.plist_to_atlas.at(k.plist_effect_extra), k.atlas_effect_extra_path);
    EXPECT_EQ(k.plist_to_renderQueue.at(k.plist_unit), 6);
    EXPECT_EQ(k.plist_to_renderQueue.at(k.plist_building_bottom), 0);
    EXPECT_EQ(k.plist_to_atlas.size(), 6u);

    CountedFrames sheets;
    // The installed pointer refers to a local object, so it must be taken out again before the
    // test returns. That is why only non-fatal checks follow: a failing ASSERT would return early
    // and leave the pointer dangling for later tests.
    ISpriteSheetFrames::Install(&sheets);
    const int32_t both = GetStringMapKey("effect/in_both");
    const int32_t bottom = GetStringMapKey("effect/bottom_only");
    sheets.frames[{k.plist_effect, both}] = 12;
    sheets.frames[{k.plist_effect_extra, both}] = 3;
    sheets.frames[{k.plist_effect_bottom, bottom}] = 2;
    // 12 frames at 24 frames a second last 0.5 seconds.
    EXPECT_FLOAT_EQ(PListSpriteConst::GetSpriteLife(k.plist_effect, both, 24), 0.5f);
    // The sprite is in two sheets, and the plain effect sheet wins over the extra one. The entry
    // with 3 frames is there only to make this choice visible.
    EXPECT_EQ(PListSpriteConst::GetEffectPlist(both), k.plist_effect);
    EXPECT_EQ(PListSpriteConst::GetEffectPlist(bottom), k.plist_effect_bottom);
    // A sprite that none of the effect sheets holds gives 0 and raises nothing, unlike the frame
    // count asked for below.
    EXPECT_EQ(PListSpriteConst::GetEffectPlist(GetStringMapKey("effect/nowhere")), 0);
    // The sprite does exist in the bottom sheet, but the question names the plain one, and there
    // is no falling back to another sheet. A try block is used in place of EXPECT_THROW because
    // the text is checked too.
    try {
        (void)PListSpriteConst::GetTotalFramesInCommon(k.plist_effect, bottom);
        ADD_FAILURE() << "a missing sprite raises";
    } catch (const SpriteFramesNotFound& e) {
        // The message gives the sprite's name although the call passed only its key, so the key
        // must be one that the string map can turn back into text.
        EXPECT_EQ(std::string(e.what()), "xxxx Art_ResourcesConfig Error:Not Find:effect/bottom_only");
    }
    ISpriteSheetFrames::Install(nullptr);
}

}  // namespace
}  // namespace wendle::test
