// The step's damage and cure pieces: sorted, weighed by the damage formula and applied at once.
#include "battle/systems/BattleHpUpdateSystem.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "battle/systems/BattleSystems.h"
#include "battle/systems/BuffCreateSystem.h"
#include "battle/systems/HeroEnergyCollectSystem.h"
#include "battle/systems/HeroTalentSystem.h"
#include "battle/world/BattleLogicHelper.h"
#include "battle/world/GRandom.h"
#include "battle/world/ports/BattleSessionPort.h"
#include "battle/world/ports/UIBattleDamagePort.h"
#include "config/ConfigHelper.h"
#include "config/tables/JCNormal.gen.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/presentation/NormalEffectCreateSystem.h"
#include "ecs/UnitState.gen.h"
#include "engine/core/Log.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/World.h"
#include "engine/math/FloatMath.h"
#include "util/log/DebugConfig.h"

namespace wendle {

using eng::ecs::Entity;
using From = DamagePiece::From;

namespace {

constexpr uint64_t kInvincible = static_cast<uint64_t>(BuffType::Invincible);
constexpr uint64_t kDmgBounce = static_cast<uint64_t>(BuffType::DmgBounce);
constexpr uint64_t kImmuneDmgPercent = static_cast<uint64_t>(BuffType::ImmuneDmgPercent);
constexpr uint64_t kConvertDmgToHp = static_cast<uint64_t>(BuffType::ConvertDmgToHp);
constexpr uint64_t kRiposteWithBuff = static_cast<uint64_t>(BuffType::RiposteWithBuff);

// True when the flags share a bit with `kind`. A zero or negative flag word counts as no buffs at
// all.
bool HasBuff(int64_t flags, uint64_t kind) { return flags > 0 && (static_cast<uint64_t>(flags) & kind) != 0; }

// Where one entity is stored, found once for the several of its components that a piece reads:
// each read is then a look at its block's columns instead of a search for the entity again,
// which took a fifth of the stage's time. Good while the store keeps its shape; the stage
// writes values but makes, destroys and reshapes no entity while it applies a piece.
class Stored {
public:
    // The entity is searched for here once. A component added or removed afterwards could move the
    // entity to another place and leave this record pointing at the wrong data, so build a new
    // Stored after such a change.
    Stored(const eng::ecs::EntityManager& m, Entity e) : r_(m.Find(e)) {}

    template <class T>
    [[nodiscard]] bool Has() const {
        // A type's column is -1 when the entity's layout lacks it or the handle is stale, so both
        // cases read as not having the component.
        return Column<T>() >= 0;
    }
    template <class T>
    [[nodiscard]] const T* Get() const {
        // The column is an array with one element per entity of the block, and the row picks this
        // entity's. The pointer looks straight at the stored value, so a later write to the
        // component is visible through it.
        const int c = Column<T>();
        return c < 0 ? nullptr : reinterpret_cast<const T*>(r_->block->ColumnData(static_cast<size_t>(c))) + r_->row;
    }
    template <class T>
    [[nodiscard]] std::span<const T> List() const {
        // A list component keeps a header in the column; the elements are wherever the header
        // points. A missing list gives an empty span, so callers can loop over it without a test.
        const int c = Column<T>();
        if (c < 0) {
            return {};
        }
        const auto* list =
            reinterpret_cast<const eng::ecs::ListHeader*>(r_->block->ColumnData(static_cast<size_t>(c))) + r_->row;
        return {reinterpret_cast<const T*>(list->data), list->count};
    }

private:
    template <class T>
    [[nodiscard]] int Column() const {
        return r_ ? r_->block->layout->ColumnOf(eng::ecs::TypeOf<T>()) : -1;
    }

    const eng::ecs::EntityRecord* r_;  // null for a stale handle: it has nothing
};

// Attacks and skills are the direct hits. Only they set off bounces, attack talents, energy from
// being hit and healing from the damage dealt.
bool Direct(From from) { return from == From::Atk || from == From::Skill; }

// Hit points stay in the 32-bit range whatever a huge hit or heal amounts to.
int32_t Saturate(int64_t v) {
    // The callers add in 64 bits first, so the sum itself does not overflow before it is clamped
    // here.
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The hit points of a float amount: toward zero, and an out-of-range product keeps its sign
// (saturated) instead of wrapping round to the smallest integer, which would turn a huge hit
// into a heal.
int32_t Trunc(float v) { return eng::TruncToInt(v); }

float TruncF(float v) { return static_cast<float>(Trunc(v)); }

}  // namespace

// Names for the log line in Step; a value outside the enum gives "?".
const char* BattleHpUpdateSystem::FromName(From from) {
    switch (from) {
        case From::None:
            return "None";
        case From::Atk:
            return "Atk";
        case From::Skill:
            return "Skill";
        case From::Buff:
            return "Buff";
        case From::Buff_Persist:
            return "Buff_Persist";
        case From::Buff_Bounce:
            return "Buff_Bounce";
        case From::Suicide:
            return "Suicide";
        case From::SuperWeapon:
            return "SuperWeapon";
    }
    return "?";
}

// The lists are reserved once and then only cleared, which keeps their capacity, so ordinary steps
// do not allocate for them.
void BattleHpUpdateSystem::OnCreate() {
    BattleSystem::OnCreate();
    __damageList.reserve(256);
    __cureList.reserve(64);
    __damageEftCreateList.reserve(128);
    __damageTipCreateList.reserve(64);
    __cureTipCreateList.reserve(64);
    __buildingInjuredCollectList.reserve(64);
    __allFlagQuery = &GetQuery(eng::ecs::QueryDesc().With<FightFlagBeAttacked>());
}

// Besides the lists, this drops what lasts longer than a step: the summed bonuses, the table they
// came from and the mark that limits the same-side error to one line per battle.
void BattleHpUpdateSystem::OnExitBattle() {
    ClearAll();
    bonusMemo_.clear();
    bonusMemoTables_ = nullptr;
    sameSideLogged_ = false;
}

void BattleHpUpdateSystem::ClearAll() {
    __damageList.clear();
    __cureList.clear();
    __damageEftCreateList.clear();
    __damageTipCreateList.clear();
    __cureTipCreateList.clear();
    __buildingInjuredCollectList.clear();
}

// Compares the packed words from first to last, the most significant key first. The result is -1,
// 0 or 1, and the place is not looked at.
int DamagePieceSort::CompareWords(const Key& a, const Key& b) {
    for (int i = 0; i < 4; ++i) {
        if (a.words[i] != b.words[i]) {
            return a.words[i] < b.words[i] ? -1 : 1;
        }
    }
    return 0;
}

// Returns the order in which to read the pieces, as places in `pieces`, without moving them. Each
// piece is packed into four unsigned words so that comparing them equals comparing field by field.
// The span looks into order_ and is good until the next call.
std::span<const uint32_t> DamagePieceSort::Order(const std::vector<DamagePiece>& pieces) {
    // A signed value as an unsigned word of the same order.
    const auto word = [](int32_t v) { return static_cast<uint64_t>(static_cast<uint32_t>(v) ^ 0x80000000u); };
    keys_.clear();
    order_.clear();
    bool unordered = false;  // a damage that is not a number orders like nothing else
    bool inOrder = true;     // no piece comes before the one ahead of it
    uint32_t at = 0;
    for (const DamagePiece& piece : pieces) {
        // Both zeros are equal damages; a float's bits then order like the float.
        const float damage = piece.damage == 0.0f ? 0.0f : piece.damage;
        unordered |= std::isnan(damage);
        const uint32_t bits = std::bit_cast<uint32_t>(damage);
        // Turns float bits into an unsigned word of the same order. A positive value gets its top
        // bit set, and a negative one has all bits flipped: -2 becomes 0x3FFFFFFF, -1 becomes
        // 0x407FFFFF, 0 becomes 0x80000000 and 1 becomes 0xBF800000.
        const uint32_t damageWord = (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
        Key& key = keys_.emplace_back();
        // Attacker first, then target, in one word. Flipping the sign bit puts -1 at 0x7FFFFFFF,
        // below 0 at 0x80000000, so negative ids sort first as they do when signed.
        key.words[0] = word(piece.attackerUniqueId) << 32 | word(piece.targetUniqueId);
        key.words[1] =
            static_cast<uint64_t>(static_cast<uint32_t>(piece.from)) << 32 | static_cast<uint32_t>(piece.type);
        key.words[2] = word(piece.atkSource) << 32 | damageWord;
        key.words[3] = word(piece.target.index) << 32 | word(piece.target.version);
        key.at = at++;
        // `at` has already been raised, so it is the number of keys so far and keys_[at - 2] is
        // the one before this key. The first piece has none to compare with.
        inOrder = inOrder && (at == 1 || CompareWords(keys_[at - 2], key) <= 0);
        order_.push_back(key.at);
    }
    if (unordered) {
        // With a NaN the packed words would give it a place that the piece's own comparison does
        // not, so this rare case falls back to that comparison.
        std::stable_sort(order_.begin(), order_.end(),
                         [&pieces](uint32_t a, uint32_t b) { return pieces[a] < pieces[b]; });
        return order_;
    }
    if (inOrder) {
        return order_;  // one system's pass often queues its hits in order already
    }
    // The keys are sorted with the place as the last one, which gives the stable order without
    // moving a piece or asking for a merge buffer.
    std::sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) {
        const int c = CompareWords(a, b);
        return c != 0 ? c < 0 : a.at < b.at;
    });
    // order_ still holds 0, 1, 2 and so on from the loop above and is overwritten with the sorted
    // places.
    for (size_t i = 0; i < keys_.size(); ++i) {
        order_[i] = keys_[i].at;
    }
    return order_;
}

// Really reorders the pieces, for callers that want the list itself sorted. The swap leaves the
// old storage in sorted_, to be reused by the next call.
void DamagePieceSort::Sort(std::vector<DamagePiece>& pieces) {
    const std::span<const uint32_t> order = Order(pieces);
    sorted_.clear();
    for (const uint32_t at : order) {
        sorted_.push_back(pieces[at]);
    }
    pieces.swap(sorted_);
}

// Fills in each target's unique id before sorting, because that id is part of the first key. A
// target without the component keeps the id it was queued with.
std::span<const uint32_t> BattleHpUpdateSystem::NativeListSortJob() {
    const eng::ecs::EntityManager& em = Entities();
    for (DamagePiece& piece : __damageList) {
        if (const UniqueID* id = em.TryGetComponent<UniqueID>(piece.target)) {
            piece.targetUniqueId = id->id;
        }
    }
    // Stable, so pieces equal in every key keep the order the fixed system order made. The
    // pieces stay where they are: the stage reads them in this order and then drops them all.
    return sort_.Order(__damageList);
}

// Clears last step's hit marks. It runs before the damage is applied, so a mark set in this step
// stays readable until the next one, and it runs in steps without damage too. Marks that are
// already blank are not written again.
void BattleHpUpdateSystem::FlagResetJob() {
    eng::ecs::EntityManager& em = Entities();
    for (const Entity e : __allFlagQuery->ToEntityArray()) {
        FightFlagBeAttacked& flag = em.WriteComponent<FightFlagBeAttacked>(e);
        if (flag.trigger || flag.isAirforce || flag.from.x != 0 || flag.from.y != 0) {
            flag = FightFlagBeAttacked{};
        }
    }
}

// Order matters here: sort, reset the marks, apply the damage, then the cures, then clear all
// lists. The damage queues cures of its own, and these take effect in the same step. A unit at 50
// HP hit for 70 goes to -20, and a cure of 30 then brings it to 10.
void BattleHpUpdateSystem::Step() {
    eng::ecs::World& world = GetWorld();
    std::span<const uint32_t> order;
    if (!__damageList.empty()) {
        order = NativeListSortJob();
    }
    FlagResetJob();

    if (!__damageList.empty()) {
        // Read from the config the first time it is needed and tried again in later steps while it
        // is 0. The table holds a percentage: 75 becomes 0.75. While it is 0, finalDmgDec lowers
        // no damage.
        if (__dmgDecMax == 0) {
            if (const std::shared_ptr<JCNormalData> normal = ConfigHelper::CfgNormalData()) {
                __dmgDecMax = static_cast<float>(normal->dmgDecMax) * 0.01f;
            }
        }
        DamageJob job;
        job.em = &Entities();
        // The systems below may be absent. The job then keeps its list pointer unset and leaves
        // out the matching effect, such as creating buffs or triggering talents.
        const EffectAdditionSystem* additions = world.GetExistingSystem<EffectAdditionSystem>();
        if (additions) {
            job.helper.groupAddition = &additions->GetGroupAdditionMap();
            job.helper.singleAddition = &additions->GetSingleAdditionMap();
        }
        // The sums stay good from step to step until a bonus is added or removed.
        const uint64_t version = additions ? additions->AdditionsVersion() : 0;
        // Another table or a new version makes the remembered sums stale. Without this clear, hits
        // would go on using bonuses that have since been added or removed.
        if (bonusMemoTables_ != additions || bonusMemoVersion_ != version) {
            bonusMemo_.clear();
            bonusMemoTables_ = additions;
            bonusMemoVersion_ = version;
        }
        job.helper.memo = &bonusMemo_;
        job.dmgDecMax = __dmgDecMax;
        job.cureList = &__cureList;
        job.damageEftCreateList = &__damageEftCreateList;
        job.damageTipCreateList = &__damageTipCreateList;
        job.buildingInjuredCollectList = &__buildingInjuredCollectList;
        if (BuffCreateSystem2* buffs = world.GetExistingSystem<BuffCreateSystem2>()) {
            job.buffCreateList = &buffs->BuffCreateList();
        }
        if (HeroTalentSystem* talents = world.GetExistingSystem<HeroTalentSystem>()) {
            job.talentTriggerList = &talents->TalentTriggerList();
        }
        if (HeroEnergyCollectSystem* energy = world.GetExistingSystem<HeroEnergyCollectSystem>()) {
            job.energyCollectList = &energy->EnergyCollectList();
        }
        // The pieces run one after another in sorted order, and each sees the hit points left by
        // those before it. Random rolls are made in this order too, so a change to the sort
        // changes the outcome of a battle.
        for (const uint32_t at : order) {
            job.Execute(__damageList[at]);
        }
        if (job.sameSideRefused > 0 && !sameSideLogged_) {
            sameSideLogged_ = true;
            eng::Logger::Write(eng::LogType::Error, "xxxxxxxx 攻击方和被攻击方 来自同一阵营！！！！");
        }

        if (NormalEffectCreateSystem* effects = NormalEffectCreateSystem::Instance()) {
            for (const HitEffectCreateInfo& hit : __damageEftCreateList) {
                // A bullet's id is first turned into its hit effect; an id of 0 or less creates
                // nothing.
                const int32_t id = hit.idIsBulletId ? ConfigHelper::GetHitResByBulletId(hit.id) : hit.id;
                if (id > 0) {
                    effects->CreateEffectList.push_back(NormalEffectCreateInfo::BattleOneShot(
                        id, hit.position, hit.isAir ? CSortingLayer::Top : CSortingLayer::Layer1));
                }
            }
        }
        if (!BattleLogicHelper::IsIgnoreFightProcess()) {
            UIBattleDamagePort* tips = UIBattleDamagePort::Current();
            for (const DamageTipCreateInfo& tip : __damageTipCreateList) {
                tips->ShowTip(tip.instanceId, tip.position.x, tip.position.y, tip.number, true);
                // Every number shown writes this, which is no failure: plain information while the
                // debug switch is on, not an error line.
                if (DebugConfig::IsDebugMode()) {
                    eng::Logger::Write(eng::LogType::Log, "xxxxxx 技能或Buff产生伤害：" + std::to_string(tip.number) +
                                                              "/from:" + FromName(tip.from));
                }
            }
        }
        if (BattleSessionPort* session = BattleSessionPort::Current()) {
            for (const EnemyBuildingInjuredInfo& injured : __buildingInjuredCollectList) {
                session->OnBuildingInjured(injured.instanceId);
            }
        }
    }

    if (!__cureList.empty()) {
        CureJob();
        if (!BattleLogicHelper::IsIgnoreFightProcess()) {
            UIBattleDamagePort* tips = UIBattleDamagePort::Current();
            for (const CureTipCreateInfo& tip : __cureTipCreateList) {
                tips->ShowTip(tip.instanceId, tip.position.x, tip.position.y, tip.number, false);
            }
        }
    }
    ClearAll();
}

// Restores hit points piece by piece. The amount is either absolute or a share of the target's
// current or maximum HP: a cure of 0.25 on a maximum of 400 restores 100. Targets without HP are
// passed over.
void BattleHpUpdateSystem::CureJob() {
    eng::ecs::EntityManager& em = Entities();
    for (const CurePiece& piece : __cureList) {
        const HP* hp = em.TryGetComponent<HP>(piece.target);
        if (!hp) {
            continue;
        }
        const HPMaxVariable* max = em.TryGetComponent<HPMaxVariable>(piece.target);
        float x = piece.cure;
        switch (piece.type) {
            case CurePiece::Basis::None:
                break;
            case CurePiece::Basis::TargetHp:
                x *= static_cast<float>(hp->value);
                break;
            case CurePiece::Basis::TargetMaxHp:
                // Without a maximum the share comes to 0, and the piece is dropped by the test
                // below.
                x *= max ? static_cast<float>(max->runtime) : 0.0f;
                break;
            default:
                continue;
        }
        // Written as a negated comparison so that NaN is dropped too, along with zero and negative
        // amounts. The test comes before the cure bonus: 0.8 is dropped even if a bonus of 0.5
        // would have made it 1.2.
        if (!(x >= 1.0f)) {
            continue;
        }
        if (hp->cureExtra > 0) {
            x *= 1.0f + hp->cureExtra;
        }
        const int32_t restored = Trunc(x);
        int32_t& value = em.WriteComponent<HP>(piece.target).value;
        value = Saturate(static_cast<int64_t>(value) + restored);
        // Capped at the running maximum; a target without the component has no cap. The number
        // shown is the amount before the cap: a cure of 100 at 380 of 400 HP adds 20 but shows
        // 100.
        if (max && value > max->runtime) {
            value = max->runtime;
        }
        if (piece.from != CurePiece::From::None) {
            CureTipCreateInfo tip;
            tip.from = piece.from;
            tip.number = restored;
            if (const Position* p = em.TryGetComponent<Position>(piece.target)) {
                tip.position = p->center;
            }
            if (const ConfigID* id = em.TryGetComponent<ConfigID>(piece.target)) {
                tip.instanceId = id->instanceId;
            }
            __cureTipCreateList.push_back(tip);
        }
    }
}

// ---- the damage job ----

int BattleHpUpdateSystem::DamageJob::AttackerStream() const {
    // The stream number for rolls made on the attacker's behalf. The id carried by the piece
    // stands in when the attacker's entity no longer has one, for example because it died while
    // its bullet was in flight.
    const UniqueID* id = em->TryGetComponent<UniqueID>(attacker_);
    return id ? id->id : piece_->attackerUniqueId;
}

int BattleHpUpdateSystem::DamageJob::DefenderStream() const {
    const UniqueID* id = em->TryGetComponent<UniqueID>(defender_);
    return id ? id->id : piece_->targetUniqueId;
}

// Takes one piece from raw damage to lost hit points: the base amount by its basis, the extra
// shares of HP, bounces and the attacker's talents, the defender's talents, the block and crit
// modifiers, then Damage. Each stage works on final_ as the one before left it, so their order is
// part of the formula.
void BattleHpUpdateSystem::DamageJob::Execute(const DamagePiece& piece) {
    eng::ecs::EntityManager& m = *em;
    const Entity defender = piece.target;
    const Stored stored(m, defender);
    const HP* defenderHp = stored.Get<HP>();
    if (!defenderHp) {
        return;
    }
    piece_ = &piece;
    attacker_ = piece.attacker;
    defender_ = defender;
    // The unit that gets the credit: the linked one if the piece names one, else the attacker. It
    // receives riposte buffs and is noted as killer, while bounced damage goes back to the
    // attacker itself.
    const Entity credited = piece.attackerLink.IsNull() ? piece.attacker : piece.attackerLink;

    int64_t flags = 0;
    float bounces = 0;
    if (const BuffOut* out = stored.Get<BuffOut>()) {
        flags = out->flag;
        bounces = out->dmgBounces;
    }
    const bool immune = HasBuff(flags, kImmuneDmgPercent);
    const HPMaxVariable* defenderMax = stored.Get<HPMaxVariable>();
    const float maxRuntime = defenderMax ? static_cast<float>(defenderMax->runtime) : 0.0f;

    // final_ is the running damage that the later stages change; atk_ keeps the base amount that
    // bounces are measured from. Both are reset because the job is reused for every piece.
    final_ = 0;
    atk_ = 0;
    switch (piece.type) {
        case DamagePiece::Basis::TargetMaxHp:
            // A target immune to percentage damage leaves both at 0, so nothing is bounced either.
            // Otherwise 0.25 of a 2000 maximum is 500, and a derate of 0.5 brings it to 250.
            if (!immune) {
                final_ = piece.damage * maxRuntime;
                if (defenderHp->percentDmgDerate > 0) {
                    final_ = std::max(0.0f, (1.0f - defenderHp->percentDmgDerate) * final_);
                }
                atk_ = final_;
            }
            break;
        case DamagePiece::Basis::Atk: {
            ATKAddition target;
            if (const ATKAddition* own = stored.Get<ATKAddition>()) {
                target = *own;
            } else {
                // A target without bonuses of its own is put on the side opposite the source, so
                // the formula does not take the two for the same side.
                target.isAttacker = !piece.additionSource.isAttacker;
            }
            // The damage is a factor on the attack value, cut to whole points before the bonuses:
            // 1.5 times 101 is 151.5 and goes in as 151.
            const std::optional<NormalAtkResult> r = helper.NormalAtk(
                Trunc(piece.damage * static_cast<float>(piece.atkSource)), piece.additionSource, target, dmgDecMax);
            if (!r) {
                // A producer's fault: this piece is left out, the others of the step still apply.
                ++sameSideRefused;
                return;
            }
            // Only a result below 0 takes 1: a result of exactly 0 takes nothing.
            final_ = r->damage < 0 ? 1.0f : r->damage;
            atk_ = r->atk;
            break;
        }
        case DamagePiece::Basis::None:
            if (const ATKAddition* own = stored.Get<ATKAddition>()) {
                // A plain amount has no attack source, so an empty one on the opposing side is
                // made up for it. The target's own bonuses then still count. A target without them
                // takes the truncated amount as it is.
                ATKAddition source;
                source.isAttacker = !own->isAttacker;
                const std::optional<NormalAtkResult> r = helper.NormalAtk(Trunc(piece.damage), source, *own, dmgDecMax);
                if (!r) {
                    ++sameSideRefused;
                    return;
                }
                final_ = r->damage < 0 ? 1.0f : r->damage;  // as above: exactly 0 takes nothing
                atk_ = r->atk;
            } else {
                final_ = TruncF(piece.damage);
                atk_ = final_;
            }
            break;
        default:
            break;
    }

    // Added on top of any basis: 100 damage plus 0.5 of 300 current HP makes 250. atk_ is left
    // alone, so the extra part is not bounced.
    if (!immune) {
        if (piece.damageExtraForMaxHp > 0) {
            final_ += piece.damageExtraForMaxHp * maxRuntime;
        }
        if (piece.damageExtraForCurHp > 0) {
            final_ += piece.damageExtraForCurHp * static_cast<float>(defenderHp->value);
        }
    }

    // The talents are copied first: what they trigger may change the entity world.
    const std::span<const TalentBuffer> attackerList = m.ReadList<TalentBuffer>(attacker_);
    const std::vector<TalentBuffer> attackerTalents(attackerList.begin(), attackerList.end());
    const std::span<const TalentBuffer> defenderList = stored.List<TalentBuffer>();
    const std::vector<TalentBuffer> defenderTalents(defenderList.begin(), defenderList.end());

    const bool direct = Direct(piece.from);
    if (direct) {
        // Marks the defender as hit, with the place the attack came from. Skills do not set it.
        // With several attackers in one step, the last piece applied stands.
        if (piece.from == From::Atk && stored.Has<FightFlagBeAttacked>()) {
            if (const Position* from = m.TryGetComponent<Position>(attacker_)) {
                FightFlagBeAttacked& flag = m.WriteComponent<FightFlagBeAttacked>(defender);
                flag.trigger = true;
                flag.from = from->position;
                flag.isAirforce = piece.additionSource.group == ItemGroup::ArmyAirForce ||
                                  piece.additionSource.group == ItemGroup::HeroAirForce;
            }
        }
        // The bounce is taken from the base amount, before talents change final_: 0.25 of 200
        // sends 50 back. Buildings that attack get nothing back, and neither does an attacker
        // without a ConfigID.
        if (bounces > 0 && atk_ > 0 && HasBuff(flags, kDmgBounce)) {
            const ConfigID* config = m.TryGetComponent<ConfigID>(attacker_);
            if (config && config->type != ItemType::Building) {
                Bounce(Trunc(bounces * atk_));
            }
        }
        if (HasBuff(flags, kRiposteWithBuff) && m.HasComponent<HP>(credited)) {
            // The buff to hand out is stored as the value of the riposte buff's status. The loop
            // stops at the first riposte buff, so several of them on one defender still give the
            // enemy one buff per hit.
            for (const BuffElement& buff : m.ReadList<BuffElement>(defender)) {
                if (static_cast<uint64_t>(buff.type) != kRiposteWithBuff) {
                    continue;
                }
                const BuffStatus* status = m.TryGetComponent<BuffStatus>(buff.entity);
                const int32_t buffId = status ? Trunc(status->value) : 0;
                if (buffId >= 1 && buffCreateList) {
                    BuffCreateInfo info;
                    info.fromEnemy = true;
                    info.buffId = buffId;
                    info.target = credited;
                    info.source = defender;
                    buffCreateList->push_back(info);
                }
                break;
            }
        }
        // The talents run in list order and all change the same final_, so order counts: 100
        // doubled by a crit and then raised by 50 is 250, the other way round 300.
        for (const TalentBuffer& entry : attackerTalents) {
            if (entry.trigger == TalentTrigger::AtAttack) {
                TryTriggerTalentForAttakcer(entry);
            }
            if (piece.from == From::Skill) {
                TryTriggerTalentForAttakcerSkill(entry);
            }
        }
    }

    // Injury talents answer damage of any origin, including buffs. `direct` is passed along so
    // that those which bounce damage do so for attacks and skills alone.
    for (const TalentBuffer& entry : defenderTalents) {
        if (entry.trigger == TalentTrigger::AtInjury) {
            TryTriggerTalentForDefender(entry, atk_, direct);
        }
    }

    TryApplyDmgAddition(stored.Get<DMGAdditon>(), stored.Get<ATKAddition>());

    // Fractions are cut off here, once all factors are in. The result is what the unit took, which
    // may be less than asked for.
    const int32_t dealt = Damage(defender, credited, Trunc(final_), piece.hitEffect.id, piece.hitEffect.isBulletId,
                                 piece.from == From::Suicide, piece.from);
    final_ = static_cast<float>(dealt);

    // Runs after the hit points have changed, because these talents heal by the damage taken and
    // not by the damage computed.
    if (direct && defenderMax) {
        for (const TalentBuffer& entry : attackerTalents) {
            TryTriggerTalentForFinalDamage(entry, attacker_, dealt);
        }
        for (const TalentBuffer& entry : defenderTalents) {
            TryTriggerTalentForFinalDamage(entry, defender, dealt);
        }
    }
}

// Goes straight to Damage with the roles swapped and not through Execute, so a bounced hit sets
// off no attack or injury pass and cannot be bounced back again. The effect id 0 means no hit
// effect.
void BattleHpUpdateSystem::DamageJob::Bounce(int32_t amount) {
    (void)Damage(attacker_, defender_, amount, 0, false, false, From::Buff_Bounce);
}

// Extra damage as a share of the defender's original maximum, not the running one: 0.125 of 800 is
// 100, and a derate of 0.25 lowers it to 75. Without a maximum it is 0.
float BattleHpUpdateSystem::DamageJob::ExtraForMaxHp(const TalentBuffer& entry) const {
    const HPMaxVariable* max = em->TryGetComponent<HPMaxVariable>(defender_);
    float e = entry.value.x * (max ? static_cast<float>(max->original) : 0.0f);
    const HP* hp = em->TryGetComponent<HP>(defender_);
    if (hp && hp->percentDmgDerate > 0) {
        e = std::max(0.0f, e * (1.0f - hp->percentDmgDerate));
    }
    return e;
}

// Queues a trigger that names its source by unique id and brings the talent's effect id.
// SecondFormTalent instead carries the source entity, with no effect id.
void BattleHpUpdateSystem::DamageJob::Talent(Entity target, const TalentBuffer& entry, uint16_t sourceUniqueId) {
    if (!talentTriggerList) {
        return;
    }
    TalentTriggerInfo info;
    info.sourceUniqueId = sourceUniqueId;
    info.target = target;
    info.type = entry.type;
    info.from = entry.from;
    info.talentBuffArgs = entry.value;
    info.eftId = entry.effectId;
    talentTriggerList->push_back(info);
}

void BattleHpUpdateSystem::DamageJob::SecondFormTalent(const TalentBuffer& entry) {
    if (!talentTriggerList) {
        return;
    }
    TalentTriggerInfo info;
    info.target = defender_;
    info.source = attacker_;
    info.type = entry.type;
    info.from = entry.from;
    info.talentBuffArgs = entry.value;
    talentTriggerList->push_back(info);
}

// Handles one talent that fires on an attack. It either changes final_ on the spot or queues a
// trigger for the talent system; kinds not listed do nothing here.
void BattleHpUpdateSystem::DamageJob::TryTriggerTalentForAttakcer(const TalentBuffer& entry) {
    const int stream = AttackerStream();
    const auto self = static_cast<uint16_t>(stream);
    const ConfigID* defenderConfig = em->TryGetComponent<ConfigID>(defender_);
    const bool defenderIsHero = defenderConfig && defenderConfig->type == ItemType::Hero;
    switch (entry.type) {
        case TalentBuffType::AtkStun:
        case TalentBuffType::AtkDecMoveSpeed:
            if (GRandom::Probability(entry.value.x, stream)) {
                Talent(defender_, entry, self);
            }
            break;
        case TalentBuffType::AtkCrit:
            if (GRandom::Probability(entry.value.x, stream)) {
                // The first value is the chance and the second the factor: 200 damage with a
                // factor of 1.5 becomes 300. This crit is separate from the one in
                // TryApplyDmgAddition, and a hit can get both.
                final_ *= entry.value.y;
            }
            break;
        case TalentBuffType::AtkDeductEnergy:
            if (defenderIsHero) {
                Talent(defender_, entry, self);
            }
            break;
        case TalentBuffType::AtkIncAtkSpeed:
            Talent(attacker_, entry, self);
            break;
        case TalentBuffType::AtkApplyBuffToTarget:
            SecondFormTalent(entry);
            break;
        case TalentBuffType::AtkGlobalApplyBuffToTarget: {
            // The first argument of the roll is ten times as large when the attacking entity has
            // no AttackerTag: 0.02 becomes 0.2.
            const float g =
                em->HasComponent<AttackerTag>(attacker_) ? entry.secondValue.x : entry.secondValue.x * 10.0f;
            if (defenderIsHero && GRandom::GlobalProbability(g, entry.secondValue.y, entry.secondValue.z, stream)) {
                SecondFormTalent(entry);
            }
            break;
        }
        case TalentBuffType::AtkAddExtraDmgAtInjury:
            final_ += TruncF(ExtraForMaxHp(entry));
            break;
        default:
            break;
    }
}

void BattleHpUpdateSystem::DamageJob::TryTriggerTalentForAttakcerSkill(const TalentBuffer& entry) {
    // A defender without a maximum has no HP share to take, so neither the damage nor the cure is
    // given.
    if (entry.type != TalentBuffType::SkillExtraDmgAddHp || !em->HasComponent<HPMaxVariable>(defender_)) {
        return;
    }
    final_ += TruncF(ExtraForMaxHp(entry));
    if (cureList) {
        CurePiece cure;
        cure.target = attacker_;
        // Healed from final_ as it stands now, before the defender's talents and the crit and
        // reduction stage. With 100 damage, 50 extra and a share of 0.5 the attacker is healed for
        // 75.
        cure.cure = final_ * entry.value.y;
        cure.isPercent = true;
        cure.type = CurePiece::Basis::None;
        cure.from = CurePiece::From::SkillBuff;
        cureList->push_back(cure);
    }
}

// Handles one injury talent of the defender. The kinds differ in what they work on: reductions
// change final_, while the bounces by ratio use atkValue, the base amount, and so do not depend on
// reductions listed before them.
void BattleHpUpdateSystem::DamageJob::TryTriggerTalentForDefender(const TalentBuffer& entry, float atkValue,
                                                                  bool direct) {
    const int stream = DefenderStream();
    const bool attackerHasHp = em->HasComponent<HP>(attacker_);
    switch (entry.type) {
        case TalentBuffType::DmgReduce:
            final_ *= 1.0f - entry.value.x;
            break;
        case TalentBuffType::DmgInvincibleRate:
            if (GRandom::Probability(entry.value.x, stream)) {
                final_ = 0;
            }
            break;
        case TalentBuffType::DmgBounceAndReduce:
            // With values 0.5 and 0.25, a base and running damage of 200 sends 100 back and leaves
            // 150 for the defender.
            if (atkValue > 0 && direct && attackerHasHp) {
                Bounce(Trunc(entry.value.x * atkValue));
            }
            final_ *= 1.0f - entry.value.y;
            break;
        case TalentBuffType::DmgBounceAllRate:
            // The order of the tests decides when a roll is made: hits that cannot bounce make
            // none, while a missing attacker is tested after it. Reordering them would shift the
            // rolls that follow on this stream.
            if (atkValue > 0 && direct && GRandom::Probability(entry.value.x, stream) && attackerHasHp) {
                Bounce(Trunc(atkValue));
            }
            break;
        case TalentBuffType::DmgBounceAndReduceFixed:
            // A fixed amount both ways: with a value of 50, a hit of 30 is reduced to 0 and the
            // full 50 is still sent back.
            final_ = std::max(0.0f, final_ - entry.value.x);
            if (direct && attackerHasHp) {
                Bounce(Trunc(entry.value.x));
            }
            break;
        case TalentBuffType::DmgReduceMaxHp:
            // Caps big hits and leaves those below the second value alone. With a threshold of 100
            // and 0.25 of a 1000 maximum, a hit of 400 becomes 250 and one of 90 stays 90.
            if (final_ >= entry.value.y) {
                if (const HPMaxVariable* max = em->TryGetComponent<HPMaxVariable>(defender_)) {
                    final_ = std::min(final_, entry.value.x * static_cast<float>(max->runtime));
                }
            }
            break;
        case TalentBuffType::DmgDecInc:
            Talent(defender_, entry, static_cast<uint16_t>(stream));
            break;
        case TalentBuffType::DmgAddHp:
            // The cooldown is set to 1 on the first hit, so further hits in the same step find it
            // running and queue no second cure.
            if (const RuntimeData* runtime = em->TryGetComponent<RuntimeData>(defender_);
                runtime && runtime->lastAddhpCD <= 0) {
                if (cureList) {
                    CurePiece cure;
                    cure.target = defender_;
                    cure.cure = entry.value.x;
                    cure.isPercent = true;
                    cure.type = CurePiece::Basis::TargetMaxHp;
                    cure.from = CurePiece::From::SkillBuff;
                    cureList->push_back(cure);
                }
                em->WriteComponent<RuntimeData>(defender_).lastAddhpCD = 1;
            }
            break;
        default:
            break;
    }
}

// Weighs the attacker's modifiers against the defender's, each the sum of the unit's own and those
// from buffs. The attacker's buff part comes from the piece, so it counts even if the attacker is
// gone.
void BattleHpUpdateSystem::DamageJob::TryApplyDmgAddition(const DMGAdditon* defenderDmg,
                                                          const ATKAddition* defenderAtk) {
    DMGInfluence d;
    if (defenderDmg) {
        d = defenderDmg->dmgAddition;
    }
    if (defenderAtk) {
        d.Add(defenderAtk->dmgInfluenceByBuff);
    }
    DMGInfluence a;
    if (const DMGAdditon* own = em->TryGetComponent<DMGAdditon>(attacker_)) {
        a = own->dmgAddition;
    }
    a.Add(piece_->additionSource.dmgInfluenceByBuff);

    if (d.non_pierceRatio > 0) {
        // The chance to block is what remains after the attacker's pierce: 0.5 against 0.25 gives
        // 0.25. A blocked hit ends here at 0, with no crit roll.
        const float r = d.non_pierceRatio - a.pierceRatio;
        if (r > 0 && GRandom::Probability(r, DefenderStream())) {
            final_ = 0;
            return;
        }
    }
    if (a.critRatio > 0) {
        const float r = a.critRatio - d.non_critRatio;
        if (r > 0 && GRandom::Probability(r, AttackerStream())) {
            // A crit multiplies by 1.5 before modifiers: 0.5 bonus against 0.25 resistance gives
            // 1.75. Resistance can cancel the gain, but a crit does not make a hit weaker.
            const float m = a.critValue + 1.5f - d.non_critValue;
            if (m > 1) {
                final_ *= m;
            }
        }
    }
    if (a.finalDmgInc > 0 || d.finalDmgDec > 0) {
        // The reduction is capped before it is set against the increase: an increase of 0.25 and a
        // reduction of 0.9 with a cap of 0.75 leave a factor of 0.5.
        const float f = a.finalDmgInc + 1.0f - std::min(d.finalDmgDec, dmgDecMax);
        if (f > 0) {
            final_ *= f;
        }
    }
}

// Heals the owner by a share of the damage dealt, called once for the attacker's talents and once
// for the defender's. A share of 0.25 on 80 dealt is 20; a hit that dealt 0 queues a cure that
// CureJob then drops.
void BattleHpUpdateSystem::DamageJob::TryTriggerTalentForFinalDamage(const TalentBuffer& entry, Entity owner,
                                                                     int32_t dealt) {
    if (entry.type != TalentBuffType::AddHpAtAttackOrInjury || !Direct(piece_->from) || !cureList) {
        return;
    }
    CurePiece cure;
    cure.target = owner;
    cure.cure = entry.value.x * static_cast<float>(dealt);
    cure.isPercent = true;
    cure.type = CurePiece::Basis::None;
    cure.from = CurePiece::From::SkillBuff;
    cureList->push_back(cure);
}

// Raises bounced damage by the talents of the unit that bounced it. Several entries build on each
// other, with the fraction cut each time: 101 with two of 0.5 becomes 151 and then 226.
int32_t BattleHpUpdateSystem::DamageJob::TryTriggerTalentForBounce(Entity credited, int32_t amount) const {
    for (const TalentBuffer& entry : em->ReadList<TalentBuffer>(credited)) {
        if (entry.type == TalentBuffType::DmgAddBounceOrInjury && entry.trigger == TalentTrigger::AtInjury) {
            amount = Trunc((entry.value.x + 1.0f) * static_cast<float>(amount));
        }
    }
    return amount;
}

// The one place where the damage stage lowers hit points, used for the piece itself and for
// bounces. It also notes the killer and queues the energy, hit effect, damage number and building
// report. It returns what the unit lost, at most the hit points it had.
int32_t BattleHpUpdateSystem::DamageJob::Damage(Entity unit, Entity credited, int32_t amount, int32_t effectId,
                                                bool effectIsBulletId, bool setZero, From from) {
    eng::ecs::EntityManager& m = *em;
    const Stored stored(m, unit);
    // Tested first, so a protected unit neither loses hit points nor gets the cure that the
    // conversion buff below would give.
    if (stored.Has<InProtectedArea>()) {
        return 0;
    }
    if (const BuffOut* out = stored.Get<BuffOut>()) {
        const int64_t flags = out->flag;
        // Queues the cure and goes on: the hit is still applied unless the unit is also
        // invincible, and the cure follows in CureJob. Bounced damage is not converted.
        if (HasBuff(flags, kConvertDmgToHp) && from != From::Buff_Bounce && cureList) {
            CurePiece cure;
            cure.target = unit;
            cure.cure = static_cast<float>(amount);
            cure.isPercent = true;
            cure.type = CurePiece::Basis::None;
            cure.from = CurePiece::From::SkillBuff;
            cureList->push_back(cure);
        }
        if (HasBuff(flags, kInvincible)) {
            return 0;
        }
    }
    if (!stored.Has<HP>()) {
        return amount;
    }
    if (from == From::Buff_Bounce) {
        amount = TryTriggerTalentForBounce(credited, amount);
    }

    int32_t taken = 0;
    int32_t& value = m.WriteComponent<HP>(unit).value;
    if (setZero) {
        taken = value;
        value = 0;
    } else {
        // The loss counts up to the hit points left, while the stored value takes the full amount.
        // A unit at 30 HP hit for 80 has taken 30 and stands at -50.
        taken = std::min(value, amount);
        value = Saturate(static_cast<int64_t>(value) - amount);  // it may go below 0
    }

    // Written on each hit and not just the fatal one, so the last hit applied names the killer. A
    // credited unit without a ConfigID leaves the earlier entry in place.
    if (stored.Has<RuntimeData>() && m.HasComponent<ConfigID>(credited)) {
        RuntimeData& runtime = m.WriteComponent<RuntimeData>(unit);
        runtime.killer = credited;
        runtime.beAttack = true;
    }
    const ConfigID* config = stored.Get<ConfigID>();
    // Buildings report the full amount of the hit rather than the part taken; a suicide piece
    // reports the hit points it removed.
    const int32_t reported = setZero ? taken : amount;
    if (reported >= 1 && config && config->type == ItemType::Building && buildingInjuredCollectList) {
        buildingInjuredCollectList->push_back({config->instanceId, static_cast<float>(reported)});
    }
    // Energy for being hit goes to heroes that still have at least 1 HP after the hit, and only
    // for attacks and skills.
    if (energyCollectList && Direct(from) && value >= 1) {
        if (const BattleHeroSkill* skill = stored.Get<BattleHeroSkill>()) {
            EnergyCollectInfo energy;
            energy.value = skill->addByHit;
            energy.from = EnergyCollectInfo::From::Hit;
            energyCollectList->emplace(skill->skill, energy);
        }
    }
    const Position* position = stored.Get<Position>();
    if (effectId > 0 && damageEftCreateList) {
        HitEffectCreateInfo hit;
        hit.idIsBulletId = effectIsBulletId;
        hit.isAir = config && config->air;
        hit.id = effectId;
        hit.position = position ? position->center : eng::Vector2{};
        damageEftCreateList->push_back(hit);
    }
    // Ordinary attacks and suicide show no number, though they may still show a hit effect. The
    // number is what the unit lost, so overkill does not appear in it.
    if ((from == From::Skill || from == From::Buff || from == From::Buff_Persist || from == From::Buff_Bounce ||
         from == From::SuperWeapon) &&
        damageTipCreateList) {
        DamageTipCreateInfo tip;
        tip.from = from;
        tip.number = taken;
        tip.position = position ? position->center : eng::Vector2{};
        tip.instanceId = config ? config->instanceId : 0;
        damageTipCreateList->push_back(tip);
    }
    return taken;
}

}  // namespace wendle
