// Values a renderer draws with on top of its materials' own, without copying a material.
#pragma once

#include <string_view>

#include "engine/ui/MaterialProperties.h"

namespace eng {

/// Named floats, vectors and colours that a renderer applies over its materials' values. A
/// renderer keeps a copy of the block it is given (`Renderer::SetPropertyBlock`) and copies it
/// out again (`GetPropertyBlock`), so one block can be reused for many renderers.
class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float v) { values_.SetFloat(name, v); }
    void SetVector(std::string_view name, Vector4 v) { values_.SetVector(name, v); }
    void SetColor(std::string_view name, Color c) { values_.SetColor(name, c); }
    /// The value; zero (transparent black) for a name never set.
    [[nodiscard]] float GetFloat(std::string_view name) const { return values_.GetFloat(name); }
    [[nodiscard]] Vector4 GetVector(std::string_view name) const { return values_.GetVector(name); }
    [[nodiscard]] Color GetColor(std::string_view name) const { return values_.GetColor(name); }
    [[nodiscard]] bool HasProperty(std::string_view name) const { return values_.Has(name); }
    /// Forgets every value.
    void Clear() { values_.Clear(); }
    [[nodiscard]] bool IsEmpty() const { return values_.empty(); }
    /// Every value in the order first set.
    [[nodiscard]] const MaterialProperties& values() const { return values_; }

    [[nodiscard]] bool operator==(const MaterialPropertyBlock& o) const { return values_ == o.values_; }

private:
    MaterialProperties values_;
};

}  // namespace eng
