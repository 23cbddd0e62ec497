// Queries over a world's entities: the types they require and exclude, change and grouping-value
// filters, and passes over the matching blocks through views.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/ecs/ComponentType.h"
#include "engine/ecs/EcsError.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Storage.h"

namespace eng::ecs {

class SystemBase;

/// What a query asks for: the types an entity must have and must not have, and the types whose
/// change since the owning system's last run lets a block through (any one of them suffices).
struct QueryDesc {
    std::vector<TypeId> all;      ///< required
    std::vector<TypeId> none;     ///< excluded
    std::vector<TypeId> changed;  ///< change filter (also required)

    template <class... Ts>
    QueryDesc& With() {
        (all.push_back(TypeOf<Ts>()), ...);
        return *this;
    }
    template <class... Ts>
    QueryDesc& Without() {
        (none.push_back(TypeOf<Ts>()), ...);
        return *this;
    }
    /// Only blocks in which one of Ts was written (or moved) since the owner last ran.
    template <class... Ts>
    QueryDesc& Changed() {
        (changed.push_back(TypeOf<Ts>()), ...);
        (all.push_back(TypeOf<Ts>()), ...);
        return *this;
    }
};

/// One block of a pass: its entities and their columns. While a view lives its layout is locked:
/// a structural change that touches the layout raises EcsError.
class BlockView {
public:
    BlockView(EntityManager& entities, Block& block, uint64_t lastSeen)
        : entities_(entities), block_(block), lastSeen_(lastSeen) {}

    [[nodiscard]] uint32_t Count() const { return block_.count; }
    [[nodiscard]] std::span<const Entity> Entities() const { return {block_.Entities(), block_.count}; }
    [[nodiscard]] const Block& GetBlock() const { return block_; }

    template <class T>
    [[nodiscard]] bool Has() const {
        return block_.layout->ColumnOf(TypeOf<T>()) >= 0;
    }
    /// The values of T, for reading; EcsError when the block has no T.
    template <class T>
    [[nodiscard]] std::span<const T> Read() const {
        static_assert(KindOf<T>() == Kind::Value, "a value kind");
        return {reinterpret_cast<const T*>(block_.ColumnData(ColumnOf<T>())), block_.count};
    }
    /// The values of T, for writing: the block counts as written even if no value changes.
    template <class T>
    [[nodiscard]] std::span<T> Write() {
        static_assert(KindOf<T>() == Kind::Value, "a value kind");
        const size_t c = ColumnOf<T>();
        block_.Stamp(c, entities_.WriteVersion());
        return {reinterpret_cast<T*>(block_.ColumnData(c)), block_.count};
    }
    /// The list T of row `row`, for writing (stamped as written).
    template <class T>
    [[nodiscard]] ListRef<T> WriteList(uint32_t row) {
        static_assert(KindOf<T>() == Kind::List, "a list kind");
        const size_t c = ColumnOf<T>();
        block_.Stamp(c, entities_.WriteVersion());
        return ListRef<T>(reinterpret_cast<ListHeader*>(block_.ColumnData(c))[CheckedRow(row)]);
    }
    /// The lists T of every row, for writing (stamped as written): a pass over all of them finds
    /// the column once. Each is taken as a `ListRef<T>`.
    template <class T>
    [[nodiscard]] std::span<ListHeader> WriteLists() {
        static_assert(KindOf<T>() == Kind::List, "a list kind");
        const size_t c = ColumnOf<T>();
        block_.Stamp(c, entities_.WriteVersion());
        return {reinterpret_cast<ListHeader*>(block_.ColumnData(c)), block_.count};
    }
    /// The list T of row `row`, for reading.
    template <class T>
    [[nodiscard]] std::span<const T> ReadList(uint32_t row) const {
        static_assert(KindOf<T>() == Kind::List, "a list kind");
        const ListHeader& list = reinterpret_cast<const ListHeader*>(block_.ColumnData(ColumnOf<T>()))[CheckedRow(row)];
        return {reinterpret_cast<const T*>(list.data), list.count};
    }
    /// True when T was written or moved in this block since the owner's last run.
    template <class T>
    [[nodiscard]] bool DidChange() const {
        return block_.stamps[ColumnOf<T>()] > lastSeen_;
    }
    /// The grouping value T the block's entities share.
    template <class T>
    [[nodiscard]] const T& GroupValue() const {
        static_assert(KindOf<T>() == Kind::Grouping, "a grouping kind");
        const Layout& layout = *block_.layout;
        const size_t c = ColumnOf<T>();
        for (size_t i = 0; i < layout.groupingColumns.size(); ++i) {
            if (layout.groupingColumns[i] == c) {
                return *reinterpret_cast<const T*>(entities_.GroupValueAt(TypeOf<T>(), block_.group->values[i]));
            }
        }
        throw EcsError("GroupValue: no grouping column");  // unreachable: ColumnOf found it
    }
    /// The column pointer a typed pass hands out: const T reads, T writes.
    template <class T>
    [[nodiscard]] T* Column() {
        if constexpr (std::is_const_v<T>) {
            return Read<std::remove_const_t<T>>().data();
        } else {
            return Write<T>().data();
        }
    }

private:
    template <class T>
    [[nodiscard]] size_t ColumnOf() const {
        const int c = block_.layout->ColumnOf(TypeOf<T>());
        if (c < 0) {
            throw EcsError("block view: the block has no " + InfoOf(TypeOf<T>()).name);
        }
        return static_cast<size_t>(c);
    }
    [[nodiscard]] uint32_t CheckedRow(uint32_t row) const {
        if (row >= block_.count) {
            throw EcsError("block view: row " + std::to_string(row) + " past " + std::to_string(block_.count));
        }
        return row;
    }

    EntityManager& entities_;
    Block& block_;
    uint64_t lastSeen_;
};

/// A query of one store. A pass visits the matching layouts in creation order, in each its groups,
/// in each its blocks, in each its rows. A layout that holds destroyed entities with retained
/// components matches only when a retained type is required. Made by a system (whose last run the
/// change filter compares with) or by any code (whose change filter lets every block through).
class Query {
public:
    Query(EntityManager& entities, QueryDesc desc, const SystemBase* owner = nullptr);

    /// True when no entity has the required types without the excluded ones (filters ignored).
    [[nodiscard]] bool IsEmptyIgnoreFilter();
    /// True when a pass would visit no entity (filters applied).
    [[nodiscard]] bool IsEmpty() { return CalculateEntityCount() == 0; }
    /// Entities a pass would visit.
    [[nodiscard]] size_t CalculateEntityCount();
    /// The entities a pass would visit, in its order.
    [[nodiscard]] std::vector<Entity> ToEntityArray();

    /// Lets through only groups whose grouping value T equals `value` (T must be required).
    template <class T>
    void SetGroupFilter(const T& value) {
        static_assert(KindOf<T>() == Kind::Grouping, "a grouping kind");
        GroupFilter f;
        f.type = TypeOf<T>();
        f.value.resize(sizeof(T));
        std::memcpy(f.value.data(), &value, sizeof(T));
        for (auto& existing : groupFilters_) {
            if (existing.type == f.type) {
                existing = std::move(f);
                return;
            }
        }
        groupFilters_.push_back(std::move(f));
    }
    /// Drops the grouping-value filters.
    void ResetFilter() { groupFilters_.clear(); }

    /// Calls `f(BlockView&)` for every block the filters let through.
    template <class F>
    void ForEachBlock(F&& f) {
        Refresh();
        Pass pass;
        if (!Prepare(pass)) {
            return;
        }
        const size_t n = matching_.size();
        for (size_t li = 0; li < n; ++li) {
            Layout& layout = *matching_[li];
            if (layout.entityCount == 0) {
                continue;
            }
            LayoutLock lock(layout);
            if (!ColumnsFor(layout, pass)) {
                continue;
            }
            for (size_t gi = 0; gi < layout.groups.size(); ++gi) {
                Group& group = *layout.groups[gi];
                if (!GroupPasses(layout, group, pass)) {
                    continue;
                }
                for (size_t bi = 0; bi < group.blocks.size(); ++bi) {
                    Block& block = *group.blocks[bi];
                    if (!BlockPasses(block, pass)) {
                        continue;
                    }
                    BlockView view(entities_, block, pass.lastSeen);
                    f(view);
                }
            }
        }
    }

    /// Calls `f(Entity, Ts&...)` for every entity of the pass; a `const T` reads the column, a
    /// plain T writes it (the block counts as written).
    template <class... Ts, class F>
    void ForEach(F&& f) {
        ForEachBlock(
            [&](BlockView& view) { Rows<F>(view.Count(), view.Entities().data(), f, view.template Column<Ts>()...); });
    }

    /// True when `layout` has what the query requires.
    [[nodiscard]] bool Matches(const Layout& layout) const;
    /// The matching layouts, in creation order.
    [[nodiscard]] const std::vector<Layout*>& MatchingLayouts() {
        Refresh();
        return matching_;
    }
    [[nodiscard]] const QueryDesc& Desc() const { return desc_; }

private:
    struct GroupFilter {
        TypeId type = 0;
        std::vector<std::byte> value;
    };
    struct Pass {
        uint64_t lastSeen = 0;
        std::vector<uint32_t> filterValues;   // per group filter, the value's number
        std::vector<size_t> changedColumns;   // of the layout being visited
        std::vector<size_t> filterPositions;  // per group filter, its grouping position in that layout
    };
    struct LayoutLock {
        explicit LayoutLock(Layout& l) : layout(l) { ++layout.locks; }
        ~LayoutLock() { --layout.locks; }
        LayoutLock(const LayoutLock&) = delete;
        LayoutLock& operator=(const LayoutLock&) = delete;
        Layout& layout;
    };

    // The rows of one block. The columns of a block never overlap, which the compiler is told
    // (gcc drops `__restrict` on a parameter pack, hence the forms by number of columns), and rows
    // go two at a time so it can do both in one vector operation.
    template <class F, class A>
    static void Rows(uint32_t n, const Entity* __restrict ents, F& f, A* __restrict a) {
        size_t i = 0;
        for (; i + 2 <= n; i += 2) {
            f(ents[i], a[i]);
            f(ents[i + 1], a[i + 1]);
        }
        if (i < n) {
            f(ents[i], a[i]);
        }
    }
    template <class F, class A, class B>
    static void Rows(uint32_t n, const Entity* __restrict ents, F& f, A* __restrict a, B* __restrict b) {
        size_t i = 0;
        for (; i + 2 <= n; i += 2) {
            f(ents[i], a[i], b[i]);
            f(ents[i + 1], a[i + 1], b[i + 1]);
        }
        if (i < n) {
            f(ents[i], a[i], b[i]);
        }
    }
    template <class F, class A, class B, class C>
    static void Rows(uint32_t n, const Entity* __restrict ents, F& f, A* __restrict a, B* __restrict b,
                     C* __restrict c) {
        size_t i = 0;
        for (; i + 2 <= n; i += 2) {
            f(ents[i], a[i], b[i], c[i]);
            f(ents[i + 1], a[i + 1], b[i + 1], c[i + 1]);
        }
        if (i < n) {
            f(ents[i], a[i], b[i], c[i]);
        }
    }
    template <class F, class... Ts>
    static void Rows(uint32_t n, const Entity* ents, F& f, Ts*... columns) {
        for (size_t i = 0; i < n; ++i) {
            f(ents[i], columns[i]...);
        }
    }

    void Refresh();
    [[nodiscard]] bool Prepare(Pass& pass) const;
    [[nodiscard]] bool ColumnsFor(const Layout& layout, Pass& pass) const;
    [[nodiscard]] static bool GroupPasses(const Layout& layout, const Group& group, const Pass& pass);
    [[nodiscard]] static bool BlockPasses(const Block& block, const Pass& pass);

    EntityManager& entities_;
    QueryDesc desc_;
    const SystemBase* owner_;
    bool requiresRetained_ = false;  // a retained type is required: remnant layouts may match
    std::vector<GroupFilter> groupFilters_;
    std::vector<Layout*> matching_;  // in creation order
    size_t scanned_ = 0;             // layouts looked at so far
};

}  // namespace eng::ecs
