// The battle half of the entity factory: unique ids, the battle archetypes and their caches, and
// battle buildings, heroes with their skill, and units with their starting values.
#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "config/battle/BattleArgs.gen.h"
#include "config/ConfigConst.h"
#include "config/ConfigExtends.h"
#include "config/ConfigHelper.h"
#include "config/ConfigHelperPacking.h"
#include "config/legacy/Item.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCSkill.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/common/CommonUtils.h"
#include "ecs/core/BattleTraceHook.h"
#include "ecs/core/BattleWorldHook.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/factory/OnThrow.h"
#include "ecs/factory/UnitFactory.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Movement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/CEventManager.h"
#include "util/game/StringMap.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using eng::Vector2;
using eng::ecs::Entity;
using eng::ecs::TypeId;
using eng::ecs::TypeOf;
using Battle = Archetype::E_Archetype_Battle;

// The first four constants are compared with item ids, the result of ConfigExtends::ToItemId, and
// not with config ids. kPlaybackMode is compared with the world's BattleMode().
constexpr int32_t kMine = 24;
constexpr int32_t kWall = 17;
constexpr int32_t kPillbox = 22;
constexpr int32_t kHeroBase = 43;
constexpr int32_t kPlaybackMode = 1111;

// State shared by the factory's methods through State(). ResetUniqueID clears the counter alone,
// so cached archetypes and queued super traps outlive it.
struct FactoryState {
    // The last id handed out; 0 means none has been taken yet, so the first id is 1.
    uint16_t uniqueId = 0;
    // Whatever changes the component list has to be part of the key. If a new condition is added
    // to GetBattleArmyArcheType but not here, the first unit built decides the components of later
    // units that differ in that condition.
    std::map<std::tuple<int32_t, int32_t, bool, bool>, EntityArchetype> army;  // army type, sub kind, side, defense
    // The hero type put in the key is fixed at HeroType::Normal, so side and defense mode give at
    // most four entries.
    std::map<std::tuple<int32_t, bool, bool>, EntityArchetype> hero;           // hero type, side, defense
    // Defense mode is left out because the building list does not depend on it. Types other than
    // Aggressiv and Function throw before they are stored, so at most four entries exist.
    std::map<std::pair<int32_t, bool>, EntityArchetype> building;              // building type, side
    // Keyed by the number of the SkillType, 1 to 8; other numbers throw before they reach the map.
    std::map<int32_t, EntityArchetype> skill;
    // Requests in the order they were made: CreateSuperTrap appends here and PendingSuperTraps
    // hands out this same vector.
    std::vector<UnitFactory::SuperTrapRequest> superTraps;
};

FactoryState& State() { return eng::Global<FactoryState>(); }

void LogError(const std::string& line) { eng::Logger::Write(eng::LogType::Error, line); }

// The category of a config id; None for an id in no category's range.
ItemType CategoryOf(int32_t configId) {
    // ToItemType reports an unknown id by throwing. Turning that into None lets CreateBattleUnit
    // log the bad id and return a null entity before it takes a unique id.
    try {
        return ConfigExtends::ToItemType(configId);
    } catch (const std::exception&) {
        return ItemType::None;
    }
}

// Appends without looking for an existing entry, so a caller that may add a type twice has to
// check for itself.
template <class T>
void Add(std::vector<TypeId>& list) {
    list.push_back(TypeOf<T>());
}

// Erases every occurrence of the type; a list that does not hold it is left unchanged.
template <class T>
void Remove(std::vector<TypeId>& list) {
    std::erase(list, TypeOf<T>());
}

// With no battle world the answer is false, so archetypes asked for then are cached under the
// non-defense key.
bool IsDefenseMode() {
    const BattleWorldHook* world = BattleWorldHook::Instance();
    return world && world->IsDefenseMode();
}

// The two functions are inverses. For example {2, 3} becomes {3 + 1, 3 - 1} = {4, 2}, and FromIso
// turns that back into {4 - 2, (4 + 2) / 2} = {2, 3}. A change to one needs the matching change in
// the other.
Vector2 ToIso(Vector2 p) { return {p.y + p.x / 2.0f, p.y - p.x / 2.0f}; }
Vector2 FromIso(Vector2 iso) { return {iso.x - iso.y, (iso.x + iso.y) / 2.0f}; }

// Entry `i` of a per-level list, the last one past its end, 0 for an empty list.
int32_t At(const std::vector<int32_t>& list, size_t i) {
    // This has to come before the clamp below: on an empty list size() - 1 would wrap round to a
    // huge index.
    if (list.empty()) {
        return 0;
    }
    // With the list {5, 7}, index 0 gives 5 and index 4 is clamped to 1 and gives 7.
    return list[std::min(i, list.size() - 1)];
}

Int3 FirstThree(const std::vector<int32_t>& list) { return Int3::FirstThree(list); }

// Starts the entity at full health: current, original maximum and runtime maximum all get the same
// value. CreateBattleUnit may afterwards set the current value to 0 for a building that is already
// destroyed, and the maximum stays.
void SetHitPoints(EntitySetter& setter, Entity e, int32_t maxHp) {
    HP hp;
    hp.value = maxHp;
    setter.AddComponentData(e, hp);
    HPMaxVariable max;
    max.original = max.runtime = maxHp;
    setter.AddComponentData(e, max);
}

// Destroys a unit whose creation failed midway, with the skill entity it may already hold.
void DestroyHalfMade(eng::ecs::EntityManager& em, Entity e) {
    // The skill handle is copied out first because the link to it is stored on the unit, which is
    // destroyed below. A unit that failed before its skill was bound, or that is no hero, has no
    // link and yields Null.
    const BattleHeroSkill* link = em.TryGetComponent<BattleHeroSkill>(e);
    const Entity skill = link ? link->skill : Entity::Null();
    EntitySetter setter(em);
    setter.DestroyUnseen(skill);
    setter.DestroyUnseen(e);
}

// The trace's names of the three categories (the enum's own names).
std::string_view ItemTypeName(ItemType type) {
    switch (type) {
        case ItemType::Building:
            return "Building";
        case ItemType::Hero:
            return "Hero";
        case ItemType::Army:
            return "Army";
        default:
            return "None";
    }
}

// The trace's names of the skill kinds (the enum's own names; the number for any other).
std::string SkillTypeName(SkillType type) {
    // The position in the table is the enum's number, with an unused entry at 0. Number 3 gives
    // "ApplyBuff", while 0 and 9 come out as "0" and "9". A new kind has to be added at its own
    // number.
    static constexpr std::string_view names[] = {"",
                                                 "NormalBullet",
                                                 "BouncesBullet",
                                                 "ApplyBuff",
                                                 "SummonSpecial",
                                                 "BouncesLaser",
                                                 "ThrowSkillObjByBullet",
                                                 "SummonNormal",
                                                 "ThrowSkillObj"};
    const auto index = static_cast<size_t>(type);
    return index >= 1 && index < std::size(names) ? std::string(names[index]) : std::to_string(index);
}

// "(x, y)" with each float as its shortest text and -0 as 0, as the battle's input lines write it.
std::string TraceVector(Vector2 v) {
    // Negative zero compares equal to 0.0f, so the conditional replaces it with plain zero and the
    // text carries no minus sign.
    const auto number = [](float f) { return text::ToText(text::FormatArg(f == 0.0f ? 0.0f : f)); };
    return "(" + number(v.x) + ", " + number(v.y) + ")";
}

}  // namespace

// ---- unique ids ----

uint16_t UnitFactory::UniqueID() { return State().uniqueId; }

// Numbering starts again at 1, so an entity that still lives from before the call can share its
// number with a new one.
void UnitFactory::ResetUniqueID() { State().uniqueId = 0; }

// Ids run from 1 to 65535, and id is set to 0 on failure. Units and hero skills draw from the same
// counter: if a hero is the first unit created, it takes 1 and its skill takes 2.
bool UnitFactory::TryTakeUniqueID(uint16_t& id) {
    FactoryState& s = State();
    // Tested before the increment, since a 16-bit counter would wrap to 0 and then repeat ids in
    // use. The counter stays at its maximum, so later calls fail too until ResetUniqueID.
    if (s.uniqueId == UINT16_MAX) {
        LogError("UnitFactory: all 65535 unique ids of this battle are taken; nothing more is created");
        id = 0;
        return false;
    }
    id = ++s.uniqueId;
    return true;
}

// ---- archetypes ----

UnitFactory::ArmySubType UnitFactory::ToArmySubType(int32_t configId) {
    // The tests run in order and the first match wins: a row with air above 1 is AutoAirForce even
    // if it is also a doctor or suicide unit. A missing row gives None, the same as an ordinary
    // unit.
    const std::shared_ptr<const JCUnitData> row = ConfigHelper::GetUnitData(configId);
    if (!row) {
        return ArmySubType::None;
    }
    // An air value of exactly 1 does not count here; such a unit goes on to the tests below.
    if (row->air > 1) {
        return ArmySubType::AutoAirForce;
    }
    if (row->suicide >= 1) {
        return ArmySubType::Suicide;
    }
    if (row->IsDoctor()) {
        return ArmySubType::Doctor;
    }
    return ArmySubType::None;
}

// Picks the builder by the config id's category. Buildings are told apart by item id, heroes and
// armies by config id. An id outside these categories throws, which CreateBattleUnit prevents by
// testing the category first.
EntityArchetype UnitFactory::GetBattleUnitArcheType(int32_t configId, int32_t itemId, bool isAttacker) {
    switch (ConfigExtends::ToItemType(configId)) {
        case ItemType::Building:
            return GetBattleBuildingArcheType(itemId, isAttacker);
        case ItemType::Hero:
            return GetBattleHeroArcheType(configId, isAttacker);
        case ItemType::Army:
            return GetBattleArmyArcheType(configId, itemId, isAttacker);
        default:
            throw UnitFactoryError("GetBattleUnitArcheType Error!!!" + std::to_string(itemId));
    }
}

// Looks up the archetype by building type and side and builds it on the first request. Types other
// than Aggressiv and Function throw and leave the cache untouched.
EntityArchetype UnitFactory::GetBattleBuildingArcheType(int32_t itemId, bool isAttacker) {
    const BuildingType type = ConfigExtends::ToBuildingType(itemId);
    FactoryState& s = State();
    const auto key = std::make_pair(static_cast<int32_t>(type), isAttacker);
    if (const auto found = s.building.find(key); found != s.building.end()) {
        return found->second;
    }
    std::vector<TypeId>* list = nullptr;
    // Only an aggressive building gets an attack style. This matches SetBattleUnitComponent, which
    // writes fight values and a shoot offset for this type alone.
    if (type == BuildingType::Aggressiv) {
        list = &Archetype::GetBattleUnitComponentTypes(Battle::Battle_Building_Aggressive);
        Add<AttackNormalStyle>(*list);
    } else if (type == BuildingType::Function) {
        list = &Archetype::GetBattleUnitComponentTypes(Battle::Battle_Building_Function);
    } else {
        throw UnitFactoryError("GetBattleBuildingArcheType Error!!!" + std::to_string(itemId));
    }
    // Buildings have one template for both sides, so the side tag is swapped here. Armies and
    // heroes choose a separate template per side instead.
    if (isAttacker) {
        Remove<DefenderTag>(*list);
        Add<AttackerTag>(*list);
    }
    // Stores the new archetype and returns it in one step; the next request with this key ends at
    // the lookup above.
    return s.building[key] = Archetype::Build(*list);
}

// Builds the archetype in three steps: a template from army type and side, changes for the sub
// kind, then the manual order for defenders. The result is cached under all four inputs, so the
// steps run once per combination.
EntityArchetype UnitFactory::GetBattleArmyArcheType(int32_t configId, int32_t itemId, bool isAttacker) {
    const ArmyType armyType = ConfigExtends::ToArmyType(configId);
    const ArmySubType sub = ToArmySubType(configId);
    // Read once and used for both the key and the list, so the cached entry always matches the
    // mode it is filed under.
    const bool defense = IsDefenseMode();
    FactoryState& s = State();
    const auto key = std::make_tuple(static_cast<int32_t>(armyType), static_cast<int32_t>(sub), isAttacker, defense);
    if (const auto found = s.army.find(key); found != s.army.end()) {
        return found->second;
    }
    Battle kind;
    switch (armyType) {
        case ArmyType::Infantry:
            kind = isAttacker ? Battle::Battle_Army_Infantry_Attacker : Battle::Battle_Army_Infantry_Defender;
            break;
        case ArmyType::Chariot:
            kind = isAttacker ? Battle::Battle_Army_Chariot_Attacker : Battle::Battle_Army_Chariot_Defender;
            break;
        case ArmyType::AirForce:
            kind = isAttacker ? Battle::Battle_Army_AirForce_Attacker : Battle::Battle_Army_AirForce_Defender;
            break;
        // Thrown before the map is written, so an unsupported army type is never cached and throws
        // again on the next request.
        default:
            throw UnitFactoryError("GetBattleArmyArcheType Error!!!" + std::to_string(itemId));
    }
    std::vector<TypeId>& list = Archetype::GetBattleUnitComponentTypes(kind);
    switch (sub) {
        // A doctor runs its own state machine in place of BattleUnitFsm and gets the cure style
        // instead of a normal attack. CureArgs is only reserved here; CreateBattleUnit fills it
        // from the row's heal list.
        case ArmySubType::Doctor:
            Remove<BattleUnitFsm>(list);
            Add<CureArgs>(list);
            Add<AttackCureStyle>(list);
            Add<BattleDoctorFsm>(list);
            break;
        // Besides the different state machine, these units lose VisibleState and PursueTarget, so
        // code that asks for either component does not find them.
        case ArmySubType::AutoAirForce:
            Remove<BattleUnitFsm>(list);
            Remove<VisibleState>(list);
            Remove<PursueTarget>(list);
            Add<BattleAutoAirForceFsm>(list);
            Add<AttackNormalStyle>(list);
            break;
        // Keeps the template's state machine and differs from an ordinary unit only in its attack
        // style.
        case ArmySubType::Suicide:
            Add<AttackBombermanStyle>(list);
            break;
        case ArmySubType::None:
            Add<AttackNormalStyle>(list);
            break;
    }
    // Manual orders are for the defending side in defense mode. This condition is why the defense
    // flag is part of the cache key.
    if (defense && !isAttacker) {
        Add<ManualOrder>(list);
    }
    return s.army[key] = Archetype::Build(list);
}

// Side and defense mode alone decide the result, so two heroes with different ids on the same side
// share one archetype.
EntityArchetype UnitFactory::GetBattleHeroArcheType(int32_t id, bool isAttacker) {
    (void)id;  // every battle hero is of the normal kind
    const bool defense = IsDefenseMode();
    FactoryState& s = State();
    const auto key = std::make_tuple(static_cast<int32_t>(HeroType::Normal), isAttacker, defense);
    if (const auto found = s.hero.find(key); found != s.hero.end()) {
        return found->second;
    }
    std::vector<TypeId>& list = Archetype::GetBattleUnitComponentTypes(isAttacker ? Battle::Battle_Hero_Attacker
                                                                                  : Battle::Battle_Hero_Defender);
    Add<AttackNormalStyle>(list);
    if (defense && !isAttacker) {
        Add<ManualOrder>(list);
    }
    return s.hero[key] = Archetype::Build(list);
}

// Starts from one common skill template and adds the components for the kind.
// BindingHeroSkillComponent writes their values later, so the two switches have to agree on which
// components a kind has.
EntityArchetype UnitFactory::GetBattleSkillArcheType(SkillType type) {
    FactoryState& s = State();
    const int32_t key = static_cast<int32_t>(type);
    if (const auto found = s.skill.find(key); found != s.skill.end()) {
        return found->second;
    }
    // The switch below has no default, so this test is what keeps an unknown kind from being
    // cached with the bare template.
    if (key < 1 || key > 8) {
        throw UnitFactoryError("GetBattleSkillArcheType Error!!!" + std::to_string(key));
    }
    std::vector<TypeId>& list = Archetype::GetBattleUnitComponentTypes(Battle::Battle_Skill);
    switch (type) {
        // Both kinds get the same components but are cached under their own numbers, 1 and 6.
        case SkillType::NormalBullet:
        case SkillType::ThrowSkillObjByBullet:
            Add<SkillNormalBulletType>(list);
            Add<SkillDmgArgs>(list);
            break;
        case SkillType::BouncesBullet:
            Add<SkillBouncesBulletType>(list);
            Add<SkillDmgArgs>(list);
            break;
        case SkillType::BouncesLaser:
            Add<SkillBouncesLaserType>(list);
            Add<SkillDmgArgs>(list);
            break;
        case SkillType::ApplyBuff:
            Add<SkillApplyBuffType>(list);
            break;
        case SkillType::SummonSpecial:
        case SkillType::SummonNormal:
            Add<SkillSummonType>(list);
            break;
        case SkillType::ThrowSkillObj:
            Add<SkillThrowSkillObjType>(list);
            break;
    }
    return s.skill[key] = Archetype::Build(list);
}

// The number of distinct keys built so far. It grows when a combination is requested for the first
// time and stays the same on a cache hit.
size_t UnitFactory::BattleArchetypeCount() {
    const FactoryState& s = State();
    return s.army.size() + s.hero.size() + s.building.size() + s.skill.size();
}

// ---- base components ----

UnitFactory::UnitBaseInfo UnitFactory::Init(int32_t itemId, std::string_view defaultState) {
    UnitBaseInfo info;
    std::shared_ptr<Item> item = ConfigHelper::GetItem(itemId);
    if (!item) {
        LogError("UnitFactory CreateUnit Error: item is null:type=" + std::to_string(itemId));
        return info;
    }
    std::shared_ptr<STATE_DATA> state = item->getState(defaultState);
    std::string stateName(defaultState);
    // If the item lacks the requested state, the first entry of its state list is used. Name and
    // data are replaced together so that the state key and the texture belong to the same state.
    // With no states at all, the requested name stays and the texture key is 0.
    if (!state && !item->m_data.stateList.empty()) {
        const auto& first = *item->m_data.stateList.begin();
        stateName = first.first;
        state = first.second;
    }
    ConfigHelper::TryParseUnitECSData(itemId);
    info.itemType = ConfigExtends::ToItemType(itemId);
    info.isTransparent = info.itemType == ItemType::Building;
    info.mainTexturePathKey = state ? GetStringMapKey(state->strImagePath) : 0;
    info.stateKey = GetStringMapKey(stateName);
    info.sizeX = item->sizeX;
    info.sizeY = item->sizeY;
    // The pointer is moved last because the sizes above are still read through it.
    info.itemCfg = std::move(item);
    return info;
}

// Creates the entity and fills the components that buildings, heroes and armies share. The item
// group is returned through group, and level counts from 1. It returns a valid entity or throws:
// an unknown item or a missing hero or unit row ends in UnitFactoryError.
Entity UnitFactory::SetUnitBaseComponent(ItemGroup& group, EntitySetter& setter, const EntityArchetype& archetype,
                                         int32_t configId, int32_t itemId, Vector2 position,
                                         std::string_view defaultState, int32_t layer, int64_t instanceId,
                                         int32_t level, int32_t buildingLinkUnitConfigId) {
    const UnitBaseInfo info = Init(itemId, defaultState);
    group = ItemGroup::None;
    int32_t air = 0;
    bool doctor = false;
    ItemToLandAir toLandAir = ItemToLandAir::None;
    ItemLandAir landAir = ItemLandAir::Land;
    // A missing item forces the type to None. No entity is made then, and the switch below reaches
    // its default and throws.
    const ItemType type = info.itemCfg ? ConfigExtends::ToItemType(configId) : ItemType::None;
    const Entity e = type == ItemType::None ? Entity::Null() : setter.CreateEntity(archetype);
    // A row read below that throws takes the half-made entity with it.
    const OnThrow undo([&] {
        if (!e.IsNull()) {
            setter.DestroyUnseen(e);
        }
    });
    switch (type) {
        case ItemType::Building: {
            // Item ids 151 to 200, both included, are looked up in the city building table, the
            // others in the ordinary one.
            const std::shared_ptr<const JCBuildingData> row = itemId >= 151 && itemId <= 200
                                                                  ? ConfigHelper::GetCityBuildData(configId)
                                                                  : ConfigHelper::GetBuildingData(configId);
            // A building linked to a unit takes its targets and group from that unit's row instead
            // of its own. If the linked row is missing, the targets stay None; without a link the
            // group stays None.
            if (buildingLinkUnitConfigId < 1) {
                toLandAir = ConfigHelper::GetItemToLandAir(row->canTargetLand, row->canTargetAir);
            } else if (const auto unit = ConfigHelper::GetUnitData(buildingLinkUnitConfigId)) {
                toLandAir = ConfigHelper::GetItemToLandAir(unit->canTargetLand, unit->canTargetAir);
                group = static_cast<ItemGroup>(unit->group);
            }
            break;
        }
        case ItemType::Hero: {
            const std::shared_ptr<const JCHeroData> row = ConfigHelper::GetHeroData(configId);
            if (!row) {
                throw UnitFactoryError("SetUnitBaseComponent Error!!");
            }
            air = row->air;
            group = static_cast<ItemGroup>(row->group);
            toLandAir = ConfigHelper::GetItemToLandAir(row->canTargetLand, row->canTargetAir);
            TranslateFixedArgs fixed;
            TranslateVariable variable;
            // Levels count from 1 while the packing functions take a zero-based index, so level 1
            // is passed as 0. CreateBattleUnit raises lower levels to 1 to keep this from going
            // negative.
            ConfigHelperPacking::PackHeroTranslateArgs(configId, level - 1, fixed, variable);
            setter.AddComponentData(e, fixed);
            setter.AddComponentData(e, variable);
            // The group decides whether a hero flies. The row's air value only feeds the ConfigID
            // below.
            landAir = group == ItemGroup::HeroAirForce ? ItemLandAir::Air : ItemLandAir::Land;
            break;
        }
        case ItemType::Army: {
            const std::shared_ptr<const JCUnitData> row = ConfigHelper::GetUnitData(configId);
            if (!row) {
                throw UnitFactoryError("SetUnitBaseComponent Error!!");
            }
            air = row->air;
            doctor = row->IsDoctor();
            group = static_cast<ItemGroup>(row->group);
            toLandAir = ConfigHelper::GetItemToLandAir(row->canTargetLand, row->canTargetAir);
            TranslateFixedArgs fixed;
            TranslateVariable variable;
            ConfigHelperPacking::PackUnitTranslateArgs(configId, level - 1, fixed, variable);
            setter.AddComponentData(e, fixed);
            setter.AddComponentData(e, variable);
            // CreateBattleUnit writes the requested order over this one for defenders. It does not
            // do so for attackers, so an attacking unit keeps this default whatever order was
            // passed in.
            if (group == ItemGroup::ArmyInfantry || group == ItemGroup::ArmyChariot) {
                setter.AddComponentData(e, DefenseOrder{});  // Await
            }
            landAir = group == ItemGroup::ArmyAirForce ? ItemLandAir::Air : ItemLandAir::Land;
            break;
        }
        default:
            throw UnitFactoryError("SetUnitBaseComponent Error!!");
    }

    ConfigID id;
    id.air = air > 0;
    id.instanceId = instanceId;
    id.type = type;
    id.group = group;
    id.itemId = itemId;
    id.special = ConfigHelper::GetItemSpecial(itemId, air, doctor);
    id.configId = configId;
    id.toLandAir = toLandAir;
    id.landAir = landAir;
    setter.AddComponentData(e, id);

    const bool lifted = landAir == ItemLandAir::Air;
    Scale scale;
    scale.scale = {1, 1};
    setter.AddComponentData(e, scale);
    setter.AddComponentData(e, UserDefAlpha{});
    setter.AddComponentData(e, UserDefColor{});
    DepthSort depth;
    // Flying units are drawn on Layer2 whatever layer the caller asked for; the argument counts
    // for ground units and buildings.
    depth.sortingLayer = lifted ? static_cast<int32_t>(CSortingLayer::Layer2) : layer;
    setter.AddComponentData(e, depth);
    setter.AddComponentData(e, ConfigHelper::GetAnimationArgs(itemId));
    TexturePath texture;
    texture.isTransparent = info.isTransparent;
    texture.pathKey = info.mainTexturePathKey;
    setter.AddComponentData(e, texture);
    StateChangeEvent change;
    change.newStateKey = info.stateKey;
    setter.AddComponentData(e, change);
    AnimationFpsTimer timer;
    timer.enable = true;
    setter.AddComponentData(e, timer);
    AnimationFpsVariable fps;
    fps.original = fps.runtime = ConfigHelper::GeItemFpsTime(itemId);
    setter.AddComponentData(e, fps);
    Level lv;
    lv.value = level;
    setter.AddComponentData(e, lv);

    // These two items show one fixed frame in place of the automatic sequence: index 1 for item 3,
    // index 0 for the mine.
    if (itemId == 3 || itemId == kMine) {
        setter.RemoveComponent<SequenceFramesAutoPlay>(e);
        SequenceFramesFixed fixed;
        fixed.sprietIndex = itemId == 3 ? 1 : 0;
        setter.AddComponentData(e, fixed);
    } else if (itemId == 300) {
        setter.AddComponent<DefAnimation>(e);
    }

    // Art sizes are in hundredths of a map unit; the two small markers have a fixed size.
    const bool marker = itemId == 46 || itemId == 47;
    // An art size of 250 gives 2.5 map units. The markers ignore their configured size and get 0.2
    // by 0.2.
    const float width = marker ? 0.2f : static_cast<float>(info.sizeX) * 0.01f;
    const float height = marker ? 0.2f : static_cast<float>(info.sizeY) * 0.01f;
    const Vector2 iso = ToIso(position);
    Size size;
    size.sizeY = height;
    size.sizeX = width;
    // Only buildings get an isometric rectangle; for the others rectIso keeps its default.
    if (type == ItemType::Building) {
        size.rectIso = CommonUtils::GetBuildingIsoRect(itemId, iso, width);
    }
    setter.AddComponentData(e, size);

    // Flying units are raised by 1.5. Only the center and the offset carry the lift, while
    // position stays on the ground point.
    const float lift = lifted ? 1.5f : 0.0f;
    Position p;
    p.position = position;
    p.positionIso = iso;
    // A building's center is found in isometric space and converted back. With position {2, 3},
    // iso is {4, 2}; a width and height of 2 give centerIso {3, 1} and so center {2, 2}.
    if (type == ItemType::Building) {
        p.centerIso = {iso.x - width / 2.0f, iso.y - height / 2.0f};
        p.center = FromIso(p.centerIso);
    } else {
        // Here the order is reversed: the center is lifted in map space and then converted. A
        // flying unit at {2, 3} gets center {2, 4.5} and centerIso {5.5, 3.5}.
        p.center = {position.x, position.y + lift};
        p.centerIso = ToIso(p.center);
    }
    p.offset = {0, lift};
    setter.AddComponentData(e, p);
    return e;
}

// Adds the values that matter in a fight to an entity made by SetUnitBaseComponent: attack and
// defense figures, rotation, hit points and, for a hero, the skill. The level counts from 1 here
// as well.
void UnitFactory::SetBattleUnitComponent(EntitySetter& setter, int64_t instanceId, bool isAttacker, Entity entity,
                                         int32_t configId, int32_t itemId, int32_t level, int32_t angle) {
    FightFixedArgs fixed;
    FightVariable variable;
    ATKVariable atk;
    int32_t maxHp = 0;
    Rotate rotate;
    rotate.angle = angle;
    switch (ConfigExtends::ToItemType(configId)) {
        case ItemType::Building:
            // Called for every building because it also yields maxHp. Buildings that do not attack
            // use that value and drop the rest.
            ConfigHelperPacking::PackBuildingFightArgs(configId, level - 1, instanceId, fixed, variable, atk, maxHp, 0);
            if (ConfigExtends::ToBuildingType(itemId) == BuildingType::Aggressiv) {
                setter.AddComponentData(entity, fixed);
                setter.AddComponentData(entity, variable);
                setter.AddComponentData(entity, atk);
                ShootOffset shoot;
                shoot.offset = ConfigConst::GetBuildingShootOffset(itemId) * 0.01f;
                setter.AddComponentData(entity, shoot);
            }
            SetHitPoints(setter, entity, maxHp);
            break;
        case ItemType::Hero:
            ConfigHelperPacking::PackHeroFightArgs(configId, instanceId, isAttacker, level - 1, fixed, variable, atk,
                                                   maxHp);
            setter.AddComponentData(entity, fixed);
            setter.AddComponentData(entity, variable);
            setter.AddComponentData(entity, atk);
            setter.AddComponentData(entity, rotate);
            SetHitPoints(setter, entity, maxHp);
            // The returned handle is not needed because the hero receives its own link. If the
            // unique ids have run out, the hero stays in the battle without a skill.
            BindingHeroSkillComponent(setter, instanceId, entity, isAttacker, configId);
            break;
        case ItemType::Army:
            ConfigHelperPacking::PackUnitFightArgs(configId, level - 1, fixed, variable, atk, maxHp);
            // Replaces the packed value for these two items, so it has to stand between the
            // packing call and the write of fixed.
            if (itemId == 312 || itemId == 341) {
                fixed.toAirAdd = 20;
            }
            setter.AddComponentData(entity, fixed);
            setter.AddComponentData(entity, variable);
            setter.AddComponentData(entity, atk);
            setter.AddComponentData(entity, rotate);
            SetHitPoints(setter, entity, maxHp);
            break;
        default:
            break;
    }
}

// Creates the hero's skill as an entity of its own and links both ways: Owner on the skill points
// to the hero, BattleHeroSkill on the hero points to the skill. It returns Null, with nothing
// created, if no unique id is left.
Entity UnitFactory::BindingHeroSkillComponent(EntitySetter& setter, int64_t instanceId, Entity hero, bool isAttacker,
                                              int32_t configId) {
    const BattleWorldHook* world = BattleWorldHook::Instance();
    // The skill level comes from the battle world, looked up by instance and side; without a world
    // it is 1.
    const int32_t skillLv = world ? world->GetHeroSkillLv(instanceId, isAttacker) : 1;
    const auto [skillArgs, goalArgs] = ConfigHelperPacking::PackSkillArgs(isAttacker, configId, skillLv);
    const auto [addByAtk, addByHit] = ConfigHelperPacking::GetHeroEnergyIncr(configId);
    const std::shared_ptr<const JCSkillData> row = ConfigHelper::GetSkillData(skillArgs.id, skillLv);
    uint16_t uniqueId = 0;
    // Taken after the configuration has been read, so an error there costs no id, and before the
    // entity is created, so running out of ids leaves nothing to clean up.
    if (!TryTakeUniqueID(uniqueId)) {
        return Entity::Null();
    }
    const Entity skill = setter.CreateEntity(GetBattleSkillArcheType(skillArgs.skillType));
    const OnThrow undo([&] { setter.DestroyUnseen(skill); });  // no half-made skill is left behind
    setter.AddComponentData(skill, skillArgs);
    wendle::UniqueID uid;
    uid.id = uniqueId;
    setter.AddComponentData(skill, uid);
    Owner owner;
    owner.entity = hero;
    setter.AddComponentData(skill, owner);
    LifeTimeline timeline;
    timeline.enable = true;
    setter.AddComponentData(skill, timeline);
    SkillEnergy energy;
    energy.energy = skillArgs.energeInitial;
    setter.AddComponentData(skill, energy);
    // DestroyHalfMade finds the skill through this link if a later step in creating the hero
    // fails.
    BattleHeroSkill heroSkill;
    heroSkill.skill = skill;
    heroSkill.addByAtk = addByAtk;
    heroSkill.addByHit = addByHit;
    setter.AddComponentData(hero, heroSkill);
    // The test comes first so that the text is not formatted when tracing is off.
    if (BattleTraceHook::Enabled()) {
        BattleTraceHook::Write(text::Format("CreateBattleSkill[skillId:{0}/configId:{1}/skillType:{2}/uniqueId{3}]",
                                            skillArgs.id, configId, SkillTypeName(skillArgs.skillType), uniqueId));
    }
    // Without a skill row the entity keeps the common components written above, and the values for
    // its kind are not filled in.
    if (!row) {
        return skill;
    }
    const std::vector<int32_t>& params = row->parameters;
    switch (skillArgs.skillType) {
        case SkillType::ApplyBuff: {
            setter.AddComponentData(skill, goalArgs);
            SkillApplyBuffType buff;
            buff.skillId = skillArgs.id;
            buff.applyBuffs = FirstThree(params);
            setter.AddComponentData(skill, buff);
            break;
        }
        case SkillType::SummonSpecial:
        case SkillType::SummonNormal: {
            // A special summon has no count limit parameter (maxCount is 0), records its skill's
            // unique id and reads at most two rows. A normal one takes maxCount from the first
            // parameter, records 0 as id and reads every row.
            const bool special = skillArgs.skillType == SkillType::SummonSpecial;
            SkillSummonType summon;
            summon.maxCount = special ? 0 : At(params, 0);
            summon.isAttacker = isAttacker;
            summon.uniqueId = special ? uniqueId : 0;
            summon.instanceId = instanceId;
            summon.skillType = skillArgs.skillType;
            const size_t rows =
                special ? std::min<size_t>(2, row->parameters_array.size()) : row->parameters_array.size();
            for (size_t i = 0; i < rows; ++i) {
                const std::vector<int32_t>& r = row->parameters_array[i];
                SkillSummonType_SummonData data;
                // A row holds id, level and count in that order, and missing entries become 0: {5,
                // 2} gives id 5, level 2, count 0.
                data.id = r.size() > 0 ? r[0] : 0;
                data.level = r.size() > 1 ? r[1] : 0;
                data.count = r.size() > 2 ? r[2] : 0;
                summon.AddSummonData(data);
            }
            setter.AddComponentData(skill, summon);
            break;
        }
        case SkillType::ThrowSkillObjByBullet: {
            setter.AddComponentData(skill, goalArgs);
            SkillDmgArgs dmg;
            // The damage type is fixed for this kind and the row's dmgType is not read. The first
            // parameter names the object the bullet throws.
            dmg.type = SkillDmgType::SkillObject;
            dmg.range = row->DmgRange();
            dmg.bulletId = row->bulletId;
            dmg.skillObj = At(params, 0);
            setter.AddComponentData(skill, dmg);
            break;
        }
        case SkillType::ThrowSkillObj: {
            setter.AddComponentData(skill, goalArgs);
            SkillThrowSkillObjType obj;
            obj.skillObj = At(params, 0);
            setter.AddComponentData(skill, obj);
            break;
        }
        case SkillType::NormalBullet:
        case SkillType::BouncesBullet:
        case SkillType::BouncesLaser: {
            setter.AddComponentData(skill, goalArgs);
            SkillDmgArgs dmg;
            dmg.type = static_cast<SkillDmgType>(row->dmgType);
            dmg.range = row->DmgRange();
            dmg.args = FirstThree(params);
            // The range is configured in hundredths and stored squared: 150 becomes 1.5 and is
            // stored as 2.25. Compare it with a squared distance.
            const float aoe = static_cast<float>(row->aoeRange) / 100.0f;
            dmg.aoeRangeSq = aoe * aoe;
            dmg.aoeCount = row->aoeCount;
            dmg.applyBuffs = FirstThree(row->applyBuffs);
            dmg.applySelfBuffs = FirstThree(row->applySelfBuffs);
            dmg.bulletId = row->bulletId;
            dmg.subBulletId = row->subBulletId;
            setter.AddComponentData(skill, dmg);
            break;
        }
    }
    return skill;
}

// ---- battle units ----

Entity UnitFactory::CreateBattleUnit(int64_t instanceId, int32_t configId, bool isAttacker, Vector2 position,
                                     int32_t level, std::string_view defaultState, int32_t layer, int32_t angle,
                                     DefenseOrder::Order order) {
    // May be null: each use below tests it, and a unit made without a world is simply not
    // registered. The checks that refuse a unit come before its unique id is taken, so a refused
    // placement uses up no number.
    BattleWorldHook* world = BattleWorldHook::Instance();
    // An instance already placed on its side is refused before anything is made. Registering it
    // would fail only after the entity was built (which then fought unregistered) and its unique
    // id and trace line were taken; each such input cost a millisecond and a log line, so a
    // record repeating one placement could hold a battle for a minute.
    if (world && instanceId != 0 && !world->GetEntity(instanceId, isAttacker).IsNull()) {
        world->OnPlacedAgain(instanceId, isAttacker);
        return Entity::Null();
    }
    // A bad level is corrected and logged, and the unit is still created. Later steps pass level -
    // 1 as a table index, which has to be at least 0.
    if (level < 1) {
        LogError("Exception:CreateBattleUnit Level==0 ,ItemId:" + std::to_string(configId));
        level = 1;
    }
    const ItemType type = CategoryOf(configId);
    if (type == ItemType::None) {
        LogError("Exception:CreateBattleUnit  ItemType.None Error:" + std::to_string(configId));
        return Entity::Null();
    }
    // Logged but not refused. Such a unit skips the check for a repeated placement and is later
    // registered under its unique id alone.
    if (instanceId == 0) {
        LogError("Exception:CreateBattleUnit  instanceId == 0");
    }
    const int32_t itemId = ConfigExtends::ToItemId(configId);
    // Without a battle world the fill cannot be checked, and the mine is left out as well.
    if (itemId == kMine && !(world && world->CheckMineFill(instanceId))) {
        return Entity::Null();  // an empty mine is not on the battle map
    }
    eng::ecs::EntityManager* em = ECSHelper::EntityManager();
    if (!em) {
        LogError("CreateBattleUnit: no entity world");
        return Entity::Null();
    }
    // From here on an exception costs this id, so the numbers of living units can have gaps.
    uint16_t uniqueId = 0;
    if (!TryTakeUniqueID(uniqueId)) {
        return Entity::Null();
    }
    if (BattleTraceHook::Enabled()) {
        BattleTraceHook::Write(text::Format(
            "CreateBattleUnit[instanceId:{0}/isAttacker:{1}/configId:{2}/ItemType:{3}/position:{4}/uniqueId:{5}]",
            instanceId, isAttacker, configId, ItemTypeName(type), TraceVector(position), uniqueId));
    }

    EntitySetter setter(*em);
    // Looked up before the entity exists, so an unsupported building or army type throws with
    // nothing to destroy.
    const EntityArchetype archetype = GetBattleUnitArcheType(configId, itemId, isAttacker);
    const int32_t linkUnit = ConfigHelperPacking::GetBuildingLinkUnitId(itemId, instanceId);
    ItemGroup group = ItemGroup::None;
    const Entity e = SetUnitBaseComponent(group, setter, archetype, configId, itemId, position, defaultState, layer,
                                          instanceId, level, linkUnit);
    // A fight value, skill or registration below that throws takes the half-made unit (and the skill
    // it holds) with it: the battle's creators log and drop such a record and go on.
    OnThrow undo([&] { DestroyHalfMade(*em, e); });
    SetBattleUnitComponent(setter, instanceId, isAttacker, e, configId, itemId, level, angle);
    wendle::UniqueID uid;
    uid.id = uniqueId;
    setter.AddComponentData(e, uid);

    if (world) {
        // A unit is registered twice: by instance id and side, which is what the check for
        // repeated placements reads, and by unique id. An instance id of 0 skips the first.
        if (instanceId != 0) {
            world->OnNewUnit(instanceId, isAttacker, e);
        }
        world->OnNewUnit(static_cast<int>(uniqueId), e);
    }

    ATKAddition addition;
    addition.isAttacker = isAttacker;
    addition.itemType = type;
    addition.group = group;
    addition.itemId = itemId;
    addition.instanceId = instanceId;
    setter.AddComponentData(e, addition);

    switch (type) {
        case ItemType::Building: {
            // Outside playback, an enemy building whose stored hit points are below 0 enters the
            // battle already destroyed: the entity is made, but with 0 HP and the flag set. A
            // stored value of 0 does not count as destroyed.
            bool deadAtBirth = false;
            if (instanceId >= 1 && world && world->BattleMode() != kPlaybackMode &&
                world->GetEnemyBuildingHp(instanceId) < 0) {
                // The component is read, changed and written back so that its other fields keep
                // their values.
                HP hp = em->GetComponent<HP>(e);
                hp.isDeadStateAtBorn = true;
                hp.value = 0;
                setter.SetComponentData(e, hp);
                deadAtBirth = true;
            }
            // Walls lose the tag of a fighting unit. Mines also lose VisibleState and are marked
            // NotAsGoal.
            if (itemId == kWall) {
                setter.RemoveComponent<FightUnitTag>(e);
            } else if (itemId == kMine) {
                setter.RemoveComponent<FightUnitTag>(e);
                setter.RemoveComponent<VisibleState>(e);
                setter.AddComponent<NotAsGoal>(e);
            } else if (itemId == kPillbox && !deadAtBirth && world) {
                world->OnPillboxCreate(e, instanceId, isAttacker);
            } else if (itemId == kHeroBase && !deadAtBirth && world) {
                world->OnHeroBaseCreate(e, instanceId, isAttacker);
            }
            break;
        }
        case ItemType::Hero: {
            // A defending hero remembers its starting place as the one to guard; attackers get no
            // GuardPlace.
            if (!isAttacker) {
                GuardPlace guard;
                guard.position = position;
                setter.AddComponentData(e, guard);
            }
            ShootOffset shoot;
            shoot.lastShootAngle = -1;
            setter.AddComponentData(e, shoot);
            if (world) {
                world->OnHeroBorn(e);
            }
            break;
        }
        case ItemType::Army: {
            DefenseOrder standing;
            standing.order = order;
            // Defending aircraft receive the order but no place to guard, and they skip the
            // pillbox lookup below.
            if (!isAttacker && group == ItemGroup::ArmyAirForce) {
                setter.AddComponentData(e, standing);
            } else if (!isAttacker) {
                GuardPlace guard;
                guard.position = position;
                setter.AddComponentData(e, guard);
                setter.AddComponentData(e, standing);
                Vector2 pillbox;
                if (world && world->TryGetPillboxPosition(instanceId, pillbox)) {
                    // The unit sits hidden inside the pillbox until it comes out.
                    standing.order = DefenseOrder::Order::Defense;
                    // Writes over the order set just above, so a unit inside a pillbox is on
                    // Defense whatever the caller asked for.
                    setter.AddComponentData(e, standing);
                    Position p;
                    p.position = pillbox;
                    setter.AddComponentData(e, p);
                    // The guarded place moves along with the position, so the unit guards the
                    // pillbox and not the spot where it was placed.
                    guard.position = pillbox;
                    setter.AddComponentData(e, guard);
                    setter.AddComponent<InProtectedArea>(e);
                    setter.RemoveComponent<VisibleState>(e);
                }
            }
            if (const auto row = ConfigHelper::GetUnitData(configId); row && row->IsDoctor()) {
                CureArgs cure;
                cure.obj = FirstThree(row->heal);
                setter.AddComponentData(e, cure);
            }
            break;
        }
        default:
            break;
    }

    // The unit is whole and known to the battle: a listener's error no longer takes it back.
    undo.Release();
    // Fired last, when the entity is registered and its components have their final values, so
    // listeners can read both.
    CEvent::BattleEvt::OnBattleUnitCreated created;
    created.entity = e;
    created.itemId = itemId;
    created.configId = configId;
    created.itemType = type;
    created.itemGroup = group;
    created.instanceId = instanceId;
    created.isAttacker = isAttacker;
    CEventManager::FireEvent(EventSender(), created);
    return e;
}

UnitViewEntity UnitFactory::CreateBattleUnitViewEntity(int64_t instanceId, int32_t configId, bool isAttacker,
                                                       Vector2 position, int32_t level, std::string_view defaultState,
                                                       int32_t layer, DefenseOrder::Order order) {
    // Passes an angle of 0 and wraps the result; a refused unit therefore arrives as a wrapper
    // around a null entity.
    return UnitViewEntity(
        CreateBattleUnit(instanceId, configId, isAttacker, position, level, defaultState, layer, 0, order));
}

// Creates an ordinary battle hero and then exchanges its movement and targeting parts for the
// arena's. Registration, skill and the created event come from CreateBattleUnit, so listeners of
// that event see the hero before the exchange.
Entity UnitFactory::CreateHeroArenaUnit(int64_t instanceId, int32_t configId, bool isAttacker, Vector2 position,
                                        int32_t level, int32_t pathNum, std::span<const Vector2> wayPoints) {
    const Entity e = CreateBattleUnit(instanceId, configId, isAttacker, position, level, "static",
                                      static_cast<int32_t>(CSortingLayer::Default), 0, DefenseOrder::Order::Await);
    eng::ecs::EntityManager* em = ECSHelper::EntityManager();
    // A refused unit is passed on as Null, and the caller has to test for it.
    if (e.IsNull() || !em) {
        return e;
    }
    Rotate rotate;
    // The two sides face each other's way by half a turn: attackers at 0, defenders at 180. This
    // replaces the angle of 0 given to CreateBattleUnit.
    rotate.angle = isAttacker ? 0 : 180;
    em->AddComponent(e, rotate);
    em->AddComponent<NavAgentWaypoint>(e);
    eng::ecs::ListRef<NavAgentWaypoint> list = em->GetList<NavAgentWaypoint>(e);
    // The points are copied in the order given; an empty span leaves the hero with an empty
    // waypoint list.
    for (const Vector2& point : wayPoints) {
        NavAgentWaypoint w;
        w.value = point;
        list.push_back(w);
    }
    // The ordinary state machine and its pursuit, search and navigation requests go, so that they
    // do not run beside HeroArenaFsm and the arena requests added below.
    em->RemoveComponent<BattleUnitFsm>(e);
    em->RemoveComponent<PursueTarget>(e);
    em->RemoveComponent<SearchTargetRequest>(e);
    em->RemoveComponent<NavAgentRequest>(e);
    // Changed on a copy and written back, which keeps the ids, group and target flags set at
    // creation. The path number is stored in 8 bits, so it has to lie between -128 and 127.
    ConfigID id = em->GetComponent<ConfigID>(e);
    id.arenaPathNum = static_cast<int8_t>(pathNum);
    em->SetComponent(e, id);
    em->AddComponent(e, AreanSearchTargetRequest{});
    em->AddComponent(e, CustomNavRequest{});
    em->AddComponent(e, HeroArenaFsm{});
    // The hero has no link if no unique id was left for its skill. Where the skill summons units,
    // it is given the path number too.
    if (em->HasComponent<BattleHeroSkill>(e)) {
        const Entity skill = em->GetComponent<BattleHeroSkill>(e).skill;
        if (em->Exists(skill) && em->HasComponent<SkillSummonType>(skill)) {
            SkillSummonType summon = em->GetComponent<SkillSummonType>(skill);
            summon.pathNum = pathNum;
            em->SetComponent(skill, summon);
        }
    }
    return e;
}

// Only records the request: no entity is created and no unique id is taken here.
void UnitFactory::CreateSuperTrap(int32_t id, int32_t level, Vector2 position) {
    State().superTraps.push_back(SuperTrapRequest{id, level, position});
}

// Returns the live queue and not a copy, so what the caller removes is gone for good. A call to
// CreateSuperTrap while iterating can reallocate the vector and invalidate the iterators.
std::vector<UnitFactory::SuperTrapRequest>& UnitFactory::PendingSuperTraps() { return State().superTraps; }

}  // namespace wendle
