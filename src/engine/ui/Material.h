// Shader and material records: what a graphic or a renderer is drawn with, shaders found by name.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/scene/AssetObject.h"
#include "engine/ui/MaterialProperties.h"
#include "engine/ui/Texture.h"

namespace eng {

/// A shader as the engine knows it: a name that the asset layer registered, the render queue of
/// materials that set none, and the names of the properties it declares.
struct Shader {
    std::string name;                     ///< e.g. "UI/Default"
    int renderQueue = 2000;               ///< queue of its materials that keep -1
    std::vector<std::string> properties;  ///< declared property names ("_MainTex", "_ClipArea", ...)

    [[nodiscard]] bool HasProperty(std::string_view property) const {
        for (const std::string& p : properties) {
            if (p == property) {
                return true;
            }
        }
        return false;
    }

    /// The current engine's shader of that name, or null when none is registered.
    [[nodiscard]] static std::shared_ptr<Shader> Find(std::string_view name);
};

class Material;
using MaterialPtr = std::shared_ptr<Material>;  ///< materials are shared by graphics and renderers

/// A material: a shader with its main texture, tint, render queue and named values. One record
/// serves UI graphics and world renderers. Held by `MaterialPtr`; destroying it (`Destroy`,
/// `DestroyImmediate`) makes it count as missing for every holder. A copy is a new material with
/// the same shader, texture, tint, queue and values.
class Material final : public AssetObject {
public:
    Material() : AssetObject(counter_) {}
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    std::shared_ptr<Shader> shader;  ///< may be null when its shader was not found
    TexturePtr mainTexture;          ///< main texture, or none
    Color color;                     ///< tint the shader multiplies by

    /// A material of `shader` (null when `shader` is null), named after it unless `name` is given.
    [[nodiscard]] static MaterialPtr Create(std::shared_ptr<Shader> shader, std::string name = {}) {
        if (!shader) {
            return nullptr;
        }
        auto m = std::make_shared<Material>();
        m->name = name.empty() ? shader->name : std::move(name);
        m->shader = std::move(shader);
        return m;
    }
    /// A new material copied from `source` (its own instance id, alive).
    [[nodiscard]] static MaterialPtr Copy(const Material& source) { return std::make_shared<Material>(source); }

    /// The queue as set: -1 (the default) means the shader's own queue.
    [[nodiscard]] int renderQueue() const { return renderQueue_; }
    void SetRenderQueue(int queue) { renderQueue_ = queue < -1 ? -1 : queue; }
    /// The queue it draws in: its own, or the shader's when -1 (2000 without a shader).
    [[nodiscard]] int EffectiveRenderQueue() const {
        return renderQueue_ != -1 ? renderQueue_ : (shader ? shader->renderQueue : 2000);
    }

    /// True when its shader declares `property`.
    [[nodiscard]] bool HasProperty(std::string_view property) const { return shader && shader->HasProperty(property); }
    void SetFloat(std::string_view property, float v) { values_.SetFloat(property, v); }
    [[nodiscard]] float GetFloat(std::string_view property) const { return values_.GetFloat(property); }
    void SetVector(std::string_view property, Vector4 v) { values_.SetVector(property, v); }
    [[nodiscard]] Vector4 GetVector(std::string_view property) const { return values_.GetVector(property); }
    void SetColor(std::string_view property, Color c) { values_.SetColor(property, c); }
    [[nodiscard]] Color GetColor(std::string_view property) const { return values_.GetColor(property); }
    /// Every value set on it, in the order first set.
    [[nodiscard]] const MaterialProperties& values() const { return values_; }

    /// Materials made and neither destroyed nor freed, in the whole process.
    [[nodiscard]] static int64_t LiveCount() { return counter_.live.load(std::memory_order_relaxed); }

private:
    int renderQueue_ = -1;       ///< -1: the shader's
    MaterialProperties values_;  ///< named values

    // Counts objects, not state: materials outlive resets of the global state.
    static inline AssetCounter counter_;
};

}  // namespace eng
