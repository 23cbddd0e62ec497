// The entity store: layouts, groups and blocks, structural moves with swap-back removal, the two
// index ranges, change stamps, and the dump with its digest.
#include "engine/ecs/EntityManager.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "engine/codec/Digest.h"
#include "engine/core/Log.h"

namespace eng::ecs {
namespace {

// Keeps the entities of a world in blocks of component columns: one layout for each set of types,
// and in it one group for each combination of grouping values. A table record leads from a handle
// to the block and row holding the entity. Adding or removing a type follows a cached edge to
// another layout, inserts a row there, carries the shared columns over and closes the hole in the
// old block with its last row. Public calls resolve the handle and pass the record to their "At"
// forms, which check the iteration locks before they move anything. Stamps from WriteVersion mark
// the columns touched.
constexpr size_t kBlockAlign = 64;        // blocks start on a cache line
constexpr size_t kMaxPooledBlocks = 256;  // freed block memory kept for reuse, at most
constexpr size_t kMaxSpareBlocks = 256;   // freed block objects kept for reuse, at most
constexpr size_t kMaxSpareGroups = 64;    // emptied group objects kept for reuse, at most
constexpr TypeId kNoType = UINT32_MAX;    // no type is being added

// Rounds up by division, so the alignment need not be a power of two, only nonzero. With a of 64,
// 70 becomes 128 and 64 stays 64.
size_t AlignUp(size_t v, size_t a) { return (v + a - 1) / a * a; }

void AppendHex(std::string& out, const std::byte* bytes, size_t n) {
    out += codec::ToHex(codec::ByteView(reinterpret_cast<const uint8_t*>(bytes), n));
}

// `count` values of `info`, their padding (bytes no named field holds) written as zero.
void AppendValues(std::string& out, const ComponentInfo& info, const std::byte* bytes, size_t count) {
    // Without a byte mask the run of values is printed in one call. With one, each byte is tested
    // on its own, because padding holds whatever was in memory and would make two dumps of equal
    // fields differ.
    if (info.fieldBytes.empty()) {
        AppendHex(out, bytes, count * info.size);
        return;
    }
    static constexpr std::byte kZero{0};
    for (size_t v = 0; v < count; ++v) {
        for (size_t i = 0; i < info.size; ++i) {
            AppendHex(out, info.fieldBytes[i] ? bytes + v * info.size + i : &kZero, 1);
        }
    }
}

constexpr uint32_t kWord = 8;  // the commonest column width: two floats, an entity handle

// CopyBytes of any size but the commonest.
[[gnu::noinline]] void CopyOtherBytes(std::byte* to, const std::byte* from, uint32_t n) {
    // Each size class does one copy from the front and one that ends at the last byte. For 12
    // bytes the first covers 0 to 7 and the second 4 to 11; writing 4 to 7 twice is harmless
    // because the source does not change in between.
    if (n <= 16) {
        if (n >= 8) {
            std::memcpy(to, from, 8);
            std::memcpy(to + n - 8, from + n - 8, 8);
        } else if (n >= 4) {
            std::memcpy(to, from, 4);
            std::memcpy(to + n - 4, from + n - 4, 4);
        } else {
            // Zero to three bytes are left for this loop, since a four-byte move would run past
            // the value. Zero copies nothing.
            for (uint32_t i = 0; i < n; ++i) {
                to[i] = from[i];
            }
        }
        return;
    }
    if (n <= 32) {
        std::memcpy(to, from, 16);
        std::memcpy(to + n - 16, from + n - 16, 16);
        return;
    }
    if (n <= 64) {
        std::memcpy(to, from, 32);
        std::memcpy(to + n - 32, from + n - 32, 32);
        return;
    }
    // Sizes above 64 gain nothing from the two-move form and go to the library copy.
    std::memcpy(to, from, n);
}

// Copies one value of `n` bytes between places that do not overlap. Values are small, so up to
// 64 bytes the copy is two fixed-size moves that overlap in the middle, which the compiler makes
// into plain loads and stores; the commonest size (two floats, an entity handle) is tested first,
// in the caller (a planned add writes its value this way on every move).
[[gnu::always_inline]] inline void CopyBytes(std::byte* to, const std::byte* from, uint32_t n) {
    if (n == 8) {
        std::memcpy(to, from, 8);
        return;
    }
    CopyOtherBytes(to, from, n);
}

// Written as index, colon, version, so slot 5 in its second generation reads 5:2.
void AppendEntity(std::string& out, Entity e) {
    out += std::to_string(e.index);
    out += ':';
    out += std::to_string(e.version);
}

// The letters are part of the dump text and so of the digest: changing one changes the digest of
// each world that has a layout with that kind.
char KindLetter(const ComponentInfo& info) {
    switch (info.kind) {
        case Kind::Value:
            return 'V';
        case Kind::Tag:
            return 'T';
        case Kind::List:
            return 'L';
        case Kind::Grouping:
            return 'G';
    }
    return '?';
}

}  // namespace

namespace detail {

// Doubles from at least 4 until the need fits: a list of capacity 4 that needs 5 gets 8. The
// elements are carried over as raw bytes, and the old buffer is released, so pointers to elements
// do not survive a growth.
void GrowList(ListHeader& list, uint32_t elementSize, uint32_t need) {
    if (need <= list.capacity) {
        return;
    }
    uint64_t capacity = std::max<uint64_t>(list.capacity, 4);
    while (capacity < need) {
        capacity *= 2;
    }
    // The doubling runs in 64 bits, where passing 2^31 cannot wrap round to zero and loop forever.
    // The result is then cut to the largest value the 32-bit capacity can hold.
    capacity = std::min<uint64_t>(capacity, UINT32_MAX);
    auto* data = static_cast<std::byte*>(::operator new(static_cast<size_t>(capacity) * elementSize));
    if (list.count > 0) {
        std::memcpy(data, list.data, static_cast<size_t>(list.count) * elementSize);
    }
    ::operator delete(list.data);
    list.data = data;
    list.capacity = static_cast<uint32_t>(capacity);
}

// Resets the header after the release, so a second call on the same header finds null data and
// does nothing.
void FreeList(ListHeader& list) {
    if (list.data) {  // most lists of a destroyed entity never held an element
        ::operator delete(list.data);
    }
    list = {};
}

}  // namespace detail

// Settings out of range are corrected with a warning instead of refused: a block capacity of 0
// becomes 1. This has to happen before the first layout is made, because LayoutFor copies the
// capacity into each layout and works out the column offsets from it.
EntityManager::EntityManager(WorldSettings settings) : settings_(settings), remnantType_(TypeOf<RetainedRemnant>()) {
    if (settings_.blockCapacity < 1 || settings_.blockCapacity > kMaxBlockCapacity) {
        const uint32_t clamped = std::clamp<uint32_t>(settings_.blockCapacity, 1, kMaxBlockCapacity);
        Logger::Write(LogType::Warning, "entity world: block capacity " + std::to_string(settings_.blockCapacity) +
                                            " is outside 1.." + std::to_string(kMaxBlockCapacity) + ", using " +
                                            std::to_string(clamped));
        settings_.blockCapacity = clamped;
    }
    if (settings_.maxCatchUpSteps < 1) {
        Logger::Write(LogType::Warning, "entity world: at least one fixed step per frame, not " +
                                            std::to_string(settings_.maxCatchUpSteps));
        settings_.maxCatchUpSteps = 1;
    }
}

// Blocks hold list headers as raw bytes, so nothing frees the element buffers on its own: they are
// released row by row while the block memory is still there. Only rows below the count are
// visited, as the rest may hold leftovers of entities that moved away. Block memory was allocated
// with kBlockAlign and has to be released with the same alignment.
EntityManager::~EntityManager() {
    for (auto& layout : layouts_) {
        for (auto& group : layout->groups) {
            for (Block* block : group->blocks) {
                for (size_t c = 0; c < layout->columns.size(); ++c) {
                    if (layout->columns[c].info->kind == Kind::List) {
                        auto* lists = reinterpret_cast<ListHeader*>(block->ColumnData(c));
                        for (uint32_t row = 0; row < block->count; ++row) {
                            detail::FreeList(lists[row]);
                        }
                    }
                }
                ::operator delete (block->data, std::align_val_t{kBlockAlign});
                delete block;
            }
        }
    }
    for (auto& [size, pool] : blockPool_) {
        for (std::byte* data : pool) {
            ::operator delete (data, std::align_val_t{kBlockAlign});
        }
    }
    // FreeBlock cleared the data pointer of these objects when it parked them, so only the object
    // itself is left to delete here.
    for (Block* block : spareBlocks_) {
        delete block;
    }
}

// ---- entities ----

std::string EntityManager::Describe(Entity e) {
    std::string out = "entity ";
    AppendEntity(out, e);
    return out;
}

// RaiseMissing ends in a throw, which is why no return follows it. Callers may use the record
// without a further test, but only until an entity is created, since a growing table moves its
// records.
EntityRecord& EntityManager::Require(Entity e, const char* what) {
    if (EntityRecord* r = FindMutable(e)) {
        return *r;
    }
    RaiseMissing(e, what);
}

// Whether a logic step is running picks the table, so the two ranges number their entities
// independently. The slot freed last is reused first; the order of the free list therefore decides
// later handles and belongs to the world's state. The version was already raised when the slot was
// freed, so here it is only read.
Entity EntityManager::AllocateEntity() {
    const bool logic = InLogicStep();
    std::vector<EntityRecord>& table = logic ? logic_ : view_;
    std::vector<int32_t>& free = logic ? freeLogic_ : freeView_;
    int32_t slot = 0;
    if (!free.empty()) {
        slot = free.back();
        free.pop_back();
    } else {
        // A slot at or above kViewIndexBase would give a logic entity an index from the outside
        // range, and FreeEntity tells the ranges apart by the index alone.
        if (table.size() >= static_cast<size_t>(kViewIndexBase)) {
            throw EcsError("entity world: no free entity index left");
        }
        slot = static_cast<int32_t>(table.size());
        table.emplace_back();
    }
    ++liveEntities_;
    return {logic ? slot : kViewIndexBase + slot, table[static_cast<size_t>(slot)].version};
}

void EntityManager::FreeEntity(Entity e) {
    const bool outside = e.index >= kViewIndexBase;
    const int32_t slot = outside ? e.index - kViewIndexBase : e.index;
    EntityRecord& r = (outside ? view_ : logic_)[static_cast<size_t>(slot)];
    r.block = nullptr;
    r.row = 0;
    // Raising the version makes kept handles stale: after 5:2 is freed, the next entity in slot 5
    // is 5:3. At the largest value it starts again at 1 and not 0, because live entities have a
    // version of at least 1.
    r.version = r.version == INT32_MAX ? 1 : r.version + 1;
    (outside ? freeView_ : freeLogic_).push_back(slot);
    --liveEntities_;
}

Entity EntityManager::CreateEntity() { return CreateEntityOf({}); }

Layout& EntityManager::CreationLayout(std::span<const TypeId> types) {
    // Batches create many entities of one type list: the last list's layout is kept, so such a
    // creation neither copies the list nor searches the layouts.
    if (!lastCreatedLayout_ || !std::equal(types.begin(), types.end(), lastCreated_.begin(), lastCreated_.end())) {
        // The lists are compared in the order given, so {A, B} followed by {B, A} searches again,
        // though LayoutFor sorts and finds the same layout. The null test above matters for the
        // first creation with no types, whose empty list equals the empty remembered one. Layouts
        // sit behind unique_ptr, so the kept pointer stays good while the table of layouts grows.
        lastCreatedLayout_ = &LayoutFor(std::vector<TypeId>(types.begin(), types.end()));
        lastCreated_.assign(types.begin(), types.end());
    }
    return *lastCreatedLayout_;
}

// Writes the stored columns of rows first to first + n - 1. It cannot count on clean memory, since
// a block's rows may hold bytes of earlier occupants or of another layout that used the same
// pooled memory.
void EntityManager::FillDefaults(Block& block, uint32_t first, uint32_t n) {
    const Layout& layout = *block.layout;
    for (const uint16_t c : layout.stored) {
        const Column& col = layout.columns[c];
        std::byte* slot = block.ColumnData(c) + static_cast<size_t>(first) * col.stride;
        // A zeroed list header is an empty list: null data, no count, no capacity. Leftover bytes
        // here would later be freed as if they were a buffer.
        if (col.info->kind != Kind::Value) {
            std::memset(slot, 0, static_cast<size_t>(n) * col.stride);
            continue;
        }
        const std::byte* fresh = col.info->defaultValue.data();
        if (std::all_of(fresh, fresh + col.stride, [](std::byte b) { return b == std::byte{0}; })) {
            std::memset(slot, 0, static_cast<size_t>(n) * col.stride);
            continue;
        }
        // The first row from the default, then the rows made so far copied after them, twice as
        // many at each copy: a batch takes a few long copies instead of one short one per row.
        CopyBytes(slot, fresh, col.stride);
        const size_t total = static_cast<size_t>(n) * col.stride;
        for (size_t done = col.stride; done < total;) {
            // The limit keeps source and target apart and stops at the last row. Five rows of 12
            // bytes are 60 bytes: after the first row the copies are 12, 24 and 12 bytes, taking
            // done from 12 to 24, 48 and 60.
            const size_t chunk = std::min(done, total - done);
            std::memcpy(slot + done, slot, chunk);
            done += chunk;
        }
    }
}

Entity EntityManager::CreateEntityOf(std::span<const TypeId> types) {
    Entity e;
    CreateEntitiesOf(types, {&e, 1});
    return e;
}

// Fills blocks in stretches, giving the handles and rows that single creations would give but
// stamping once per stretch. An empty output returns before a layout or group could come into
// being. The lock check comes before the grouping values are interned and before handles are
// taken, so a refused call leaves no entities behind.
void EntityManager::CreateEntitiesOf(std::span<const TypeId> types, std::span<Entity> out) {
    if (out.empty()) {
        return;
    }
    Layout& layout = CreationLayout(types);
    CheckUnlocked(layout, "CreateEntity");
    // The group of the default grouping values; nothing in a creation changes which one that is.
    std::vector<uint32_t> values;
    values.reserve(layout.groupingColumns.size());
    for (uint32_t c : layout.groupingColumns) {
        // A value seen for the first time comes back with no references. GroupFor below takes the
        // reference, so nothing else of the same type may be interned in between.
        values.push_back(InternValue(layout.columns[c].type, layout.columns[c].info->defaultValue.data()));
    }
    Group& group = GroupFor(layout, values);
    size_t done = 0;
    while (done < out.size()) {
        // The block each one-by-one creation would take: the first with room.
        Block* hint = group.firstWithRoom < group.blocks.size() ? group.blocks[group.firstWithRoom] : nullptr;
        Block& block = hint && hint->count < layout.capacity ? *hint : NewBlock(group);
        const uint32_t first = block.count;
        // Limited by the room left in this block: with capacity 128, 100 rows in use and 50
        // entities to go, this pass makes 28 and the next one 22.
        const auto n = static_cast<uint32_t>(std::min<size_t>(layout.capacity - first, out.size() - done));
        for (uint32_t i = 0; i < n; ++i) {
            const Entity e = AllocateEntity();
            block.Entities()[first + i] = e;
            EntityRecord& r = RecordOf(e);
            r.block = &block;
            r.row = first + i;
            out[done + i] = e;
        }
        block.count += n;
        layout.entityCount += n;
        block.StampAll(WriteVersion());
        FillDefaults(block, first, n);
        done += n;
    }
}

void EntityManager::DestroyEntity(Entity e) { DestroyAt(e, Require(e, "DestroyEntity")); }

// Has three outcomes. An entity already marked as destroyed stays as it is; one without retained
// components is erased at once; otherwise it moves to a layout of its retained types plus the
// remnant mark. In the last case the handle stays valid until RemoveAt takes the last retained
// component.
void EntityManager::DestroyAt(Entity e, EntityRecord& r) {
    Layout& from = *r.block->layout;
    if (from.remnant) {
        return;
    }
    if (!from.hasRetained) {
        Erase(e, r);
        return;
    }
    // The destination depends only on the source layout, so it is worked out at the first such
    // destroy and kept with the layout.
    if (!from.toRemnant) {
        std::vector<TypeId> keep;
        for (const Column& col : from.columns) {
            if (col.info->retained) {
                keep.push_back(col.type);
            }
        }
        keep.push_back(remnantType_);
        from.toRemnant = std::make_unique<Transition>(MakeTransition(from, LayoutFor(std::move(keep))));
    }
    Layout& to = *from.toRemnant->to;
    // Both ends are checked because a move disturbs both: the source may shift its last row, and
    // the destination gets a new one.
    CheckUnlocked(from, "DestroyEntity");
    CheckUnlocked(to, "DestroyEntity");
    Move(e, r, *from.toRemnant,
         to.groupingColumns.empty() ? noValues_ : GroupValuesFor(from, *r.block->group, to, kNoType, 0));
}

// Answers whether removing the types one at a time and then destroying the entity would leave the
// same result as erasing it now. That holds when the stops on the way are empty and unlocked and
// the last layout has nothing retained. A true or false answer alike may have created layouts and
// edges along the path.
bool EntityManager::StripsAway(const EntityRecord& r, std::span<const TypeId> types) {
    Layout& from = *r.block->layout;
    if (from.remnant || from.locks > 0 || !from.groupingColumns.empty()) {
        return false;
    }
    Layout* at = &from;
    for (const TypeId type : types) {
        if (at->ColumnOf(type) < 0) {
            continue;  // a removal of what the entity lacks changes nothing
        }
        if (type == remnantType_) {
            return false;
        }
        // The edges are taken as the removals take them, so the same layouts come to exist in
        // the same order.
        Layout& to = *RemoveEdge(*at, type).move.to;
        if (to.entityCount > 0 || to.locks > 0) {
            return false;  // the stop would stamp (or be refused by) what is there
        }
        at = &to;
    }
    // At least one type must really have been removed, and the end of the path must have no
    // retained component, because otherwise the destroy would leave a remnant instead of erasing.
    return at != &from && !at->hasRetained;
}

// False means that nothing was destroyed and the removals still have to be carried out one by one.
// True means that the handle is gone.
bool EntityManager::DestroyStripped(Entity e, EntityRecord& r, std::span<const TypeId> types) {
    if (!StripsAway(r, types)) {
        return false;
    }
    // The stops would each take a write version: an outside one is made now as they would make it.
    (void)WriteVersion();
    Erase(e, r);
    return true;
}

// Handles items from the front and returns how many it finished, stopping at the first that is
// missing or does not qualify, so the caller can go on from that item. Handles, records, counts
// and stamps are kept up to date at each step; only the component bytes lag behind. Take four rows
// and destroy row 1, then row 0: sources[1] becomes 3, then sources[0] becomes 2, and the two
// copies are made once at the end.
size_t EntityManager::DestroyStrippedRun(std::span<const StrippedDestroy> run) {
    // Erase, row by row, except that a row moved into a hole keeps its bytes where they are:
    // `sources` tells for each row of `block` the row its bytes are in. A row's bytes only ever
    // come from a later row (the last one), so copying them in row order at the end reads no
    // row that an earlier copy wrote.
    Block* block = nullptr;
    std::vector<uint32_t>& sources = eraseSources_;
    const auto settle = [&] {
        // There is nothing to copy before the first item and after a block has been emptied and
        // freed.
        if (!block) {
            return;
        }
        const Layout& layout = *block->layout;
        for (uint32_t row = 0; row < block->count; ++row) {
            const uint32_t from = sources[row];
            if (from == row) {
                continue;
            }
            for (const uint32_t offset : layout.storedWords) {
                std::byte* base = block->data + offset;
                std::memcpy(base + static_cast<size_t>(row) * kWord, base + static_cast<size_t>(from) * kWord, kWord);
            }
            for (const auto& [offset, stride] : layout.storedBytes) {
                std::byte* base = block->data + offset;
                CopyBytes(base + static_cast<size_t>(row) * stride, base + static_cast<size_t>(from) * stride, stride);
            }
        }
        block = nullptr;
    };
    size_t done = 0;
    // The run's strips mostly repeat one layout and one list of types: once a strip of them is
    // allowed it stays allowed for the rest of the run, which only takes entities away and makes
    // no layout, so the layouts the strip would pass through stay empty.
    const Layout* allowedLayout = nullptr;
    const StrippedDestroy* allowed = nullptr;
    for (const StrippedDestroy& item : run) {
        EntityRecord* found = FindMutable(item.entity);
        if (!found) {
            break;
        }
        // The whole strip has to match, types in the same order included, before the earlier
        // answer is reused. A different list could pass through layouts that have not been looked
        // at.
        const bool known = allowed && found->block->layout == allowedLayout && item.typeCount == allowed->typeCount &&
                           std::equal(item.types.begin(), item.types.begin() + item.typeCount, allowed->types.begin());
        if (!known) {
            if (!StripsAway(*found, std::span(item.types.data(), item.typeCount))) {
                break;
            }
            allowedLayout = found->block->layout;
            allowed = &item;
        }
        EntityRecord& r = *found;
        (void)WriteVersion();
        Block& at = *r.block;
        Layout& layout = *at.layout;
        CheckUnlocked(layout, "DestroyEntity");
        // The source table describes one block at a time, so the copies still owed to the previous
        // block must be made before the table is overwritten. A block met again later starts
        // afresh with each row as its own source.
        if (&at != block) {
            settle();
            block = &at;
            sources.resize(at.count);
            for (uint32_t row = 0; row < at.count; ++row) {
                sources[row] = row;
            }
        }
        const uint32_t row = r.row;
        for (const uint16_t c : layout.lists) {
            // The header is looked up through sources because its bytes may not have reached this
            // row yet. If row 1 was filled from row 3, the buffer to free is the one named in row
            // 3, while row 1 still shows the header freed earlier.
            detail::FreeList(reinterpret_cast<ListHeader*>(at.ColumnData(c))[sources[row]]);
        }
        const uint32_t last = at.count - 1;
        if (row != last) {
            // Takes the source of the last row, not its number, since that row may itself be
            // waiting for bytes from further back.
            sources[row] = sources[last];
            const Entity moved = at.Entities()[last];
            at.Entities()[row] = moved;
            RecordOf(moved).row = row;
            // Stamps under the same condition as RemoveRow, when a row was moved, although the
            // bytes follow later. Change stamps then come out as they would from single erasures.
            at.StampAll(WriteVersion());
        }
        --at.count;
        --layout.entityCount;
        ++layout.departures;
        // The pointer is cleared before the block goes, because settle would otherwise read a
        // block that was pooled or deleted.
        if (at.count == 0) {
            block = nullptr;  // nothing left to copy
            FreeBlock(at);
        } else {
            at.group->firstWithRoom = std::min<size_t>(at.group->firstWithRoom, at.position);
        }
        FreeEntity(item.entity);
        ++done;
    }
    // The last block touched has had no successor to trigger its copies.
    settle();
    return done;
}

// ---- components ----

void EntityManager::AddComponent(Entity e, TypeId type, const std::byte* value) {
    AddAt(e, Require(e, "AddComponent"), type, value);
}

// A type already present is not an error: a value component is overwritten, a grouping value
// regroups the entity, and a tag, a list or a null value changes nothing. Otherwise the entity
// moves along the edge for this type, and block and row in the record are different afterwards.
void EntityManager::AddAt(Entity e, EntityRecord& r, TypeId type, const std::byte* value) {
    Layout& from = *r.block->layout;
    if (const int c = from.ColumnOf(type); c >= 0) {
        const Column& col = from.columns[static_cast<size_t>(c)];
        if (value && col.info->kind == Kind::Value) {
            // Only the written column is stamped, as no row came or went.
            r.block->Stamp(static_cast<size_t>(c), WriteVersion());
            CopyBytes(r.block->data + col.offset + static_cast<size_t>(r.row) * col.stride, value, col.stride);
        } else if (value && col.info->kind == Kind::Grouping) {
            SetGroupValueAt(e, r, type, value);
        }
        return;
    }
    if (type == remnantType_) {
        throw EcsError("AddComponent: the mark of destroyed entities is not added by hand");
    }
    Edge& edge = AddEdge(from, type);
    const ComponentInfo& info = *edge.info;
    // A destroyed entity lives on only for its retained components, so giving it an ordinary one
    // would keep data that no destroy would ever clear.
    if (from.remnant && !info.retained) {
        throw EcsError("AddComponent: " + Describe(e) + " is destroyed; only retained components can be added, not " +
                       info.name);
    }
    Layout& to = *edge.move.to;
    CheckUnlocked(from, "AddComponent");
    CheckUnlocked(to, "AddComponent");
    if (to.groupingColumns.empty()) {
        Move(e, r, edge.move, noValues_);
    } else {
        // For a grouping kind a null value means the type's default. For other kinds the 0 is a
        // filler: GroupValuesFor uses it only when the added type is one of the destination's
        // grouping columns.
        const uint32_t added =
            info.kind == Kind::Grouping ? InternValue(type, value ? value : info.defaultValue.data()) : 0;
        Move(e, r, edge.move, GroupValuesFor(from, *r.block->group, to, type, added));
    }
    // Move has already put the default there and updated the record, so block and row here name
    // the new place.
    if (value && info.kind == Kind::Value) {
        const Column& col = to.columns[static_cast<size_t>(to.ColumnOf(type))];
        CopyBytes(r.block->data + col.offset + static_cast<size_t>(r.row) * col.stride, value, col.stride);
    }
}

void EntityManager::RemoveComponent(Entity e, TypeId type) { RemoveAt(e, Require(e, "RemoveComponent"), type); }

// Removing what the entity lacks does nothing. On a destroyed entity, taking the last retained
// component erases the entity itself and ends the handle.
void EntityManager::RemoveAt(Entity e, EntityRecord& r, TypeId type) {
    Layout& from = *r.block->layout;
    if (from.ColumnOf(type) < 0) {
        return;
    }
    if (type == remnantType_) {
        throw EcsError("RemoveComponent: the mark of destroyed entities is not removed by hand");
    }
    Edge& edge = RemoveEdge(from, type);
    Layout& to = *edge.move.to;
    if (from.remnant && !to.hasRetained) {
        Erase(e, r);  // its last retained component went: the entity goes with it
        return;
    }
    CheckUnlocked(from, "RemoveComponent");
    CheckUnlocked(to, "RemoveComponent");
    Move(e, r, edge.move,
         to.groupingColumns.empty() ? noValues_ : GroupValuesFor(from, *r.block->group, to, kNoType, 0));
}

// Does the work of AddAt for a caller that repeats one change on many entities. The plan remembers
// the edge for one pair of source layout and type and is rebuilt when either differs. A null edge
// is remembered too, and sends the following entities to AddAt without deciding again.
void EntityManager::AddPlanned(Entity e, EntityRecord& r, TypeId type, const std::byte* value, PlannedMove& plan) {
    Layout& from = *r.block->layout;
    if (plan.from != &from || plan.type != type) {
        plan = {&from, type, nullptr, nullptr};
        // A plain move: the entity lacks the type, may take it, and the destination has no
        // grouping values to work out. Everything else takes the general form.
        if (from.ColumnOf(type) < 0 && type != remnantType_ && !from.remnant) {
            const Edge& edge = AddEdge(from, type);
            if (edge.move.to->groupingColumns.empty()) {
                plan.edge = &edge;
                if (edge.info->kind == Kind::Value) {
                    const Column& col = edge.move.to->columns[static_cast<size_t>(edge.move.to->ColumnOf(type))];
                    // Finds the step that would write the default into the new column, so that
                    // Move can put the given value there instead. It points into the edge's own
                    // list, which stays put because edges are held by pointer and their lists are
                    // not altered once built.
                    for (const Transition::Copy& copy : edge.move.copies) {
                        if (!copy.kept && copy.to == col.offset) {
                            plan.valueCopy = &copy;
                            break;
                        }
                    }
                }
            }
        }
    }
    if (!plan.edge) {
        AddAt(e, r, type, value);
        return;
    }
    const Transition& move = plan.edge->move;
    // The locks are tested for each entity and not when the plan is made, since a view may start
    // between two uses of the same plan.
    CheckUnlocked(from, "AddComponent");
    CheckUnlocked(*move.to, "AddComponent");
    // The added value goes straight into its new column, which then needs no default first.
    Move(e, r, move, noValues_, value ? plan.valueCopy : nullptr, value);
}

// The counterpart of AddPlanned. Entities that lack the type, destroyed entities and destinations
// with grouping values get no edge and go through RemoveAt, which has the rules for those cases.
void EntityManager::RemovePlanned(Entity e, EntityRecord& r, TypeId type, PlannedMove& plan) {
    Layout& from = *r.block->layout;
    if (plan.from != &from || plan.type != type) {
        plan = {&from, type, nullptr, nullptr};
        if (from.ColumnOf(type) >= 0 && type != remnantType_ && !from.remnant) {
            const Edge& edge = RemoveEdge(from, type);
            if (edge.move.to->groupingColumns.empty()) {
                plan.edge = &edge;
            }
        }
    }
    if (!plan.edge) {
        RemoveAt(e, r, type);
        return;
    }
    const Transition& move = plan.edge->move;
    CheckUnlocked(from, "RemoveComponent");
    CheckUnlocked(*move.to, "RemoveComponent");
    Move(e, r, move, noValues_);
}

void EntityManager::RaiseMissing(Entity e, const char* what) {
    throw EcsError(std::string(what) + ": " + Describe(e) + " does not exist");
}

void EntityManager::RaiseNoComponent(Entity e, TypeId type) {
    throw EcsError(Describe(e) + " has no " + InfoOf(type).name);
}

void EntityManager::RaiseNoSlot(Entity e, TypeId type, const char* what) {
    throw EcsError(std::string(what) + ": " + Describe(e) + " has no " + InfoOf(type).name);
}

void EntityManager::SetComponent(Entity e, TypeId type, const std::byte* value) {
    SetAt(e, Require(e, "SetComponent"), type, value);
}

// Lists, tags and grouping values are refused, since a plain byte copy would lose a list's buffer
// or write into a column without room. A missing type is left to WriteSlot, which is given the
// method name for its message.
void EntityManager::SetAt(Entity e, EntityRecord& r, TypeId type, const std::byte* value) {
    const int c = r.block->layout->ColumnOf(type);
    if (c >= 0 && r.block->layout->columns[static_cast<size_t>(c)].info->kind != Kind::Value) {
        throw EcsError("SetComponent: " + InfoOf(type).name + " is not a value kind");
    }
    std::byte* slot = WriteSlot(e, r, type, "SetComponent");
    CopyBytes(slot, value, r.block->layout->columns[static_cast<size_t>(c)].stride);
}

// Null stands for three cases: no such entity, no such component, or a component that is not a
// list. The pointer leads into the block, so it holds only until the entity's row moves.
const ListHeader* EntityManager::ReadListHeader(Entity e, TypeId type) const {
    const EntityRecord* r = Find(e);
    if (!r) {
        return nullptr;
    }
    const int c = r->block->layout->ColumnOf(type);
    if (c < 0 || r->block->layout->columns[static_cast<size_t>(c)].info->kind != Kind::List) {
        return nullptr;
    }
    return reinterpret_cast<const ListHeader*>(r->block->ColumnData(static_cast<size_t>(c))) + r->row;
}

void EntityManager::AppendToList(Entity e, TypeId type, const std::byte* element) {
    AppendAt(e, Require(e, "AppendToList"), type, element);
}

void EntityManager::AppendAt(Entity e, EntityRecord& r, TypeId type, const std::byte* element) {
    const ComponentInfo& info = InfoOf(type);
    if (info.kind != Kind::List) {
        throw EcsError("AppendToList: " + info.name + " is not a list kind");
    }
    auto& list = *reinterpret_cast<ListHeader*>(WriteSlot(e, r, type, "AppendToList"));
    // At the largest count, count + 1 would wrap to 0; GrowList would take that as already met and
    // the copy would land past the buffer.
    if (list.count == UINT32_MAX) {
        throw EcsError("AppendToList: the list of " + Describe(e) + " is full");
    }
    detail::GrowList(list, info.size, list.count + 1);
    std::memcpy(list.data + static_cast<size_t>(list.count) * info.size, element, info.size);
    ++list.count;
}

// Grouping values take no room in blocks. They are found by position: values[i] of the group
// belongs to groupingColumns[i] of the layout, and the number stored there leads to the shared
// bytes.
const std::byte* EntityManager::GroupValueBytes(Entity e, TypeId type) const {
    const EntityRecord* r = Find(e);
    if (!r) {
        throw EcsError("GetGroupValue: " + Describe(e) + " does not exist");
    }
    const Layout& layout = *r->block->layout;
    for (size_t i = 0; i < layout.groupingColumns.size(); ++i) {
        if (layout.columns[layout.groupingColumns[i]].type == type) {
            return GroupValueAt(type, r->block->group->values[i]);
        }
    }
    throw EcsError("GetGroupValue: " + Describe(e) + " has no " + InfoOf(type).name);
}

void EntityManager::SetGroupValue(Entity e, TypeId type, const std::byte* value) {
    SetGroupValueAt(e, Require(e, "SetGroupValue"), type, value);
}

// Changing a grouping value means moving the entity to another group of the same layout, since all
// rows of a group share their values.
void EntityManager::SetGroupValueAt(Entity e, EntityRecord& r, TypeId type, const std::byte* value) {
    Layout& layout = *r.block->layout;
    size_t pos = layout.groupingColumns.size();
    for (size_t i = 0; i < layout.groupingColumns.size(); ++i) {
        if (layout.columns[layout.groupingColumns[i]].type == type) {
            pos = i;
        }
    }
    if (pos == layout.groupingColumns.size()) {
        throw EcsError("SetGroupValue: " + Describe(e) + " has no " + InfoOf(type).name);
    }
    const Group& group = *r.block->group;
    // An equal value ends the call here, so no row moves, no stamp changes and a locked layout
    // raises no error.
    if (InfoOf(type).equal(GroupValueAt(type, group.values[pos]), value)) {
        return;
    }
    CheckUnlocked(layout, "SetGroupValue");
    // A copy is needed: the group keeps its own values for the entities that stay, and it may be
    // released during the move when this entity was its last.
    std::vector<uint32_t> values = group.values;
    values[pos] = InternValue(type, value);
    if (!layout.regroup) {
        // A transition from a layout to itself keeps all stored columns and drops no list, so one
        // per layout serves each change of value.
        layout.regroup = std::make_unique<Transition>(MakeTransition(layout, layout));
    }
    Move(e, r, *layout.regroup, values);
}

// Compares with the type's own equality and skips entries without references, whose bytes are left
// over from a released value and whose number is waiting for reuse.
bool EntityManager::FindGroupValue(TypeId type, const std::byte* value, uint32_t& number) const {
    auto it = shared_.find(type);
    if (it == shared_.end()) {
        return false;
    }
    const ComponentInfo& info = InfoOf(type);
    for (size_t i = 0; i < it->second.values.size(); ++i) {
        if (it->second.refs[i] > 0 && info.equal(it->second.values[i].data(), value)) {
            number = static_cast<uint32_t>(i);
            return true;
        }
    }
    return false;
}

const std::byte* EntityManager::GroupValueAt(TypeId type, uint32_t number) const {
    return shared_.at(type).values.at(number).data();
}

// Returns the number of an equal value in use, or files the bytes under a free or new number. The
// new entry has no reference yet, so it stays invisible to FindGroupValue until GroupFor retains
// it.
uint32_t EntityManager::InternValue(TypeId type, const std::byte* value) {
    uint32_t number = 0;
    if (FindGroupValue(type, value, number)) {
        return number;
    }
    SharedValues& shared = shared_[type];
    const ComponentInfo& info = InfoOf(type);
    if (!shared.free.empty()) {
        number = shared.free.back();
        shared.free.pop_back();
    } else {
        number = static_cast<uint32_t>(shared.values.size());
        shared.values.emplace_back();
        shared.refs.push_back(0);
    }
    shared.values[number].assign(value, value + info.size);
    return number;
}

void EntityManager::RetainValue(TypeId type, uint32_t number) { ++shared_.at(type).refs.at(number); }

// References count groups, not entities. When the last group with the value goes, the number
// returns to the free list and its bytes stay until they are overwritten.
void EntityManager::ReleaseValue(TypeId type, uint32_t number) {
    SharedValues& shared = shared_.at(type);
    if (--shared.refs.at(number) == 0) {
        shared.free.push_back(number);
    }
}

// ---- layouts, groups and blocks ----

void EntityManager::Know(TypeId type) {
    if (type >= localNumber_.size()) {
        localNumber_.resize(static_cast<size_t>(type) + 1, 0);
    }
    // Zero marks a type this world has not met; once given, a number does not change.
    if (localNumber_[type] == 0) {
        localNumber_[type] = nextLocal_++;
    }
}

// Finds or makes the layout for a set of types. Sorting and dropping duplicates makes {B, A, A}
// and {A, B} the same key, and also puts the columns in type order. Numbering with Know must come
// first, because sorting would lose the caller's order.
Layout& EntityManager::LayoutFor(std::vector<TypeId> types) {
    // Types get their dump numbers in the order the caller names them, never by process number,
    // so the dump does not depend on which type the process happened to meet first.
    for (TypeId t : types) {
        Know(t);
    }
    std::sort(types.begin(), types.end());
    types.erase(std::unique(types.begin(), types.end()), types.end());
    if (auto it = byTypes_.find(types); it != byTypes_.end()) {
        return *it->second;
    }
    auto layout = std::make_unique<Layout>();
    layout->index = static_cast<uint32_t>(layouts_.size());
    layout->types = types;
    layout->capacity = settings_.blockCapacity;
    // The entity handles come first in a block, then one array per column. With capacity 128 the
    // handles take 1024 bytes; a column of 12-byte values with alignment 4 then starts at 1024 and
    // the next one at 2560 or just above.
    size_t offset = sizeof(Entity) * layout->capacity;
    for (TypeId t : types) {
        const ComponentInfo& info = InfoOf(t);
        Column col;
        col.type = t;
        col.info = &info;
        if (info.kind == Kind::Value) {
            col.stride = info.size;
            offset = AlignUp(offset, info.align);
        } else if (info.kind == Kind::List) {
            col.stride = sizeof(ListHeader);
            offset = AlignUp(offset, alignof(ListHeader));
        }
        col.offset = static_cast<uint32_t>(offset);
        offset += static_cast<size_t>(col.stride) * layout->capacity;
        if (info.kind == Kind::Grouping) {
            layout->groupingColumns.push_back(static_cast<uint32_t>(layout->columns.size()));
        }
        layout->hasRetained = layout->hasRetained || info.retained;
        layout->remnant = layout->remnant || t == remnantType_;
        layout->columns.push_back(col);
    }
    // The table is indexed by type number and gives the column, or -1. Types 2 and 5 need six
    // entries, with 0 at position 2 and 1 at position 5. The list is sorted by now, so its last
    // element sets the size.
    layout->columnOf.assign(types.empty() ? 0 : static_cast<size_t>(types.back()) + 1, -1);
    for (size_t c = 0; c < types.size(); ++c) {
        layout->columnOf[types[c]] = static_cast<int16_t>(c);
        if (layout->columns[c].info->kind == Kind::List) {
            layout->lists.push_back(static_cast<uint16_t>(c));
        }
        // Columns without bytes are left out here, so row copies never visit them. Eight-byte
        // columns go into a separate list that needs only an offset, as their copy has a fixed
        // size.
        if (layout->columns[c].stride != 0) {
            layout->stored.push_back(static_cast<uint16_t>(c));
            if (layout->columns[c].stride == kWord) {
                layout->storedWords.push_back(layout->columns[c].offset);
            } else {
                layout->storedBytes.emplace_back(layout->columns[c].offset, layout->columns[c].stride);
            }
        }
    }
    // Rounding to whole cache lines also lets layouts of equal rounded size share pooled memory.
    // The minimum of 1 keeps the size from being zero.
    layout->blockBytes = AlignUp(std::max<size_t>(offset, 1), kBlockAlign);
    Layout& ref = *layout;
    byTypes_.emplace(std::move(types), &ref);
    layouts_.push_back(std::move(layout));
    return ref;
}

// Works out once what each move between two layouts has to do. Kept eight-byte columns become
// pairs of offsets in words; other kept columns and the new ones go into copies.
Transition EntityManager::MakeTransition(const Layout& from, Layout& to) {
    Transition t;
    t.to = &to;
    for (uint16_t c : to.stored) {
        const Column& col = to.columns[c];
        Transition::Copy copy;
        copy.to = col.offset;
        copy.stride = col.stride;
        if (const int sc = from.ColumnOf(col.type); sc >= 0) {
            copy.kept = true;
            copy.from = from.columns[static_cast<size_t>(sc)].offset;
            if (col.stride == kWord) {
                t.words.emplace_back(copy.to, copy.from);
                continue;
            }
        } else if (col.info->kind == Kind::Value) {
            // For a new list column fresh is left unset, which Move takes as an order to write
            // zeros, that is, an empty list.
            copy.fresh = col.info->defaultValue.data();
        }
        t.copies.push_back(copy);
    }
    // The kept columns first: a move copies them in one loop, then fills the new ones.
    std::stable_partition(t.copies.begin(), t.copies.end(), [](const Transition::Copy& c) { return c.kept; });
    t.keptCopies = static_cast<size_t>(
        std::count_if(t.copies.begin(), t.copies.end(), [](const Transition::Copy& c) { return c.kept; }));
    // A kept list passes its buffer on with the copied header and must not be freed. A list the
    // destination lacks has no new owner, so its column is noted for Move to free.
    for (size_t c = 0; c < from.columns.size(); ++c) {
        if (from.columns[c].info->kind == Kind::List && to.ColumnOf(from.columns[c].type) < 0) {
            t.droppedLists.push_back(static_cast<uint16_t>(c));
        }
    }
    return t;
}

// The edge is built at the first request and then found by a linear search. Each edge is its own
// allocation, so a PlannedMove can hold its address while the vector grows.
Edge& EntityManager::AddEdge(Layout& from, TypeId type) {
    for (const auto& edge : from.addEdges) {
        if (edge->type == type) {
            return *edge;
        }
    }
    std::vector<TypeId> types = from.types;
    types.push_back(type);
    Layout& to = LayoutFor(std::move(types));
    from.addEdges.push_back(std::make_unique<Edge>(Edge{type, &InfoOf(type), MakeTransition(from, to)}));
    return *from.addEdges.back();
}

Edge& EntityManager::RemoveEdge(Layout& from, TypeId type) {
    for (const auto& edge : from.removeEdges) {
        if (edge->type == type) {
            return *edge;
        }
    }
    std::vector<TypeId> types = from.types;
    types.erase(std::remove(types.begin(), types.end(), type), types.end());
    Layout& to = LayoutFor(std::move(types));
    from.removeEdges.push_back(std::make_unique<Edge>(Edge{type, &InfoOf(type), MakeTransition(from, to)}));
    return *from.removeEdges.back();
}

// A new group takes one reference on each of its values. These references are what keep interned
// numbers from being reused while entities are filed under them.
Group& EntityManager::GroupFor(Layout& layout, const std::vector<uint32_t>& values) {
    for (auto& group : layout.groups) {
        if (group->values == values) {
            return *group;
        }
    }
    std::unique_ptr<Group> group;
    if (!spareGroups_.empty()) {
        group = std::move(spareGroups_.back());
        spareGroups_.pop_back();
        group->blocks.clear();  // its room is kept
        group->firstWithRoom = 0;
    } else {
        group = std::make_unique<Group>();
    }
    group->layout = &layout;
    group->values.assign(values.begin(), values.end());
    for (size_t i = 0; i < values.size(); ++i) {
        RetainValue(layout.columns[layout.groupingColumns[i]].type, values[i]);
    }
    layout.groups.push_back(std::move(group));
    return *layout.groups.back();
}

// Called when the group's last block is gone. The values are released first, while the group can
// still be read; afterwards the reference is dead, whether the object was parked or destroyed.
void EntityManager::ReleaseGroup(Layout& layout, Group& group) {
    for (size_t i = 0; i < group.values.size(); ++i) {
        ReleaseValue(layout.columns[layout.groupingColumns[i]].type, group.values[i]);
    }
    auto it =
        std::find_if(layout.groups.begin(), layout.groups.end(), [&](const auto& g) { return g.get() == &group; });
    if (spareGroups_.size() < kMaxSpareGroups) {
        spareGroups_.push_back(std::move(*it));
    }
    layout.groups.erase(it);
}

// Builds the numbers in the order of the destination's grouping columns, which is the order
// GroupFor compares. If the source holds number 3 for its one grouping type and a later-sorted
// type is added with number 0, the result is 3, 0. A grouping type the destination lacks simply
// drops out.
std::vector<uint32_t> EntityManager::GroupValuesFor(const Layout& from, const Group& group, const Layout& to,
                                                    TypeId added, uint32_t addedValue) const {
    std::vector<uint32_t> values;
    values.reserve(to.groupingColumns.size());
    for (uint32_t c : to.groupingColumns) {
        const TypeId t = to.columns[c].type;
        if (t == added) {
            values.push_back(addedValue);
            continue;
        }
        for (size_t i = 0; i < from.groupingColumns.size(); ++i) {
            if (from.columns[from.groupingColumns[i]].type == t) {
                values.push_back(group.values[i]);
                break;
            }
        }
    }
    return values;
}

// Makes a block only when it must. Blocks before firstWithRoom are full, but the one it names may
// have filled up since, so the index is advanced first and a later block with room is returned if
// there is one.
Block& EntityManager::NewBlock(Group& group) {
    Layout& layout = *group.layout;
    while (group.firstWithRoom < group.blocks.size() && group.blocks[group.firstWithRoom]->count == layout.capacity) {
        ++group.firstWithRoom;
    }
    if (group.firstWithRoom < group.blocks.size()) {
        return *group.blocks[group.firstWithRoom];
    }
    // Every block is full: a new one, from the memory of a freed block when there is one.
    std::unique_ptr<Block> block;
    if (!spareBlocks_.empty()) {
        block.reset(spareBlocks_.back());
        spareBlocks_.pop_back();
        block->count = 0;
        block->stampedAll = 0;
    } else {
        block = std::make_unique<Block>();
    }
    block->layout = &layout;
    block->group = &group;
    block->position = static_cast<uint32_t>(group.blocks.size());
    block->stamps.assign(layout.columns.size(), 0);
    // Memory is pooled by size and not by layout, so a block may get bytes another layout used.
    auto& pool = blockPool_[layout.blockBytes];
    if (!pool.empty()) {
        block->data = pool.back();
        pool.pop_back();
        --stats_.pooledBlocks;
        ++stats_.blocksReused;
    } else {
        block->data = static_cast<std::byte*>(::operator new (layout.blockBytes, std::align_val_t{kBlockAlign}));
        ++stats_.blocksAllocated;
    }
    // No clearing: a row's every stored column is written when an entity comes into it, and no
    // row past the count is ever read.
    group.blocks.push_back(block.release());
    ++stats_.liveBlocks;
    return *group.blocks.back();
}

// Takes a row at the end of a block and stamps the block, but writes only the handle. The caller
// must fill the stored columns and point the entity's record at the returned place.
[[gnu::always_inline]] inline std::pair<Block*, uint32_t> EntityManager::Insert(Group& group, Entity e) {
    Block* hint = group.firstWithRoom < group.blocks.size() ? group.blocks[group.firstWithRoom] : nullptr;
    Block& block = hint && hint->count < group.layout->capacity ? *hint : NewBlock(group);
    const uint32_t row = block.count++;
    block.Entities()[row] = e;
    ++group.layout->entityCount;
    block.StampAll(WriteVersion());
    return {&block, row};
}

// Takes an empty block out of its group, and releases the group too if that was its last. Layout
// and group are read at the start because the block may be deleted before they are used. Memory
// and block object are kept for reuse under separate limits, so one may be kept and the other
// freed.
void EntityManager::FreeBlock(Block& block) {
    Layout& layout = *block.layout;
    Group& group = *block.group;
    const size_t position = block.position;
    group.blocks.erase(group.blocks.begin() + static_cast<ptrdiff_t>(position));
    // A block's position must equal its index in the group, as the next erase relies on it.
    // Erasing shifts the later blocks down by one, so they are renumbered.
    for (size_t i = position; i < group.blocks.size(); ++i) {
        group.blocks[i]->position = static_cast<uint32_t>(i);
    }
    group.firstWithRoom = std::min(group.firstWithRoom, position);
    if (stats_.pooledBlocks < kMaxPooledBlocks) {
        blockPool_[layout.blockBytes].push_back(block.data);
        ++stats_.pooledBlocks;
    } else {
        ::operator delete (block.data, std::align_val_t{kBlockAlign});
    }
    --stats_.liveBlocks;
    if (spareBlocks_.size() < kMaxSpareBlocks) {
        block.data = nullptr;
        spareBlocks_.push_back(&block);
    } else {
        delete &block;
    }
    if (group.blocks.empty()) {
        ReleaseGroup(layout, group);
    }
}

// Keeps rows dense by moving the last row into the hole, which changes the order of rows. It does
// not free lists: the caller must have freed them or passed them on, because the header in the
// hole is overwritten. Block and group may be gone on return.
[[gnu::always_inline]] inline void EntityManager::RemoveRow(Block& block, uint32_t row) {
    Layout& layout = *block.layout;
    const uint32_t last = block.count - 1;
    if (row != last) {
        for (const uint32_t offset : layout.storedWords) {
            std::byte* base = block.data + offset;
            std::memcpy(base + static_cast<size_t>(row) * kWord, base + static_cast<size_t>(last) * kWord, kWord);
        }
        for (const auto& [offset, stride] : layout.storedBytes) {
            std::byte* base = block.data + offset;
            CopyBytes(base + static_cast<size_t>(row) * stride, base + static_cast<size_t>(last) * stride, stride);
        }
        const Entity moved = block.Entities()[last];
        block.Entities()[row] = moved;
        RecordOf(moved).row = row;
        // Stamped only when a row was moved. Losing the last row alters none that remain, and is
        // recorded by the layout's departures count instead.
        block.StampAll(WriteVersion());
    }
    --block.count;
    --layout.entityCount;
    ++layout.departures;
    if (block.count == 0) {
        FreeBlock(block);
        return;
    }
    block.group->firstWithRoom = std::min<size_t>(block.group->firstWithRoom, block.position);
}

void EntityManager::RaiseLocked(const Layout& layout, const char* what) {
    throw EcsError(std::string(what) + ": layout " + std::to_string(layout.index) +
                   " is being iterated; record the change and play it after the pass");
}

// The destination row is completed before the source row is removed. The order also protects
// shared values: a new group takes its references before the old one, possibly left empty, gives
// up its own, so a value common to both never drops to zero. Source and destination must be
// different blocks, as they are for other layouts and other groups.
[[gnu::always_inline]] inline void EntityManager::Move(Entity e, EntityRecord& record, const Transition& move,
                                                       const std::vector<uint32_t>& values,
                                                       const Transition::Copy* addedAt, const std::byte* added) {
    Block& src = *record.block;
    const uint32_t srcRow = record.row;
    Layout& to = *move.to;
    // A layout without grouping kinds has one group at most.
    Group& dstGroup = values.empty() && !to.groups.empty() ? *to.groups.front() : GroupFor(to, values);
    auto [dst, row] = Insert(dstGroup, e);
    // Eight-byte columns share the same distance from column start to row, so it is added once
    // here and the loop adds just the column offsets.
    std::byte* const dstWords = dst->data + static_cast<size_t>(row) * kWord;
    const std::byte* const srcWords = src.data + static_cast<size_t>(srcRow) * kWord;
    for (const auto& [dstOffset, srcOffset] : move.words) {
        std::memcpy(dstWords + dstOffset, srcWords + srcOffset, kWord);
    }
    const Transition::Copy* copy = move.copies.data();
    const Transition::Copy* const keptEnd = copy + move.keptCopies;
    const Transition::Copy* const end = copy + move.copies.size();
    for (; copy != keptEnd; ++copy) {
        CopyBytes(dst->data + copy->to + static_cast<size_t>(row) * copy->stride,
                  src.data + copy->from + static_cast<size_t>(srcRow) * copy->stride, copy->stride);
    }
    for (; copy != end; ++copy) {
        std::byte* slot = dst->data + copy->to + static_cast<size_t>(row) * copy->stride;
        // A new column gets the caller's value if it is the planned one, otherwise the type's
        // default, and zeros where there is no default.
        if (const std::byte* source = copy == addedAt ? added : copy->fresh) {
            CopyBytes(slot, source, copy->stride);
        } else {
            std::memset(slot, 0, copy->stride);
        }
    }
    // Has to run before RemoveRow, which may overwrite these headers with those of the block's
    // last row or free the block.
    for (uint16_t c : move.droppedLists) {
        detail::FreeList(reinterpret_cast<ListHeader*>(src.ColumnData(c))[srcRow]);
    }
    record.block = dst;
    record.row = row;
    RemoveRow(src, srcRow);
}

// The order matters: list buffers are freed while the row is intact, the row is removed while the
// record still names it, and only then does FreeEntity clear the record and end the handle.
void EntityManager::Erase(Entity e, EntityRecord& record) {
    Block& block = *record.block;
    const Layout& layout = *block.layout;
    CheckUnlocked(layout, "DestroyEntity");
    for (const uint16_t c : layout.lists) {
        detail::FreeList(reinterpret_cast<ListHeader*>(block.ColumnData(c))[record.row]);
    }
    RemoveRow(block, record.row);
    FreeEntity(e);
}

// ---- dump ----

std::string EntityManager::Dump() const {
    std::string out;
    out += "entities " + std::to_string(liveEntities_) + " logic " + std::to_string(logic_.size()) + " outside " +
           std::to_string(view_.size()) + "\nfree logic";
    // The free slots are written in list order because that order decides which handles come next;
    // two worlds with equal entities but different free lists would soon part.
    for (int32_t slot : freeLogic_) {
        out += ' ';
        AppendEntity(out, {slot, logic_[static_cast<size_t>(slot)].version});
    }
    out += "\nfree outside";
    for (int32_t slot : freeView_) {
        out += ' ';
        AppendEntity(out, {kViewIndexBase + slot, view_[static_cast<size_t>(slot)].version});
    }
    out += '\n';
    for (const auto& layout : layouts_) {
        // Columns in this world's numbering of the types, so the text does not depend on the
        // order the process filed them in.
        std::vector<size_t> order(layout->columns.size());
        for (size_t c = 0; c < order.size(); ++c) {
            order[c] = c;
        }
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            return localNumber_[layout->columns[a].type] < localNumber_[layout->columns[b].type];
        });
        out += "layout " + std::to_string(layout->index) + " [";
        for (size_t c : order) {
            const ComponentInfo& info = *layout->columns[c].info;
            // An eight-byte value type numbered 3 is written as #3V8, with an R added if it is
            // retained. Using world numbers instead of type names or process numbers means that
            // renaming a type leaves the text unchanged.
            out += " #" + std::to_string(localNumber_[info.id]) + KindLetter(info) + std::to_string(info.size);
            if (info.retained) {
                out += 'R';
            }
        }
        out += " ] " + std::to_string(layout->entityCount) + "\n";
        for (const auto& group : layout->groups) {
            out += " group";
            for (size_t c : order) {
                const Column& col = layout->columns[c];
                if (col.info->kind != Kind::Grouping) {
                    continue;
                }
                // The columns are walked in the world's numbering, while the group keeps its
                // values in the layout's order, so the position has to be looked up.
                const auto pos =
                    static_cast<size_t>(std::find(layout->groupingColumns.begin(), layout->groupingColumns.end(), c) -
                                        layout->groupingColumns.begin());
                out += " #" + std::to_string(localNumber_[col.type]) + "=";
                AppendValues(out, *col.info, GroupValueAt(col.type, group->values[pos]), 1);
            }
            out += '\n';
            for (const Block* block : group->blocks) {
                out += "  block " + std::to_string(block->count) + "\n";
                for (uint32_t row = 0; row < block->count; ++row) {
                    out += "   ";
                    AppendEntity(out, block->Entities()[row]);
                    for (size_t c : order) {
                        const Column& col = layout->columns[c];
                        // Tags are already covered by the layout line and grouping values by the
                        // group line.
                        if (col.stride == 0) {
                            continue;
                        }
                        out += " #" + std::to_string(localNumber_[col.type]) + "=";
                        const std::byte* slot = block->ColumnData(c) + static_cast<size_t>(row) * col.stride;
                        if (col.info->kind == Kind::List) {
                            const auto* list = reinterpret_cast<const ListHeader*>(slot);
                            // Only the count and the elements are written. Address and capacity
                            // tell how the list grew, not what it holds, and would make equal
                            // worlds differ.
                            out += "[" + std::to_string(list->count) + ":";
                            AppendValues(out, *col.info, list->data, list->count);
                            out += "]";
                        } else {
                            AppendValues(out, *col.info, slot, 1);
                        }
                    }
                    out += '\n';
                }
            }
        }
    }
    return out;
}

// A readable form of one entity, sorted by component name so that it does not depend on type
// numbers. The text is empty for a missing entity and also for one without components, so it
// cannot serve as a test of existence.
std::string EntityManager::DumpEntity(Entity e) const {
    const EntityRecord* r = Find(e);
    if (!r) {
        return {};
    }
    const Layout& layout = *r->block->layout;
    std::vector<size_t> order(layout.columns.size());
    for (size_t c = 0; c < order.size(); ++c) {
        order[c] = c;
    }
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return layout.columns[a].info->name < layout.columns[b].info->name; });
    std::string out;
    for (size_t c : order) {
        const Column& col = layout.columns[c];
        const ComponentInfo& info = *col.info;
        if (col.type == remnantType_) {
            continue;  // the store's own marker
        }
        out += info.name;
        if (info.kind == Kind::Value) {
            out += ' ' + DescribeValue(info, r->block->ColumnData(c) + static_cast<size_t>(r->row) * col.stride);
        } else if (info.kind == Kind::Grouping) {
            out += ' ' + DescribeValue(info, GroupValueBytes(e, col.type));
        } else if (info.kind == Kind::List) {
            const auto* list =
                reinterpret_cast<const ListHeader*>(r->block->ColumnData(c) + static_cast<size_t>(r->row) * col.stride);
            for (uint32_t i = 0; i < list->count; ++i) {
                out += " {" + DescribeValue(info, list->data + static_cast<size_t>(i) * info.size) + "}";
            }
        }
        out += '\n';
    }
    return out;
}

// Hashes the whole dump text, so its cost grows with the world, and two worlds agree only if block
// fill, row order and free lists match as well as the values.
std::string EntityManager::Digest() const {
    const std::string dump = Dump();
    return codec::ToHex(codec::Md5(codec::AsBytes(dump)));
}

}  // namespace eng::ecs
