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
#include "ecs/core/ECSHelper.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Recorder.h"
#include "engine/ecs/World.h"
#include "engine/math/FloatMath.h"

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

namespace wendle {

using eng::ecs::Entity;

namespace {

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

// Whether `out` differs from `last`, as `!(out == last)` finds: the flag, and the four floats
// compared as floats (0 equals -0, NaN equals nothing). The floats are compared at once where
// the machine can, from registers for `out`.
bool Differs(const BuffOut& out, const BuffOut& last) {
#if defined(__SSE2__)
    static_assert(offsetof(BuffOut, moveSpeedPercent) == offsetof(BuffOut, dmgBounces) + 4 &&
                      offsetof(BuffOut, atkSpeedPercent) == offsetof(BuffOut, dmgBounces) + 8 &&
                      offsetof(BuffOut, energyRecoveryDecPercent) == offsetof(BuffOut, dmgBounces) + 12,
                  "the four floats lie side by side");
    const __m128 now =
        _mm_setr_ps(out.dmgBounces, out.moveSpeedPercent, out.atkSpeedPercent, out.energyRecoveryDecPercent);
    return out.flag != last.flag || _mm_movemask_ps(_mm_cmpeq_ps(now, _mm_loadu_ps(&last.dmgBounces))) != 0xF;
#else
    return !(out == last);
#endif
}

// The element copies of `buff`'s value on `carrier`, set to `value`.
void CopyValueToElements(eng::ecs::EntityManager& m, Entity carrier, Entity buff, float value) {
    if (!m.Exists(carrier) || !m.HasComponent<BuffElement>(carrier)) {
        return;
    }
    for (BuffElement& element : m.GetList<BuffElement>(carrier)) {
        if (element.entity == buff) {
            element.value = value;
        }
    }
}

// Stands for "no block seen yet": never a live block, and not null.
const eng::ecs::Block kNoBlock{};

// The value took what was padding: a pass over the buff lists reads no more bytes than before.
static_assert(sizeof(BuffElement) == 40, "a buff element keeps its size");

// A unit whose totals may have changed in a way the pass reports: its row and its totals before.
struct ChangedRow {
    uint32_t row = 0;
    BuffOut last;
};

// Rows noted before the reports are made; the sums run between reports without a call.
constexpr uint32_t kChangedRoom = 32;

// The totals of the rows of one carrier block. The summing loop makes no call (a report, which
// may allocate, waits until it returns), so the look-up state stays in registers over every buff.
struct TotalsRun {
    const eng::ecs::EntityRecord* logic = nullptr;
    uint32_t logicCount = 0;
    const eng::ecs::EntityRecord* outside = nullptr;
    uint32_t outsideCount = 0;
    eng::ecs::TypeId statusType = 0;
    int64_t stops = 0;
    bool noteChanges = false;  // every changed row is reported, not only stop changes
    // A buff counts where the store's own look-up would find its value (not for a stale handle, a
    // free slot or an entity without a BuffStatus); the value itself is the element's copy, which
    // saves the dependent load of the status row. A battle's buffs fill few blocks, one after
    // another, so the last block found with a value column is kept. That block is never null, so
    // a free slot (no block) differs from it and takes the long way.
    const eng::ecs::Block* seen = &kNoBlock;

    // Buffs the checked sums left out.
    uint32_t skipped = 0;

    // Sums and stores the rows from `row` up to `n`, noting into `changed` the rows that may need a
    // report; stops early once `changed` is full. Returns the row after the last one summed.
    // Unchecked, every buff counts: for rows whose buffs were all found live and have not changed.
    template <bool kChecked>
    [[gnu::noinline]] uint32_t Sum(const eng::ecs::ListHeader* lists, ATKAddition* additions, BuffOut* outs,
                                   uint32_t row, uint32_t n, ChangedRow* changed, uint32_t& changedCount);
};

template <bool kChecked>
uint32_t TotalsRun::Sum(const eng::ecs::ListHeader* lists, ATKAddition* additions, BuffOut* outs, uint32_t row,
                        uint32_t n, ChangedRow* changed, uint32_t& changedCount) {
    const eng::ecs::EntityRecord* const logicRecords = logic;
    const uint32_t logicSize = logicCount;
    const eng::ecs::EntityRecord* const outsideRecords = outside;
    const uint32_t outsideSize = outsideCount;
    const eng::ecs::TypeId valueType = statusType;
    const int64_t stopMask = stops;
    const bool noteAll = noteChanges;
    const eng::ecs::Block* seenBlock = seen;
    uint32_t noted = 0;
    uint32_t left = 0;
    const eng::ecs::ListHeader* list = lists + row;
    const eng::ecs::ListHeader* const listsEnd = lists + n;
    ATKAddition* addition = additions + row;
    BuffOut* slot = outs + row;
    while (list != listsEnd) {
        if (listsEnd - list > static_cast<std::ptrdiff_t>(kListsAhead)) {
            __builtin_prefetch(list[kListsAhead].data);
        }
        Totals sums;
        int64_t curFlag = 0;
        const auto* element = reinterpret_cast<const BuffElement*>(list->data);
        const BuffElement* const end = element + list->count;
        for (; element != end; ++element) {
            if constexpr (kChecked) {
                const auto index = static_cast<uint32_t>(element->entity.index);
                const eng::ecs::EntityRecord* r = nullptr;
                if (index < logicSize) {
                    r = logicRecords + index;
                } else {
                    // As unsigned numbers an index below the outside range wraps past it.
                    const uint32_t outsideIndex = index - static_cast<uint32_t>(eng::ecs::kViewIndexBase);
                    if (outsideIndex >= outsideSize) {
                        ++left;
                        continue;
                    }
                    r = outsideRecords + outsideIndex;
                }
                const eng::ecs::Block* const at = r->block;
                if (at != seenBlock) [[unlikely]] {
                    if (!at || at->layout->ColumnOf(valueType) < 0) {
                        ++left;
                        continue;
                    }
                    seenBlock = at;
                }
                if (r->version != element->entity.version) {
                    ++left;
                    continue;
                }
            }
            const float v = element->value * kLayerFactor[element->layer];
            curFlag |= Bit(element->type);
            sums.Add(element->type, v);
        }
        addition->additionByBuff.atkInc = sums.atk;
        addition->additionByBuff.dmgDec = sums.dmgDec;
        addition->additionByBuff.dmgInc = sums.dmgInc;
        addition->dmgInfluenceByBuff.finalDmgInc = sums.finalInc;
        addition->dmgInfluenceByBuff.finalDmgDec = sums.finalDec;
        BuffOut out;
        out.flag = curFlag;
        out.dmgBounces = sums.bounce;
        out.moveSpeedPercent = sums.move;
        out.atkSpeedPercent = sums.atkSpeed;
        out.energyRecoveryDecPercent = sums.energyDec;
        const BuffOut last = *slot;
        *slot = out;
        ++list;
        ++addition;
        ++slot;
        // Only a change of some stop bit can stop or free the unit.
        if ((noteAll && Differs(out, last)) || ((last.flag ^ curFlag) & stopMask) != 0) [[unlikely]] {
            changed[noted].row = static_cast<uint32_t>(list - lists) - 1;
            changed[noted].last = last;
            if (++noted == kChangedRoom) {
                break;
            }
        }
    }
    row = static_cast<uint32_t>(list - lists);
    seen = seenBlock;
    skipped += left;
    changedCount = noted;
    return row;
}

// The entry of `block` in `entries`, looked for from `cursor` on (the blocks come in the same
// order pass after pass), then from the start; null when it has none.
const BuffLogicUpdateSystem::TotalsMemo::Entry* FindEntry(
    const std::vector<BuffLogicUpdateSystem::TotalsMemo::Entry>& entries, size_t& cursor,
    const eng::ecs::Block* block) {
    for (size_t k = 0; k < entries.size(); ++k) {
        const size_t at = (cursor + k) % entries.size();
        if (entries[at].block == block) {
            cursor = at + 1;
            return &entries[at];
        }
    }
    return nullptr;
}

}  // namespace

void SetBuffValue(eng::ecs::EntityManager& em, Entity buff, float value) {
    BuffStatus& status = em.WriteComponent<BuffStatus>(buff);
    status.value = value;
    CopyValueToElements(em, status.target, buff, value);
}

BuffLogicUpdateSystem::~BuffLogicUpdateSystem() = default;

BuffLogicUpdateSystem* BuffLogicUpdateSystem::Instance() { return WorldSystem<BuffLogicUpdateSystem>(); }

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
                    CopyValueToElements(m, status.target, e, status.value);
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
    const eng::ecs::RecordTables records = m.Records();
    TotalsRun run;
    run.logic = records.logic;
    run.logicCount = static_cast<uint32_t>(records.logicCount);
    run.outside = records.outside;
    run.outsideCount = static_cast<uint32_t>(records.outsideCount);
    run.statusType = eng::ecs::TypeOf<BuffStatus>();
    run.stops = stopBits;
    run.noteChanges = debugCollect != nullptr;
    // A block is known only to a pass inside a system: its stamps then tell a later write from
    // the ones this pass saw, as each system's writes take a newer version.
    const uint64_t version = m.SystemVersion();
    TotalsMemo* const known = version != 0 && memo && memo->buffLayouts ? memo : nullptr;
    size_t cursor = 0;
    if (known) {
        uint64_t departures = 0;
        for (const eng::ecs::Layout* layout : known->buffLayouts->MatchingLayouts()) {
            departures += layout->departures;
        }
        if (departures != known->departures) {
            known->live.clear();
            known->departures = departures;
        }
        known->next.clear();
    }
    std::array<ChangedRow, kChangedRoom> changed;
    carriers.ForEachBlock([&](eng::ecs::BlockView& view) {
        const std::span<const Entity> entities = view.Entities();
        ATKAddition* additions = view.Write<ATKAddition>().data();
        BuffOut* outs = view.Write<BuffOut>().data();
        const uint32_t n = view.Count();
        // The block's list column, found once rather than for every row.
        const eng::ecs::Block& block = view.GetBlock();
        const auto listColumn = static_cast<size_t>(block.layout->ColumnOf(listType));
        const auto* lists = reinterpret_cast<const eng::ecs::ListHeader*>(block.ColumnData(listColumn));
        const uint64_t listStamp = block.stamps[listColumn];
        bool allLive = false;
        if (known) {
            const TotalsMemo::Entry* entry = FindEntry(known->live, cursor, &block);
            allLive = entry && entry->listStamp == listStamp;
        }
        const uint32_t skippedBefore = run.skipped;
        for (uint32_t row = 0; row < n;) {
            uint32_t count = 0;
            row = allLive ? run.Sum<false>(lists, additions, outs, row, n, changed.data(), count)
                          : run.Sum<true>(lists, additions, outs, row, n, changed.data(), count);
            // The reports in row order, as if each were made right after its row.
            for (uint32_t k = 0; k < count; ++k) {
                const ChangedRow& c = changed[k];
                const BuffOut& out = outs[c.row];
                if (debugCollect && Differs(out, c.last)) {
                    const UniqueID* unique = m.TryGetComponent<UniqueID>(entities[c.row]);
                    debugCollect->push_back(
                        {unique ? unique->id : uint16_t{0}, out, c.last, static_cast<int32_t>(lists[c.row].count)});
                }
                // A flag of 0 has no stop bit: free.
                const bool wasFree = (c.last.flag & stopBits) == 0;
                const bool isFree = (out.flag & stopBits) == 0;
                if (wasFree != isFree) {
                    stateChangeCollect->push_back({entities[c.row], isFree
                                                                        ? UnitStateChangeInfo::Trigger::DizzinessOut
                                                                        : UnitStateChangeInfo::Trigger::DizzinessIn});
                }
            }
        }
        // A list written in this step may yet be written at the same version: not known.
        if (known && (allLive || (run.skipped == skippedBefore && listStamp < version))) {
            known->next.push_back({&block, listStamp});
        }
    });
    if (known) {
        std::swap(known->live, known->next);
    }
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
    __persistBuffQuery = &GetQuery(eng::ecs::QueryDesc().With<UnitBuffType, BuffStatus, PersistBuffType>());
    __buffOutQuery = &GetQuery(eng::ecs::QueryDesc().With<BuffElement, ATKAddition, BuffOut>());
    totalsMemo.buffLayouts = &GetQuery(eng::ecs::QueryDesc().With<BuffStatus>());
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
    job.memo = &totalsMemo;
    job.stopBits = 0;
    for (const BuffType type : compareTypes) {
        job.stopBits |= Bit(type);
    }
    job.PersistPass(*__persistBuffQuery);
    job.TotalsPass(*__buffOutQuery);
    job.Finish();
}

}  // namespace wendle
