// The arguments of a bounce chain, and the bouncing bullet entities with their sprites.
#include "battle/systems/BouncesBulletCreateSystem.h"

#include <exception>
#include <memory>

#include "config/ConfigHelper.h"
#include "config/ConfigHelperPacking.h"
#include "config/tables/JCArtEffect.gen.h"
#include "config/tables/JCSkill.gen.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/factory/EntitySetter.h"
#include "ecs/factory/PListSpriteConst.h"
#include "ecs/factory/UnitFactory.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Movement.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/presentation/SoundPlaySystem.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/core/Log.h"
#include "engine/ecs/ComponentType.h"
#include "engine/ecs/EntityManager.h"
#include "util/game/StringMap.h"
#include "util/log/DebugLogger.h"

namespace wendle {

using eng::ecs::Entity;

// Checks run from source to skill row to skill damage, and each failure returns at once. `host`
// and `status` are written only after the damage type is accepted, so a failed pack can hold new
// arguments beside old or default parts.
BouncesArgsPack::Result BouncesArgsPack::Fill(const eng::ecs::EntityManager& em, const BouncesCreateInfo& info,
                                              BouncesStatus::Style style) {
    if (!em.Exists(info.source)) {
        return Result::NoSource;
    }
    const std::shared_ptr<const JCSkillData> row = ConfigHelper::GetSkillData(info.skillId, info.skillLevel);
    if (!row) {
        return Result::NoSkillRow;
    }
    const SkillDmgArgs* dmg = em.TryGetComponent<SkillDmgArgs>(info.skill);
    if (!dmg) {
        return Result::NoSkillDamage;
    }
    // The reset matters because several fields below are filled only when the source has the
    // matching component; otherwise they keep their defaults.
    args = SkillBouncesBulletArgs{};
    args.skillUniqueId = info.uniqueId;
    args.skillId = info.skillId;
    args.bulletId = row->bulletId;
    args.splashId = row->subBulletId;
    args.bouncesCount = static_cast<float>(row->goalCount);
    // Ranges in the row are hundredths of a unit and are stored squared for the radius searches: a
    // goalRange of 350 becomes 3.5 and then 12.25. The splash range is treated the same way.
    const float goalRange = static_cast<float>(row->goalRange) * 0.01f;
    args.bouncesRangeSq = goalRange * goalRange;
    args.aoeCount = static_cast<float>(row->aoeCount);
    const float aoeRange = static_cast<float>(row->aoeRange) * 0.01f;
    args.aoeRangeSq = aoeRange * aoeRange;
    if (const ConfigID* config = em.TryGetComponent<ConfigID>(info.source)) {
        args.sourceConfig = *config;
    }
    args.applyBuff = dmg->applyBuffs;
    // Only the bullet style starts at a muzzle; other styles keep the default offset.
    if (style == BouncesStatus::Style::Bullet) {
        if (const ShootOffset* offset = em.TryGetComponent<ShootOffset>(info.source)) {
            args.shootOffset = offset->offset;
        }
    }
    switch (dmg->type) {
        case SkillDmgType::MaxHP:
            args.damageBasis = DamagePiece::Basis::TargetMaxHp;
            break;
        case SkillDmgType::AttackerATK:
            args.damageBasis = DamagePiece::Basis::Atk;
            // Attack values are copied at firing time, so each later hop deals damage from this
            // snapshot even if the hero's own values change or the hero is gone.
            if (const ATKAddition* addition = em.TryGetComponent<ATKAddition>(info.source)) {
                args.additionSource = *addition;
            }
            if (const ATKVariable* atk = em.TryGetComponent<ATKVariable>(info.source)) {
                args.atkSource = atk->runtime;
            }
            break;
        default:
            return Result::BadDamageType;
    }
    // Percentages become factors: x is for the unit hit directly and y for the splash, so 150 and
    // 50 give 1.5 and 0.5.
    args.bouncesDamage = static_cast<float>(dmg->args.x) * 0.01f;
    args.aoeDamage = static_cast<float>(dmg->args.y) * 0.01f;

    host = BouncesHost{};
    host.skill = info.skill;
    host.source = info.source;
    host.isAttacker = em.HasComponent<AttackerTag>(info.source);

    status = BouncesStatus{};
    // Zero flights so far is what tells the logic job to add the shoot offset at launch.
    status.times = 0;
    status.style = style;
    status.step = BouncesRunStep::Launch;
    status.source = info.source;
    status.target = info.firstTarget;
    status.targetPoint = {0, 0};
    status.targetDead = false;
    return Result::Made;
}

void BouncesRefusals::Refuse(const std::string& why, bool designText) {
    // The text itself is the key, so a second skill with the same fault still gets its own line,
    // while repeated firings of the first stay quiet. The set is not emptied between steps.
    if (!refused_.insert(why).second) {
        return;
    }
    if (designText) {
        DebugLogger::LogError(why);
    } else {
        eng::Logger::Write(eng::LogType::Error, system_ + ": " + why + "; " + consequence_);
    }
}

void BouncesArgsPack::FillAll(const eng::ecs::EntityManager& em, const std::vector<BouncesCreateInfo>& list,
                              BouncesStatus::Style style, BouncesRefusals& refusals,
                              std::vector<BouncesArgsPack>& packs, std::vector<const BouncesCreateInfo*>* made) {
    for (const BouncesCreateInfo& info : list) {
        // The pack is filled in place at the end of `packs`. On success `continue` skips the
        // pop_back below the switch; on failure `break` reaches it and removes the pack again.
        BouncesArgsPack& pack = packs.emplace_back();
        switch (pack.Fill(em, info, style)) {
            case Result::Made:
                if (made) {
                    // Pushed only together with a kept pack, so when both lists start empty
                    // made[k] belongs to packs[k]. The pointers lead into `list`, which must stay
                    // unchanged while they are used.
                    made->push_back(&info);
                }
                continue;
            case Result::NoSource:
                break;  // the hero is gone: nothing to fire from
            case Result::NoSkillRow:
                refusals.Refuse("skill " + std::to_string(info.skillId) + " level " + std::to_string(info.skillLevel) +
                                " has no row");
                break;
            case Result::NoSkillDamage:
                refusals.Refuse("skill " + std::to_string(info.skillId) + " has no damage arguments");
                break;
            case Result::BadDamageType:
                refusals.Refuse(refusals.System() + " skillDmgArgs.type!!!", true);
                break;
        }
        packs.pop_back();
    }
}

std::vector<Entity> BouncesArgsPack::MakeChains(EntitySetter& setter, const EntityArchetype& archetype,
                                                const std::vector<BouncesArgsPack>& packs) {
    std::vector<Entity> entities;
    entities.reserve(packs.size());
    // All entities are created before any data is set, and entities[k] always stands for packs[k].
    // Step relies on that index to add the sprite and flight data.
    for (size_t k = 0; k < packs.size(); ++k) {
        entities.push_back(setter.CreateEntity(archetype));
    }
    for (size_t k = 0; k < packs.size(); ++k) {
        setter.SetComponentData(entities[k], packs[k].args);
        setter.SetComponentData(entities[k], packs[k].host);
        setter.SetComponentData(entities[k], packs[k].status);
    }
    return entities;
}

// Only queues the event; the sound system's list is shared with the hit sounds of the logic job.
void BouncesArgsPack::QueueFireSound(SoundPlaySystem* sounds) const {
    if (!sounds) {
        return;
    }
    SoundCommonEvt evt;
    evt.itemId = args.bulletId;
    evt.type = SoundUnitType::Bullet;
    evt.evt = EVoiceType::BulletFire;
    sounds->SoundCommonList.push_back(evt);
}

BouncesBulletCreateSystem::~BouncesBulletCreateSystem() = default;

BouncesBulletCreateSystem* BouncesBulletCreateSystem::Instance() { return WorldSystem<BouncesBulletCreateSystem>(); }

void BouncesBulletCreateSystem::OnCreate() {
    BattleSystem::OnCreate();
    createList.reserve(16);
    packs_.reserve(16);
    // The flying bullet's components, with the chain's own arguments in place of a bullet's.
    std::vector<eng::ecs::TypeId>& types =
        Archetype::GetBattleUnitComponentTypes(Archetype::E_Archetype_Battle::Bullet_General);
    // `types` is a reference, so the erase and the additions work on the list handed out by the
    // call. They have to be finished before Build reads it.
    std::erase(types, eng::ecs::TypeOf<BulletArgs>());
    types.push_back(eng::ecs::TypeOf<SkillBouncesBulletArgs>());
    types.push_back(eng::ecs::TypeOf<BouncesHost>());
    types.push_back(eng::ecs::TypeOf<BouncesStatus>());
    types.push_back(eng::ecs::TypeOf<BouncesBullet>());
    bouncesBulletArchetype = Archetype::Build(types);
}

void BouncesBulletCreateSystem::OnDestroy() {
    // Requests still waiting at this point are dropped without being made.
    createList = {};
    packs_ = {};
}

void BouncesBulletCreateSystem::Step() {
    if (createList.empty()) {
        return;
    }
    eng::ecs::EntityManager& em = Entities();
    // FillAll appends, so the packs must start empty to match the fresh `made` list index by
    // index.
    packs_.clear();
    std::vector<const BouncesCreateInfo*> made;
    made.reserve(createList.size());
    BouncesArgsPack::FillAll(em, createList, BouncesStatus::Style::Bullet, refusals_, packs_, &made);

    // Creation is recorded and not applied yet, so the component pointers read from `em` in the
    // loop are not disturbed by new entities. The command lists are moved in here and handed to
    // Playback at the end.
    eng::ecs::Recorder buffer = eng::ecs::Recorder::Make("BouncesBulletCreate", std::move(recorderLists_));
    EntitySetter setter(buffer);
    const std::vector<Entity> entities = BouncesArgsPack::MakeChains(setter, bouncesBulletArchetype, packs_);
    for (size_t k = 0; k < packs_.size(); ++k) {
        const Entity e = entities[k];
        const BouncesArgsPack& pack = packs_[k];
        const BouncesCreateInfo& info = *made[k];
        // The handler is inside the loop, so one bullet with missing data does not stop the others
        // of the step.
        try {
            TranslateFixedArgs fixed;
            TranslateVariable variable;
            ConfigHelperPacking::PackBulletTranslateArgs(pack.args.bulletId, 0, fixed, variable);
            setter.SetComponentData(e, fixed);
            setter.SetComponentData(e, variable);
            const std::shared_ptr<const JCArtEffectData> art = ConfigHelper::GetBulletResCfg(pack.args.bulletId);
            const int32_t pathKey = GetStringMapKey(art->path);
            // The first target decides the drawing layer: Top when it is an air unit, Layer1 when
            // it is not or has no ConfigID.
            const ConfigID* target = em.TryGetComponent<ConfigID>(info.firstTarget);
            const Position* hero = em.TryGetComponent<Position>(info.source);
            // Without a hero position the sprite is placed at the bare offset. The logic job ends
            // a chain at Launch if its source has no Position then.
            const eng::Vector2 muzzle = (hero ? hero->center : eng::Vector2{}) + pack.args.shootOffset;
            (void)UnitFactory::SetDefSpriteBaseComponent(
                setter, e, muzzle, PListSpriteConst::GetEffectPlist(pathKey), pathKey,
                target && target->air ? CSortingLayer::Top : CSortingLayer::Layer1, 0, EffectDestroyStyle::Manual,
                EffectPlayStyle::Loop, 0, 0, art->pivotX, art->pivotY, static_cast<float>(art->Fps()), art->ScaleX(),
                art->ScaleY(), 1, 0);
        } catch (const std::exception& missing) {
            // Without its flight or its art the bullet could never arrive.
            refusals_.Refuse(missing.what());
            // The chain was created in this same recorder, so its removal is recorded there too.
            // `continue` also skips the firing sound.
            setter.Destroy(e);
            continue;
        }
        pack.QueueFireSound(SoundPlaySystem::Instance());
    }
    // The chains come into being in the entity manager here, once all their data has been
    // recorded.
    buffer.Playback(em, recorderLists_);
    packs_.clear();
    // Cleared last because `made` points into this list during the loop. Failed requests go as
    // well and are not tried again.
    createList.clear();
}

}  // namespace wendle
