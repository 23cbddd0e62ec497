// Field tables of data records: what the record mapper knows of a class (names, offsets, value kinds).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/json/FoldedName.h"

namespace eng::json {

struct RecordInfo;
class RecordArena;

/// The JSON form of a value as the mapper reads and writes it.
enum class Kind : uint8_t {
    Bool,      ///< true or false
    Int8,      ///< signed 8-bit integer
    UInt8,     ///< unsigned 8-bit integer
    Int16,     ///< signed 16-bit integer
    UInt16,    ///< unsigned 16-bit integer
    Int32,     ///< signed 32-bit integer
    UInt32,    ///< unsigned 32-bit integer
    Int64,     ///< signed 64-bit integer, kept exact
    UInt64,    ///< unsigned 64-bit integer, kept exact
    Float,     ///< 32-bit floating point
    Double,    ///< 64-bit floating point
    String,    ///< UTF-8 text; JSON null reads as empty
    List,      ///< JSON array in document order
    BoolList,  ///< JSON array of booleans (std::vector<bool> has no element addresses)
    Map,       ///< JSON object whose member names are the keys, kept in document order
    Record,    ///< nested record behind a shared pointer (JSON null is a null pointer) or held by value
               ///< (`inlined`: JSON null gives it its constructor values again)
    Nullable,  ///< a list or map behind a shared pointer: JSON null is a null pointer, distinct from empty
    Any,       ///< any JSON value, kept as received (a JsonValue); JSON null is the null value
};

/// How to reach and build one C++ type. Built once per type at compile time
/// (see JsonRecordTypes.h); the function pointers hide the container and record types.
struct TypeDesc {
    Kind kind;                                ///< JSON form
    const TypeDesc* elem = nullptr;           ///< List: the element; Map: the value; Nullable: the container
    const TypeDesc* key = nullptr;            ///< Map: the key (an integer kind or String)
    const RecordInfo& (*record)() = nullptr;  ///< Record: the pointee's field table
    void (*clear)(void*) = nullptr;           ///< List, Map: empty it; Record, Nullable: make it null (or new)
    size_t (*size)(const void*) = nullptr;    ///< List, Map: number of elements
    /// Record, Nullable: makes it a fresh object (a record in the arena when one is given); returns it.
    /// List: one more default element at its end, in the storage its last resize chose; returns it.
    void* (*append)(void*, RecordArena*) = nullptr;
    const void* (*at)(const void*, size_t) = nullptr;  ///< List: element i; Map: value i; Record, Nullable: the pointee
    const void* (*keyAt)(const void*, size_t) = nullptr;  ///< Map: key i
    void* (*slot)(void*, const void*,
                  bool&) = nullptr;            ///< Map: the value of a key, added at the end when new (says so)
    void (*reserve)(void*, size_t) = nullptr;  ///< BoolList, Map: room for n elements
    /// List: replaced by n default elements (in the read's arena, for a list that can take one); returns the first.
    void* (*resize)(void*, size_t, RecordArena*) = nullptr;
    uint32_t stride = 0;                             ///< List: bytes from one element to the next
    void (*pushBool)(void*, bool) = nullptr;         ///< BoolList: appends a value
    bool (*getBool)(const void*, size_t) = nullptr;  ///< BoolList: value i
    bool inlined = false;                            ///< Record: held by value, so never null
    /// Record (shared), Nullable: bytes of one new object with its share count; Map: bytes of
    /// one entry with its index slot. What a read counts against its byte bound.
    uint32_t bytes = 0;
    /// List of numbers: replaced by the n elements whose bytes follow, with no default values
    /// written first (in the read's arena, for a list that can take one); null for other lists.
    void (*assign)(void*, const void*, size_t, RecordArena*) = nullptr;
};

/// Per-field options.
enum FieldFlags : uint16_t {
    kFieldNone = 0,           ///< nothing special
    kFieldNullWhenEmpty = 1,  ///< a text, list or map without a constructor value: written as null while empty
    kFieldWriteOnly = 2,      ///< written from the record's getter (`get`), ignored when read
    kFieldReadOnly = 4,       ///< a second JSON name of a member declared before it: read into it, never written
};

/// One mapped data member of a record (its own or inherited).
struct FieldInfo {
    std::string_view name;           ///< the JSON member name
    uint32_t hash = 0;               ///< FoldedNameHash(name)
    uint32_t offset = 0;             ///< byte offset of the member in the record
    const TypeDesc* type = nullptr;  ///< how the member is stored
    uint16_t flags = kFieldNone;     ///< FieldFlags
    uint16_t nextSameFold = 0;       ///< 1 + index of the next field whose name differs only in letter case; 0 for none
    /// kFieldWriteOnly: stores the getter's value (a scalar of `type`) at the second argument, which
    /// has room and alignment for 8 bytes; the field has no storage of its own.
    void (*get)(const void* record, void* out) = nullptr;
};

/// Hash of a name that ignores ASCII letter case, from its length and four of its bytes (first,
/// second, middle, last), so a member name costs a few instructions whatever its length. The
/// schema generator lays out each record's name table with this same function, so the two must
/// never differ. Folding sets bit 0x20, which merges a few non-letters too: only the comparison
/// decides a match, the hash just picks where to look.
[[nodiscard]] constexpr uint32_t FoldedNameHash(std::string_view name) {
    const size_t n = name.size();
    if (n == 0) {
        return 0;
    }
    auto at = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(name[i]) | 0x20u); };
    uint32_t h = static_cast<uint32_t>(n) * 0x9E3779B1u;
    h ^= at(0) | (at(n > 1 ? 1 : 0) << 8) | (at(n / 2) << 16) | (at(n - 1) << 24);
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

/// The field table of one record class, generated from its schema. Fields are in declaration
/// order, bases first; `slots` is an open-addressed table over the folded names
/// (1 + field index, 0 = empty) with `slotMask + 1` entries, so a member name is found with
/// one hash and, on average, about one comparison.
struct RecordInfo {
    std::string_view name;              ///< class name, e.g. "MsgRspApply" or "MsgRspApply::Data"
    const FieldInfo* fields = nullptr;  ///< the mapped members
    uint32_t fieldCount = 0;            ///< number of entries in `fields`
    const uint16_t* slots = nullptr;    ///< name table
    uint32_t slotMask = 0;              ///< size of `slots` minus one (a power of two minus one)

    /// The field a JSON member name maps to: the one with exactly that name, else the first
    /// (in declaration order) whose name differs only in letter case; null when none.
    /// `exact` tells which of the two it was.
    [[nodiscard]] const FieldInfo* Find(std::string_view member, bool& exact) const {
        const uint32_t h = FoldedNameHash(member);
        for (uint32_t i = h & slotMask;; i = (i + 1) & slotMask) {
            const uint16_t s = slots[i];
            if (s == 0) {
                return nullptr;
            }
            const FieldInfo* first = &fields[s - 1];
            if (first->hash != h) {
                continue;
            }
            if (first->name == member) {  // the common case: the server writes the declared name
                exact = true;
                return first;
            }
            if (!EqualsFolded(first->name, member)) {
                continue;
            }
            for (const FieldInfo* f = first;; f = &fields[f->nextSameFold - 1]) {
                if (f->name == member) {
                    exact = true;
                    return f;
                }
                if (f->nextSameFold == 0) {
                    break;
                }
            }
            exact = false;
            return first;
        }
    }
    /// Index of a field of this table.
    [[nodiscard]] size_t IndexOf(const FieldInfo* f) const { return static_cast<size_t>(f - fields); }
};

}  // namespace eng::json
