// The battle's stat bonuses and the per-step refresh of the units' stats from them.
#include "battle/systems/EffectAdditionSystem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "battle/systems/BuffCreateSystem.h"
#include "battle/world/BattleConst.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/ports/BattleSessionPort.h"
#include "config/ConfigExtends.h"
#include "config/ConfigHelper.h"
#include "config/ConfigHelperPacking.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroCard.gen.h"
#include "config/tables/JCHeroEquipBase.gen.h"
#include "config/tables/JCHeroEquipSpecial.gen.h"
#include "config/tables/JCHeroEquipSpecialLv.gen.h"
#include "config/tables/JCHeroTalent.gen.h"
#include "config/tables/JCMedal.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/factory/UnitCommandProcessor.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/presentation/UnitEnhanceFlagSystem.h"
#include "ecs/UnitState.gen.h"
#include "engine/core/Log.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"
#include "engine/math/FloatMath.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/CEventManager.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using eng::ecs::Entity;
using eng::ecs::EntityManager;
using eng::ecs::QueryDesc;

// Gathers the battle's stat bonuses and writes their effect into the units' components. Bonuses
// lie in two maps: groupAdditionMap by type and side, singleAdditionMap by unit instance, side and
// type. Battle entry, hero births, hero bases and pillboxes fill them, removal goes by a bonus's
// creator, and each change to the maps raises additionsVersion_. The units feel a change only in
// Step, which refreshes a whole side when its flag is up and single units from refreshUnitList.
constexpr int32_t kPillbox = 22;
constexpr int32_t kHeroBase = 43;

// The value of a per-level column at `level` (1 first), the last one past the end; 0 for an
// empty column or a level below 1.
template <class List>
float LevelValue(const List& column, int32_t level) {
    if (column.empty() || level < 1) {
        return 0;
    }
    // Levels start at 1 and indexes at 0: in a column of five, level 3 reads index 2 and level 9
    // reads min(8, 4) = 4. The test above must come first, since size() - 1 on an empty column
    // wraps round to a huge unsigned number, and so would the index for level 0.
    const size_t index = std::min(static_cast<size_t>(level - 1), column.size() - 1);
    return static_cast<float>(column[index]);
}

// With no session the answer is false, so talents, books and extra buffs are not given at a hero's
// birth; the medal and equipment steps do not ask here.
bool InstanceValid(int64_t instanceId, bool isAttacker, int itemType) {
    const BattleSessionPort* session = BattleSessionPort::Current();
    return session && session->CheckInstanceIDValid(instanceId, isAttacker, itemType);
}

constexpr int kHeroItem = 2;

// A weapon slot's source groups: slots 1-3 their army group, 4 the armed buildings, others none.
void SetWeaponSourceGroups(Addition& addition, int32_t slot) {
    // Groups that came with the packed bonus go first, so that the slot alone decides. For slots 1
    // to 3 the slot number itself serves as the group number: slot 2 adds group 2.
    addition.sourceGroup.Clear();
    switch (slot) {
        case 1:
        case 2:
        case 3:
            (void)addition.sourceGroup.Add(slot);
            break;
        case 4:
            (void)addition.sourceGroup.Add(static_cast<int>(ItemGroup::None));
            (void)addition.sourceGroup.Add(static_cast<int>(ItemGroup::GunTurret));
            (void)addition.sourceGroup.Add(static_cast<int>(ItemGroup::PrismTower));
            break;
        default:
            break;
    }
}

// Runs one config-reading piece of work; a missing or broken row drops that piece alone, with
// one line, instead of stopping the step.
template <class F>
void Guarded(const char* what, F&& f) {
    // Only exceptions derived from std::exception stop here. What the work did before the throw
    // stays done: if the third bonus of a medal fails, the first two are already in the map.
    // Callers therefore pass small pieces, such as one weapon or one card.
    try {
        f();
    } catch (const std::exception& e) {
        eng::Logger::Write(eng::LogType::Error, "EffectAdditionSystem." + std::string(what) + ": " + e.what());
    }
}

}  // namespace

EffectAdditionSystem::~EffectAdditionSystem() = default;

EffectAdditionSystem* EffectAdditionSystem::Instance() { return WorldSystem<EffectAdditionSystem>(); }

void EffectAdditionSystem::OnCreate() {
    BattleSystem::OnCreate();
    groupAdditionMap.reserve(256);
    singleAdditionMap.reserve(256);
    additionHpMap.reserve(BattleConst::MAX_UNIT_COUNT_PER_TEAM);
    tempAdditions.reserve(4);
    attackerUnits_ = &GetQuery(QueryDesc().With<FightUnitTag, ConfigID, AttackerTag>());
    defenderUnits_ = &GetQuery(QueryDesc().With<FightUnitTag, ConfigID, DefenderTag>());
    attackerHeroes_ = &GetQuery(QueryDesc().With<FightUnitTag, AttackerTag, UnitHeroType, EnergyRecoveryExtra>());
    defenderHeroes_ = &GetQuery(QueryDesc().With<FightUnitTag, DefenderTag, UnitHeroType, EnergyRecoveryExtra>());
    // The two building queries differ in AggressiveTag alone, so a building falls into at most one
    // of them and a side refresh does not treat it twice. Both ask for HP, which lets
    // RefreshBuildings read it without a test.
    defenderNormalBuildings_ = &GetQuery(
        QueryDesc().With<FightUnitTag, ConfigID, DefenderTag, HP, UnitBuildingType>().Without<AggressiveTag>());
    defenderAggressiveBuildings_ =
        &GetQuery(QueryDesc().With<FightUnitTag, ConfigID, DefenderTag, HP, UnitBuildingType, AggressiveTag>());
    Subscribe();
}

void EffectAdditionSystem::Subscribe() {
    // Made again at each battle entry as well: a logout drops every subscription of the bus, and
    // units placed later in the battle reach their side's bonuses only through this queue.
    CEventManager::UnregEventHandler(this);
    CEventManager::RegEventHandler<CEvent::BattleEvt::OnBattleUnitCreated>(
        this, [this](const EventSender&, const CEvent::BattleEvt::OnBattleUnitCreated& e) {
            // The handler only queues; the unit gets its numbers in the next Step. The removal
            // above keeps one handler however often Subscribe runs, at creation and at each battle
            // entry.
            Queue({e.entity, e.itemId, e.instanceId, e.itemGroup, e.isAttacker});
        });
}

void EffectAdditionSystem::OnDestroy() {
    CEventManager::UnregEventHandler(this);
    ++additionsVersion_;
    groupAdditionMap = {};
    singleAdditionMap = {};
    additionHpMap = {};
    refreshUnitList = {};
    heroMedalTalentList = {};
}

EBattleGroupType EffectAdditionSystem::WorldMode() const {
    // Defender heroes are born while the world is built, before the battle is entered, so the
    // mode comes from the world whenever one exists.
    if (const BattleWorld* world = BattleWorld::Instance()) {
        return world->CreateInfo().mode;
    }
    return battleMode;
}

// ---- battle entry and exit ----

void EffectAdditionSystem::AddGroupAddition(bool isAttacker, const Addition& addition, Entity creater) {
    // The id and the creator go on a copy, so the caller's object stays as it was. A null creator
    // marks a bonus that lasts until the battle's exit, because OnHeroDead removes by creator and
    // turns null away. New entries go to the end, which keeps each list in order of age.
    Addition stored = addition;
    stored.instanceId = NewAdditionInstanceId();
    stored.creater = creater;
    ++additionsVersion_;
    groupAdditionMap[AdditionGroupKey{stored.type, isAttacker}].push_back(stored);
}

// Fills the side-wide bonuses. The two maps are not cleared here, because defending heroes are
// born before the entry and may have put their bonuses in already; clearing them belongs to
// OnExitBattle. The medal list does start empty, as AddMedals builds it anew right after.
void EffectAdditionSystem::OnEnterBattle(int mode) {
    Subscribe();
    heroMedalTalentList.clear();
    battleMode = static_cast<EBattleGroupType>(mode);
    if (battleMode != EBattleGroupType::BattleGroupHeroArena) {
        AddWeapons(BattleWorld::SidePlayer(true), true);
        AddWeapons(BattleWorld::SidePlayer(false), false);
    }
    AddMedals(BattleWorld::SidePlayer(true), true);
    AddMedals(BattleWorld::SidePlayer(false), false);
    AddMilitaryRank(BattleWorld::SidePlayer(true), true);
    AddMilitaryRank(BattleWorld::SidePlayer(false), false);
    // Raised for both sides whatever was added, so the first Step also covers book bonuses that
    // heroes filed before the entry, when no flag was raised for them.
    attackerFunGroupAdditionChange = true;
    defenderFunGroupAdditionChange = true;
}

// Files one side-wide bonus for each weapon in a slot. A side without a player, a null record or
// an equip of 0 or less adds nothing, and a weapon that cannot be packed is dropped alone.
void EffectAdditionSystem::AddWeapons(const CJsonPlayer* player, bool isAttacker) {
    if (!player) {
        return;
    }
    // Plain references rather than structured bindings: clang 14 refuses a binding used in a lambda.
    for (const auto& entry : player->weapon) {
        const auto& weapon = entry.second;
        if (!weapon || weapon->equip <= 0) {
            continue;
        }
        Guarded("OnEnterBattle", [&] {
            Addition addition;
            if (!ConfigHelperPacking::PackWeaponAddition(weapon->type, weapon->points, weapon->quality, addition)) {
                return;
            }
            SetWeaponSourceGroups(addition, weapon->equip);
            AddGroupAddition(isAttacker, addition, Entity::Null());
        });
    }
}

void EffectAdditionSystem::AddMedals(const CJsonPlayer* player, bool isAttacker) {
    if (!player) {
        return;
    }
    for (const auto& entry : player->medals) {
        const auto& medal = entry.second;
        if (!medal) {
            continue;
        }
        Guarded("OnEnterBattle", [&] {
            // tempAdditions is one scratch list shared by medals, rank and books, so each packing
            // result must be filed before the next packing call. AddGroupAddition stores copies,
            // which makes the reuse possible.
            ConfigHelperPacking::PackMedalAddition(medal->type_id(), medal->level, medal->star, tempAdditions);
            for (const Addition& addition : tempAdditions) {
                AddGroupAddition(isAttacker, addition, Entity::Null());
            }
        });
        // Looked up as the additions above are: a record's medal that the tables cannot give (no
        // medal table at all) is logged and passed over, not left to end the battle.
        std::shared_ptr<const JCMedalData> row;
        Guarded("OnEnterBattle", [&] { row = ConfigHelper::GetMedalData(medal->type_id()); });
        if (!row || row->medaltype != 2) {
            continue;
        }
        // The last four digits are compared with the hero type: 20103 gives 103, and 29999 gives
        // 9999, which matches every hero of the player. Only the first target is read; a missing
        // or empty list gives 0.
        const int32_t target = row->target && !row->target->empty() ? row->target->front() % 10000 : 0;
        const BattleWorld* world = BattleWorld::Instance();
        for (const auto& [heroId, hero] : player->hero) {
            if (!hero || (target != 9999 && target != hero->hero_type)) {
                continue;
            }
            const Entity entity = world ? world->GetEntity(heroId, isAttacker) : Entity::Null();
            // A hero already on the field gets the talent now. One not yet placed is noted with
            // its side and served later by OnHeroBornForMedal, so at entry a medal takes only one
            // of the two roads for each hero.
            if (!entity.IsNull()) {
                BindTalent(TalentFrom::Medal, entity, row->talentid, medal->star);
            } else {
                heroMedalTalentList.push_back({heroId, row->talentid, medal->star, isAttacker});
            }
        }
    }
}

void EffectAdditionSystem::AddMilitaryRank(const CJsonPlayer* player, bool isAttacker) {
    if (!player || !player->military) {
        return;
    }
    const CJsonMilitaryRank& military = *player->military;
    // An expiry of 0 or one already past gives no rank bonus. An expiry equal to the server time
    // still counts, as the comparison is strict.
    if (military.expire_time == 0 || military.expire_time < Utility::GetServerTime()) {
        return;
    }
    const BattleSessionPort* session = BattleSessionPort::Current();
    if (!session) {
        return;
    }
    // One guard covers the whole loop, so an effect that throws also drops the effects after it,
    // while those before it stay filed.
    Guarded("OnEnterBattle", [&] {
        for (const int32_t effectId : session->MilitaryRankEffectIds(static_cast<int32_t>(military.experience))) {
            ConfigHelperPacking::PackMilitaryRankAddition(effectId, tempAdditions);
            for (const Addition& addition : tempAdditions) {
                AddGroupAddition(isAttacker, addition, Entity::Null());
            }
        }
    });
}

// Ids can start from 0 again because both maps are emptied in the same call; otherwise old and new
// bonuses could share one. additionsVersion_ is raised and not set back, so a number remembered
// from this battle does not come round with the next. With battleMode at None, deaths and book
// births raise no side flag until the next entry.
void EffectAdditionSystem::OnExitBattle() {
    ++additionsVersion_;
    groupAdditionMap.clear();
    singleAdditionMap.clear();
    additionHpMap.clear();
    heroMedalTalentList.clear();
    additinoInstanceId = 0;
    battleMode = EBattleGroupType::None;
}

// ---- hero birth ----

void EffectAdditionSystem::OnHeroBorn(Entity entity) {
    EntityManager& em = Entities();
    if (!em.Exists(entity) || !em.HasComponent<ConfigID>(entity)) {
        return;
    }
    const bool isAttacker = em.HasComponent<AttackerTag>(entity);
    const ConfigID id = em.GetComponent<ConfigID>(entity);
    const EBattleGroupType mode = WorldMode();
    // In the hero arena bonuses are bound only when the birth falls in the Fighting phase, and the
    // book step is left out. Without a world nothing is bound.
    if (mode == EBattleGroupType::BattleGroupHeroArena) {
        const BattleWorld* world = BattleWorld::Instance();
        if (!world || world->Phase() != BattlePhase::Fighting) {
            return;
        }
        OnHeroBornForTalent(entity, id.instanceId, isAttacker);
        OnHeroBornForMedal(entity, id.instanceId, isAttacker);
        OnHeroBornForEquipment(entity, id.configId, id.instanceId, isAttacker);
        OnHeroBornForBuff(entity, id.configId, id.instanceId, isAttacker);
        return;
    }
    const bool boss = mode == EBattleGroupType::CampaignBoss || mode == EBattleGroupType::BattleGroupBoss;
    // In the two boss modes a defending hero takes only its extra buffs; talents, medals,
    // equipment and books are passed over. Attackers go the full way below.
    if (boss && !isAttacker) {
        OnHeroBornForBuff(entity, id.configId, id.instanceId, isAttacker);
        return;
    }
    OnHeroBornForTalent(entity, id.instanceId, isAttacker);
    OnHeroBornForMedal(entity, id.instanceId, isAttacker);
    OnHeroBornForEquipment(entity, id.configId, id.instanceId, isAttacker);
    OnHeroBornForBook(entity, id.instanceId, isAttacker);
    OnHeroBornForBuff(entity, id.configId, id.instanceId, isAttacker);
}

void EffectAdditionSystem::OnHeroBornForTalent(Entity entity, int64_t instanceId, bool isAttacker) {
    if (!InstanceValid(instanceId, isAttacker, kHeroItem)) {
        return;
    }
    if (const CJsonHero* hero = battle::FindHero(BattleWorld::SidePlayer(isAttacker), instanceId)) {
        BindTalent(TalentFrom::Hero, entity, hero->GetTalentType(), hero->GetTalentLevel());
    }
}

// Serves the talents that AddMedals could not bind at entry. Several medals may name the same
// hero, so the loop does not stop at the first match. The side is compared as well as the id,
// since the list holds both sides, and entries are not used up by a birth.
void EffectAdditionSystem::OnHeroBornForMedal(Entity entity, int64_t instanceId, bool isAttacker) {
    for (const MedalTalentInfo& info : heroMedalTalentList) {
        if (info.instanceId == instanceId && info.isAttacker == isAttacker) {
            BindTalent(TalentFrom::Medal, entity, info.talentId, info.talentLv);
        }
    }
}

// Binds what the hero wears in two parts. Ordinary pieces belong to it by building_id and give
// attribute bonuses and perhaps a suit talent; the special piece is found under the hero's config
// id and gives star bonuses and a talent of its own. All of it is filed for this hero alone.
void EffectAdditionSystem::OnHeroBornForEquipment(Entity entity, int32_t configId, int64_t instanceId,
                                                  bool isAttacker) {
    const CJsonPlayer* player = BattleWorld::SidePlayer(isAttacker);
    if (!battle::FindHero(player, instanceId) || player->heroes_equipment.empty()) {
        return;
    }
    std::vector<const CJsonHeroEquip*> worn;
    for (const auto& [key, equip] : player->heroes_equipment) {
        // The key test leaves out the piece stored under the hero's config id. That is the special
        // piece, handled further down, and it must not count as an ordinary one as well.
        if (key != configId && equip && equip->building_id > 0 && equip->building_id == instanceId) {
            worn.push_back(equip.get());
        }
    }
    const std::shared_ptr<JCHeroEquipBase> baseTable = ConfigHelper::CfgEquipBase();
    int32_t mask = 0;
    int32_t suit = 0;
    int32_t suitSkill = 0;
    bool suitNoted = false;
    for (const CJsonHeroEquip* equip : worn) {
        for (const auto* attrs : {equip->pri_attr.get(), equip->sec_attr.get()}) {
            if (!attrs) {
                continue;
            }
            for (const auto& entry : *attrs) {
                const auto& attr = entry.second;
                if (!attr || attr->value < 1) {
                    continue;
                }
                Guarded("OnHeroBornForEquipment", [&] {
                    Addition addition = ConfigHelperPacking::PackAddition(attr->ability);
                    // Attribute values are stored in ten-thousandths: 2500 becomes 0.25.
                    addition.value = static_cast<float>(attr->value) * 0.0001f;
                    AddSingleAddition(entity, addition);
                });
            }
        }
        const JCHeroEquipBaseData* row = baseTable ? baseTable->equip_base.Find(equip->type) : nullptr;
        // The first piece with a suit skill fixes the suit, and later pieces count only if they
        // share it. A part from 1 to 31 keeps the shift within a positive 32-bit number: part 31
        // gives 1 << 30.
        if (row && row->suit_skill > 0 && (!suitNoted || row->suit == suit) && row->part >= 1 && row->part <= 31) {
            mask += 1 << (row->part - 1);
            suit = row->suit;
            suitSkill = row->suit_skill;
            suitNoted = true;
        }
    }
    // Parts 1, 2, 3 and 4 of one suit add 1 + 2 + 4 + 8 = 15 and bind the suit talent at level 1.
    // Parts 1, 2 and 3 alone stop at 7 and bind nothing.
    if (mask == 15) {
        BindTalent(TalentFrom::Equipment, entity, suitSkill, 1);
    }

    const auto* special = player->heroes_equipment.Find(configId);
    if (!special || !*special) {
        return;
    }
    const CJsonHeroEquip& piece = **special;
    Guarded("OnHeroBornForEquipment", [&] {
        const std::shared_ptr<const JCHeroData> heroRow = ConfigHelper::GetHeroData(configId);
        const std::shared_ptr<JCHeroEquipSpecial> specialTable = ConfigHelper::CfgEquipSpecial();
        const JCHeroEquipSpecialData* specialRow =
            heroRow && specialTable ? specialTable->equip_special.Find(heroRow->special_equip_id) : nullptr;
        int32_t skillId = 0;
        // The index comes from the player's record and the list from the tables, so it is tested
        // at both ends. Out of range, skillId stays 0 and BindTalent does nothing, while the star
        // bonuses below are still added.
        if (specialRow && specialRow->SkillId && piece.skill_idx >= 0 &&
            static_cast<size_t>(piece.skill_idx) < specialRow->SkillId->size()) {
            skillId = (*specialRow->SkillId)[static_cast<size_t>(piece.skill_idx)];
        }
        const JCHeroEquipSpecialLvData* levelRow = nullptr;
        if (const std::shared_ptr<JCHeroEquipSpecialLv> levels = ConfigHelper::CfgEquipSpecialLv()) {
            std::vector<const JCHeroEquipSpecialLvData*> all;
            levels->GetLvCfg(configId, all);
            for (const JCHeroEquipSpecialLvData* row : all) {
                if (row->lv == piece.level) {
                    levelRow = row;
                    break;
                }
            }
        }
        if (levelRow && levelRow->StarAbility && levelRow->StarValue) {
            // The two columns are read in pairs and the shorter one ends the loop: 4 abilities
            // with 3 values give three bonuses. The values go in as they stand, without the
            // ten-thousandth factor of the ordinary pieces.
            const size_t n = std::min(levelRow->StarAbility->size(), levelRow->StarValue->size());
            for (size_t i = 0; i < n; ++i) {
                Addition addition = ConfigHelperPacking::PackAddition((*levelRow->StarAbility)[i]);
                addition.value = (*levelRow->StarValue)[i];
                AddSingleAddition(entity, addition);
            }
        }
        // Talent levels start at 1, so a piece with star 0 binds level 1. Without the added 1,
        // BindTalent would turn it away as no talent.
        BindTalent(TalentFrom::Equipment, entity, skillId, piece.star + 1);
    });
}

// A card is tied to one hero by hero_client_id, yet its bonuses are filed for the whole side, with
// that hero as creator. OnHeroDead relies on this to take them away when the hero falls.
void EffectAdditionSystem::OnHeroBornForBook(Entity entity, int64_t instanceId, bool isAttacker) {
    if (!InstanceValid(instanceId, isAttacker, kHeroItem)) {
        return;
    }
    const CJsonPlayer* player = BattleWorld::SidePlayer(isAttacker);
    if (!player) {
        return;
    }
    for (const auto& entry : player->heroes_card) {
        const auto& card = entry.second;
        if (!card || card->hero_client_id != instanceId) {
            continue;
        }
        Guarded("OnHeroBornForBook", [&] {
            const int32_t type = static_cast<int32_t>(card->type);
            UnitEnhanceFlagSystem* flags = UnitEnhanceFlagSystem::Instance();
            // Enhance nodes are made for the attacking side only, while the packed bonuses further
            // down go to either side. The node carries the hero's entity, by which OnHeroDead asks
            // for its removal.
            if (isAttacker && flags) {
                const std::shared_ptr<const JCHeroCardData> row = ConfigHelper::GetHeroCardData(type);
                for (const int32_t abilityId : row->abilityid) {
                    const std::shared_ptr<const JCHeroCardAbilityData> ability =
                        ConfigHelper::GetHeroCardAbilityData(abilityId);
                    EnhanceNode node;
                    node.bookType = row->group;
                    node.heroEntity = entity;
                    for (const int32_t target : ability->target) {
                        // One column holds two kinds of target. Above 10000 the last four digits
                        // are a unit type, so 20105 gives type 105; at 10000 or below the number
                        // is a unit group as it stands, so 3 means group 3.
                        if (target > 10000) {
                            (void)node.unitTypes.Add(target % 10000);
                        } else {
                            (void)node.unitGroups.Add(target);
                        }
                    }
                    flags->AddNode(node);
                }
            }
            ConfigHelperPacking::PackHeroCardAddition(type, ConfigHelperPacking::LevelIndex(card->level),
                                                      ConfigHelperPacking::LevelIndex(card->quality), tempAdditions);
            for (const Addition& addition : tempAdditions) {
                AddGroupAddition(isAttacker, addition, entity);
            }
        });
    }
    // Before the entry no flag is raised: battleMode is still None for heroes born while the world
    // is built, and OnEnterBattle raises both flags itself.
    if (battleMode != EBattleGroupType::None) {
        SetSideChanged(isAttacker);
    }
}

void EffectAdditionSystem::OnHeroBornForBuff(Entity entity, int32_t configId, int64_t instanceId, bool isAttacker) {
    if (!InstanceValid(instanceId, isAttacker, kHeroItem)) {
        return;
    }
    BuffCreateSystem* buffs = BuffCreateSystem::Instance();
    if (!buffs) {
        return;
    }
    Guarded("OnHeroBornForBuff", [&] {
        const std::shared_ptr<const JCHeroData> row = ConfigHelper::GetHeroData(configId);
        if (!row || !row->ExtraBuff) {
            return;
        }
        // The buffs are not applied here but handed to the list of BuffCreateSystem, with the hero
        // as both source and target.
        for (const int32_t buffId : *row->ExtraBuff) {
            ManualBuffCreateInfo info;
            info.buffId = buffId;
            info.target = entity;
            info.source = entity;
            info.duration = 65535;
            buffs->ManualBuffCreateList().push_back(info);
        }
    });
}

// ---- talents and single bonuses ----

void EffectAdditionSystem::BindTalent(TalentFrom from, Entity entity, int32_t talentId, int32_t talentLv) {
    // Turns one talent at one level into its effect, in one of three ways: a stat bonus filed
    // through single, a triggered buff made through talent, or a direct change to energy, skill
    // time or the toLandAir mark. An id or level of 0 means no talent, and an id that the tables
    // cannot give ends the call with nothing bound.
    if (talentId == 0 || talentLv == 0) {
        return;
    }
    std::shared_ptr<const JCHeroTalentData> row;
    Guarded("BindTalent", [&] { row = ConfigHelper::GetHeroTalentData(talentId); });
    if (!row) {
        return;
    }
    const JCHeroTalentData& t = *row;
    const int32_t lv = talentLv;
    // The columns are read up front at the same level. LevelValue gives 0 for an empty one, so a
    // row need only fill the columns its type uses, and a level beyond the column takes the last
    // entry.
    const float dpsRate = LevelValue(t.dpsRate, lv);
    const float range = LevelValue(t.range, lv);
    const float skillTime = LevelValue(t.skillTime, lv);
    const float armor = LevelValue(t.armor, lv);
    const float hpRate = LevelValue(t.hpRate, lv);
    const float energy = LevelValue(t.energy, lv);
    const float probability = LevelValue(t.probability, lv);
    const float speedRate = LevelValue(t.speedRate, lv);
    const float extraInt = LevelValue(t.extraInt, lv);
    const float max = LevelValue(t.max, lv);
    const float effectValue = LevelValue(t.effectValue, lv);
    const Float3 buffs{LevelValue(t.applyBuffA, lv), LevelValue(t.applyBuffB, lv), LevelValue(t.applyBuffC, lv)};
    const uint16_t effectId = static_cast<uint16_t>(t.effect);

    const auto single = [&](AdditionType type, float value) {
        Addition addition(type);
        addition.value = value;
        AddSingleAddition(entity, addition);
    };
    // Registers a buff with its trigger. The slots of args have no fixed meaning: CritAtAttack
    // passes a probability and a rate, AtkSpeedIncAtAttack a rate, a time and a maximum. Their
    // order in each case below belongs to the buff type and must change together with the code
    // that reads them.
    const auto talent = [&](TalentBuffType type, TalentTrigger trigger, Float3 args, Float3 second = {}) {
        UnitCommandProcessor::AddHeroTalentBuff(from, entity, type, trigger, args, effectId, second);
    };
    using TB = TalentBuffType;
    using TT = TalentTrigger;
    switch (static_cast<TalentType>(t.type)) {
        case TalentType::AddAttribute: {
            Addition addition(static_cast<AdditionType>(t.effectType));
            addition.value = effectValue;
            addition.targetAll = true;
            AddSingleAddition(entity, addition);
            break;
        }
        case TalentType::AtkSpeedIncAtBirth:
            single(AdditionType::addAtkSpeed, speedRate);
            break;
        case TalentType::DizzinessAtAttack:
            talent(TB::AtkStun, TT::AtAttack, {probability, skillTime, 0});
            break;
        case TalentType::CritAtAttack:
            talent(TB::AtkCrit, TT::AtAttack, {probability, dpsRate, 0});
            break;
        case TalentType::HpIncAtBirth:
            single(AdditionType::addHpMax, hpRate);
            break;
        case TalentType::DmgDecAtInjury:
            single(static_cast<AdditionType>(t.effectType), armor);
            break;
        case TalentType::InvincibleAtInjury:
            talent(TB::DmgInvincibleRate, TT::AtInjury, {probability, 0, 0});
            break;
        case TalentType::BounceAtInjury:
            talent(TB::DmgBounceAndReduce, TT::AtInjury, {dpsRate, armor, 0});
            break;
        case TalentType::BounceRateAtInjury:
            talent(TB::DmgBounceAllRate, TT::AtInjury, {probability, 0, 0});
            break;
        case TalentType::MoveSpeedIncAtBirth:
            single(AdditionType::addMoveSpeed, speedRate);
            break;
        case TalentType::SlowDownAtAttack:
            talent(TB::AtkDecMoveSpeed, TT::AtAttack, {probability, speedRate, skillTime});
            break;
        case TalentType::AddEnergyAtBirth:
            // Energy is handed on as a whole number: 12.9 is cut to 12, not rounded.
            UnitCommandProcessor::SetEnergy(entity, eng::TruncToInt(energy), true);
            break;
        case TalentType::DecEnergyAtAttack:
            talent(TB::AtkDeductEnergy, TT::AtAttack, {energy, 0, 0});
            break;
        case TalentType::RebornAtDeath:
            talent(TB::DeadReborn, TT::AtDeath, {hpRate, skillTime, 0});
            break;
        case TalentType::BlastAtDeath:
            talent(TB::DeadBlast, TT::AtDeath, {range, dpsRate, 0});
            break;
        case TalentType::AtkSpeedIncAtAttack:
            talent(TB::AtkIncAtkSpeed, TT::AtAttack, {speedRate, skillTime, max});
            break;
        case TalentType::StrikeBackAtDeath:
            talent(TB::DeadAttack, TT::AtDeath, {dpsRate, 0, 0});
            break;
        case TalentType::BounceFixedAtInjury:
            talent(TB::DmgBounceAndReduceFixed, TT::AtInjury, {extraInt, 0, 0});
            break;
        case TalentType::DmgDecLimitAtInjury:
            talent(TB::DmgReduceMaxHp, TT::AtInjury, {hpRate, extraInt, 0});
            break;
        case TalentType::AddDecDmgAtInjury:
            talent(TB::DmgDecInc, TT::AtInjury, {armor, skillTime, max});
            break;
        case TalentType::Reborn2AtDeath:
            talent(TB::DeadReborn2, TT::AtDeath, {hpRate, skillTime, 0});
            break;
        case TalentType::ApplyBuffAtAttack:
            talent(TB::AtkApplyBuffToTarget, TT::AtAttack, buffs);
            break;
        case TalentType::AttackToAirAtBirth: {
            EntityManager& em = Entities();
            if (em.Exists(entity) && em.HasComponent<ConfigID>(entity)) {
                ConfigID& id = em.WriteComponent<ConfigID>(entity);
                // The Air bit is joined to the mark the unit already has, so one that can hit land
                // keeps that. A plain assignment would take it away.
                id.toLandAir =
                    static_cast<ItemToLandAir>(static_cast<int>(id.toLandAir) | static_cast<int>(ItemToLandAir::Air));
            }
            Addition addition(AdditionType::incDmg);
            addition.value = effectValue;
            (void)addition.targetGroup.Add(static_cast<int>(ItemGroup::ArmyAirForce));
            (void)addition.targetGroup.Add(static_cast<int>(ItemGroup::HeroAirForce));
            AddSingleAddition(entity, addition);
            break;
        }
        case TalentType::GlobalApplyBuffAtAttack:
            // This buff needs six numbers, so the talent id, the time and the probability travel
            // in the second set. The id is carried as a float, which holds whole numbers exactly
            // up to 16777216.
            talent(TB::AtkGlobalApplyBuffToTarget, TT::AtAttack, buffs,
                   {static_cast<float>(talentId), skillTime, probability});
            break;
        case TalentType::AddHpAtAttackOrInjury:
            talent(TB::AddHpAtAttackOrInjury, TT::AtInjury, {effectValue, 0, 0});
            break;
        case TalentType::AddBounceAtInjury:
            talent(TB::DmgAddBounceOrInjury, TT::AtInjury, {effectValue, 0, 0});
            break;
        case TalentType::AddExtraDmgAtInjury:
            talent(TB::AtkAddExtraDmgAtInjury, TT::AtAttack, {effectValue, 0, 0});
            break;
        case TalentType::AtkBurstAtFight:
            talent(TB::FightBurstAtk, TT::AtBattlePhase, {dpsRate, effectValue, skillTime});
            break;
        case TalentType::AddAtkStepAtFight:
            talent(TB::FightAddAtkStep, TT::AtBattlePhase, {effectValue, skillTime, 0});
            break;
        case TalentType::IncDmgAtFight:
            talent(TB::FightIncDmg, TT::AtBattlePhase, {effectValue, skillTime, 0});
            break;
        case TalentType::DecDmgStepAtFight:
            talent(TB::FightDecDmgStep, TT::AtBattlePhase, {armor, effectValue, skillTime});
            break;
        case TalentType::DecDmgAtFight:
            talent(TB::FightDecDmg, TT::AtBattlePhase, {effectValue, skillTime, 0});
            break;
        case TalentType::AddHpAtFight:
            talent(TB::FightRecoverHp, TT::AtBattlePhase, {effectValue, skillTime, 0});
            break;
        case TalentType::AddEnergyStepAtFight:
            talent(TB::FightRecoverEnergy, TT::AtBattlePhase, {effectValue, skillTime, 0});
            break;
        case TalentType::AddTeamHpAtFight:
            talent(TB::FightAddTeamHp, TT::AtBattlePhase, {effectValue, 0, 0});
            break;
        case TalentType::AddTeamIncDecDmgAtFight:
            talent(TB::FightAddTeamIncDecDmg, TT::AtBattlePhase, {effectValue, skillTime, 0});
            break;
        case TalentType::DecBuffTimeAtNegBuff:
            talent(TB::NBuffDecTime, TT::AtSufferNegBuff, {effectValue, 0, 0});
            break;
        case TalentType::AddHpAtInjury:
            talent(TB::DmgAddHp, TT::AtInjury, {effectValue, 0, 0});
            break;
        case TalentType::DecSkillTimeAtBirth:
            UnitCommandProcessor::SetSkillTime(entity, effectValue);
            break;
        case TalentType::ChangeBuffIdAtSameTeam:
            // The level goes in counted from 0, so level 3 is passed as 2, together with the
            // talent id instead of values read from the columns.
            talent(TB::ApplyBuffChangeIdIfSelfTeam, TT::AtSufferNegBuff,
                   {static_cast<float>(talentId), static_cast<float>(talentLv - 1), 0});
            break;
        case TalentType::ExtraDmgAtSkill:
            talent(TB::SkillExtraDmgAddHp, TT::AtAttack, {hpRate, effectValue, 0});
            break;
        // A type without a case binds nothing and logs nothing, so a new TalentType needs its own
        // case here.
        default:
            break;
    }
}

// Files a bonus for one unit, taken by value so that the id and the creator can be stamped on it.
// The key uses the instance id from ConfigID, not the entity, and a unit without ConfigID gets
// nothing. The unit is its own creator, which keeps these bonuses apart from those a building
// gives it. The unit is queued at the end, so the next Step takes the bonus in.
void EffectAdditionSystem::AddSingleAddition(Entity entity, Addition addition) {
    EntityManager& em = Entities();
    if (!em.Exists(entity) || !em.HasComponent<ConfigID>(entity)) {
        return;
    }
    const bool isAttacker = em.HasComponent<AttackerTag>(entity);
    const ConfigID& id = em.GetComponent<ConfigID>(entity);
    addition.instanceId = NewAdditionInstanceId();
    addition.creater = entity;
    ++additionsVersion_;
    singleAdditionMap[AdditionSingleKey{id.instanceId, isAttacker, addition.type}].push_back(addition);
    FillRefreshUnitList(entity, isAttacker);
}

// Gives the unit under instanceId a bonus made by another entity. OnHeroBaseCreate passes the
// building as creater and the hero as target, so the bonus can later be removed by the building.
// An effect id below 1 or a value of 0 or less adds nothing.
void EffectAdditionSystem::BindHeroEffectAddition(Entity creater, Entity target, bool isAttacker, int64_t instanceId,
                                                  int32_t effectId, float addValue) {
    if (effectId < 1 || addValue <= 0) {
        return;
    }
    Guarded("BindHeroEffectAddition", [&] {
        Addition addition = ConfigHelperPacking::PackAddition(effectId);
        addition.instanceId = NewAdditionInstanceId();
        addition.value = addValue;
        addition.creater = creater;
        addition.singleTarget = target;
        ++additionsVersion_;
        singleAdditionMap[AdditionSingleKey{instanceId, isAttacker, addition.type}].push_back(addition);
        FillRefreshUnitList(target, isAttacker);
    });
}

// ---- hero bases and pillboxes ----

void EffectAdditionSystem::OnHeroBaseCreate(Entity building, int64_t instanceId, bool isAttacker) {
    const BattleSessionPort* session = BattleSessionPort::Current();
    if (WorldMode() == EBattleGroupType::BattleGroupHeroArena || !session) {
        return;
    }
    int64_t heroId = 0;
    Entity hero;
    int32_t level = 0;
    if (!session->GetHeroBaseInfo(instanceId, isAttacker, heroId, hero, level)) {
        return;
    }
    Guarded("OnHeroBaseCreate", [&] {
        const std::shared_ptr<const JCBuildingData> row = ConfigHelper::GetBuildingData(kHeroBase);
        const float v = LevelValue(row->viewRange, level);
        if (v != 0) {
            Addition addition(AdditionType::addViewRange);
            addition.instanceId = NewAdditionInstanceId();
            addition.targetAll = true;
            // The view range column is in hundredths: 150 becomes 1.5.
            addition.value = v * 0.01f;
            addition.creater = building;
            addition.singleTarget = hero;
            ++additionsVersion_;
            // Filed under the hero's id but created by the building: the key ties it to the hero,
            // the creator lets RemoveSingleBy find it when the base goes.
            singleAdditionMap[AdditionSingleKey{heroId, isAttacker, AdditionType::addViewRange}].push_back(addition);
        }
        BindHeroEffectAddition(building, hero, isAttacker, heroId, row->addEffect, LevelValue(row->addValue, level));
    });
}

void EffectAdditionSystem::OnPillboxCreate(Entity building, int64_t instanceId, bool isAttacker) {
    const BattleSessionPort* session = BattleSessionPort::Current();
    if (WorldMode() == EBattleGroupType::BattleGroupHeroArena || !session) {
        return;
    }
    std::vector<int64_t> units;
    int32_t level = 0;
    if (!session->GetPillboxUnitInfo(instanceId, isAttacker, units, level)) {
        return;
    }
    Guarded("OnPillboxCreate", [&] {
        const std::shared_ptr<const JCBuildingData> row = ConfigHelper::GetBuildingData(kPillbox);
        const float v = LevelValue(row->viewRange, level);
        if (v == 0) {
            return;
        }
        // Every listed unit gets its own bonus with its own id; a level value of 50 gives each of
        // them 0.5. The pillbox is the creator of them all, so one RemoveSingleBy call takes them
        // back together.
        for (const int64_t unit : units) {
            Addition addition(AdditionType::addAtkRange);
            addition.instanceId = NewAdditionInstanceId();
            addition.targetAll = true;
            addition.value = v * 0.01f;
            addition.creater = building;
            ++additionsVersion_;
            singleAdditionMap[AdditionSingleKey{unit, isAttacker, AdditionType::addAtkRange}].push_back(addition);
            FillRefreshUnitList(unit, false);
        }
    });
}

// ---- removal ----

void EffectAdditionSystem::OnHeroDead(Entity entity) {
    // The side-wide bonuses of weapons, medals and rank have no creator: a null entity must not
    // take them away.
    if (entity.IsNull() || WorldMode() == EBattleGroupType::BattleGroupHeroArena) {
        return;
    }
    // A book's nodes and side-wide bonuses carry the hero's entity, and these are what goes with
    // the hero. Bonuses in singleAdditionMap are not touched here.
    if (UnitEnhanceFlagSystem* flags = UnitEnhanceFlagSystem::Instance()) {
        flags->RemoveNode(entity);
    }
    ++additionsVersion_;
    for (auto& [key, list] : groupAdditionMap) {
        (void)key;
        // erase-remove keeps the order of the rest, so the newest-first walk stays right.
        list.erase(std::remove_if(list.begin(), list.end(), [&](const Addition& a) { return a.creater == entity; }),
                   list.end());
    }
    if (battleMode != EBattleGroupType::None) {
        EntityManager& em = Entities();
        // The side is read from the hero's tag, so the hero's entity must still be there for an
        // attacker's death to refresh the attacking side.
        SetSideChanged(em.Exists(entity) && em.HasComponent<AttackerTag>(entity));
    }
}

// Takes back everything one creator gave, under whatever unit's key it lies, which is why all the
// lists are walked. It queues no refresh: the caller has to queue the units concerned, or they
// keep their old numbers until something else refreshes them. Emptied lists stay in the map under
// their keys.
void EffectAdditionSystem::RemoveSingleBy(Entity creater) {
    if (creater.IsNull()) {
        return;
    }
    ++additionsVersion_;
    for (auto& [key, list] : singleAdditionMap) {
        (void)key;
        list.erase(std::remove_if(list.begin(), list.end(), [&](const Addition& a) { return a.creater == creater; }),
                   list.end());
    }
}

// The bonuses are removed before the session is asked, so they do not outlive the base even when
// the session can no longer name its hero. The hero is then queued only if it is still there with
// HP, since RefreshUnit passes over a unit without it.
void EffectAdditionSystem::OnHeroBaseDestroy(Entity entity, int64_t instanceId) {
    if (WorldMode() == EBattleGroupType::BattleGroupHeroArena) {
        return;
    }
    RemoveSingleBy(entity);
    const BattleSessionPort* session = BattleSessionPort::Current();
    int64_t heroId = 0;
    Entity hero;
    int32_t level = 0;
    if (session && session->GetHeroBaseInfo(instanceId, false, heroId, hero, level) && Entities().Exists(hero) &&
        Entities().HasComponent<HP>(hero)) {
        FillRefreshUnitList(hero, false);
    }
}

void EffectAdditionSystem::OnPillboxDestroy(Entity building, int64_t instanceId) {
    if (WorldMode() == EBattleGroupType::BattleGroupHeroArena) {
        return;
    }
    RemoveSingleBy(building);
    const BattleSessionPort* session = BattleSessionPort::Current();
    std::vector<int64_t> units;
    int32_t level = 0;
    if (session && session->GetPillboxUnitInfo(instanceId, false, units, level)) {
        for (const int64_t unit : units) {
            FillRefreshUnitList(unit, false);
        }
    }
}

// A flag raised here is lowered only at the end of Step, so many changes to one side between two
// steps cost one refresh of that side.
void EffectAdditionSystem::SetSideChanged(bool isAttacker) {
    (isAttacker ? attackerFunGroupAdditionChange : defenderFunGroupAdditionChange) = true;
}

// ---- refresh ----

void EffectAdditionSystem::FillRefreshUnitList(Entity entity, bool isAttacker) {
    EntityManager& em = Entities();
    if (!em.Exists(entity) || !em.HasComponent<ConfigID>(entity)) {
        return;
    }
    const ConfigID& id = em.GetComponent<ConfigID>(entity);
    Queue({entity, id.itemId, id.instanceId, id.group, isAttacker});
}

// Equal entries are kept once: a hero whose equipment adds five bonuses in a row is queued a
// single time, and that refresh takes in all five.
void EffectAdditionSystem::Queue(const UnitAddtionRefeshInfo& info) {
    if (std::find(refreshUnitList.begin(), refreshUnitList.end(), info) == refreshUnitList.end()) {
        refreshUnitList.push_back(info);
    }
}

void EffectAdditionSystem::FillRefreshUnitList(int64_t instanceId, bool isAttacker) {
    const BattleWorld* world = BattleWorld::Instance();
    if (world) {
        FillRefreshUnitList(world->GetEntity(instanceId, false), isAttacker);
    }
}

// Rewrites the numbers of a side's armies and heroes after a side-wide change. Each component is
// copied, passed through the helper and stored, and one that the unit lacks is skipped. Units with
// neither the army nor the hero mark are left out; defending buildings have RefreshBuildings for
// this.
void EffectAdditionSystem::RefreshSide(bool isAttacker) {
    EntityManager& em = Entities();
    const AdditionHelper helper = Helper();
    eng::ecs::Query& units = isAttacker ? *attackerUnits_ : *defenderUnits_;
    for (const Entity e : units.ToEntityArray()) {
        if (!em.HasComponent<UnitArmyType>(e) && !em.HasComponent<UnitHeroType>(e)) {
            continue;
        }
        const ConfigID id = em.GetComponent<ConfigID>(e);
        if (em.HasComponent<HP>(e) && em.HasComponent<HPMaxVariable>(e)) {
            HP hp = em.GetComponent<HP>(e);
            HPMaxVariable hpMax = em.GetComponent<HPMaxVariable>(e);
            // The steps on the maximum come before the percentage step, which is handed hpMax
            // along with hp. Both copies are stored only after the last of the four.
            helper.AddHpMax(hp, hpMax, isAttacker, id.group, id.itemId, id.instanceId, e);
            helper.AddHpMaxFixed(hp, hpMax, isAttacker, id.group, id.itemId, id.instanceId, e);
            helper.AddHpPercent(hp, hpMax, isAttacker, id.group, id.itemId, id.instanceId, e);
            helper.AddHpFixed(hp, isAttacker, id.group, id.itemId, id.instanceId, e);
            em.SetComponent(e, hp);
            em.SetComponent(e, hpMax);
        }
        if (em.HasComponent<EffectOut>(e)) {
            EffectOut out = em.GetComponent<EffectOut>(e);
            helper.AddMoveSpeed(out, isAttacker, id.group, id.itemId, id.instanceId);
            helper.AddAtkSpeed(out, isAttacker, id.group, id.itemId, id.instanceId);
            helper.AddAtkRange(out, isAttacker, id.group, id.itemId, id.instanceId);
            helper.AddAtkRangeFixed(out, isAttacker, id.group, id.itemId, id.instanceId);
            helper.AddViewRange(out, isAttacker, id.group, id.itemId, id.instanceId);
            em.SetComponent(e, out);
        }
        if (em.HasComponent<ATKVariable>(e)) {
            ATKVariable atk = em.GetComponent<ATKVariable>(e);
            helper.AddAtkFixed(atk, isAttacker, id.group, id.itemId, id.instanceId);
            em.SetComponent(e, atk);
        }
        if (em.HasComponent<ATKAddition>(e)) {
            ATKAddition addition = em.GetComponent<ATKAddition>(e);
            helper.AddAtkAddition(addition);
            em.SetComponent(e, addition);
        }
    }
    eng::ecs::Query& heroes = isAttacker ? *attackerHeroes_ : *defenderHeroes_;
    for (const Entity e : heroes.ToEntityArray()) {
        if (!em.HasComponent<ConfigID>(e)) {
            continue;
        }
        const ConfigID id = em.GetComponent<ConfigID>(e);
        EnergyRecoveryExtra energy = em.GetComponent<EnergyRecoveryExtra>(e);
        helper.UpdateHeroData(energy, isAttacker, id.group, id.itemId, id.instanceId);
        em.SetComponent(e, energy);
    }
}

// Refreshes defending buildings, hence the fixed false for the side. The flag has to fit the
// query: with aggressive set, the attack numbers follow the hit points; without it, each building
// is done after the hit points. HP is read without a test because both queries require it, while
// HPMaxVariable is not in them and is tested.
void EffectAdditionSystem::RefreshBuildings(eng::ecs::Query& query, bool aggressive) {
    EntityManager& em = Entities();
    const AdditionHelper helper = Helper();
    for (const Entity e : query.ToEntityArray()) {
        const ConfigID id = em.GetComponent<ConfigID>(e);
        if (em.HasComponent<HPMaxVariable>(e)) {
            HP hp = em.GetComponent<HP>(e);
            HPMaxVariable hpMax = em.GetComponent<HPMaxVariable>(e);
            helper.AddHpMax(hp, hpMax, false, id.group, id.itemId, id.instanceId, e);
            helper.AddHpMaxFixed(hp, hpMax, false, id.group, id.itemId, id.instanceId, e);
            helper.AddHpPercent(hp, hpMax, false, id.group, id.itemId, id.instanceId, e);
            helper.AddHpFixed(hp, false, id.group, id.itemId, id.instanceId, e);
            em.SetComponent(e, hp);
            em.SetComponent(e, hpMax);
        }
        if (!aggressive) {
            continue;
        }
        if (em.HasComponent<EffectOut>(e)) {
            EffectOut out = em.GetComponent<EffectOut>(e);
            helper.AddAtkSpeed(out, false, id.group, id.itemId, id.instanceId);
            helper.AddAtkRange(out, false, id.group, id.itemId, id.instanceId);
            helper.AddAtkRangeFixed(out, false, id.group, id.itemId, id.instanceId);
            em.SetComponent(e, out);
        }
        if (em.HasComponent<ATKVariable>(e)) {
            ATKVariable atk = em.GetComponent<ATKVariable>(e);
            helper.AddAtkFixed(atk, false, id.group, id.itemId, id.instanceId);
            em.SetComponent(e, atk);
        }
        if (em.HasComponent<ATKAddition>(e)) {
            ATKAddition addition = em.GetComponent<ATKAddition>(e);
            helper.AddAtkAddition(addition);
            em.SetComponent(e, addition);
        }
    }
}

void EffectAdditionSystem::RefreshUnit(const UnitAddtionRefeshInfo& info) {
    EntityManager& em = Entities();
    const Entity e = info.entity;
    // A unit can disappear between queueing and this call; such an entry is dropped quietly.
    if (!em.Exists(e) || !em.HasComponent<HP>(e)) {
        return;
    }
    // The defaults describe an army unit: movement and attack, no energy. A hero adds energy; a
    // building loses movement and keeps attack only if its group is not None. A building of group
    // None therefore gets hit points and, where it has the component, the damage numbers, but no
    // attack numbers.
    bool movement = true;
    bool attack = true;
    bool energy = false;
    ItemType type = ItemType::Army;
    try {
        type = ConfigExtends::ToItemType(info.id);
    } catch (const ConfigIdError&) {
        type = ItemType::Army;  // an id in no range refreshes as an ordinary unit
    }
    if (type == ItemType::Hero) {
        energy = true;
    } else if (type == ItemType::Building) {
        movement = false;
        attack = info.group != ItemGroup::None;
    }
    const AdditionHelper helper = Helper();
    const bool side = info.isAttacker;
    if (em.HasComponent<HPMaxVariable>(e)) {
        HP hp = em.GetComponent<HP>(e);
        HPMaxVariable hpMax = em.GetComponent<HPMaxVariable>(e);
        helper.AddHpMax(hp, hpMax, side, info.group, info.id, info.instanceId, e);
        helper.AddHpMaxFixed(hp, hpMax, side, info.group, info.id, info.instanceId, e);
        helper.AddHpPercent(hp, hpMax, side, info.group, info.id, info.instanceId, e);
        helper.AddHpFixed(hp, side, info.group, info.id, info.instanceId, e);
        em.SetComponent(e, hp);
        em.SetComponent(e, hpMax);
    }
    if (em.HasComponent<EffectOut>(e) && (movement || attack)) {
        EffectOut out = em.GetComponent<EffectOut>(e);
        if (movement) {
            helper.AddMoveSpeed(out, side, info.group, info.id, info.instanceId);
        }
        if (attack) {
            helper.AddAtkRange(out, side, info.group, info.id, info.instanceId);
            helper.AddAtkSpeed(out, side, info.group, info.id, info.instanceId);
            helper.AddAtkRangeFixed(out, side, info.group, info.id, info.instanceId);
            helper.AddViewRange(out, side, info.group, info.id, info.instanceId);
        }
        em.SetComponent(e, out);
    }
    if (attack) {
        if (em.HasComponent<ATKAddition>(e)) {
            ATKAddition addition = em.GetComponent<ATKAddition>(e);
            helper.AddAtkAddition(addition);
            em.SetComponent(e, addition);
        }
        if (em.HasComponent<ATKVariable>(e)) {
            ATKVariable atk = em.GetComponent<ATKVariable>(e);
            helper.AddAtkFixed(atk, side, info.group, info.id, info.instanceId);
            em.SetComponent(e, atk);
        }
    }
    if (em.HasComponent<DMGAdditon>(e)) {
        DMGAdditon dmg = em.GetComponent<DMGAdditon>(e);
        helper.AddDmgAddition(dmg, info.group, info.id, side, info.instanceId);
        em.SetComponent(e, dmg);
    }
    if (energy && em.HasComponent<EnergyRecoveryExtra>(e)) {
        EnergyRecoveryExtra extra = em.GetComponent<EnergyRecoveryExtra>(e);
        helper.UpdateHeroData(extra, side, info.group, info.id, info.instanceId);
        em.SetComponent(e, extra);
    }
}

// Side refreshes come first and the queued units after them, so a queued unit is worked out last
// from its own entry. Flags and list are cleared once all the work is through; a change made after
// that waits for the next step.
void EffectAdditionSystem::Step() {
    if (attackerFunGroupAdditionChange) {
        RefreshSide(true);
    }
    if (defenderFunGroupAdditionChange) {
        RefreshSide(false);
        RefreshBuildings(*defenderAggressiveBuildings_, true);
        RefreshBuildings(*defenderNormalBuildings_, false);
    }
    // RefreshUnit must not queue units itself: adding to the list during this walk could break the
    // loop, and the clear below would lose the new entry.
    for (const UnitAddtionRefeshInfo& info : refreshUnitList) {
        RefreshUnit(info);
    }
    refreshUnitList.clear();
    attackerFunGroupAdditionChange = false;
    defenderFunGroupAdditionChange = false;
}

}  // namespace wendle
