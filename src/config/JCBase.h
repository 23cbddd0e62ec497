// The base of every config table class: the hook run after a table is filled, and the mapper front.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/json/JsonRecord.h"
#include "engine/json/RecordMapper.h"

namespace wendle {

class JCBase;

/// What the registry needs to know of one table class: its full name as the registry writes
/// it ("Halvane.JCSlgHero"), its C++ type, and how to make one from a JSON document.
struct ConfigTableType {
    std::string fullName;                 ///< registry class name
    std::type_index type = typeid(void);  ///< the C++ class
    /// A new table filled from `json` by the mapping rules; null (with `error` set) when it does
    /// not map. At least eng::json::kReadPadding readable bytes follow the text.
    std::shared_ptr<JCBase> (*parse)(std::string_view json, std::string* error) = nullptr;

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

    /// Maps a UTF-8 JSON document onto a new table of class `tp`; null (with `error` set)
    /// when the text is not a JSON object of that shape.
    [[nodiscard]] static std::shared_ptr<JCBase> ToObject(std::string_view bytes, const ConfigTableType& tp,
                                                          std::string* error = nullptr);
    /// As ToObject, for text followed by at least eng::json::kReadPadding readable bytes.
    [[nodiscard]] static std::shared_ptr<JCBase> ToObjectPadded(std::string_view bytes, const ConfigTableType& tp,
                                                                std::string* error = nullptr);
    /// The same for a class known at compile time.
    template <class T>
    [[nodiscard]] static std::shared_ptr<T> ToObject(std::string_view json, std::string* error = nullptr) {
        return eng::json::ParseRecord<T>(json, error);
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
    t.parse = [](std::string_view json, std::string* error) -> std::shared_ptr<JCBase> {
        auto table = std::make_shared<T>();
        return eng::json::ReadRecordPadded(json, T::Schema(), table.get(), error) ? table : nullptr;
    };
    return t;
}

}  // namespace wendle
