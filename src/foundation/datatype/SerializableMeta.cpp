// Storing and rebuilding run-time chosen values.
#include "foundation/datatype/SerializableMeta.h"

#include "engine/core/Log.h"

namespace wendle {
namespace meta {

std::string ToText(const MetaValue* value) {
    if (!value) {
        return {};
    }
    eng::json::JsonTree tree;
    value->WriteJson(tree.Root(), tree.GetAllocator());
    return tree.ToString();
}

std::unique_ptr<MetaValue> ReadNew(const std::string& json, TypeFactory::Type mt) {
    if (json.empty() || !mt) {
        return nullptr;
    }
    auto tree = eng::json::JsonTree::Parse(json);
    if (!tree || !tree->Root().IsObject()) {
        eng::Logger::Write(eng::LogType::Error, "stored meta value of " + mt->simpleName + " is not a JSON object");
        return nullptr;
    }
    auto value = TypeFactory::CreateInstance<MetaValue>(mt);
    if (value) {
        value->ReadJson(tree->Root());
    }
    return value;
}

void ReadInto(MetaValue& value, const std::string& json) {
    if (json.empty()) {
        return;
    }
    auto tree = eng::json::JsonTree::Parse(json);
    if (!tree || !tree->Root().IsObject()) {
        eng::Logger::Write(eng::LogType::Error, "stored meta value is not a JSON object; value kept");
        return;
    }
    value.ReadJson(tree->Root());
}

bool IsExactly(const MetaValue& value, TypeFactory::Type mt) {
    return mt && std::type_index(typeid(value)) == mt->id;
}

}  // namespace meta

// ---- SerializableMeta ----

void SerializableMeta::SetType(TypeFactory::Type t) {
    if (t != Type) {
        Type = t;
        ResetMeta();
    }
}

void SerializableMeta::ResetMeta() {
    TypeFactory::Type mt = GetMetaType(Type);
    if (!mt) {
        Meta.reset();
        return;
    }
    if (Meta) {
        // Members of the same name carry over to the new class.
        if (auto converted = meta::ReadNew(meta::ToText(Meta.get()), mt)) {
            Meta = std::move(converted);
            return;
        }
    }
    Meta = TypeFactory::CreateInstance<MetaValue>(mt);
}

void SerializableMeta::OnBeforeSerialize() {
    if (!Type) {
        t_.clear();
        v_.clear();
        return;
    }
    t_ = Type->simpleName;
    v_ = meta::ToText(Meta.get());
}

void SerializableMeta::OnAfterDeserialize() {
    if (t_.empty()) {
        Type = nullptr;
        Meta.reset();
    } else {
        Type = TypeFactory::GetTypeByName(t_);
        t_.clear();
        TypeFactory::Type mt = Type ? GetMetaType(Type) : nullptr;
        if (!mt) {
            Meta.reset();
        } else if (!Meta || !meta::IsExactly(*Meta, mt)) {
            Meta = meta::ReadNew(v_, mt);
            if (!Meta) {
                Meta = TypeFactory::CreateInstance<MetaValue>(mt);
            }
        } else {
            meta::ReadInto(*Meta, v_);
        }
    }
    v_.clear();
}

// ---- SerializableMetaArray ----

namespace {

std::string ArrayText(const std::optional<SerializableMetaArray::Values>& values) {
    if (!values) {
        return {};
    }
    eng::json::JsonTree tree;
    auto& root = tree.Root();
    root.SetArray();
    for (const auto& v : *values) {
        eng::json::JsonTree::Value item;
        if (v) {
            v->WriteJson(item, tree.GetAllocator());
        }
        root.PushBack(item, tree.GetAllocator());
    }
    return tree.ToString();
}

// Every element read as a new value of `mt`; nothing when the text is not an array of objects
// or the class cannot be made.
std::optional<SerializableMetaArray::Values> ReadArray(const std::string& json, TypeFactory::Type mt) {
    if (json.empty() || !mt) {
        return std::nullopt;
    }
    auto tree = eng::json::JsonTree::Parse(json);
    if (!tree || !tree->Root().IsArray()) {
        eng::Logger::Write(eng::LogType::Error, "stored meta array of " + mt->simpleName + " is not a JSON array");
        return std::nullopt;
    }
    SerializableMetaArray::Values out;
    for (const auto& item : tree->Root().GetArray()) {
        auto value = TypeFactory::CreateInstance<MetaValue>(mt);
        if (!value || !(item.IsObject() || item.IsNull())) {
            return std::nullopt;
        }
        if (item.IsObject()) {
            value->ReadJson(item);
        }
        out.push_back(std::move(value));
    }
    return out;
}

}  // namespace

void SerializableMetaArray::SetType(TypeFactory::Type t) {
    if (t != Type) {
        Type = t;
        ResetMeta();
    }
}

void SerializableMetaArray::ResetMeta() {
    TypeFactory::Type mt = GetMetaType(Type);
    if (!mt) {
        Meta.reset();
        return;
    }
    if (Meta) {
        if (auto converted = ReadArray(ArrayText(Meta), mt)) {
            Meta = std::move(converted);
            return;
        }
    }
    Meta.emplace();
}

void SerializableMetaArray::OnBeforeSerialize() {
    if (!Type) {
        t_.clear();
        v_.clear();
        return;
    }
    t_ = Type->simpleName;
    v_ = ArrayText(Meta);
}

void SerializableMetaArray::OnAfterDeserialize() {
    if (t_.empty()) {
        Type = nullptr;
        Meta.reset();
    } else {
        Type = TypeFactory::GetTypeByName(t_);
        t_.clear();
        TypeFactory::Type mt = Type ? GetMetaType(Type) : nullptr;
        if (!mt) {
            Meta.reset();
        } else {
            // An array is always read anew: its elements are rebuilt as the meta class.
            Meta = ReadArray(v_, mt);
            if (!Meta) {
                Meta.emplace();
            }
        }
    }
    v_.clear();
}

// ---- SerializableEnumMeta ----

void SerializableEnumMeta::ResetMeta() {
    TypeFactory::Type mt = MetaType();
    Meta = mt ? TypeFactory::CreateInstance<MetaValue>(mt) : nullptr;
}

void SerializableEnumMeta::SetType(int32_t t) {
    if (t == TypeIntVal() && Meta) {
        return;
    }
    SetTypeIntVal(t);
    ResetMeta();
}

void SerializableEnumMeta::OnBeforeSerialize() {
    v_ = meta::ToText(Meta.get());
}

void SerializableEnumMeta::OnAfterDeserialize() {
    TypeFactory::Type mt = MetaType();
    if (!mt) {
        Meta.reset();
    } else if (!Meta || !meta::IsExactly(*Meta, mt)) {
        Meta = meta::ReadNew(v_, mt);
        if (!Meta) {
            Meta = TypeFactory::CreateInstance<MetaValue>(mt);
        }
    } else {
        meta::ReadInto(*Meta, v_);
    }
    v_.clear();
}

}  // namespace wendle
