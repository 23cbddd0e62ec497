// The skill objects' overlaps: entered, refreshed and left.
#include "battle/systems/SkillObjectLogicSystem.h"

#include <algorithm>
#include <functional>
#include <string>

#include "battle/systems/BuffCreateSystem.h"
#include "battle/systems/SkillObjectCreateSystem.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/core/ECSHelper.h"
#include "engine/core/Log.h"
#include "engine/ecs/EntityManager.h"
#include "util/log/DebugConfig.h"

namespace wendle {

using eng::ecs::Entity;

namespace {

// The shifted seed makes the order of mixing count, so the same two values mixed the other way
// round generally give another hash.
size_t Mix(size_t seed, size_t value) { return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2)); }

size_t HashOf(Entity e) { return Mix(std::hash<int32_t>{}(e.index), std::hash<int32_t>{}(e.version)); }

}  // namespace

// Equal overlaps must hash alike, which holds because only fields compared by operator== are used.
// Narrowing the type to 16 bits could at worst make two keys share a hash; equality still tells
// them apart.
size_t CollisionSkillObjResultHash::operator()(const CollisionSkillObjResult& r) const {
    size_t h = HashOf(r.target);
    h = Mix(h, std::hash<int32_t>{}(r.targetUniqueId));
    h = Mix(h, HashOf(r.skillObj));
    return Mix(h, std::hash<uint16_t>{}(static_cast<uint16_t>(r.type)));
}

// ---- CollisionFlags ----

void CollisionFlags::reserve(size_t n) {
    entries_.reserve(n);
    index_.reserve(n);
}

// Keys and positions stay, so index_ remains valid and an overlap that goes on keeps its place in
// the order.
void CollisionFlags::ClearFlags() {
    for (auto& entry : entries_) {
        entry.second = false;
    }
}

void CollisionFlags::Set(const CollisionSkillObjResult& key, bool flag) {
    // The size is read before the entry is appended, so it is the slot the new key will get: with
    // two entries the key maps to 2 and is then stored there. A known key only has its flag
    // rewritten.
    const auto [it, added] = index_.try_emplace(key, entries_.size());
    if (added) {
        entries_.emplace_back(key, flag);
    } else {
        entries_[it->second].second = flag;
    }
}

// The pointer leads into entries_, so it must not be kept across a Set that adds a key, a
// RemoveUnflagged or a clear.
const bool* CollisionFlags::Find(const CollisionSkillObjResult& key) const {
    const auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
}

void CollisionFlags::RemoveUnflagged() {
    const auto end = std::remove_if(entries_.begin(), entries_.end(), [](const auto& entry) { return !entry.second; });
    if (end == entries_.end()) {
        return;
    }
    entries_.erase(end, entries_.end());
    // Removal shifts the later entries, so the stored positions are rebuilt. With flags true,
    // false, true the third key moves from position 2 to 1, and its old index would point past the
    // end.
    index_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) {
        index_.emplace(entries_[i].first, i);
    }
}

void CollisionFlags::clear() {
    entries_.clear();
    index_.clear();
}

// ---- SkillObjectLogicSystem ----

SkillObjectLogicSystem::~SkillObjectLogicSystem() = default;

SkillObjectLogicSystem* SkillObjectLogicSystem::Instance() { return WorldSystem<SkillObjectLogicSystem>(); }

void SkillObjectLogicSystem::OnCreate() {
    BattleSystem::OnCreate();
    collisionList.reserve(128);
    lastCollisions.reserve(1024);
    destroyTrapList.reserve(8);
}

void SkillObjectLogicSystem::OnDestroy() {
    collisionList = {};
    lastCollisions.clear();
    destroyTrapList = {};
}

void SkillObjectLogicSystem::OnExitBattle() {
    collisionList.clear();
    lastCollisions.clear();
    destroyTrapList.clear();
}

void SkillObjectLogicSystem::Step() {
    // All known overlaps start as not seen, and the results of this step turn theirs back on. What
    // is still false afterwards was there in the previous step and has now ended.
    lastCollisions.ClearFlags();
    for (const CollisionSkillObjResult& result : collisionList) {
        lastCollisions.Set(result, true);
        EnterTrapTrigger(result.skillObj, result.target);
    }
    collisionList.clear();
    for (const auto& [key, flag] : lastCollisions.Entries()) {
        if (!flag) {
            OutTrapTrigger(key.skillObj, key.target);
        }
    }
    // Removal waits until the walk above is over, because it moves the entries being walked.
    lastCollisions.RemoveUnflagged();
    // This list is cleared last because OutTrapTrigger reads it during the walk above.
    destroyTrapList.clear();
}

void SkillObjectLogicSystem::EnterTrapTrigger(Entity trap, Entity unit) {
    // An object released by ReleaseEnded has lost its parameters, so an overlap that still names
    // it asks for no buffs.
    const SkillObjParameters* params = Entities().TryGetComponent<SkillObjParameters>(trap);
    BuffCreateSystem2* buffs = BuffCreateSystem2::Instance();
    if (!params || !buffs) {
        return;
    }
    for (int i = 0; i < 3; ++i) {
        const int32_t buffId = params->applyBuffs[i];
        // The first 0 ends the list, so ids must be filled from the front: 7, 0, 9 asks for buff 7
        // only.
        if (buffId == 0) {
            break;
        }
        BuffCreateInfo info;
        info.fromEnemy = true;
        info.buffId = buffId;
        // This key, together with the Extend origin, is how RemoveExtendBuffs later finds the
        // buffs of this object.
        info.fromKey = params->instanceId;
        info.from = BuffElement_From::Extend;
        info.target = unit;
        info.source = trap;
        info.linkSourceHero = params->linkHero;
        info.targetUniqueId = 0;
        info.sourceUniqueId = 0;
        buffs->BuffCreateList().push_back(info);
    }
}

template <class Match>
void SkillObjectLogicSystem::RemoveExtendBuffs(Entity unit, const Match& matches) {
    eng::ecs::EntityManager& em = Entities();
    // The unit may have been destroyed since the overlap was recorded.
    if (!em.Exists(unit) || !em.HasComponent<BuffElement>(unit)) {
        return;
    }
    removedBuffs_.clear();
    eng::ecs::ListRef<BuffElement> list = em.GetList<BuffElement>(unit);
    // Walking from the back keeps the positions still to be visited unchanged by RemoveAt. The
    // buff's entity is saved first, as `element` refers into the list.
    for (size_t i = list.size(); i-- > 0;) {
        const BuffElement& element = list[i];
        if (element.fromType == BuffElement_From::Extend && matches(element.fromKey)) {
            removedBuffs_.push_back(element.entity);
            list.RemoveAt(i);
        }
    }
    // The entities are destroyed only after the walk, so none goes while the list reference is in
    // use.
    for (const Entity buff : removedBuffs_) {
        if (em.Exists(buff)) {
            em.DestroyEntity(buff);
        }
    }
}

void SkillObjectLogicSystem::OutTrapTrigger(Entity trap, Entity unit) {
    const SkillObjectCreateSystem* create = SkillObjectCreateSystem::Instance();
    TrapInfo info;
    int index = -1;
    // A living object still has its record, and only buffs with its id are removed. An ended one
    // has none, so buffs of every object that ended in this step are taken off: with 12 and 15
    // queued, the unit loses those of both. With no record and nothing queued, nothing is removed.
    if (create && create->FindByTrap(trap, info, index)) {
        const int32_t key = info.instanceId;
        RemoveExtendBuffs(unit, [key](int32_t fromKey) { return fromKey == key; });
    } else if (!destroyTrapList.empty()) {
        RemoveExtendBuffs(unit, [this](int32_t fromKey) {
            return std::find(destroyTrapList.begin(), destroyTrapList.end(), fromKey) != destroyTrapList.end();
        });
    }
    // Every unit that leaves an area writes this, which is no failure: plain information while the
    // debug switch is on, not an error line.
    if (DebugConfig::IsDebugMode()) {
        eng::Logger::Write(eng::LogType::Log, "xxxxxxTrap OutTrapTrigger:" + eng::ecs::EntityManager::Describe(trap) +
                                                  "/" + eng::ecs::EntityManager::Describe(unit));
    }
}

}  // namespace wendle
