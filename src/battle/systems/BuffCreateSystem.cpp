// Buff creation: the two systems' requests, in sorted order, step by step.
#include "battle/systems/BuffCreateSystem.h"

#include <algorithm>
#include <exception>
#include <span>
#include <string>
#include <utility>

#include "battle/systems/BattleHpUpdateSystem.h"
#include "battle/systems/BuffLogicUpdateSystem.h"
#include "battle/systems/StableSortWithRoom.h"
#include "config/battle/BattleArgs.gen.h"
#include "config/ConfigExtends.h"
#include "config/ConfigHelper.h"
#include "config/tables/JCArtEffect.gen.h"
#include "config/tables/JCBuff.gen.h"
#include "config/tables/JCHeroTalent.gen.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/factory/Archetype.h"
#include "ecs/factory/EntitySetter.h"
#include "ecs/factory/PListSpriteConst.h"
#include "ecs/factory/UnitFactory.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/presentation/NormalEffectCreateSystem.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EcsError.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Recorder.h"
#include "engine/ecs/World.h"
#include "engine/math/FloatMath.h"
#include "util/game/StringMap.h"
#include "util/log/DebugLogger.h"

namespace wendle {

using eng::ecs::Entity;

namespace {

// Only operator< is used, so any key type that has it will do: Compare(3, 5) is -1, Compare(5, 3)
// is 1. Values of which neither is less count as equal, which for floats includes a NaN against
// anything.
template <class T>
int Compare(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// The first key comparison that is not a tie, in the order given (keys are cheap to compare).
template <typename... C>
int FirstDifference(C... results) {
    // The fold runs from left to right and stops assigning once result is not 0. The results 0, 1,
    // -1 give 1: the first key ties, the second decides, the third is ignored.
    int result = 0;
    ((result == 0 ? result = results : 0), ...);
    return result;
}

// A buff row; none (logged) when the table or the row is missing, so a bad row costs its buff
// and not the step.
std::shared_ptr<const JCBuffData> BuffRow(int32_t id, bool talent) {
    try {
        // Talent buffs have a lookup of their own, so the same number can mean two different rows.
        // That is why Row keeps the flag beside the id.
        return talent ? ConfigHelper::GetTalentBuffData(id) : ConfigHelper::GetBuffData(id);
    } catch (const std::exception& e) {
        DebugLogger::LogError(std::string("buff ") + std::to_string(id) + " not made: " + e.what());
        return nullptr;
    }
}

// A null result lets the buff go on without its picture, as TryCreateBuffPersistEffect handles it.
std::shared_ptr<const JCArtEffectData> ArtRow(int32_t id) {
    try {
        return ConfigHelper::GetResCfg(id);
    } catch (const std::exception& e) {
        DebugLogger::LogError(e.what());
        return nullptr;
    }
}

// On null, TryReplaceBuff leaves the requested buff id as it is.
std::shared_ptr<const JCHeroTalentData> TalentRow(int32_t id) {
    try {
        return ConfigHelper::GetHeroTalentData(id);
    } catch (const std::exception& e) {
        DebugLogger::LogError(e.what());
        return nullptr;
    }
}

constexpr uint64_t Bits(BuffType type) { return static_cast<uint64_t>(type); }

// The sum is made in 32 bits, so layer 255 cannot wrap round to 0. With overlays 3, layer 2
// becomes 3 and layer 3 stays 3; with overlays 300, layer 255 gives 256 and is cut to 255, the
// most the field can hold.
uint8_t NextLayer(int32_t overlays, uint8_t layer) {
    const int32_t next = std::min<int32_t>(overlays, static_cast<int32_t>(layer) + 1);
    return static_cast<uint8_t>(std::clamp<int32_t>(next, 0, 255));
}

EntityArchetype BuffArchetype() {
    return Archetype::GetBattleUnitArchetype(Archetype::E_Archetype_Battle::Battle_Buff);
}

// The component types a request asks about, numbered once.
struct TypeIds {
    eng::ecs::TypeId hp = eng::ecs::TypeOf<HP>();
    eng::ecs::TypeId attacker = eng::ecs::TypeOf<AttackerTag>();
    eng::ecs::TypeId elements = eng::ecs::TypeOf<BuffElement>();
    eng::ecs::TypeId buffTag = eng::ecs::TypeOf<UnitBuffType>();
    eng::ecs::TypeId timeline = eng::ecs::TypeOf<LifeTimeline>();
    eng::ecs::TypeId byTimeline = eng::ecs::TypeOf<DestroyByTimeline>();
    eng::ecs::TypeId talents = eng::ecs::TypeOf<TalentBuffer>();
};

// The ids are looked up on the first call and shared afterwards, so a request pays for a reference
// and not for seven type look-ups.
const TypeIds& Ids() {
    static const TypeIds ids;
    return ids;
}

// A request finds each entity it asks about once and asks the record found, instead of a look-up
// of the entity per question. Only reads and writes happen in between (no structural change), so
// a record stays where it was found.
bool Has(const eng::ecs::EntityRecord& r, eng::ecs::TypeId type) { return r.block->layout->ColumnOf(type) >= 0; }

// The span points straight into the unit's list and copies nothing. It holds only until the list
// grows or shrinks or the unit's row moves, so use it before any such change. A unit without the
// list gives an empty span, which reads as no buffs.
std::span<const BuffElement> ElementsAt(const eng::ecs::EntityRecord& r, eng::ecs::TypeId elements) {
    const int c = r.block->layout->ColumnOf(elements);
    if (c < 0) {
        return {};
    }
    const auto& list =
        reinterpret_cast<const eng::ecs::ListHeader*>(r.block->ColumnData(static_cast<size_t>(c)))[r.row];
    return {reinterpret_cast<const BuffElement*>(list.data), list.count};
}

[[noreturn, gnu::cold, gnu::noinline]] void RaiseNoSlot(Entity e, eng::ecs::TypeId type) {
    throw eng::ecs::EcsError("WriteComponent: " + eng::ecs::EntityManager::Describe(e) + " has no " +
                             eng::ecs::InfoOf(type).name);
}

// The slot of `type` in `e`'s row, stamped as written, as the store's own writes stamp it. A
// refresh writes three slots: inline, with the error's message made out of the way.
[[gnu::always_inline]] inline std::byte* WriteSlotAt(eng::ecs::EntityManager& em, Entity e,
                                                     const eng::ecs::EntityRecord& r, eng::ecs::TypeId type) {
    const eng::ecs::Layout& layout = *r.block->layout;
    const int c = layout.ColumnOf(type);
    // A stride of 0 means that the type takes no room in the row. There is no slot to hand out
    // then, just as when the column is missing, and both cases throw.
    if (c < 0 || layout.columns[static_cast<size_t>(c)].stride == 0) [[unlikely]] {
        RaiseNoSlot(e, type);
    }
    const eng::ecs::Column& col = layout.columns[static_cast<size_t>(c)];
    r.block->Stamp(static_cast<size_t>(c), em.WriteVersion());
    // A column lies in one run, one stride per row: with offset 128, stride 12 and row 5 the slot
    // starts at byte 128 + 60 = 188 of the block.
    return r.block->data + col.offset + static_cast<size_t>(r.row) * col.stride;
}

// SetLife through the buff's record.
void SetLifeAt(eng::ecs::EntityManager& em, Entity buff, const eng::ecs::EntityRecord& r, float time,
               const TypeIds& ids) {
    // The flag alive follows the time, so a duration of 0 or less marks the buff as run out from
    // the start. Either slot missing from the buff throws, so the caller first makes sure that the
    // entity is still a buff.
    auto& timeline = *reinterpret_cast<LifeTimeline*>(WriteSlotAt(em, buff, r, ids.timeline));
    timeline.enable = true;
    timeline.life = time;
    timeline.alive = time > 0;
    reinterpret_cast<DestroyByTimeline*>(WriteSlotAt(em, buff, r, ids.byTimeline))->enable = true;
}

// CheckCanAdd for a target found alive with HP: an enemy's buff is refused under the immunities of
// the target's buffs (the low 16 bits of their kinds).
bool CanAddTo(const eng::ecs::EntityRecord& target, bool fromEnemy, BuffType type, const TypeIds& ids) {
    // Immunities stop only what the other side gives; a buff from the unit's own side passes
    // whatever the unit carries.
    if (!fromEnemy) {
        return true;
    }
    // The kinds are bit flags, so one pass gathers every immunity the unit has, and the tests
    // below need no second walk. ImmuneAll refuses any enemy buff; the other two each refuse a
    // single kind.
    uint64_t flags = 0;
    for (const BuffElement& element : ElementsAt(target, ids.elements)) {
        flags |= static_cast<uint64_t>(element.type) & 0xFFFFu;
    }
    if ((flags & static_cast<uint64_t>(BuffType::ImmuneAll)) != 0) {
        return false;
    }
    if (type == BuffType::Dizziness && (flags & static_cast<uint64_t>(BuffType::ImmuneDizziness)) != 0) {
        return false;
    }
    if (type == BuffType::DetEnergyPersist && (flags & static_cast<uint64_t>(BuffType::ImmuneDetEnergy)) != 0) {
        return false;
    }
    return true;
}

// Requests ahead whose target record is asked for from memory.
constexpr size_t kTargetsAhead = 4;

// Makes the entities of one list together, before any of its requests is looked at.
void MakeBuffEntities(BuffCreateJob& job, size_t n, std::vector<Entity>& out) {
    // A job given no archetype builds it at the first batch and keeps it for the next. One entity
    // is made per request, and out[i] belongs to request i of the sorted list. The handlers can
    // therefore write the buff's components directly; a request that comes to nothing must give
    // its entity back through DropBuff.
    if (!job.archetype) {
        job.archetype = BuffArchetype();
    }
    out.resize(n);
    job.em->CreateEntitiesOf(*job.archetype, out);
}

}  // namespace

// ---- sort orders ----

int SkillBuffCreateInfo::CompareTo(const SkillBuffCreateInfo& o) const {
    // The keys go from the source's id down to the target's index, so the order does not depend on
    // which system queued first. Requests that tie in all five keys are left to the stable sort.
    return FirstDifference(Compare(sourceUniqueId, o.sourceUniqueId), Compare(skillId, o.skillId),
                           Compare(static_cast<int32_t>(from), static_cast<int32_t>(o.from)), Compare(buffId, o.buffId),
                           Compare(target.index, o.target.index));
}

void SkillBuffCreateInfo::AppendEach(std::vector<SkillBuffCreateInfo>& list, Int3 buffs, From from, int32_t skillId,
                                     eng::ecs::Entity source, eng::ecs::Entity target) {
    // The list ends at its first 0: {7, 0, 9} makes a request for 7 only, and {0, 7, 9} makes
    // none.
    for (int i = 0; i < 3 && buffs[i] != 0; ++i) {
        SkillBuffCreateInfo info;
        info.source = source;
        info.target = target;
        // With the source id left at 0, requests made here tie on the first sort key among
        // themselves and are ordered by skill id next. The 0 is also what HandleSkill stores in
        // the buff's status.
        info.sourceUniqueId = 0;
        info.skillId = skillId;
        info.buffId = buffs[i];
        info.from = from;
        list.push_back(info);
    }
}

int ManualBuffCreateInfo::CompareTo(const ManualBuffCreateInfo& o) const {
    return FirstDifference(Compare(sourceUniqueId, o.sourceUniqueId), Compare(buffId, o.buffId),
                           Compare(duration, o.duration), Compare(target.index, o.target.index));
}

int TalentBuffCreateInfo::CompareTo(const TalentBuffCreateInfo& o) const {
    if (int c = Compare(sourceUniqueId, o.sourceUniqueId)) {
        return c;
    }
    // The low 32 bits are compared as a signed number, so a kind with bit 31 set turns negative
    // and sorts before those without it.
    if (type != o.type) {
        // Kinds that differ only above bit 31 compare equal, and the later keys are not asked.
        return Compare(static_cast<int32_t>(static_cast<uint32_t>(Bits(type))),
                       static_cast<int32_t>(static_cast<uint32_t>(Bits(o.type))));
    }
    return FirstDifference(Compare(duration, o.duration), Compare(value, o.value),
                           Compare(target.index, o.target.index));
}

// The first two keys are filled in by BuffCreateSystem2::Run just before it sorts; sorting earlier
// would order by whatever the requests held until then.
int BuffCreateInfo::CompareTo(const BuffCreateInfo& o) const {
    return FirstDifference(Compare(targetUniqueId, o.targetUniqueId), Compare(sourceUniqueId, o.sourceUniqueId),
                           Compare(buffId, o.buffId), Compare(target.index, o.target.index),
                           Compare(source.index, o.source.index));
}

// ---- step methods ----

void BuffCreateJob::TryReplaceBuff(Entity unit, int32_t& buffId) const {
    // The first talent of the wanted type settles the matter, since every path after the type test
    // returns. Its value.x names a talent row, and the row's BattleExtraInt lists the buff ids it
    // may change. An id that is not listed stays as it was.
    if (!em->Exists(unit) || !em->HasComponent<TalentBuffer>(unit)) {
        return;
    }
    for (const TalentBuffer& talent : em->ReadList<TalentBuffer>(unit)) {
        if (talent.type != TalentBuffType::ApplyBuffChangeIdIfSelfTeam) {
            continue;
        }
        const std::shared_ptr<const JCHeroTalentData> row = TalentRow(eng::TruncToInt(talent.value.x));
        if (!row || !row->BattleExtraInt) {
            return;
        }
        const std::vector<int32_t>& ids = *row->BattleExtraInt;
        if (std::find(ids.begin(), ids.end(), buffId) == ids.end()) {
            return;
        }
        // value.y picks the new id and is held to the last entry: with the values 201, 202, 203
        // and an index of 5, min(5, 2) = 2 gives 203. A negative index or an empty list turns the
        // id into 0.
        const int32_t index = eng::TruncToInt(talent.value.y);
        const std::vector<float>* values = row->BattleEffectValue.get();
        if (!values || values->empty() || index < 0) {
            buffId = 0;
        } else {
            const size_t at = std::min(static_cast<size_t>(index), values->size() - 1);
            buffId = eng::TruncToInt((*values)[at]);
        }
        return;
    }
}

// A kind that does not rely on its source passes even with a null source. One that does needs a
// living source with both attack components, because AddSourceValues copies its numbers from them.
bool BuffCreateJob::CheckBuffSourceValid(BuffType type, Entity source) const {
    if (!ConfigExtends::IsRelySourceBuff(type)) {
        return true;
    }
    return em->Exists(source) && em->HasComponent<ATKAddition>(source) && em->HasComponent<ATKVariable>(source);
}

// An instant heal leaves no lasting buff: the amount goes to the heal list as a share of the
// target's maximum HP, and the entity made for the request is dropped. Without a heal list nothing
// is healed, but the effect and the drop still take place.
void BuffCreateJob::TryDealAddOnceHp(float value, Entity target, Entity buff, int32_t eftId) {
    if (cureList) {
        CurePiece cure{};
        cure.target = target;
        cure.cure = value;
        cure.isPercent = true;
        cure.type = CurePiece::Basis::TargetMaxHp;
        cure.from = CurePiece::From::SkillBuff;
        cureList->push_back(cure);
    }
    TryCreateBuffTriggerEffect(eftId, target, 0);
    DropBuff(buff);
}

// Energy is handed on as a whole number with its fraction cut off, so 2.9 gives 2. The entity is
// dropped here too, so the calling handler must return at once and not use it again.
void BuffCreateJob::TryDealAddOnceEnergy(float value, Entity target, Entity buff, int32_t eftId) {
    if (dotEnergyCollect) {
        dotEnergyCollect->push_back({target, eng::TruncToInt(value)});
    }
    TryCreateBuffTriggerEffect(eftId, target, 0);
    DropBuff(buff);
}

// Sides are told apart by AttackerTag alone. A source that is gone counts as not attacking: it is
// an enemy of an attacker and a friend of a defender. A target that is gone gives true.
bool BuffCreateJob::IsFromEnemy(Entity source, Entity target) const {
    if (!em->Exists(target)) {
        return true;
    }
    const bool sourceAttacker = em->Exists(source) && em->HasComponent<AttackerTag>(source);
    return sourceAttacker != em->HasComponent<AttackerTag>(target);
}

// When either unit is gone the tags can no longer decide, so the answer stored in the request is
// used. This keeps a buff on its proper side after its giver has died.
bool BuffCreateJob::IsFromEnemy(Entity source, Entity target, bool fromEnemy) const {
    if (!em->Exists(source) || !em->Exists(target)) {
        return fromEnemy;
    }
    return em->HasComponent<AttackerTag>(source) != em->HasComponent<AttackerTag>(target);
}

// A target that is gone or has no HP is refused first; only then is its record good for the
// immunity test.
bool BuffCreateJob::CheckCanAdd(bool fromEnemy, Entity target, BuffType type) const {
    const eng::ecs::EntityRecord* r = em->Find(target);
    const TypeIds& ids = Ids();
    return r && Has(*r, ids.hp) && CanAddTo(*r, fromEnemy, type, ids);
}

// The cuts multiply and do not add up: 10 seconds under talents of 0.2 and 0.5 become 8 and then
// 4, not 3. Callers use this for enemy buffs only and before the life is set, since it changes
// nothing but the time passed in.
void BuffCreateJob::TryTriggerTalent(Entity target, float& time) const {
    if (!em->HasComponent<TalentBuffer>(target)) {
        return;
    }
    for (const TalentBuffer& talent : em->ReadList<TalentBuffer>(target)) {
        if (talent.type == TalentBuffType::NBuffDecTime && talent.trigger == TalentTrigger::AtSufferNegBuff) {
            time = (1 - talent.value.x) * time;
        }
    }
}

void BuffCreateJob::TryClearNegativeBuff(Entity target) {
    if (!em->HasComponent<BuffElement>(target)) {
        return;
    }
    eng::ecs::ListRef<BuffElement> elements = em->GetList<BuffElement>(target);
    // The walk goes from the back, because removing an entry must not shift one that is still to
    // be visited. With enemy buffs at 1 and 2, entry 2 goes first and entry 1 keeps its place;
    // going forward, the second would slide into slot 1 and be skipped.
    for (size_t i = elements.size(); i-- > 0;) {
        if (!elements[i].fromEnemy) {
            continue;
        }
        // The handle is copied out before RemoveAt, as the slot no longer holds this entry
        // afterwards.
        const Entity buff = elements[i].entity;
        elements.RemoveAt(i);
        EndAtOnce(buff, false);
    }
}

// An id below 1 means no effect. The effect is placed at the unit's centre as it is now and does
// not follow the unit.
void BuffCreateJob::TryCreateBuffTriggerEffect(int32_t eftId, Entity unit, float time) {
    if (eftId < 1 || !effectList) {
        return;
    }
    CSortingLayer layer = CSortingLayer::Layer1;
    // Only requests of the second system look at the unit's own layer; those of the first always
    // use Layer1. A unit without depth data counts as low.
    if (secondForm) {
        const DepthSort* depth = em->TryGetComponent<DepthSort>(unit);
        layer = depth && depth->sortingLayer >= 3 ? CSortingLayer::Top : CSortingLayer::Layer1;
    }
    NormalEffectCreateInfo info = NormalEffectCreateInfo::BattleOneShot(eftId, CenterOf(unit), layer);
    info.life = time;
    effectList->push_back(info);
}

void BuffCreateJob::TryCreateBuffPersistEffect(int32_t eftId, Entity buff, Entity unit, float time) {
    // The buff archetype comes with components for drawing, and a buff without a picture has these
    // two taken off. The removals are recorded, so they take effect at playback and not while the
    // requests run.
    const auto noPicture = [&] {
        setter->RemoveComponent<PerformerType>(buff);
        setter->RemoveComponent<VisibleState>(buff);
    };
    if (eftId < 1) {
        noPicture();
        return;
    }
    const std::shared_ptr<const JCArtEffectData> row = ArtRow(eftId);
    if (!row) {
        noPicture();
        return;
    }
    // Art that is not a frame sequence cannot be looped on the buff's own entity. It is shown as a
    // separate effect that lasts as long as the buff, and the buff itself stays without a picture.
    if (!row->IsSequenceFrame()) {
        noPicture();
        TryCreateBuffTriggerEffect(eftId, unit, time);
        return;
    }
    const int32_t pathKey = GetStringMapKey(row->path);
    const int32_t plist = PListSpriteConst::GetEffectPlist(pathKey);
    // The art is scaled by the unit's x scale on both axes, so an art scale of 1.5 on a unit of
    // scale 2 is drawn at 3. A unit without a scale counts as 1.
    const Scale* unitScale = em->TryGetComponent<Scale>(unit);
    const float scale = unitScale ? unitScale->scale.x : 1.0f;
    if (plist == 0 || !UnitFactory::SetDefSpriteBaseComponent(
                          *setter, buff, {0, 0}, plist, pathKey, CSortingLayer::Top, 0, EffectDestroyStyle::Manual,
                          EffectPlayStyle::Loop, 0, 0, row->pivotX, row->pivotY, static_cast<float>(row->Fps()),
                          row->ScaleX() * scale, row->ScaleY() * scale, 1, 0)) {
        // The buff works without its picture.
        noPicture();
        return;
    }
    SyncParentNode sync;
    sync.parent = unit;
    // The default lift of 0.2 applies only when both offsets are 0; a row with offsets (0, 0.5) is
    // used as written.
    sync.offset =
        row->offsetX == 0 && row->offsetY == 0 ? eng::Vector2{0, 0.2f} : eng::Vector2{row->offsetX, row->offsetY};
    sync.type = SyncParentNode::SyncType::Center;
    sync.syncDepthSort = false;
    setter->AddComponentData(buff, sync);
}

// ---- helpers ----

void BuffCreateJob::DropBuff(Entity buff) {
    // The entity is destroyed at playback, not here, so it still exists for the rest of the batch.
    // It must not have been put in the target's list by then, or the list would point at an entity
    // about to go.
    ++dropped;
    // Never shown, so it has no render sprite to release: without its sprite record the entity is
    // gone at once instead of waiting for the sprite clean-up (which a headless replay never runs).
    setter->StripAndDestroy<BuffStatus, DefSprite>(buff);
}

// This serves new buffs and refreshed ones alike: the life is set to the full time and nothing of
// the old remainder is added. A buff with 2 seconds left that is refreshed with 10 has 10, not 12.
void BuffCreateJob::SetLife(Entity buff, float time) {
    LifeTimeline& timeline = em->WriteComponent<LifeTimeline>(buff);
    timeline.enable = true;
    timeline.life = time;
    timeline.alive = time > 0;
    em->WriteComponent<DestroyByTimeline>(buff).enable = true;
}

// Nothing is destroyed here: the life is set to 0 and the timeline is marked as ending the entity,
// so it goes when the timelines are handled. The first test matters because a list entry can
// outlast its buff. The flag enable says whether the timeline itself goes on running.
void BuffCreateJob::EndAtOnce(Entity buff, bool enable) {
    if (!LiveBuff(buff) || !em->HasComponent<LifeTimeline>(buff)) {
        return;
    }
    LifeTimeline& timeline = em->WriteComponent<LifeTimeline>(buff);
    timeline.enable = enable;
    timeline.life = 0;
    timeline.alive = false;
    if (em->HasComponent<DestroyByTimeline>(buff)) {
        em->WriteComponent<DestroyByTimeline>(buff).enable = true;
    }
}

// Handles in the buff lists may point at buffs already destroyed, so they are tested here before
// their components are touched.
bool BuffCreateJob::LiveBuff(Entity buff) const { return em->Exists(buff) && em->HasComponent<UnitBuffType>(buff); }

// The list is added directly and not through the recorder, so that push_back finds it at once.
// Adding a component moves the unit to another block: records, list references and component
// pointers taken for the target earlier must not be used after this call.
void BuffCreateJob::AddElement(Entity target, const BuffElement& element) {
    if (!em->HasComponent<BuffElement>(target)) {
        em->AddComponent<BuffElement>(target);
    }
    em->GetList<BuffElement>(target).push_back(element);
}

// The source's values are copied, so the buff goes on with the attack its giver had at this
// moment, even if the giver dies or changes later. A component the source lacks leaves the default
// in persist.
void BuffCreateJob::AddSourceValues(PersistBuffType& persist, BuffType type, Entity source) const {
    if (!ConfigExtends::IsRelySourceBuff(type) || !em->Exists(source)) {
        return;
    }
    if (const ATKAddition* addition = em->TryGetComponent<ATKAddition>(source)) {
        persist.additionSource = *addition;
    }
    if (const ATKVariable* atk = em->TryGetComponent<ATKVariable>(source)) {
        persist.atkSource = atk->runtime;
    }
}

eng::Vector2 BuffCreateJob::CenterOf(Entity unit) const {
    const Position* position = em->TryGetComponent<Position>(unit);
    return position ? position->center : eng::Vector2{};
}

// ---- the requests ----

void BuffCreateJob::HandleSkill(const SkillBuffCreateInfo& request, Entity buff) {
    // The checks run from cheap to costly, and each refusal drops the entity made for the request.
    // The order of the writes counts as well: the target's record is used only up to AddElement,
    // which may move the target's row.
    const TypeIds& ids = Ids();
    const Entity target = request.target;
    // Only reads and writes of rows happen before the last look-up (AddElement may move the
    // target, never the tables), so the tables found here serve every look-up of the request.
    const eng::ecs::RecordTables records = em->Records();
    const eng::ecs::EntityRecord* targetRecord = records.Find(target);
    if (!targetRecord || !Has(*targetRecord, ids.hp)) {
        DropBuff(buff);
        return;
    }
    int32_t buffId = request.buffId;
    // Only a buff that a unit gives itself can be exchanged by its talent. This must come before
    // the row is fetched, since the row is looked up by the exchanged id.
    if (request.source == target) {
        TryReplaceBuff(target, buffId);
    }
    const JCBuffData* row = Row(buffId, false);
    if (!row) {
        DropBuff(buff);
        return;
    }
    const BuffType type = row->Type();
    if (ConfigExtends::IsRelySourceBuff(type) && !CheckBuffSourceValid(type, request.source)) {
        DropBuff(buff);
        return;
    }
    // Instant kinds leave before the immunity test, the time talents and the list, as they put
    // nothing on the unit.
    if (type == BuffType::AddHpOnce) {
        TryDealAddOnceHp(ConfigExtends::GetValue(*row), target, buff, row->triggerEftId);
        return;
    }
    if (type == BuffType::AddEnergyOnce) {
        TryDealAddOnceEnergy(ConfigExtends::GetValue(*row), target, buff, row->triggerEftId);
        return;
    }
    // IsFromEnemy(source, target) for a target known to live: the sides decide.
    const eng::ecs::EntityRecord* sourceRecord = records.Find(request.source);
    // A source that was not found counts as not attacking, so the comparison still gives an answer
    // for it.
    const bool fromEnemy = (sourceRecord && Has(*sourceRecord, ids.attacker)) != Has(*targetRecord, ids.attacker);
    if (!CanAddTo(*targetRecord, fromEnemy, type, ids)) {
        DropBuff(buff);
        return;
    }
    float time = row->BuffLife();
    if (fromEnemy && Has(*targetRecord, ids.talents)) {  // the target's record answers without a look-up
        TryTriggerTalent(target, time);
    }
    // The enemy buffs go before the list is searched below, since removing entries shifts the ones
    // behind them. The new immunity thus also ends what was already on the unit, while CanAddTo
    // only keeps out later ones.
    if (type == BuffType::ImmuneAll) {
        TryClearNegativeBuff(target);
    }
    bool found = false;
    if (Has(*targetRecord, ids.elements)) {
        eng::ecs::ListRef<BuffElement> elements(
            *reinterpret_cast<eng::ecs::ListHeader*>(WriteSlotAt(*em, target, *targetRecord, ids.elements)));
        for (BuffElement& element : elements) {
            // A buff counts as the same when it came from the same skill and is of the same kind;
            // the source is not compared, so two heroes with the same skill refresh one buff
            // between them.
            if (element.fromType != BuffElement_From::Skill || element.skillId != request.skillId ||
                element.type != type) {
                continue;
            }
            // LiveBuff, then SetLife, through one look-up of the buff.
            const eng::ecs::EntityRecord* buffRecord = records.Find(element.entity);
            // An entry whose buff is gone is passed over. If no other matches, a new entry is
            // added after it.
            if (!buffRecord || !Has(*buffRecord, ids.buffTag)) {
                continue;
            }
            // With overlays at 0 a repeat only renews the time. The entry's value is not touched
            // in either case.
            if (row->overlays >= 1) {
                element.layer = NextLayer(row->overlays, element.layer);
            }
            SetLifeAt(*em, element.entity, *buffRecord, time, ids);
            found = true;
            break;
        }
    }
    if (row->triggerEftId >= 1) {  // most buffs show no effect when they take
        TryCreateBuffTriggerEffect(row->triggerEftId, target, 0);
    }
    // The trigger effect above is shown for a refresh as well as for a new buff; the entity made
    // for the request is needed only for a new one.
    if (found) {
        DropBuff(buff);
        return;
    }
    const float value = ConfigExtends::GetValue(*row);
    AddElement(target, {type, 1, fromEnemy, request.skillId, 0, buff, BuffElement_From::Skill, 0, value});
    if (ConfigExtends::IsPersistBuff(type)) {
        // Kinds that act again and again get this extra component, with an interval of 1 for skill
        // buffs. It is recorded and so arrives at playback, whereas the status below is written
        // into the entity at once.
        PersistBuffType persist;
        persist.initialEffect = ConfigExtends::IsInitialEffect(type);
        persist.effectiveInterval = 1;
        AddSourceValues(persist, type, request.source);
        setter->AddComponentData(buff, persist);
    }
    em->WriteComponent<BuffStatus>(buff) = {value, request.source, target, type, {}, request.sourceUniqueId};
    SetLife(buff, time);
    TryCreateBuffPersistEffect(row->persistEftId, buff, target, time);
}

// Found rows are kept in a small ring, so a run of requests for the same buff asks the
// configuration once. The id and the talent flag must both match.
const JCBuffData* BuffCreateJob::Row(int32_t id, bool talent) {
    for (const FoundRow& found : rows_) {
        if (found.row && found.id == id && found.talent == talent) {
            return found.row.get();
        }
    }
    std::shared_ptr<const JCBuffData> row = BuffRow(id, talent);
    if (!row) {  // a missing row is asked (and logged) again, as every time before
        return nullptr;
    }
    // The oldest place is overwritten, which releases the row it held. The returned pointer is
    // owned by its place, so it is good for the current request but must not be kept across many
    // later calls.
    FoundRow& place = rows_[nextRow_];
    nextRow_ = (nextRow_ + 1) % rows_.size();
    place = {id, talent, std::move(row)};
    return place.row.get();
}

// No talent exchange takes place for these requests: the row is the one asked for. The enemy flag
// also comes ready from the request and is not worked out from the two units.
void BuffCreateJob::HandleManual(const ManualBuffCreateInfo& request, Entity buff) {
    const Entity target = request.target;
    const JCBuffData* row = Row(request.buffId, false);
    if (!row || !em->Exists(target) || !em->HasComponent<HP>(target)) {
        DropBuff(buff);
        return;
    }
    const BuffType type = row->Type();
    // A kind that relies on its source is refused while the source still exists and carries
    // DeathState. A source that no longer exists does not stop it, and AddSourceValues then copies
    // nothing.
    if (ConfigExtends::IsRelySourceBuff(type) && em->Exists(request.source) &&
        em->HasComponent<DeathState>(request.source)) {
        DropBuff(buff);
        return;
    }
    if (type == BuffType::AddHpOnce) {
        TryDealAddOnceHp(ConfigExtends::GetValue(*row), target, buff, row->triggerEftId);
        return;
    }
    if (type == BuffType::AddEnergyOnce) {
        TryDealAddOnceEnergy(ConfigExtends::GetValue(*row), target, buff, row->triggerEftId);
        return;
    }
    if (!CheckCanAdd(request.fromEnemy, target, type)) {
        DropBuff(buff);
        return;
    }
    float time = row->BuffLife();
    if (request.fromEnemy) {
        TryTriggerTalent(target, time);
    }
    if (type == BuffType::ImmuneAll) {
        TryClearNegativeBuff(target);
    }
    for (const BuffElement& element : em->ReadList<BuffElement>(target)) {
        // The giver is told by fromKey, so the same kind from two different keys stands side by
        // side on one unit.
        if (element.fromKey == request.fromKey && element.fromType == BuffElement_From::Extend &&
            LiveBuff(element.entity) && element.type == type) {
            // One giver adds one such buff; the one it gave keeps its time.
            DropBuff(buff);
            return;
        }
    }
    const float value = ConfigExtends::GetValue(*row);
    AddElement(target, {type, 0, request.fromEnemy, 0, 0, buff, BuffElement_From::Extend, request.fromKey, value});
    if (ConfigExtends::IsPersistBuff(type)) {
        PersistBuffType persist;
        persist.initialEffect = ConfigExtends::IsInitialEffect(type);
        persist.effectiveInterval = 1;
        AddSourceValues(persist, type, request.source);
        setter->AddComponentData(buff, persist);
    }
    em->WriteComponent<BuffStatus>(buff) = {value, request.source,   target,
                                            type,  request.linkHero, request.sourceUniqueId};
    SetLife(buff, time);
    TryCreateBuffTriggerEffect(row->triggerEftId, target, 0);
    TryCreateBuffPersistEffect(row->persistEftId, buff, target, time);
}

// Talent buffs need no buff row: value, duration and effect id all come with the request. That is
// also why the duration and the layer limit can differ between two talents of the same kind.
void BuffCreateJob::HandleTalent(const TalentBuffCreateInfo& request, Entity buff) {
    const Entity target = request.target;
    const BuffType type = request.type;
    if (!em->Exists(target) || !em->HasComponent<HP>(target) || !CheckCanAdd(request.fromEnemy, target, type)) {
        DropBuff(buff);
        return;
    }
    if (type == BuffType::AddHpOnce) {
        TryDealAddOnceHp(request.value, target, buff, request.eftId);
        return;
    }
    float time = request.duration;
    if (request.fromEnemy) {
        TryTriggerTalent(target, time);
    }
    if (type == BuffType::ImmuneAll) {
        TryClearNegativeBuff(target);
    }
    bool merged = false;
    // Only these two styles renew an existing buff; with any other style each request adds one of
    // its own.
    if ((request.overlayStyle == BuffOverlay::ResetCD || request.overlayStyle == BuffOverlay::OverlayLayer) &&
        em->HasComponent<BuffElement>(target)) {
        for (BuffElement& element : em->GetList<BuffElement>(target)) {
            if (element.fromType != BuffElement_From::Talent || !LiveBuff(element.entity) || element.type != type) {
                continue;
            }
            const BuffStatus* status = em->TryGetComponent<BuffStatus>(element.entity);
            // The strength must be equal as well as the kind. A buff of 0.2 on a unit that has one
            // of 0.3 is added beside it and leaves the time of the first alone.
            if (!status || status->value != request.value) {
                continue;
            }
            // The loop has no break, so every matching entry gets the new time. For OverlayLayer
            // the layer grows by one up to maxLayer: with a limit of 3, requests at layers 1, 2
            // and 3 give 2, 3 and 3.
            SetLife(element.entity, time);
            merged = true;
            if (request.overlayStyle == BuffOverlay::OverlayLayer && element.layer < request.maxLayer) {
                ++element.layer;
            }
        }
    }
    if (merged) {
        DropBuff(buff);
        return;
    }
    if (ConfigExtends::IsPersistBuff(type)) {
        PersistBuffType persist;
        // A value or a step of 0 turns the initial effect on whatever the kind says. The other
        // handlers go by the kind alone.
        persist.initialEffect = request.value == 0 || request.stepValue == 0 || ConfigExtends::IsInitialEffect(type);
        persist.initialValue = request.value;
        persist.stepValue = request.stepValue;
        persist.effectiveInterval = 1;
        setter->AddComponentData(buff, persist);
    }
    AddElement(target, {type, 1, request.fromEnemy, 0, 0, buff, BuffElement_From::Talent, 0, request.value});
    // The source is left null, so nothing that reads this status can reach the giver through it;
    // only its unique id is kept.
    em->WriteComponent<BuffStatus>(buff) = {request.value, {}, target, type, {}, request.sourceUniqueId};
    SetLife(buff, time);
    TryCreateBuffPersistEffect(request.eftId, buff, target, time);
}

void BuffCreateJob::HandleGeneric(const BuffCreateInfo& request, Entity buff) {
    const Entity target = request.target;
    // Run has just read this id from the target, and it is 0 when the target is gone or carries no
    // id, so such requests end here.
    if (request.targetUniqueId == 0) {
        DropBuff(buff);
        return;
    }
    int32_t buffId = request.buffId;
    if (request.source == target) {
        TryReplaceBuff(target, buffId);
    }
    const JCBuffData* row = Row(buffId, request.from == BuffElement_From::Talent);
    if (!row) {
        DropBuff(buff);
        return;
    }
    const BuffType type = row->Type();
    if (type == BuffType::AddHpOnce) {
        TryDealAddOnceHp(ConfigExtends::GetValue(*row), target, buff, row->triggerEftId);
        return;
    }
    if (type == BuffType::AddEnergyOnce) {
        TryDealAddOnceEnergy(ConfigExtends::GetValue(*row), target, buff, row->triggerEftId);
        return;
    }
    // The instant kinds above need no valid source. Only a lasting buff that relies on one is
    // refused when it is missing.
    if (!CheckBuffSourceValid(type, request.source)) {
        DropBuff(buff);
        return;
    }
    const bool fromEnemy = IsFromEnemy(request.source, target, request.fromEnemy);
    if (!CheckCanAdd(fromEnemy, target, type)) {
        DropBuff(buff);
        return;
    }
    float time = row->BuffLife();
    if (fromEnemy) {
        TryTriggerTalent(target, time);
    }
    if (type == BuffType::ImmuneAll) {
        TryClearNegativeBuff(target);
    }
    // The list must exist before the reference below is taken, because adding it moves the unit's
    // row. It also means that AddElement further down only has to append.
    if (!em->HasComponent<BuffElement>(target)) {
        em->AddComponent<BuffElement>(target);
    }
    BuffElement* match = nullptr;
    eng::ecs::ListRef<BuffElement> elements = em->GetList<BuffElement>(target);
    const bool overlay = ConfigExtends::IsOverlayBuff(type);
    // Overlay kinds are matched by buff id alone, so different ids of one kind live side by side.
    // For the other kinds the first living entry of the same kind decides: the same id is renewed,
    // another id is ended. Say buff 11 is on the unit and 12 of that kind arrives: 11 ends now and
    // 12 is added.
    for (BuffElement& element : elements) {
        if (!LiveBuff(element.entity)) {
            continue;
        }
        if (overlay) {
            if (element.buffId == buffId) {
                match = &element;
                break;
            }
            continue;
        }
        if (element.type != type) {
            continue;
        }
        if (element.buffId == buffId) {
            match = &element;
        } else {
            // One buff of this kind at a time: the new one ends the old one now.
            EndAtOnce(element.entity, true);
        }
        break;
    }
    // The pointer leads into the target's list, so it has to be used up before anything is
    // appended, which could move the entries.
    if (match) {
        if (row->overlays >= 1) {
            match->layer = NextLayer(row->overlays, match->layer);
        }
        SetLife(match->entity, time);
        TryCreateBuffTriggerEffect(row->triggerEftId, target, 0);
        DropBuff(buff);
        return;
    }
    TryCreateBuffTriggerEffect(row->triggerEftId, target, 0);
    const float value = ConfigExtends::GetValue(*row);
    AddElement(target, {type, 1, fromEnemy, 0, buffId, buff, request.from, request.fromKey, value});
    if (ConfigExtends::IsPersistBuff(type)) {
        PersistBuffType persist;
        persist.initialEffect = ConfigExtends::IsInitialEffect(type);
        persist.initialValue = row->initialValue;
        persist.stepValue = row->stepValue;
        // Intervals below 2 all count as 1, so 0 and 1 both give 1.0 while 3 gives 3.0. The
        // interval therefore cannot become 0.
        persist.effectiveInterval = row->interval < 2 ? 1.0f : static_cast<float>(row->interval);
        AddSourceValues(persist, type, request.source);
        setter->AddComponentData(buff, persist);
    }
    em->WriteComponent<BuffStatus>(buff) = {value, request.source,         target,
                                            type,  request.linkSourceHero, request.sourceUniqueId};
    SetLife(buff, time);
    TryCreateBuffPersistEffect(row->persistEftId, buff, target, time);
}

// ---- the systems ----

namespace {

// The order of the sort: by CompareTo, or by a request kind's own inline form of it.
template <class T>
bool RequestBefore(const T& a, const T& b) {
    return a.CompareTo(b) < 0;
}
// For skill requests this plain overload wins over the template. It has to order them just as
// CompareTo does, or the two would disagree about the order of work.
bool RequestBefore(const SkillBuffCreateInfo& a, const SkillBuffCreateInfo& b) { return a.Before(b); }

// Stable, so requests equal in every key keep the order they were made in.
template <class T>
void SortRequests(std::vector<T>& list, std::vector<T>* room) {
    // A job without shared sort room uses this local vector, which costs an allocation of its own
    // but gives the same order.
    std::vector<T> own;
    StableSortWithRoom(list, room ? *room : own, [](const T& a, const T& b) { return RequestBefore(a, b); });
}

// The outputs of a job in a battle world: the heal list, the energy list and the effect list.
void ConnectOutputs(eng::ecs::World& world, BuffCreateJob& job) {
    // A system that does not exist leaves its list null in the job. The requests then still run,
    // only without that output, since each use tests the pointer first.
    if (BattleHpUpdateSystem* hp = world.GetExistingSystem<BattleHpUpdateSystem>()) {
        job.cureList = &hp->CureList();
    }
    if (BuffLogicUpdateSystem* logic = world.GetExistingSystem<BuffLogicUpdateSystem>()) {
        job.dotEnergyCollect = &logic->DotEnergyCollect();
    }
    if (NormalEffectCreateSystem* effects = NormalEffectCreateSystem::Instance()) {
        job.effectList = &effects->CreateEffectList;
    }
}

}  // namespace

BuffCreateSystem::~BuffCreateSystem() = default;

BuffCreateSystem* BuffCreateSystem::Instance() { return WorldSystem<BuffCreateSystem>(); }

// Requests still waiting when the battle ends are dropped, because the units they name belong to
// that battle.
void BuffCreateSystem::OnExitBattle() {
    __skillBuffCreateList.clear();
    __manualBuffCreateList.clear();
    __talentBuffCreateList.clear();
}

void BuffCreateSystem::OnCreate() {
    BattleSystem::OnCreate();
    __archetype = BuffArchetype();
    __skillBuffCreateList.reserve(64);
    __manualBuffCreateList.reserve(16);
    __talentBuffCreateList.reserve(64);
    __entities.reserve(64);
}

// The three lists run one after another: skills, manual requests, then talents. Later ones see the
// list entries and times that earlier ones wrote, so changing this order changes results. The
// entity vector is reused for each batch and filled only when the batch before it is done.
void BuffCreateSystem::Run(BuffCreateJob& job, std::vector<SkillBuffCreateInfo>& skills,
                           std::vector<ManualBuffCreateInfo>& manuals, std::vector<TalentBuffCreateInfo>& talents,
                           std::vector<Entity>& entities) {
    job.secondForm = false;
    if (!skills.empty()) {
        SortRequests(skills, job.sortRoom ? &job.sortRoom->skills : nullptr);
        MakeBuffEntities(job, skills.size(), entities);
        // The requests go by source, their targets all over the store: each target's record is
        // asked from memory a few requests ahead of its turn. The address is only a hint, never
        // read, so tables the requests moved meanwhile would cost nothing but the hint.
        const eng::ecs::RecordTables records = job.em->Records();
        for (size_t i = 0; i < skills.size(); ++i) {
            // The first test keeps the look-ahead inside the list: with 6 requests only numbers 0
            // and 1 look ahead, to 4 and 5. The cast makes a negative index very large, so the
            // second test rejects it along with indices beyond the table.
            if (i + kTargetsAhead < skills.size()) {
                if (const auto index = static_cast<uint32_t>(skills[i + kTargetsAhead].target.index);
                    index < records.logicCount) {
                    __builtin_prefetch(records.logic + index);
                }
            }
            job.HandleSkill(skills[i], entities[i]);
        }
    }
    if (!manuals.empty()) {
        SortRequests(manuals, job.sortRoom ? &job.sortRoom->manuals : nullptr);
        MakeBuffEntities(job, manuals.size(), entities);
        for (size_t i = 0; i < manuals.size(); ++i) {
            job.HandleManual(manuals[i], entities[i]);
        }
    }
    if (!talents.empty()) {
        SortRequests(talents, job.sortRoom ? &job.sortRoom->talents : nullptr);
        MakeBuffEntities(job, talents.size(), entities);
        for (size_t i = 0; i < talents.size(); ++i) {
            job.HandleTalent(talents[i], entities[i]);
        }
    }
    // The lists are emptied only after the last batch, so a request must not be appended to them
    // while the handlers run: it could move the list being walked or be thrown away here.
    skills.clear();
    manuals.clear();
    talents.clear();
    entities.clear();
}

void BuffCreateSystem::Step() {
    // With nothing to do the step ends before a recorder is made.
    if (__skillBuffCreateList.empty() && __manualBuffCreateList.empty() && __talentBuffCreateList.empty()) {
        return;
    }
    eng::ecs::Recorder buffer = eng::ecs::Recorder::Make("BuffCreate", std::move(__recorderLists));
    EntitySetter setter(buffer);
    BuffCreateJob job;
    job.em = &Entities();
    job.setter = &setter;
    job.archetype = __archetype;
    job.sortRoom = &sortRoom_;
    // The lists are fetched anew in each step and not stored, so the job holds no pointer to a
    // system beyond the step in which it runs.
    ConnectOutputs(GetWorld(), job);
    Run(job, __skillBuffCreateList, __manualBuffCreateList, __talentBuffCreateList, __entities);
    // What the handlers recorded takes effect here, after the last request: dropped entities go,
    // and persist data and pictures arrive. The handlers must not expect to read any of it
    // earlier.
    if (buffer.CommandCount() > 0) {
        (void)buffer.Playback(Entities(), __recorderLists);
    }
}

BuffCreateSystem2::~BuffCreateSystem2() = default;

BuffCreateSystem2* BuffCreateSystem2::Instance() { return WorldSystem<BuffCreateSystem2>(); }

void BuffCreateSystem2::OnCreate() {
    BattleSystem::OnCreate();
    __archetype = BuffArchetype();
    __buffCreateList.reserve(64);
    __entities.reserve(64);
}

// This variant serves the generic requests. The flag secondForm changes only the layer of the
// trigger effects; the other helpers work as in the first system.
void BuffCreateSystem2::Run(BuffCreateJob& job, std::vector<BuffCreateInfo>& requests, std::vector<Entity>& entities) {
    if (requests.empty()) {
        return;
    }
    eng::ecs::EntityManager& em = *job.em;
    job.secondForm = true;
    // The ids are read now and not when the request was made, since units may have gone in
    // between. A unit without an id gets 0, and a target with 0 is turned away in HandleGeneric.
    for (BuffCreateInfo& request : requests) {
        const UniqueID* target = em.TryGetComponent<UniqueID>(request.target);
        request.targetUniqueId = target ? target->id : 0;
        const UniqueID* source = em.TryGetComponent<UniqueID>(request.source);
        request.sourceUniqueId = source ? source->id : 0;
    }
    SortRequests(requests, job.sortRoom ? &job.sortRoom->generic : nullptr);
    // Entities are made after sorting, one per request, so entity i goes with the request that is
    // i-th in sorted order.
    MakeBuffEntities(job, requests.size(), entities);
    for (size_t i = 0; i < requests.size(); ++i) {
        job.HandleGeneric(requests[i], entities[i]);
    }
    requests.clear();
    entities.clear();
}

// The same frame as in the first system, with a list and a recorder of its own. Requests for one
// system are therefore not ordered against those of the other.
void BuffCreateSystem2::Step() {
    if (__buffCreateList.empty()) {
        return;
    }
    eng::ecs::Recorder buffer = eng::ecs::Recorder::Make("BuffCreate2", std::move(__recorderLists));
    EntitySetter setter(buffer);
    BuffCreateJob job;
    job.em = &Entities();
    job.setter = &setter;
    job.archetype = __archetype;
    job.sortRoom = &sortRoom_;
    ConnectOutputs(GetWorld(), job);
    Run(job, __buffCreateList, __entities);
    if (buffer.CommandCount() > 0) {
        (void)buffer.Playback(Entities(), __recorderLists);
    }
}

}  // namespace wendle
