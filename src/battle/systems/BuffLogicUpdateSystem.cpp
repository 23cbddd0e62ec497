// The step's buff effects.
#include "battle/systems/BuffLogicUpdateSystem.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "battle/systems/BattleHpUpdateSystem.h"
#include "battle/systems/HeroEnergyCollectSystem.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Recorder.h"
#include "engine/ecs/World.h"
#include "engine/math/FloatMath.h"

namespace wendle {

using eng::ecs::Entity;

namespace {

BuffLogicUpdateSystem* gInstance = nullptr;

constexpr int64_t Bit(BuffType type) { return static_cast<int64_t>(type); }

constexpr uint32_t kListsAhead = 4;  // rows ahead whose buff lists are asked for from memory

// A buff's layer factor: from 2 layers up the layer multiplies; below, the factor is 1, which
// leaves the value as it is. One table read, where a choice and a conversion per buff cost more.
constexpr std::array<float, 256> MakeLayerFactors() {
    std::array<float, 256> factors{};
    for (size_t layer = 0; layer < factors.size(); ++layer) {
        factors[layer] = static_cast<float>(std::max<size_t>(layer, 1));
    }
    return factors;
}
constexpr std::array<float, 256> kLayerFactor = MakeLayerFactors();

// The sums of one unit's buffs.
struct Totals {
    float atk = 0;
    float dmgDec = 0;
    float dmgInc = 0;
    float bounce = 0;
    float energyDec = 0;
    float move = 0;
    float atkSpeed = 0;
    float finalDec = 0;
    float finalInc = 0;

    void Add(BuffType type, float v) {
        switch (type) {
            case BuffType::AtkInc:
            case BuffType::AtkIncPersist:
                atk += v;
                break;
            case BuffType::AtkDec:
            case BuffType::AtkDecPersist:
                atk -= v;
                break;
            case BuffType::DmgDec:
            case BuffType::DmgDecPersist:
                dmgDec += v;
                break;
            case BuffType::DmgInc:
            case BuffType::DmgIncPersist:
                dmgInc += v;
                break;
            case BuffType::DmgBounce:
                bounce += v;
                break;
            case BuffType::EnergyRecover:
                energyDec += v;
                break;
            case BuffType::MoveSpeedInc:
                move += v;
                break;
            case BuffType::MoveSpeedDec:
                move -= v;
                break;
            case BuffType::AtkSpeedInc:
                atkSpeed += v;
                break;
            case BuffType::AtkSpeedDec:
                atkSpeed -= v;
                break;
            case BuffType::FinalDmgDec:
                finalDec += v;
                break;
            case BuffType::FinalDmgInc:
                finalInc += v;
                break;
            default:
                break;
        }
    }
};

// Finds the value row of a buff. A battle's buffs fill few blocks, one after another, so the
// status column of the last block found with one is kept.
class BuffValues {
public:
    BuffValues(const eng::ecs::RecordTables& records, eng::ecs::TypeId statusType)
        : records_(records), statusType_(statusType) {}

    /// The value row of `e`, as the store's own look-up finds it; null when `e` is stale or has none.
    const BuffStatus* Find(Entity e) {
        const eng::ecs::EntityRecord* r = records_.Find(e);
        if (!r) {
            return nullptr;
        }
        // Only a block with a value column is kept, so a block without values takes the long way.
        if (r->block != seen_) {
            const int c = r->block->layout->ColumnOf(statusType_);
            if (c < 0) {
                return nullptr;
            }
            seen_ = r->block;
            statuses_ = reinterpret_cast<const BuffStatus*>(seen_->ColumnData(static_cast<size_t>(c)));
        }
        return statuses_ + r->row;
    }

private:
    eng::ecs::RecordTables records_;
    eng::ecs::TypeId statusType_;
    const eng::ecs::Block* seen_ =
        nullptr;                            // the last block found with a value column (a found record's is never null)
    const BuffStatus* statuses_ = nullptr;  // its value column
};

}  // namespace

BuffLogicUpdateSystem::~BuffLogicUpdateSystem() {
    if (gInstance == this) {
        gInstance = nullptr;
    }
}

BuffLogicUpdateSystem* BuffLogicUpdateSystem::Instance() { return gInstance; }

bool BuffLogicUpdateSystem::Ticks(float t0, float t1, float interval, bool initialEffect, float life) {
    if (t1 >= interval && initialEffect) {
        // The first action came at once; the last one is skipped when the buff ends in this step.
        return life > kStep;
    }
    if (t0 != 0) {
        return t1 >= interval;
    }
    return t1 >= interval || initialEffect;
}

void BuffLogicUpdateSystem::LogicJob::PersistPass(eng::ecs::Query& persistBuffs) const {
    eng::ecs::EntityManager& m = *em;
    persistBuffs.ForEach<BuffStatus, PersistBuffType>([&](Entity e, BuffStatus& status, PersistBuffType& persist) {
        const float t0 = persist.time;
        persist.time += kStep;
        const float t1 = persist.time;
        const float interval = persist.effectiveInterval;
        const LifeTimeline* timeline = m.TryGetComponent<LifeTimeline>(e);
        const float life = timeline ? timeline->life : 0;
        if (!Ticks(t0, t1, interval, persist.initialEffect, life)) {
            return;
        }
        switch (status.type) {
            case BuffType::DetHpByAtkPersist: {
                DamagePiece p{};
                p.additionSource = persist.additionSource;
                p.atkSource = persist.atkSource;
                p.damage = status.value;
                p.attacker = status.source;
                p.attackerLink = status.linkHero;
                p.target = status.target;
                p.attackerUniqueId = status.sourceUniqueId;
                p.type = DamagePiece::Basis::Atk;
                p.from = DamagePiece::From::Buff_Persist;
                damageList->push_back(p);
                break;
            }
            case BuffType::DetHpByMaxPersist:
            case BuffType::DetHpByConstPersist: {
                DamagePiece p{};
                p.damage = status.value;
                p.attacker = status.source;
                p.target = status.target;
                p.attackerUniqueId = status.sourceUniqueId;
                p.type = status.type == BuffType::DetHpByMaxPersist ? DamagePiece::Basis::TargetMaxHp
                                                                    : DamagePiece::Basis::None;
                p.from = DamagePiece::From::Buff_Persist;
                damageList->push_back(p);
                break;
            }
            case BuffType::AddHpByMaxPersist: {
                CurePiece c{};
                c.source = status.source;
                c.target = status.target;
                c.cure = status.value;
                c.isPercent = true;
                c.type = CurePiece::Basis::TargetMaxHp;
                c.from = CurePiece::From::SkillBuff;
                cureList->push_back(c);
                break;
            }
            case BuffType::DetEnergyPersist:
                detEnergyCollect->push_back({status.target, -eng::TruncToInt(status.value)});
                break;
            case BuffType::AddEnergyPersist:
                detEnergyCollect->push_back({status.target, eng::TruncToInt(status.value)});
                break;
            case BuffType::AtkDecPersist:
            case BuffType::AtkIncPersist:
            case BuffType::DmgDecPersist:
            case BuffType::DmgIncPersist:
                if (persist.stepValue != 0) {
                    status.value += persist.stepValue;
                }
                break;
            default:
                break;
        }
        if (t0 != 0) {
            persist.time -= interval;
        }
    });
}

void BuffLogicUpdateSystem::LogicJob::TotalsPass(eng::ecs::Query& carriers) const {
    eng::ecs::EntityManager& m = *em;
    const eng::ecs::TypeId listType = eng::ecs::TypeOf<BuffElement>();
    // The pass makes no structural change, so the record tables and blocks stay where they are.
    BuffValues values(m.Records(), eng::ecs::TypeOf<BuffStatus>());
    carriers.ForEachBlock([&](eng::ecs::BlockView& view) {
        const auto entities = view.Entities();
        auto additions = view.Write<ATKAddition>();
        auto outs = view.Write<BuffOut>();
        const uint32_t n = view.Count();
        // The block's list column, found once rather than for every row.
        const eng::ecs::Block& block = view.GetBlock();
        const auto* lists = reinterpret_cast<const eng::ecs::ListHeader*>(
            block.ColumnData(static_cast<size_t>(block.layout->ColumnOf(listType))));
        for (uint32_t i = 0; i < n; ++i) {
            if (i + kListsAhead < n) {
                __builtin_prefetch(lists[i + kListsAhead].data);
            }
            const BuffOut last = outs[i];
            Totals sums;
            int64_t curFlag = 0;
            const std::span<const BuffElement> elements(reinterpret_cast<const BuffElement*>(lists[i].data),
                                                        lists[i].count);
            for (const BuffElement& element : elements) {
                const BuffStatus* status = values.Find(element.entity);
                if (!status) {
                    continue;
                }
                const float v = status->value * kLayerFactor[element.layer];
                curFlag |= Bit(element.type);
                sums.Add(element.type, v);
            }
            ATKAddition& addition = additions[i];
            addition.additionByBuff.atkInc = sums.atk;
            addition.additionByBuff.dmgDec = sums.dmgDec;
            addition.additionByBuff.dmgInc = sums.dmgInc;
            addition.dmgInfluenceByBuff.finalDmgInc = sums.finalInc;
            addition.dmgInfluenceByBuff.finalDmgDec = sums.finalDec;
            // Made in locals and stored once, so the comparison with the last totals below reads
            // registers rather than the stores just made.
            BuffOut out;
            out.flag = curFlag;
            out.dmgBounces = sums.bounce;
            out.moveSpeedPercent = sums.move;
            out.atkSpeedPercent = sums.atkSpeed;
            out.energyRecoveryDecPercent = sums.energyDec;
            outs[i] = out;
            if (debugCollect && !(out == last)) {
                const UniqueID* unique = m.TryGetComponent<UniqueID>(entities[i]);
                debugCollect->push_back(
                    {unique ? unique->id : uint16_t{0}, out, last, static_cast<int32_t>(elements.size())});
            }
            // A flag of 0 has no stop bit: free.
            const bool wasFree = (last.flag & stopBits) == 0;
            const bool isFree = (curFlag & stopBits) == 0;
            if (wasFree != isFree) {
                stateChangeCollect->push_back({entities[i], isFree ? UnitStateChangeInfo::Trigger::DizzinessOut
                                                                   : UnitStateChangeInfo::Trigger::DizzinessIn});
            }
        }
    });
}

void BuffLogicUpdateSystem::LogicJob::Finish() const {
    eng::ecs::EntityManager& m = *em;
    for (const UnitAddEnergyInfo& entry : *detEnergyCollect) {
        if (!m.HasComponent<UnitHeroType>(entry.unit) || !energyCollectList) {
            continue;
        }
        const BattleHeroSkill* hero = m.TryGetComponent<BattleHeroSkill>(entry.unit);
        if (!hero) {
            continue;
        }
        EnergyCollectInfo info;
        info.value = entry.dot;
        info.from = EnergyCollectInfo::From::Buff;
        energyCollectList->emplace(hero->skill, info);
    }
    if (!stateChangeCollect->empty()) {
        eng::ecs::detail::RecorderLists local;
        eng::ecs::detail::RecorderLists& lists = recorderLists ? *recorderLists : local;
        eng::ecs::Recorder buffer = eng::ecs::Recorder::Make("BuffLogic", std::move(lists));
        for (const UnitStateChangeInfo& change : *stateChangeCollect) {
            if (change.trigger == UnitStateChangeInfo::Trigger::DizzinessIn) {
                buffer.AddComponent<ForbidAction>(change.target);
            } else {
                buffer.RemoveComponent<ForbidAction>(change.target);
            }
        }
        (void)buffer.Playback(m, lists);
    }
    stateChangeCollect->clear();
    detEnergyCollect->clear();
    if (debugCollect) {
        debugCollect->clear();
    }
}

void BuffLogicUpdateSystem::OnCreate() {
    BattleSystem::OnCreate();
    gInstance = this;
    __persistBuffQuery = &GetQuery(eng::ecs::QueryDesc().With<UnitBuffType, BuffStatus, PersistBuffType>());
    __buffOutQuery = &GetQuery(eng::ecs::QueryDesc().With<BuffElement, ATKAddition, BuffOut>());
    compareTypes = {BuffType::Dizziness, BuffType::FreezeWithBuff};
    detEnergyCollect.reserve(32);
    stateChangeCollect.reserve(32);
    debugCollect.reserve(64);
}

void BuffLogicUpdateSystem::Step() {
    eng::ecs::World& world = GetWorld();
    BattleHpUpdateSystem* hp = world.GetExistingSystem<BattleHpUpdateSystem>();
    if (!hp) {
        return;
    }
    LogicJob job;
    job.em = &Entities();
    job.damageList = &hp->DamageList();
    job.cureList = &hp->CureList();
    if (HeroEnergyCollectSystem* energy = world.GetExistingSystem<HeroEnergyCollectSystem>()) {
        job.energyCollectList = &energy->EnergyCollectList();
    }
    job.detEnergyCollect = &detEnergyCollect;
    job.stateChangeCollect = &stateChangeCollect;
    job.debugCollect = &debugCollect;
    job.recorderLists = &__recorderLists;
    job.stopBits = 0;
    for (const BuffType type : compareTypes) {
        job.stopBits |= Bit(type);
    }
    job.PersistPass(*__persistBuffQuery);
    job.TotalsPass(*__buffOutQuery);
    job.Finish();
}

}  // namespace wendle
