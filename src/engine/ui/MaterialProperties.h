// Named shader values (floats, vectors, colours): what a material or a property block holds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace eng {

/// Values by property name, in the order the names were first set. A name holds one value; setting
/// it again (of any kind) replaces it. Reads of a name never set give zero. Setting a name that is
/// already present allocates nothing.
class MaterialProperties {
public:
    /// What a value was set as.
    enum class Kind : uint8_t { Float, Vector, Color };
    /// One value; a float is kept in `value.x`, a colour as (r, g, b, a).
    struct Entry {
        std::string name;  ///< property name ("_ClipArea")
        Kind kind = Kind::Float;
        Vector4 value;
    };

    void SetFloat(std::string_view name, float v) { Slot(name, Kind::Float) = {v, 0, 0, 0}; }
    void SetVector(std::string_view name, Vector4 v) { Slot(name, Kind::Vector) = v; }
    void SetColor(std::string_view name, Color c) { Slot(name, Kind::Color) = {c.r, c.g, c.b, c.a}; }

    /// The value (the first component of a vector or colour); 0 for a name never set.
    [[nodiscard]] float GetFloat(std::string_view name) const {
        const Entry* e = Find(name);
        return e ? e->value.x : 0.0f;
    }
    /// The value as four components (a float as (v, 0, 0, 0)); zero for a name never set.
    [[nodiscard]] Vector4 GetVector(std::string_view name) const {
        const Entry* e = Find(name);
        return e ? e->value : Vector4{};
    }
    /// The value as a colour; transparent black for a name never set.
    [[nodiscard]] Color GetColor(std::string_view name) const {
        const Vector4 v = GetVector(name);
        return {v.x, v.y, v.z, v.w};
    }

    [[nodiscard]] bool Has(std::string_view name) const { return Find(name) != nullptr; }
    [[nodiscard]] const Entry* Find(std::string_view name) const {
        for (const Entry& e : entries_) {
            if (e.name == name) {
                return &e;
            }
        }
        return nullptr;
    }
    /// Forgets every value (the room is kept).
    void Clear() { entries_.clear(); }
    [[nodiscard]] bool empty() const { return entries_.empty(); }
    [[nodiscard]] size_t size() const { return entries_.size(); }
    /// Every value in the order first set.
    [[nodiscard]] const std::vector<Entry>& entries() const { return entries_; }

    [[nodiscard]] bool operator==(const MaterialProperties& o) const {
        if (entries_.size() != o.entries_.size()) {
            return false;
        }
        for (size_t i = 0; i < entries_.size(); ++i) {
            const Entry& a = entries_[i];
            const Entry& b = o.entries_[i];
            if (a.name != b.name || a.kind != b.kind || !(a.value == b.value)) {
                return false;
            }
        }
        return true;
    }

private:
    Vector4& Slot(std::string_view name, Kind kind) {
        for (Entry& e : entries_) {
            if (e.name == name) {
                e.kind = kind;
                return e.value;
            }
        }
        entries_.push_back({std::string(name), kind, {}});
        return entries_.back().value;
    }

    std::vector<Entry> entries_;
};

}  // namespace eng
