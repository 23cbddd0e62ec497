// Storing and rebuilding run-time chosen values.
#include "foundation/datatype/SerializableMeta.h"

#include "engine/core/Log.h"
#include "engine/core/Result.h"

namespace wendle {
namespace meta {

std::string ToText(const MetaValue* value) { return value ? eng::json::ToJsonText(*value) : std::string(); }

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
    if (!eng::json::FromJsonText(json, value)) {
        eng::Logger::Write(eng::LogType::Error, "stored meta value is not a JSON object; value kept");
    }
}

bool IsExactly(const MetaValue& value, TypeFactory::Type mt) { return mt && std::type_index(typeid(value)) == mt->id; }

}  // namespace meta

// ---- the two holders of KeyedMeta ----

namespace {

std::string ArrayText(const std::optional<MetaValues>& values) {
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
std::optional<MetaValues> ReadArray(const std::string& json, TypeFactory::Type mt) {
    if (json.empty() || !mt) {
        return std::nullopt;
    }
    auto tree = eng::json::JsonTree::Parse(json);
    if (!tree || !tree->Root().IsArray()) {
        eng::Logger::Write(eng::LogType::Error, "stored meta array of " + mt->simpleName + " is not a JSON array");
        return std::nullopt;
    }
    MetaValues out;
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

// What the holder's value is as JSON (empty for none).
std::string TextOf(const std::unique_ptr<MetaValue>& value) { return meta::ToText(value.get()); }
std::string TextOf(const std::optional<MetaValues>& values) { return ArrayText(values); }

// Replaces the held value by `json` read as new values of class `mt`; false (nothing changed)
// when that yields nothing.
bool ReadAnew(std::unique_ptr<MetaValue>& value, const std::string& json, TypeFactory::Type mt) {
    auto read = meta::ReadNew(json, mt);
    if (!read) {
        return false;
    }
    value = std::move(read);
    return true;
}
bool ReadAnew(std::optional<MetaValues>& values, const std::string& json, TypeFactory::Type mt) {
    auto read = ReadArray(json, mt);
    if (!read) {
        return false;
    }
    values = std::move(read);
    return true;
}

// The value a class starts with: a new instance, or an empty array.
void MakeFresh(std::unique_ptr<MetaValue>& value, TypeFactory::Type mt) {
    value = TypeFactory::CreateInstance<MetaValue>(mt);
}
void MakeFresh(std::optional<MetaValues>& values, TypeFactory::Type) { values.emplace(); }

// Rebuilds the held value from its stored JSON for meta class `mt` (none empties it). A value
// already exactly of class `mt` is overwritten in the members the JSON names; otherwise the
// JSON is read as a new value, or a new instance when it yields nothing.
void Restore(std::unique_ptr<MetaValue>& value, const std::string& json, TypeFactory::Type mt) {
    if (!mt) {
        value.reset();
    } else if (value && meta::IsExactly(*value, mt)) {
        meta::ReadInto(*value, json);
    } else if (!ReadAnew(value, json, mt)) {
        MakeFresh(value, mt);
    }
}
// An array is always read anew: its elements are rebuilt as the meta class.
void Restore(std::optional<MetaValues>& values, const std::string& json, TypeFactory::Type mt) {
    if (!mt) {
        values.reset();
    } else if (!ReadAnew(values, json, mt)) {
        MakeFresh(values, mt);
    }
}

}  // namespace

// ---- KeyedMeta ----

template <class Holder>
void KeyedMeta<Holder>::ChangeType(TypeFactory::Type t) {
    if (t != Type) {
        Type = t;
        ResetMeta();
    }
}

template <class Holder>
void KeyedMeta<Holder>::ResetMeta() {
    TypeFactory::Type mt = GetMetaType(Type);
    if (!mt) {
        Meta.reset();
        return;
    }
    // Members of the same name carry over to the new class.
    if (Meta && ReadAnew(Meta, TextOf(Meta), mt)) {
        return;
    }
    MakeFresh(Meta, mt);
}

template <class Holder>
void KeyedMeta<Holder>::OnBeforeSerialize() {
    if (!Type) {
        t_.clear();
        v_.clear();
        return;
    }
    t_ = Type->simpleName;
    v_ = TextOf(Meta);
}

template <class Holder>
void KeyedMeta<Holder>::OnAfterDeserialize() {
    if (t_.empty()) {
        Type = nullptr;
        Meta.reset();
    } else {
        Type = TypeFactory::GetTypeByName(t_);
        t_.clear();
        Restore(Meta, v_, Type ? GetMetaType(Type) : nullptr);
    }
    v_.clear();
}

template class KeyedMeta<std::unique_ptr<MetaValue>>;
template class KeyedMeta<std::optional<MetaValues>>;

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

void SerializableEnumMeta::OnBeforeSerialize() { v_ = meta::ToText(Meta.get()); }

void SerializableEnumMeta::OnAfterDeserialize() {
    Restore(Meta, v_, MetaType());
    v_.clear();
}

}  // namespace wendle
