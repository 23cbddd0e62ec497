// How a world lays out its entities: layouts (one per set of component types), their groups (one
// per set of grouping values), blocks of a fixed capacity holding one column per stored type.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/ecs/ComponentType.h"
#include "engine/ecs/Entity.h"

namespace eng::ecs {

struct Block;
struct Group;
struct Layout;

/// The storage of one entity's list in a list column: its elements live on the heap.
struct ListHeader {
    uint32_t count = 0;         ///< elements in the list
    uint32_t capacity = 0;      ///< elements room was made for
    std::byte* data = nullptr;  ///< the elements; null while the capacity is 0
};

/// One component type of a layout.
struct Column {
    TypeId type = 0;                      ///< the component type
    const ComponentInfo* info = nullptr;  ///< what is filed of it
    uint32_t stride = 0;                  ///< bytes per entity in a block (0: tags and grouping values)
    uint32_t offset = 0;                  ///< where the column starts in a block's bytes
};

/// The entities of one layout that share their grouping values, in blocks.
struct Group {
    Layout* layout = nullptr;      ///< the layout it belongs to
    std::vector<uint32_t> values;  ///< per grouping column of the layout (in column order), the shared value's number
    std::vector<Block*> blocks;    ///< in the order they were made; none is empty
    size_t firstWithRoom = 0;      ///< no block before this one has room
};

/// A fixed-capacity run of entities of one layout and group: one column of bytes per stored type.
struct Block {
    Layout* layout = nullptr;      ///< the layout it belongs to
    Group* group = nullptr;        ///< the group it belongs to
    uint32_t count = 0;            ///< entities in it, at the first rows
    uint32_t position = 0;         ///< its place in the group's list of blocks
    std::byte* data = nullptr;     ///< the entity column, then the stored columns
    std::vector<uint64_t> stamps;  ///< per column, the version of the last write or structural move
    uint64_t stampedAll = 0;       ///< every stamp holds this version (0: not known to be so)

    /// Stamps column `c` with `version`.
    void Stamp(size_t c, uint64_t version) {
        stamps[c] = version;
        stampedAll = 0;
    }
    /// Stamps every column with `version` (a structural move); a run of moves at one version
    /// into or out of one block writes them once.
    void StampAll(uint64_t version) {
        if (stampedAll != version) {
            std::fill(stamps.begin(), stamps.end(), version);
            stampedAll = version;
        }
    }
    /// The entity of each row.
    [[nodiscard]] Entity* Entities() const { return reinterpret_cast<Entity*>(data); }
    /// The first byte of column `c`.
    [[nodiscard]] std::byte* ColumnData(size_t c) const;
};

/// How an entity's bytes move from one layout to another.
struct Transition {
    /// One stored column of the destination: where its bytes come from.
    struct Copy {
        uint32_t to = 0;                   ///< the column's offset in a destination block
        uint32_t from = 0;                 ///< the column's offset in a source block (kept columns)
        uint32_t stride = 0;               ///< bytes per row
        const std::byte* fresh = nullptr;  ///< new columns: the default value (null: zero bytes, an empty list)
        bool kept = false;                 ///< the source has the column
    };
    Layout* to = nullptr;  ///< the destination layout
    /// Kept columns of 8 bytes a row (most are): their offsets in a destination and a source block.
    std::vector<std::pair<uint32_t, uint32_t>> words;
    std::vector<Copy> copies;            ///< the other stored columns of `to`, the kept ones first
    size_t keptCopies = 0;               ///< how many of `copies` come from the source
    std::vector<uint16_t> droppedLists;  ///< list columns of the source that `to` lacks
};

/// The layout one more (or one less) component type leads to.
struct Edge {
    TypeId type = 0;                      ///< the type added or removed
    const ComponentInfo* info = nullptr;  ///< what is filed of it
    Transition move;                      ///< how entities move along the edge
};

/// One set of component types, and the entities that have exactly that set.
struct Layout {
    uint32_t index = 0;                          ///< creation order in its world
    std::vector<TypeId> types;                   ///< sorted by number
    std::vector<Column> columns;                 ///< one per type, in the same order
    std::vector<int16_t> columnOf;               ///< column of a type number; -1 (or past the end) when absent
    std::vector<uint32_t> groupingColumns;       ///< the columns of grouping kinds
    bool remnant = false;                        ///< holds destroyed entities that keep retained components
    bool hasRetained = false;                    ///< at least one retained type
    uint32_t capacity = 0;                       ///< entities per block
    size_t blockBytes = 0;                       ///< bytes of one block
    std::vector<std::unique_ptr<Group>> groups;  ///< in the order they were made; none is empty
    size_t entityCount = 0;                      ///< entities in all its blocks
    /// Entities that ever left its blocks (destroyed, or moved to another layout or group): while
    /// the count stands still, no record of an entity in the layout changed its block or version.
    /// It sits beside the entity count, which every departure writes too.
    uint64_t departures = 0;
    int locks = 0;                                           ///< live views over it: no structural change while above 0
    std::vector<uint16_t> stored;                            ///< the columns that hold bytes (values and lists)
    std::vector<uint32_t> storedWords;                       ///< offsets of the stored columns of 8 bytes a row
    std::vector<std::pair<uint32_t, uint32_t>> storedBytes;  ///< of the other stored columns: offset and stride
    std::vector<uint16_t> lists;                             ///< the list columns
    std::vector<std::unique_ptr<Edge>> addEdges;             ///< the layouts with one more type (edges never move)
    std::vector<std::unique_ptr<Edge>> removeEdges;          ///< the layouts with one type less
    std::unique_ptr<Transition> regroup;                     ///< a move to another group of the same layout
    std::unique_ptr<Transition> toRemnant;  ///< the move of a destroyed entity that keeps retained components

    /// The column of `type`, or -1.
    [[nodiscard]] int ColumnOf(TypeId type) const { return type < columnOf.size() ? columnOf[type] : -1; }
};

inline std::byte* Block::ColumnData(size_t c) const { return data + layout->columns[c].offset; }

/// Where one live entity is stored.
struct EntityRecord {
    int32_t version = 1;     ///< the slot's generation
    uint32_t row = 0;        ///< row in the block
    Block* block = nullptr;  ///< null while the slot is free
};
// Sixteen bytes with no padding: a look-up finds a record by a shift, not a multiplication.
static_assert(sizeof(EntityRecord) == 16 || sizeof(void*) != 8);

}  // namespace eng::ecs
