// Shader and material records: what a graphic is drawn with, shaders found by name.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/ui/Texture.h"

namespace eng {

/// A shader as the UI knows it: a name that the asset layer registered.
struct Shader {
    std::string name;  ///< e.g. "UI/Default"

    /// The current engine's shader of that name, or null when none is registered.
    [[nodiscard]] static std::shared_ptr<Shader> Find(std::string_view name);
};

/// A material: a shader and its main texture and colour.
struct Material {
    std::string name;                ///< display name
    std::shared_ptr<Shader> shader;  ///< may be null when its shader was not found
    TexturePtr mainTexture;          ///< main texture, or none
    Color color;                     ///< tint the shader multiplies by

    /// A material of `shader` (null when `shader` is null).
    [[nodiscard]] static std::shared_ptr<Material> Create(std::shared_ptr<Shader> shader, std::string name = {}) {
        if (!shader) {
            return nullptr;
        }
        auto m = std::make_shared<Material>();
        m->name = name.empty() ? shader->name : std::move(name);
        m->shader = std::move(shader);
        return m;
    }
};

using MaterialPtr = std::shared_ptr<Material>;  ///< materials are shared by graphics

}  // namespace eng
