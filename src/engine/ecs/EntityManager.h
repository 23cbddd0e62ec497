// The entities and components of one world: creation, destruction, structural changes, reads and
// writes, change stamps, and a dump of the whole store with its digest.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ecs/ComponentType.h"
#include "engine/ecs/EcsError.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/Storage.h"
#include "engine/ecs/WorldSettings.h"

namespace eng::ecs {

/// First index of the second index range: entities made outside a logic step take their indices
/// from there, so making and destroying them never shifts the indices logic code sees.
inline constexpr int32_t kViewIndexBase = 1 << 30;

namespace detail {
/// Makes room for at least `need` elements of `elementSize` bytes in `list`, keeping its elements.
void GrowList(ListHeader& list, uint32_t elementSize, uint32_t need);
/// Frees the elements of `list` and empties it.
void FreeList(ListHeader& list);
}  // namespace detail

/// A short-lived writable view of one entity's list. Any structural change of the world leaves it
/// dangling, like any other reference into a block.
template <class T>
class ListRef {
public:
    explicit ListRef(ListHeader& list) : list_(&list) {}

    [[nodiscard]] size_t size() const { return list_->count; }
    [[nodiscard]] bool empty() const { return list_->count == 0; }
    [[nodiscard]] T* begin() const { return reinterpret_cast<T*>(list_->data); }
    [[nodiscard]] T* end() const { return begin() + list_->count; }
    /// Element `i`; std::out_of_range past the end.
    [[nodiscard]] T& at(size_t i) const {
        if (i >= list_->count) {
            throw std::out_of_range("list index " + std::to_string(i) + " past " + std::to_string(list_->count));
        }
        return begin()[i];
    }
    [[nodiscard]] T& operator[](size_t i) const { return at(i); }
    /// Appends `value`.
    void push_back(const T& value) {
        if (list_->count == list_->capacity) {
            detail::GrowList(*list_, sizeof(T), list_->count + 1);
        }
        std::memcpy(list_->data + sizeof(T) * list_->count, &value, sizeof(T));
        ++list_->count;
    }
    /// Removes element `i`, keeping the order of the others; std::out_of_range past the end.
    void RemoveAt(size_t i) {
        (void)at(i);
        std::memmove(begin() + i, begin() + i + 1, sizeof(T) * (list_->count - i - 1));
        --list_->count;
    }
    /// Empties the list (its room is kept).
    void clear() { list_->count = 0; }
    /// Sets the length to `n`; new elements are value-initialised.
    void resize(size_t n) {
        if (n > UINT32_MAX) {
            throw std::length_error("a list holds at most 2^32 - 1 elements");
        }
        if (n > list_->capacity) {
            detail::GrowList(*list_, sizeof(T), static_cast<uint32_t>(n));
        }
        for (size_t i = list_->count; i < n; ++i) {
            const T fresh{};
            std::memcpy(list_->data + sizeof(T) * i, &fresh, sizeof(T));
        }
        list_->count = static_cast<uint32_t>(n);
    }
    [[nodiscard]] std::span<T> span() const { return {begin(), list_->count}; }

private:
    ListHeader* list_;
};

/// The entity records of a store's two index ranges (see EntityManager::Records).
struct RecordTables {
    const EntityRecord* logic = nullptr;
    size_t logicCount = 0;
    const EntityRecord* outside = nullptr;
    size_t outsideCount = 0;

    /// Where `e` lives, or null when it is stale.
    [[nodiscard]] const EntityRecord* Find(Entity e) const {
        // A record's version is never below 1, so a handle's version needs no test of its own.
        // As unsigned numbers, a negative index lies past both ranges (each holds fewer than
        // 2^30 records), and an index below the outside range wraps past it: one compare a range.
        const auto index = static_cast<uint32_t>(e.index);
        const uint32_t outsideIndex = index - static_cast<uint32_t>(kViewIndexBase);
        const EntityRecord* r = nullptr;
        if (index < logicCount) {
            r = logic + index;
        } else if (outsideIndex < outsideCount) {
            r = outside + outsideIndex;
        } else {
            return nullptr;
        }
        return r->block && r->version == e.version ? r : nullptr;
    }
};

/// Counters of a store's blocks and of the recordings played into it.
struct EntityStats {
    uint64_t blocksAllocated = 0;  ///< blocks whose memory was newly allocated
    uint64_t blocksReused = 0;     ///< blocks made from the memory of a freed one
    size_t liveBlocks = 0;         ///< blocks holding entities now
    size_t pooledBlocks = 0;       ///< freed blocks kept for reuse
    uint64_t skippedCommands = 0;  ///< recorded commands skipped because their entity was gone or they were refused
};

/// The store of one world. Layouts are kept in creation order and never removed; a layout's
/// groups and blocks in the order they were made; a removal moves the block's last entity into
/// the hole; a block that empties is freed and its memory kept for the next block of the same
/// size. Entity indices are reused last-freed first, each reuse with a higher version, from two
/// ranges: inside a logic step, and outside one. Single-threaded.
class EntityManager {
public:
    explicit EntityManager(WorldSettings settings = {});
    ~EntityManager();
    EntityManager(const EntityManager&) = delete;
    EntityManager& operator=(const EntityManager&) = delete;

    // ---- entities ----

    /// A new entity with no component.
    Entity CreateEntity();
    /// A new entity with the components Ts, each with its default value.
    template <class... Ts>
    Entity CreateEntity() {
        const TypeId types[] = {TypeOf<Ts>()...};
        return CreateEntityOf(types);
    }
    /// A new entity with the component types `types` (duplicates are ignored), each with its default value.
    Entity CreateEntityOf(std::span<const TypeId> types);
    /// As many new entities as `out` holds, written there, each with the component types `types`
    /// at their defaults: the same entities, in the same rows, as that many CreateEntityOf calls,
    /// with the layout found and the block rows filled once per run instead of once per entity.
    void CreateEntitiesOf(std::span<const TypeId> types, std::span<Entity> out);
    /// Destroys `e`. An entity with retained components keeps them (and only them) until the last
    /// one is removed; destroying it again changes nothing. EcsError on a stale handle.
    void DestroyEntity(Entity e);
    /// True while `e` names a live entity (one that keeps retained components counts).
    [[nodiscard]] bool Exists(Entity e) const { return Find(e) != nullptr; }
    /// Live entities.
    [[nodiscard]] size_t EntityCount() const { return liveEntities_; }

    // ---- components (a stale handle reads as absent; writing through it raises EcsError) ----

    template <class T>
    [[nodiscard]] bool HasComponent(Entity e) const {
        return HasComponent(e, TypeOf<T>());
    }
    [[nodiscard]] bool HasComponent(Entity e, TypeId type) const {
        const EntityRecord* r = Find(e);
        return r && r->block->layout->ColumnOf(type) >= 0;
    }

    /// Adds T with its default value (a tag: its mark); nothing when `e` has it already.
    template <class T>
    void AddComponent(Entity e) {
        AddComponent(e, TypeOf<T>(), nullptr);
    }
    /// Adds T with `value`, or sets `value` when `e` has T already.
    template <class T>
    void AddComponent(Entity e, const T& value) {
        static_assert(KindOf<T>() == Kind::Value || KindOf<T>() == Kind::Grouping, "only values and grouping values");
        AddComponent(e, TypeOf<T>(), reinterpret_cast<const std::byte*>(&value));
    }
    /// Adds type `type`: with `value`'s bytes, or its default when `value` is null. EcsError when
    /// `e` is stale, or destroyed and `type` is not retained.
    void AddComponent(Entity e, TypeId type, const std::byte* value);

    /// Removes T; nothing when `e` has none. EcsError on a stale handle.
    template <class T>
    void RemoveComponent(Entity e) {
        RemoveComponent(e, TypeOf<T>());
    }
    void RemoveComponent(Entity e, TypeId type);

    /// The value of T, or null when `e` is stale or has no T.
    template <class T>
    [[nodiscard]] const T* TryGetComponent(Entity e) const {
        static_assert(KindOf<T>() == Kind::Value, "a value kind");
        const EntityRecord* r = Find(e);
        if (!r) {
            return nullptr;
        }
        const int c = r->block->layout->ColumnOf(TypeOf<T>());
        return c < 0 ? nullptr : reinterpret_cast<const T*>(r->block->ColumnData(static_cast<size_t>(c))) + r->row;
    }
    /// The value of T; EcsError when `e` is stale or has no T.
    template <class T>
    [[nodiscard]] const T& GetComponent(Entity e) const {
        if (const T* v = TryGetComponent<T>(e)) [[likely]] {
            return *v;
        }
        // Out of line, so the look-up itself stays small enough to sit in its callers.
        RaiseNoComponent(e, TypeOf<T>());
    }
    /// Writes T's value; EcsError when `e` is stale or has no T.
    template <class T>
    void SetComponent(Entity e, const T& value) {
        WriteComponent<T>(e) = value;
    }
    void SetComponent(Entity e, TypeId type, const std::byte* value);
    /// T's value for writing (stamped as written); EcsError when `e` is stale or has no T.
    template <class T>
    [[nodiscard]] T& WriteComponent(Entity e) {
        static_assert(KindOf<T>() == Kind::Value, "a value kind");
        return *reinterpret_cast<T*>(WriteSlot(e, TypeOf<T>(), "WriteComponent"));
    }

    /// The list T of `e` for writing (stamped as written); EcsError when `e` is stale or has none.
    template <class T>
    [[nodiscard]] ListRef<T> GetList(Entity e) {
        static_assert(KindOf<T>() == Kind::List, "a list kind");
        return ListRef<T>(*reinterpret_cast<ListHeader*>(WriteSlot(e, TypeOf<T>(), "GetList")));
    }
    /// The list T of `e`; empty when `e` is stale or has none.
    template <class T>
    [[nodiscard]] std::span<const T> ReadList(Entity e) const {
        static_assert(KindOf<T>() == Kind::List, "a list kind");
        const ListHeader* list = ReadListHeader(e, TypeOf<T>());
        return list ? std::span<const T>(reinterpret_cast<const T*>(list->data), list->count) : std::span<const T>();
    }
    /// Appends the element at `element` to list `type` of `e`; EcsError when stale or absent.
    void AppendToList(Entity e, TypeId type, const std::byte* element);

    /// The grouping value T of `e`; EcsError when `e` is stale or has no T.
    template <class T>
    [[nodiscard]] const T& GetGroupValue(Entity e) const {
        static_assert(KindOf<T>() == Kind::Grouping, "a grouping kind");
        return *reinterpret_cast<const T*>(GroupValueBytes(e, TypeOf<T>()));
    }
    /// Moves `e` to the group of `value`; EcsError when `e` is stale or has no T.
    template <class T>
    void SetGroupValue(Entity e, const T& value) {
        static_assert(KindOf<T>() == Kind::Grouping, "a grouping kind");
        SetGroupValue(e, TypeId(TypeOf<T>()), reinterpret_cast<const std::byte*>(&value));
    }
    void SetGroupValue(Entity e, TypeId type, const std::byte* value);
    /// The number of a grouping value `value` of `type` if any entity has it; false when none has.
    [[nodiscard]] bool FindGroupValue(TypeId type, const std::byte* value, uint32_t& number) const;
    /// The bytes of grouping value number `number` of `type`.
    [[nodiscard]] const std::byte* GroupValueAt(TypeId type, uint32_t number) const;

    // ---- layouts, stamps and steps (for queries, views, recorders and systems) ----

    /// Every layout, in creation order.
    [[nodiscard]] const std::vector<std::unique_ptr<Layout>>& Layouts() const { return layouts_; }
    /// Where `e` lives, or null when it is stale.
    [[nodiscard]] const EntityRecord* Find(Entity e) const { return Records().Find(e); }
    /// The record tables of both index ranges as they are now, for a pass that finds many
    /// entities: held in locals, its look-ups read no member of the store. Making an entity may
    /// move the tables, so a pass takes them afresh after any structural change.
    [[nodiscard]] RecordTables Records() const { return {logic_.data(), logic_.size(), view_.data(), view_.size()}; }
    /// The version a write made now is stamped with: the running system's, or (outside systems) a
    /// version newer than every system's last run, so every system sees it.
    [[nodiscard]] uint64_t WriteVersion() {
        if (systemVersion_ != 0) {
            return systemVersion_;
        }
        if (!outsideFresh_) {
            ++globalVersion_;
            outsideFresh_ = true;
        }
        return globalVersion_;
    }
    /// A new version for a system that starts its update.
    [[nodiscard]] uint64_t NextVersion() {
        outsideFresh_ = false;
        return ++globalVersion_;
    }
    /// The version writes are stamped with (0: outside any system).
    [[nodiscard]] uint64_t SystemVersion() const { return systemVersion_; }
    void SetSystemVersion(uint64_t version) { systemVersion_ = version; }
    /// Brackets a logic step: entities made inside one take indices from the logic range.
    void EnterLogicStep() { ++logicDepth_; }
    void LeaveLogicStep() { --logicDepth_; }
    [[nodiscard]] bool InLogicStep() const { return logicDepth_ > 0; }
    /// Counts recorded commands that were skipped.
    void CountSkippedCommands(uint64_t n) { stats_.skippedCommands += n; }

    [[nodiscard]] const EntityStats& Stats() const { return stats_; }
    [[nodiscard]] const WorldSettings& Settings() const { return settings_; }

    /// Every layout, group, block and entity with its values, as text; equal for equal histories
    /// of operations, whatever the memory addresses or the compiler.
    [[nodiscard]] std::string Dump() const;
    /// One entity's components, one per line in the order of their type names, each value by its
    /// named fields ("wendle::Rotate angle=90"); a list shows its elements in braces. Empty for a
    /// stale handle. For reading and test messages, not for digests.
    [[nodiscard]] std::string DumpEntity(Entity e) const;
    /// Lower-case hexadecimal MD5 of Dump().
    [[nodiscard]] std::string Digest() const;

    /// "entity I:V", for messages.
    [[nodiscard]] static std::string Describe(Entity e);

private:
    friend class Recorder;  // plays commands through the record-taking forms below

    struct SharedValues {
        std::vector<std::vector<std::byte>> values;  // by number
        std::vector<uint32_t> refs;                  // groups using each value; 0: free
        std::vector<uint32_t> free;                  // numbers to reuse, last freed first
    };

    EntityRecord* FindMutable(Entity e) { return const_cast<EntityRecord*>(Find(e)); }
    /// The record of an entity known to live (one stored in a block).
    EntityRecord& RecordOf(Entity e) {
        return e.index >= kViewIndexBase ? view_[static_cast<size_t>(e.index - kViewIndexBase)]
                                         : logic_[static_cast<size_t>(e.index)];
    }
    EntityRecord& Require(Entity e, const char* what);
    // The slot of `type` of `e`, stamped as written (the commonest write, so kept inline).
    std::byte* WriteSlot(Entity e, TypeId type, const char* what) {
        EntityRecord* r = FindMutable(e);
        if (!r) {
            RaiseMissing(e, what);
        }
        return WriteSlot(e, *r, type, what);
    }
    std::byte* WriteSlot(Entity e, EntityRecord& r, TypeId type, const char* what) {
        const Layout& layout = *r.block->layout;
        const int c = layout.ColumnOf(type);
        if (c < 0 || layout.columns[static_cast<size_t>(c)].stride == 0) {
            RaiseNoSlot(e, type, what);
        }
        const Column& col = layout.columns[static_cast<size_t>(c)];
        r.block->Stamp(static_cast<size_t>(c), WriteVersion());
        return r.block->data + col.offset + static_cast<size_t>(r.row) * col.stride;
    }
    [[noreturn]] static void RaiseMissing(Entity e, const char* what);
    [[noreturn, gnu::cold, gnu::noinline]] static void RaiseNoComponent(Entity e, TypeId type);
    [[noreturn]] static void RaiseNoSlot(Entity e, TypeId type, const char* what);
    const ListHeader* ReadListHeader(Entity e, TypeId type) const;
    const std::byte* GroupValueBytes(Entity e, TypeId type) const;

    // The operations on an entity whose record was found already.
    void DestroyAt(Entity e, EntityRecord& r);
    /// Removes `types` from `e` in order, then destroys it, as that run of RemoveAt calls and a
    /// DestroyAt would, when the entity would only pass through layouts that hold no entity (and
    /// no view) on its way and leave no retained component behind: then it is erased from where
    /// it is, since those stops leave nothing that could be seen. False (nothing done) otherwise.
    bool DestroyStripped(Entity e, EntityRecord& r, std::span<const TypeId> types);
    /// Types removed before a destroy that a playback takes in one step, at most.
    static constexpr size_t kMaxStrippedTypes = 4;
    /// One destroy of a run of them, with the types removed before it, in order.
    struct StrippedDestroy {
        Entity entity;
        std::array<TypeId, kMaxStrippedTypes> types{};
        uint8_t typeCount = 0;
    };
    /// DestroyStripped for each of `run` in turn, stopping at the first it refuses or whose entity
    /// is gone; returns how many it took. The store ends as those calls one after another leave it, but the rows that
    /// fill the holes of one block are copied once, when the run leaves the block: a run that
    /// empties a block copies no row at all.
    size_t DestroyStrippedRun(std::span<const StrippedDestroy> run);
    /// Room for a playback to gather a run in, kept so that runs allocate nothing once warm. A run
    /// is best whole: one cut in the middle of a block copies the rows that filled its holes.
    std::vector<StrippedDestroy>& StripRunRoom() { return stripRunRoom_; }
    /// True when DestroyStripped(e, r, types) would erase `e` (the layouts it passes are made).
    bool StripsAway(const EntityRecord& r, std::span<const TypeId> types);
    void AddAt(Entity e, EntityRecord& r, TypeId type, const std::byte* value);
    void RemoveAt(Entity e, EntityRecord& r, TypeId type);
    void SetAt(Entity e, EntityRecord& r, TypeId type, const std::byte* value);
    void AppendAt(Entity e, EntityRecord& r, TypeId type, const std::byte* element);
    void SetGroupValueAt(Entity e, EntityRecord& r, TypeId type, const std::byte* value);

    /// A structural add or remove of one type from one layout, looked up once and reused by the
    /// played commands after it that make the same change from the same layout. It holds only
    /// what never changes for that pair (layouts and edges are never removed).
    struct PlannedMove {
        const Layout* from = nullptr;  ///< the source layout (null: no plan yet)
        TypeId type = 0;               ///< the type added or removed
        const Edge* edge = nullptr;    ///< null: not a plain move; the general form decides each time
        /// An add of a value kind: the edge's new column that takes the added value.
        const Transition::Copy* valueCopy = nullptr;
    };
    /// AddAt and RemoveAt through `plan`, remade when the entity's layout or the type differs.
    void AddPlanned(Entity e, EntityRecord& r, TypeId type, const std::byte* value, PlannedMove& plan);
    void RemovePlanned(Entity e, EntityRecord& r, TypeId type, PlannedMove& plan);

    Entity AllocateEntity();
    void FreeEntity(Entity e);
    /// The layout of a creation with `types`.
    Layout& CreationLayout(std::span<const TypeId> types);
    /// Writes the default values of every stored column into rows [first, first + n) of `block`.
    static void FillDefaults(Block& block, uint32_t first, uint32_t n);

    Layout& LayoutFor(std::vector<TypeId> types);
    Edge& AddEdge(Layout& from, TypeId type);
    Edge& RemoveEdge(Layout& from, TypeId type);
    static Transition MakeTransition(const Layout& from, Layout& to);
    Group& GroupFor(Layout& layout, const std::vector<uint32_t>& values);
    void ReleaseGroup(Layout& layout, Group& group);
    uint32_t InternValue(TypeId type, const std::byte* value);
    void RetainValue(TypeId type, uint32_t number);
    void ReleaseValue(TypeId type, uint32_t number);

    Block& NewBlock(Group& group);
    void FreeBlock(Block& block);
    std::pair<Block*, uint32_t> Insert(Group& group, Entity e);
    void RemoveRow(Block& block, uint32_t row);
    static void CheckUnlocked(const Layout& layout, const char* what) {
        if (layout.locks > 0) {
            RaiseLocked(layout, what);
        }
    }
    [[noreturn]] static void RaiseLocked(const Layout& layout, const char* what);
    /// Moves `e` along `move`. `added` (when not null) is written into the new column `addedAt`
    /// of the move in place of that column's default value.
    void Move(Entity e, EntityRecord& record, const Transition& move, const std::vector<uint32_t>& values,
              const Transition::Copy* addedAt = nullptr, const std::byte* added = nullptr);
    void Erase(Entity e, EntityRecord& record);
    std::vector<uint32_t> GroupValuesFor(const Layout& from, const Group& group, const Layout& to, TypeId added,
                                         uint32_t addedValue) const;
    void Know(TypeId type);

    WorldSettings settings_;
    std::vector<std::unique_ptr<Layout>> layouts_;    // creation order
    std::map<std::vector<TypeId>, Layout*> byTypes_;  // sorted type set -> layout
    std::vector<TypeId> lastCreated_;                 // the type list CreateEntityOf was last given
    Layout* lastCreatedLayout_ = nullptr;             // its layout (layouts live as long as the store)
    std::vector<EntityRecord> logic_;                 // records of the logic range
    std::vector<EntityRecord> view_;                  // records of the outside range
    std::vector<int32_t> freeLogic_;                  // free logic indices, last freed on top
    std::vector<int32_t> freeView_;                   // free outside indices, last freed on top
    size_t liveEntities_ = 0;
    std::unordered_map<TypeId, SharedValues> shared_;                // grouping values per type
    std::unordered_map<size_t, std::vector<std::byte*>> blockPool_;  // freed block memory by size
    // Freed block and group objects kept for the next ones: a step that destroys what the one
    // before made (a batch of short-lived entities) then makes and frees no objects at all.
    std::vector<Block*> spareBlocks_;
    std::vector<std::unique_ptr<Group>> spareGroups_;
    std::vector<uint32_t> eraseSources_;         // DestroyStrippedRun: per row of its block, the row holding its bytes
    std::vector<StrippedDestroy> stripRunRoom_;  // StripRunRoom: a playback gathers its strips here
    std::vector<uint32_t> localNumber_;          // per type number, its number in this world's dump (0: not seen)
    uint32_t nextLocal_ = 1;
    uint64_t globalVersion_ = 1;  // newest version handed out
    uint64_t systemVersion_ = 0;  // the running system's version; 0 outside systems
    bool outsideFresh_ = false;   // globalVersion_ was made for outside writes and no system ran since
    int logicDepth_ = 0;
    EntityStats stats_;
    TypeId remnantType_ = 0;                // the mark of destroyed entities with retained components
    const std::vector<uint32_t> noValues_;  // the group values of a layout without grouping kinds
};

}  // namespace eng::ecs
