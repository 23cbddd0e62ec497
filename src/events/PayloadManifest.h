// What a generated file of event payloads declares, read from the generated classes themselves.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace wendle {

/// One member of a payload, in declaration order.
struct PayloadFieldInfo {
    std::string_view name;  ///< as the schema declares it (a C++ keyword's member has a trailing underscore)
    std::string_view type;  ///< the member's C++ type as the compiler names it (`eng::QualifiedTypeName`)
};

/// One value of an enum nested in a payload.
struct PayloadEnumValue {
    std::string_view name;  ///< value name
    int64_t value = 0;      ///< its integer
};

/// An enum nested in a payload, with its values in declaration order.
struct PayloadEnumInfo {
    std::string_view name;                     ///< its name inside the payload ("eType")
    std::span<const PayloadEnumValue> values;  ///< in declaration order
};

/// One payload of a generated file (schema `payload` declarations).
struct PayloadManifest {
    std::string_view scope;  ///< its namespace within the file's ("CEvent::BattleEvt"); empty at top level
    std::string_view name;   ///< its class name
    std::span<const PayloadFieldInfo> fields;     ///< members in declaration order
    bool constructs = false;                      ///< has a constructor taking members (generated or its own)
    std::span<const std::string_view> arguments;  ///< that constructor's arguments, by member name, in order
    std::span<const PayloadEnumInfo> enums;       ///< its nested enums
};

}  // namespace wendle
