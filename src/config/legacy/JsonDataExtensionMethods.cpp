// Conversion of JSON text and JSON tree nodes into the dynamic value tree.
#include "config/legacy/JsonDataExtensionMethods.h"

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Result.h"

namespace wendle {

std::unique_ptr<Data> JsonDataExtensionMethods::ToData(std::string_view jsonStr) {
    eng::Result<eng::json::JsonTree> tree = eng::json::JsonTree::Parse(jsonStr);
    // Malformed text raises, but well-formed text whose root is a scalar or null returns a null
    // pointer, so callers must test the result.
    if (!tree) {
        throw JsonDataError(tree.error());
    }
    return ToData(tree.value().Root());
}

std::unique_ptr<Data> JsonDataExtensionMethods::ToData(const eng::json::JsonTree::Value& node) {
    if (node.IsObject()) {
        auto data = std::make_unique<Data>(DATA_TYPE::Type_Dictionary);
        for (const auto& member : node.GetObject()) {
            // The length is passed along so that a name with an embedded zero character is kept
            // whole.
            FillData(std::string_view(member.name.GetString(), member.name.GetStringLength()), member.value, *data);
        }
        return data;
    }
    if (node.IsArray()) {
        auto data = std::make_unique<Data>(DATA_TYPE::Type_Array);
        for (const auto& element : node.GetArray()) {
            // Array nodes append and ignore the name. A null element adds nothing, so [1,null,2]
            // becomes two children and 2 sits at index 1.
            FillData({}, element, *data);
        }
        return data;
    }
    return nullptr;
}

void JsonDataExtensionMethods::FillData(std::string_view name, const eng::json::JsonTree::Value& value, Data& data) {
    if (value.IsObject() || value.IsArray()) {
        // Recurses through ToData, which cannot return null here because the kind was just tested.
        data.set(name, ToData(value));
    } else if (value.IsString()) {
        data.set(name, std::string_view(value.GetString(), value.GetStringLength()));
    } else if (value.IsBool()) {
        data.set(name, value.GetBool());
    } else if (value.IsInt()) {
        const int32_t v = value.GetInt();
        // Kind depends on sign: 5 is stored as UInteger, 0 and -5 as Integer, and 3000000000 fails
        // IsInt and becomes a 64-bit node below.
        if (v >= 1) {
            data.set(name, static_cast<uint32_t>(v));
        } else {
            data.set(name, v);
        }
    } else if (value.IsInt64()) {
        data.set(name, static_cast<int64_t>(value.GetInt64()));
    } else if (value.IsNumber()) {
        // Reals, and integers beyond the 64-bit signed range.
        data.set(name, value.GetDouble());
    }
    // null: nothing is stored
}

}  // namespace wendle
