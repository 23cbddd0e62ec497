// The bullet requests of a step, and how each becomes a bullet entity of its flight style.
#include "battle/systems/BulletCreateSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include "battle/systems/AttackLaunch.h"
#include "battle/world/GRandom.h"
#include "config/battle/BattleArgs.gen.h"
#include "config/ConfigHelper.h"
#include "config/ConfigHelperPacking.h"
#include "config/tables/JCArtEffect.gen.h"
#include "config/tables/JCBullet.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/Bezier.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/factory/EntitySetter.h"
#include "ecs/factory/PListSpriteConst.h"
#include "ecs/factory/UnitFactory.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Movement.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/presentation/NormalEffectCreateSystem.h"
#include "ecs/presentation/SoundPlaySystem.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/core/Log.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Recorder.h"
#include "engine/math/FloatMath.h"
#include "util/game/StringMap.h"

namespace wendle {
namespace {

using eng::Vector2;
using eng::ecs::Entity;
using Archetypes = Archetype::E_Archetype_Battle;

// Collects the bullet requests of a step and turns them into entities. Step sorts both request
// lists, queues the fire sounds, looks up one config row per request, then for each flight style
// lets FireFilter fill BulletArgs and Create record the entities; muzzle effects follow, and the
// playback applies the records to the store. The rows are matched to the requests by position, so
// neither list may change between PrepareRows and the end of the step. Sorting by source also
// serves the one-unit cache in Read and the duplicate check of the muzzle effects.
template <class T>
int32_t Order(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// The styles a step handles, in the order their bullets are recorded. A style needs an entry here
// and an archetype set in OnCreate; a row with a style not listed gives no bullet.
constexpr BulletFlyStyle kStyles[] = {BulletFlyStyle::Nearly, BulletFlyStyle::Linear, BulletFlyStyle::Missile,
                                      BulletFlyStyle::Laser};

// Tween styles a sprite tween request selects.
constexpr int32_t kTweenScale = 1;
constexpr int32_t kTweenAlpha = 8;

// The squared splash radius of a bullet row: its radius is given in hundredths.
float SplashRangeSq(const JCBulletData& row) {
    // A radius of 150 gives 1.5 and a result of 2.25; zero or a negative radius gives 0. Squared
    // so that it can be compared with squared distances.
    const float r = static_cast<float>(row.splashRadius) * 0.01f;
    return r > 0 ? r * r : 0.0f;
}

// Moves a missile's aim point by up to t / 200 world units per axis, drawn from stream `u`.
void Spread(BulletArgs& args, const JCBulletData& row, int32_t u) {
    // With t = 40 a draw of 80 moves the axis by (80 - 50) * 40 * 0.0001 = 0.12 units.
    const int32_t t = row.targetRandomize;
    if (args.style != BulletFlyStyle::Missile || t < 1) {
        return;
    }
    // The x draw comes before the y draw, and bullets that return above draw nothing. Changing
    // either would shift the later numbers of the stream and so the aim of later missiles.
    const int32_t a = GRandom::NextInt(100, u);
    const int32_t b = GRandom::NextInt(100, u);
    args.end.x += static_cast<float>((a - 50) * t) * 0.0001f;
    args.end.y += static_cast<float>((b - 50) * t) * 0.0001f;
}

}  // namespace

int32_t BulletCreateInfo::CompareTo(const BulletCreateInfo& other) const {
    // The source comes first because Read and QueueMuzzleEffects count on the requests of one
    // source standing next to each other.
    if (sourceUniqueId != other.sourceUniqueId) {
        return sourceUniqueId < other.sourceUniqueId ? -1 : 1;
    }
    if (targetUniqueId != other.targetUniqueId) {
        return targetUniqueId < other.targetUniqueId ? -1 : 1;
    }
    if (id != other.id) {
        return id < other.id ? -1 : 1;
    }
    return 0;
}

// Each further key decides only when all earlier ones are equal. Attack and damage take part
// because these requests carry their own values, so two with the same ids can still make different
// bullets.
int32_t DefBulletCreateInfo::CompareTo(const DefBulletCreateInfo& other) const {
    if (int32_t c = Order(sourceUniqueId, other.sourceUniqueId)) {
        return c;
    }
    if (int32_t c = Order(targetUniqueId, other.targetUniqueId)) {
        return c;
    }
    if (int32_t c = Order(id, other.id)) {
        return c;
    }
    if (int32_t c = Order(atk, other.atk)) {
        return c;
    }
    return Order(damage, other.damage);
}

BulletCreateSystem::~BulletCreateSystem() = default;

BulletCreateSystem* BulletCreateSystem::Instance() { return WorldSystem<BulletCreateSystem>(); }

void BulletCreateSystem::OnCreate() {
    BattleSystem::OnCreate();
    // Room to start with, not a limit; the lists still grow when a step brings more.
    __createList.reserve(128);
    __defCreateList.reserve(16);
    __splashList.reserve(128);
    fired_.reserve(128);
    made_.reserve(128);
    // Indexed by the numeric value of the style, the same index Create uses to pick the archetype.
    archetypes_[static_cast<int>(BulletFlyStyle::Nearly)] =
        Archetype::GetBattleUnitArchetype(Archetypes::Bullet_Nearly);
    archetypes_[static_cast<int>(BulletFlyStyle::Linear)] =
        Archetype::GetBattleUnitArchetype(Archetypes::Bullet_General);
    archetypes_[static_cast<int>(BulletFlyStyle::Missile)] =
        Archetype::GetBattleUnitArchetype(Archetypes::Bullet_Missile);
    archetypes_[static_cast<int>(BulletFlyStyle::Laser)] = Archetype::GetBattleUnitArchetype(Archetypes::Bullet_Laser);
}

// Drops requests that no step has consumed, so they do not fire in the next battle. Emptying
// refused_ lets the same complaint be logged once more there.
void BulletCreateSystem::OnExitBattle() {
    __createList.clear();
    __defCreateList.clear();
    __splashList.clear();
    refused_.clear();
}

// Logs each distinct text once until the battle is left: the insert reports true only for a text
// not yet in the set. Without this a missing row would write an error for every shot.
void BulletCreateSystem::Refuse(const std::string& why) {
    if (refused_.insert(why).second) {
        eng::Logger::Write(eng::LogType::Error, "BulletCreateSystem: " + why + "; the bullet is not made");
    }
}

void BulletCreateSystem::Step() {
    // Sorted before any draw: the spread of missiles follows this order.
    std::sort(__createList.begin(), __createList.end(),
              [](const BulletCreateInfo& a, const BulletCreateInfo& b) { return a.CompareTo(b) < 0; });
    std::sort(__defCreateList.begin(), __defCreateList.end(),
              [](const DefBulletCreateInfo& a, const DefBulletCreateInfo& b) { return a.CompareTo(b) < 0; });
    // Runs on the sorted lists and before any row is looked up, so a request is heard even if its
    // bullet is refused later.
    QueueFireSounds();
    if (__createList.empty() && __defCreateList.empty()) {
        return;
    }
    // Has to follow the sorting, since the rows are matched to the requests by index.
    PrepareRows();
    // The name fits the string's own room and the lists are the last step's: a step allocates
    // only the recorder's shared record.
    eng::ecs::Recorder buffer = eng::ecs::Recorder::Make("BulletCreate", std::move(recorderLists_));
    EntitySetter setter(buffer);
    // One pass per style, so that the bullets of one archetype are recorded as a batch. The result
    // of FireFilter is a shared buffer that the next pass overwrites, hence Create uses it up at
    // once.
    for (const BulletFlyStyle style : kStyles) {
        const std::vector<BulletArgs>& bullets = FireFilter(style);
        if (!bullets.empty()) {
            Create(setter, style, bullets);
        }
    }
    // Needs the normal requests, their rows and the source cache, so it stands before the playback
    // changes the store and before the lists are cleared.
    QueueMuzzleEffects();
    // The recorded entities and components enter the store here; the emptied lists come back into
    // recorderLists_ for the next step to reuse.
    buffer.Playback(Entities(), recorderLists_);
    fired_.clear();
    // The rows are plain pointers into the table, so they go before the reference that keeps the
    // table alive.
    rows_.clear();
    rowsTable_.reset();
    __createList.clear();
    __defCreateList.clear();
    __splashList.clear();
}

// Queues one sound per request, normal ones first. Only the item id differs between them, so a
// single event is refilled and copied into the list.
void BulletCreateSystem::QueueFireSounds() {
    SoundPlaySystem* sounds = SoundPlaySystem::Instance();
    if (!sounds) {
        return;
    }
    SoundCommonEvt evt;
    evt.type = SoundUnitType::Bullet;
    evt.evt = EVoiceType::BulletFire;
    for (const BulletCreateInfo& info : __createList) {
        evt.itemId = info.id;
        sounds->SoundCommonList.push_back(evt);
    }
    for (const DefBulletCreateInfo& info : __defCreateList) {
        evt.itemId = info.id;
        sounds->SoundCommonList.push_back(evt);
    }
}

// Puts the rows of the normal requests first and those of the defined ones behind them: with 3
// normal and 2 defined requests, rows_[3] belongs to the first defined one. A missing row is
// stored as null, because leaving it out would shift all that follow.
void BulletCreateSystem::PrepareRows() {
    rows_.clear();
    const std::shared_ptr<JCBullet> table = ConfigHelper::CfgBullet();
    for (const BulletCreateInfo& info : __createList) {
        rows_.push_back(Row(table.get(), info.id));
    }
    for (const DefBulletCreateInfo& info : __defCreateList) {
        rows_.push_back(Row(table.get(), info.id));
    }
    // Holds the table for the rest of the step, so the pointers in rows_ stay valid even if the
    // config drops its own reference.
    rowsTable_ = table;
}

// Gives null after a logged refusal when the table or the row is missing; callers test for that
// and skip the bullet.
const JCBulletData* BulletCreateSystem::Row(const JCBullet* table, int32_t id) {
    if (!table) {
        Refuse("config table \"bullet\" is not available");
        return nullptr;
    }
    const JCBulletData* row = table->bullet.Find(id);
    if (!row) {
        Refuse("bullet " + std::to_string(id) + " has no row");
    }
    return row;
}

// Gathers what a shot needs to know about one unit. Each cache remembers a single unit, which is
// why callers keep separate ones for source and target: sharing one would reload it on every
// change between the two.
const BulletCreateSystem::Party& BulletCreateSystem::Read(Party& cache, Entity e) const {
    // Requests are sorted by their source, so one unit's shots follow each other.
    if (cache.read && cache.e == e) {
        return cache;
    }
    const eng::ecs::EntityManager& m = Entities();
    // Starts from an empty record so nothing of the previous unit remains.
    cache = Party{};
    cache.read = true;
    cache.e = e;
    const Position* p = m.TryGetComponent<Position>(e);
    const ShootOffset* offset = m.TryGetComponent<ShootOffset>(e);
    const UniqueID* unique = m.TryGetComponent<UniqueID>(e);
    const ConfigID* id = m.TryGetComponent<ConfigID>(e);
    const ATKVariable* atk = m.TryGetComponent<ATKVariable>(e);
    const Size* size = m.TryGetComponent<Size>(e);
    // A missing component falls back to zero: without ShootOffset the muzzle is the center,
    // without Size the top is the center as well.
    cache.center = p ? p->center : Vector2{};
    cache.shoot = cache.center + (offset ? offset->offset : Vector2{});
    cache.top = {cache.center.x, cache.center.y + (size ? size->sizeY : 0.0f)};
    cache.hasId = unique != nullptr;
    cache.id = unique ? unique->id : 0;
    cache.air = id && id->air;
    cache.arenaPathNum = id ? id->arenaPathNum : 0;
    cache.attacker = m.HasComponent<AttackerTag>(e);
    // A pointer into the store, not a copy. It holds only while no entity moves or goes, which is
    // so within a step because the changes are recorded and played back at the end.
    cache.addition = m.TryGetComponent<ATKAddition>(e);
    cache.atk = atk ? atk->runtime : 0;
    return cache;
}

// Fills fired_ with the bullets of one style, normal requests before defined ones. The returned
// reference is to that shared buffer and its content lasts until the next call.
const std::vector<BulletArgs>& BulletCreateSystem::FireFilter(BulletFlyStyle style) {
    fired_.clear();
    // Within Step the rows already match; this serves a call made while they do not.
    if (rows_.size() != __createList.size() + __defCreateList.size()) {
        PrepareRows();
    }
    // The caches start empty on every pass, so no pointer or position from an earlier one is used.
    source_ = Party{};
    target_ = Party{};
    size_t k = 0;
    for (const BulletCreateInfo& info : __createList) {
        // The index moves on before any skip; otherwise later requests would be paired with the
        // wrong rows.
        const JCBulletData* row = rows_[k++];
        if (!row || row->FlyStyle() != style) {
            continue;
        }
        // A failure costs only this bullet: its partly filled entry is taken off again, the reason
        // is logged and the loop goes on.
        try {
            BulletArgs& args = fired_.emplace_back();
            if (FillNormal(info, style, *row, args)) {
                // Normal bullets draw their spread from the stream of the source's id, the defined
                // ones below from that of the target's.
                Spread(args, *row, Read(source_, info.source).id);
            } else {
                fired_.pop_back();
            }
        } catch (const std::exception& e) {
            fired_.pop_back();
            Refuse(e.what());
        }
    }
    for (const DefBulletCreateInfo& info : __defCreateList) {
        const JCBulletData* row = rows_[k++];
        if (!row || row->FlyStyle() != style) {
            continue;
        }
        const Party& target = Read(target_, info.target);
        if (!target.hasId) {
            continue;  // the target is gone
        }
        BulletArgs& args = fired_.emplace_back();
        FillDefined(info, style, *row, args);
        Spread(args, *row, target.id);
    }
    return fired_;
}

// Fills the arguments of a normal or skill bullet; false means the request was refused and the
// caller has to remove the entry.
bool BulletCreateSystem::FillNormal(const BulletCreateInfo& info, BulletFlyStyle style, const JCBulletData& row,
                                    BulletArgs& args) {
    const Party& source = Read(source_, info.source);
    const Party& target = Read(target_, info.target);
    args.id = info.id;
    args.sourceUniqueId = source.id;
    args.source = info.source;
    args.target = info.target;
    // An area laser rises from the top of its source rather than from its muzzle.
    args.start = style == BulletFlyStyle::Laser && row.splashStyle == 1 ? source.top : source.shoot;
    args.end = target.center;
    args.style = style;
    args.isAttacker = source.attacker;
    args.targetIsAir = target.air;
    args.from = DamagePiece::From::None;
    // A plain attack deals its source's attack value times 1.0, to the target and as splash alike,
    // and takes its splash radius from the bullet row.
    if (!info.isSkillBullet) {
        if (source.addition) {
            args.additionSource = *source.addition;
        }
        args.atkSource = source.atk;
        args.damageBasis = DamagePiece::Basis::Atk;
        args.damage = 1.0f;
        args.aoeDamage = 1.0f;
        args.aoeRangeSq = SplashRangeSq(row);
        return true;
    }

    const eng::ecs::EntityManager& m = Entities();
    const SkillDmgArgs* dmg = m.TryGetComponent<SkillDmgArgs>(info.skillEntity);
    const SkillArgs* skill = m.TryGetComponent<SkillArgs>(info.skillEntity);
    if (!dmg || !skill) {
        Refuse("skill bullet " + std::to_string(info.id) + " has no skill arguments");
        return false;
    }
    // The first switch decides whether the source's attack value travels with the bullet and turns
    // unknown types away; the second can therefore treat all that is left as having no damage
    // basis.
    switch (dmg->type) {
        case SkillDmgType::AttackerATK:
        case SkillDmgType::SkillObject:
            if (source.addition) {
                args.additionSource = *source.addition;
            }
            args.atkSource = source.atk;
            break;
        case SkillDmgType::MaxHP:
        case SkillDmgType::CarryBuff:
            break;  // no attack value: the damage is a share of the target's hit points, or none
        default:
            Refuse("\"BulletCreateSystem Error!\": skill damage type " + std::to_string(static_cast<int>(dmg->type)));
            return false;
    }
    switch (dmg->type) {
        case SkillDmgType::AttackerATK:
            args.damageBasis = DamagePiece::Basis::Atk;
            break;
        case SkillDmgType::MaxHP:
            args.damageBasis = DamagePiece::Basis::TargetMaxHp;
            break;
        default:
            args.damageBasis = DamagePiece::Basis::None;
            break;
    }
    // The arguments are percentages: x = 150 gives a factor of 1.5 on the attack value, and with
    // MaxHP x = 5 gives 0.05 of the target's hit points. Types that deal no damage get 0 and are
    // marked as empty bullets, though they may still carry buffs or a skill object.
    const bool dealsDamage = dmg->type == SkillDmgType::AttackerATK || dmg->type == SkillDmgType::MaxHP;
    args.damage = dealsDamage ? static_cast<float>(dmg->args.x) * 0.01f : 0.0f;
    args.aoeDamage = dealsDamage ? static_cast<float>(dmg->args.y) * 0.01f : 0.0f;
    const bool area = dmg->range == SkillDmgRange::Range;
    // For skills the area comes from the skill's own arguments, already squared; the splash radius
    // of the bullet row is not used.
    args.aoeRangeSq = area ? dmg->aoeRangeSq : 0.0f;
    args.aoeCount = area ? dmg->aoeCount : 0;
    args.isEmptyBullet = !dealsDamage;
    if (dmg->type == SkillDmgType::SkillObject) {
        args.skillObjId = dmg->skillObj;
        args.sourceAreanPathNum = source.arenaPathNum;
    }
    args.applyBuffs = dmg->applyBuffs;
    args.applySelfBuffs = dmg->applySelfBuffs;
    args.fromSkillId = skill->id;
    return true;
}

// Attack value, additions, side and start point come from the request, so the shooter is never
// looked up. Only the target is read from the store, for its center and whether it is in the air.
void BulletCreateSystem::FillDefined(const DefBulletCreateInfo& info, BulletFlyStyle style, const JCBulletData& row,
                                     BulletArgs& args) {
    const Party& target = Read(target_, info.target);
    args.id = info.id;
    args.sourceUniqueId = info.sourceUniqueId;
    args.target = info.target;
    args.start = info.from;
    args.end = target.center;
    args.style = style;
    args.isAttacker = info.isAttacker;
    args.targetIsAir = target.air;
    args.additionSource = info.atkAddition;
    args.atkSource = info.atk;
    args.damageBasis = DamagePiece::Basis::Atk;
    args.damage = info.damage;
    args.aoeDamage = 1.0f;
    args.aoeRangeSq = SplashRangeSq(row);
    args.from = info.bulletFrom;
}

void BulletCreateSystem::Create(EntitySetter& setter, BulletFlyStyle style, const std::vector<BulletArgs>& bullets) {
    const EntityArchetype& archetype = archetypes_[static_cast<int>(style)];
    const JCBullet* table = rowsTable_.get();
    // The whole batch of the style first, then its components.
    made_.clear();
    for (size_t k = 0; k < bullets.size(); ++k) {
        made_.push_back(setter.CreateEntity(archetype));
    }
    // Both lists run in step: made_[k] is the entity for bullets[k].
    for (size_t k = 0; k < bullets.size(); ++k) {
        const Entity e = made_[k];
        const BulletArgs& args = bullets[k];
        setter.SetComponentData(e, args);
        if (style == BulletFlyStyle::Nearly) {
            continue;  // hits where it is, in the next system, and shows nothing
        }
        // If the setup fails halfway, the entity is already recorded and has to be destroyed
        // again, or a bullet without its movement or sprite would enter the store.
        try {
            const JCBulletData* row = Row(table, args.id);
            if (!row) {
                setter.Destroy(e);
                continue;
            }
            switch (style) {
                case BulletFlyStyle::Linear:
                    SetLinear(setter, e, args, *row);
                    break;
                case BulletFlyStyle::Missile:
                    SetMissile(setter, e, args, *row);
                    break;
                // Only Laser gets here: Nearly was left above and the two other styles have their
                // own cases.
                default:
                    SetLaser(setter, e, args, *row);
                    break;
            }
        } catch (const std::exception& ex) {
            Refuse(ex.what());
            setter.Destroy(e);
        }
    }
}

namespace {

// The sprite data shared by the visible styles. It owns a reference to the art row, so the row
// outlives the calls that read from it.
struct Art {
    std::shared_ptr<const JCArtEffectData> row;
    int32_t pathKey = 0;
    int32_t plist = 0;
    CSortingLayer layer = CSortingLayer::Layer1;
};

Art ArtOf(const BulletArgs& args) {
    Art art;
    art.row = ConfigHelper::GetBulletResCfg(args.id);
    art.pathKey = GetStringMapKey(art.row->path);
    art.plist = PListSpriteConst::GetEffectPlist(art.pathKey);
    // Bullets aimed at air units are drawn on the top layer, the others on Layer1.
    art.layer = args.targetIsAir ? CSortingLayer::Top : CSortingLayer::Layer1;
    return art;
}

void Trailer(EntitySetter& setter, Entity e, const JCBulletData& row) {
    if (row.trailResId > 0) {
        BulletTrailer trailer;
        trailer.resId = row.trailResId;
        setter.AddComponentData(e, trailer);
    }
}

// Also hands the packed values back through `variable`: SetMissile needs the acceleration from it
// and so has to call this before working out the flight time.
void Translate(EntitySetter& setter, Entity e, const BulletArgs& args, TranslateVariable& variable) {
    TranslateFixedArgs fixed;
    ConfigHelperPacking::PackBulletTranslateArgs(args.id, 0, fixed, variable);
    setter.AddComponentData(e, fixed);
    setter.AddComponentData(e, variable);
}

}  // namespace

// Sends the bullet in a straight line from start to end. Its sprite loops until it is removed by
// hand and is turned once, here, to the angle of the line.
void BulletCreateSystem::SetLinear(EntitySetter& setter, Entity e, const BulletArgs& args, const JCBulletData& row) {
    TranslateVariable variable;
    Translate(setter, e, args, variable);
    LinearMoveRequest move;
    move.enable = true;
    move.keepSpeedArrived = false;
    move.hasBrakeDis = false;
    move.angleOffset = 0;
    move.startPosition = args.start;
    move.endPosition = args.end;
    setter.SetComponentData(e, move);
    const Art art = ArtOf(args);
    (void)UnitFactory::SetDefSpriteBaseComponent(
        setter, e, args.start, art.plist, art.pathKey, art.layer, 0, EffectDestroyStyle::Manual, EffectPlayStyle::Loop,
        0, 0, art.row->pivotX, art.row->pivotY, static_cast<float>(art.row->Fps()), art.row->ScaleX(),
        art.row->ScaleY(), 1, AttackLaunch::AngleTo(args.start, args.end));
    Trailer(setter, e, row);
}

void BulletCreateSystem::SetMissile(EntitySetter& setter, Entity e, const BulletArgs& args, const JCBulletData& row) {
    TranslateVariable variable;
    Translate(setter, e, args, variable);
    BezierMoveStatus status;
    status.enable = true;
    status.startPosition = args.start;
    status.center = Bezier::calcCenter(args.start, args.end);
    status.endPosition = args.end;
    status.arrive = false;
    status.updateToward = false;
    setter.SetComponentData(e, status);
    BezierMoveDataKeepTime time;
    time.interpolationTime = 0;
    // The time is 0.2 * sqrt(2 * distance / acceleration), with the quotient cut to hundredths
    // before the root. For distance 4 and acceleration 2: 4 * 2 / 2 * 100 = 400, the root is 20,
    // and 20 * 0.1 * 0.2 gives 0.4.
    const float acceleration = variable.runtime.acceleration;
    if (acceleration > 0) {
        const Vector2 d = args.end - args.start;
        const int32_t k = eng::TruncToInt(std::sqrt(d.x * d.x + d.y * d.y) * 2.0f / acceleration * 100.0f);
        time.totalTime = std::sqrt(static_cast<float>(k)) * 0.1f * 0.2f;
    } else {
        // The flight time would not be a number and the missile would never land: it lands at
        // the next step instead.
        Refuse("missile " + std::to_string(args.id) + " has acceleration " + std::to_string(acceleration) +
               " (lands at once)");
        time.totalTime = 0;
    }
    setter.SetComponentData(e, time);
    const Art art = ArtOf(args);
    (void)UnitFactory::SetDefSpriteBaseComponent(setter, e, args.start, art.plist, art.pathKey, art.layer, 0,
                                                 EffectDestroyStyle::Manual, EffectPlayStyle::Loop, 0, 0,
                                                 art.row->pivotX, art.row->pivotY, static_cast<float>(art.row->Fps()),
                                                 art.row->ScaleX(), art.row->ScaleY(), 1, 0);
    Trailer(setter, e, row);
}

// Places the sprite at the origin, as the beam's position lies in the two ends of LaserSprite. The
// splash style picks between a beam that grows and one that fades.
void BulletCreateSystem::SetLaser(EntitySetter& setter, Entity e, const BulletArgs& args, const JCBulletData& row) {
    const Art art = ArtOf(args);
    const float fps = static_cast<float>(art.row->Fps());
    LaserSprite laser;
    SpriteTweenReq tween;
    tween.ease = TweenEase::Linear;
    tween.loop = TweenLoop::Once;
    bool made = false;
    if (row.splashStyle == 1) {
        // Drawn from the target back to its source, growing to full length.
        laser.start = args.end;
        laser.end = args.start;
        // Stays 0 if the sprite's life cannot be found; the laser is then still made, with a tween
        // of no length.
        float life = 0;
        try {
            life = PListSpriteConst::GetSpriteLife(art.plist, art.pathKey, art.row->Fps());
        } catch (const std::exception& missing) {
            Refuse(missing.what());
        }
        // The x scale starts at 0 for the tween to bring it to 1. That takes 0.9 of the life, for
        // example 0.45 of 0.5, so the beam is at full length shortly before it vanishes.
        made = UnitFactory::SetDefSpriteBaseComponent(setter, e, {0, 0}, art.plist, art.pathKey, art.layer, 0,
                                                      EffectDestroyStyle::OnPlayEnd, EffectPlayStyle::Loop, life, 0, 0,
                                                      art.row->pivotY, fps, 0, art.row->ScaleY(), 1, 0);
        tween.to.scale = {1, 1};
        tween.style = kTweenScale;
        tween.duration = 0.9f * life;
    } else {
        // A beam that fades out.
        laser.start = args.start;
        laser.end = args.end;
        // The life of 1 equals the tween's duration below, so the beam is removed just as it has
        // faded out; change both together.
        made = UnitFactory::SetDefSpriteBaseComponent(setter, e, {0, 0}, art.plist, art.pathKey, art.layer, 0,
                                                      EffectDestroyStyle::OnLifeEnd, EffectPlayStyle::Fixed, 1, 0,
                                                      art.row->pivotX, art.row->pivotY, fps, art.row->ScaleX(),
                                                      art.row->ScaleY(), 1, 0);
        tween.to.alpha = 0;
        tween.style = kTweenAlpha;
        tween.duration = 1;
    }
    setter.SetComponentData(e, laser);
    // Without a sprite there is nothing to tween, yet the laser's ends are set either way.
    if (made) {
        UnitFactory::SetSpriteTween(setter, e, std::span<const SpriteTweenReq>(&tween, 1));
    }
}

// Queues at most one flash per source and effect: three shots of source 7 with effect 20 give one,
// and a shot of its with effect 21 adds another. Defined requests are left out, since they name a
// start point and no source entity.
void BulletCreateSystem::QueueMuzzleEffects() {
    NormalEffectCreateSystem* effects = NormalEffectCreateSystem::Instance();
    for (size_t k = 0; k < __createList.size(); ++k) {
        const BulletCreateInfo& info = __createList[k];
        // Normal requests fill the front of rows_, so the same index fits both; a missing row
        // counts as no effect.
        const int32_t effect = rows_[k] ? rows_[k]->splashResId : 0;
        if (effect == 0) {
            continue;
        }
        // The list is in source order: this source's effects are the last entries.
        bool shown = false;
        // Walks back from the end and stops at the first entry of another source, so only this
        // source's few effects are compared.
        for (auto it = __splashList.rbegin(); it != __splashList.rend() && it->first == info.sourceUniqueId; ++it) {
            shown = shown || it->second == effect;
        }
        if (shown) {
            continue;
        }
        __splashList.emplace_back(info.sourceUniqueId, effect);
        if (!effects) {
            continue;
        }
        NormalEffectCreateInfo flash;
        flash.destroyStyle = EffectDestroyStyle::OnPlayEnd;
        flash.playStyle = EffectPlayStyle::Loop;
        flash.effectId = effect;
        flash.layer = CSortingLayer::Layer1;
        // The cache may still hold another unit from the last pass; Read compares the entity and
        // reloads if needed.
        flash.position = Read(source_, info.source).shoot;
        flash.life = 0;
        flash.frameIndex = 0;
        flash.scene = NormalEffectCreateInfo::PlayScene::Battle;
        flash.tweenID = 0;
        effects->CreateEffectList.push_back(flash);
    }
}

}  // namespace wendle
