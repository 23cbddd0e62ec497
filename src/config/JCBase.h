// The base of every config table class: the hook run after a table is filled, and the mapper front.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "config/ConfigLog.h"
#include "engine/core/Result.h"
#include "engine/json/ArenaList.h"
#include "engine/json/JsonRecord.h"
#include "engine/json/RecordMapper.h"

namespace wendle {

class JCBase;

/// A list member of a config row (of a row declared `arena`): read as a std::vector, passed on
/// as a std::span. A table's read places its rows' lists in one arena that goes with the table;
/// a list copied or moved out of a table is on the heap, and so is one built by hand.
template <class T>
using ConfigList = eng::json::ArenaList<T>;

/// How a table's read stores what it makes: its rows' arena lists together, shared records apart.
inline constexpr eng::json::RecordStorage kConfigReadStorage = eng::json::RecordStorage::Lists;

/// A new table of class T whose freeing gives back its rows' arena lists in one batch (see
/// eng::json::ReleaseBatch) rather than one atomic count per list.
template <class T>
[[nodiscard]] std::shared_ptr<T> MakeTable() {
    return std::shared_ptr<T>(new T(), [](T* table) {
        const eng::json::ReleaseBatch batch;
        delete table;
    });
}

/// A table made from its document, with what the mapper noticed on the way.
struct MappedTable {
    std::shared_ptr<JCBase> table;  ///< the new table; never null
    eng::json::ReadReport report;   ///< members of an unexpected form, left at their constructor values
};

/// What the registry needs to know of one table class: its full name as the registry writes
/// it ("Halvane.JCSlgHero"), its C++ type, and how to make one from a JSON document.
struct ConfigTableType {
    std::string fullName;                 ///< registry class name
    std::type_index type = typeid(void);  ///< the C++ class
    /// A new table filled from `json` by the mapping rules; fails when the text is not a JSON
    /// object. At least eng::json::kReadPadding readable bytes follow the text.
    eng::Result<MappedTable> (*parse)(std::string_view json) = nullptr;
    /// A new table from the class's constructor, for a loader that fills it in parts.
    std::shared_ptr<JCBase> (*make)() = nullptr;

    /// The entry of table class T (a record generated from a schema, deriving from JCBase).
    template <class T>
    [[nodiscard]] static ConfigTableType Of(std::string fullName);
};

/// Base of the config tables. A table is made by its default constructor, filled from its
/// JSON document, then `UpdateData` runs once to build what the table derives from its rows.
/// Tables are shared: holders keep them, nobody changes them after `UpdateData`.
class JCBase {
public:
    JCBase() = default;
    JCBase(const JCBase&) = default;
    JCBase& operator=(const JCBase&) = default;
    JCBase(JCBase&&) = default;
    JCBase& operator=(JCBase&&) = default;
    virtual ~JCBase() = default;

    /// The short name of the object's class ("JCSlgHero").
    [[nodiscard]] std::string_view ConfigName() const { return GetSchema().name; }
    /// Runs once, right after the document has filled a new table; the base does nothing.
    virtual void UpdateData() {}

    /// The (empty) field table of the base; generated.
    [[nodiscard]] static const eng::json::RecordInfo& Schema();
    /// The field table of the object's own class; generated for every table class.
    [[nodiscard]] virtual const eng::json::RecordInfo& GetSchema() const;

    /// Maps a UTF-8 JSON document onto a new table of class `tp`; null when the text is not a
    /// JSON object (the reason goes to the config error log). Members of an unexpected form
    /// keep their constructor values, each with a warning in the engine log.
    [[nodiscard]] static std::shared_ptr<JCBase> ToObject(std::string_view bytes, const ConfigTableType& tp);
    /// As ToObject, for text followed by at least eng::json::kReadPadding readable bytes; the
    /// table with the mapper's report, or the reason (not logged).
    [[nodiscard]] static eng::Result<MappedTable> ToObjectPadded(std::string_view bytes, const ConfigTableType& tp);
    /// The same for a class known at compile time.
    template <class T>
    [[nodiscard]] static std::shared_ptr<T> ToObject(std::string_view json) {
        auto table = eng::json::ParseRecord<T>(json, kConfigReadStorage);
        if (!table) {
            ConfigLogError(table.error());
            return nullptr;
        }
        return std::move(table).value();
    }
    /// The table written as a JSON document by the same mapper; empty when it cannot be written.
    [[nodiscard]] static std::string ToJson(const JCBase& obj);
    /// The UTF-8 bytes of `ToJson(obj)`.
    [[nodiscard]] static std::string ToBytes(const JCBase& obj) { return ToJson(obj); }
};

template <class T>
ConfigTableType ConfigTableType::Of(std::string fullName) {
    static_assert(std::is_base_of_v<JCBase, T>, "a config table derives from JCBase");
    ConfigTableType t;
    t.fullName = std::move(fullName);
    t.type = typeid(T);
    t.parse = [](std::string_view json) -> eng::Result<MappedTable> {
        auto table = MakeTable<T>();
        auto read = eng::json::ReadRecordPadded(json, T::Schema(), table.get(), kConfigReadStorage);
        if (!read) {
            return eng::Fail(read.error());
        }
        return MappedTable{std::move(table), std::move(read).value()};
    };
    t.make = []() -> std::shared_ptr<JCBase> { return MakeTable<T>(); };
    return t;
}

}  // namespace wendle
