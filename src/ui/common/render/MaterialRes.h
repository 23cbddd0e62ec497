// Authored material data: a shader, a texture (or its resource key) and named float and vector values.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "engine/math/Vector4.h"
#include "engine/ui/LayoutValue.h"
#include "engine/ui/Material.h"
#include "engine/ui/Texture.h"

namespace wendle {

/// A named material value.
struct MaterialPropertyBase {
    std::string Name;  ///< property name
};

/// A named float.
struct MaterialFloatProperty : MaterialPropertyBase {
    float Value = 0;
};

/// A named 4-component vector.
struct MaterialVector4Property : MaterialPropertyBase {
    eng::Vector4 Value;
};

/// What a material is made of, as authored. Plain data with no behaviour of its own.
struct MaterialRes {
    std::shared_ptr<eng::Shader> Shader;        ///< may be null
    eng::TexturePtr Tex;                        ///< may be null (the texture is then named by TexRes)
    std::string TexRes;                         ///< resource key of the texture
    std::vector<MaterialFloatProperty> Floats;  ///< float values
    std::vector<MaterialVector4Property> Vecs;  ///< vector values

    /// The record of a layout value: {"Shader": name, "TexRes": key, "Floats": [{"Name", "Value"}],
    /// "Vecs": [{"Name", "Value": [x, y, z, w]}]}, every member optional. A shader is found by name
    /// (an unknown one leaves `Shader` null, logged); the texture object itself is not named by
    /// layouts (`TexRes` is). Unknown members are logged and skipped; a member or entry of the
    /// wrong shape fails the read, naming it.
    [[nodiscard]] static eng::Result<MaterialRes> FromLayout(const eng::LayoutValue& v);
    /// The record as a layout value (the form `FromLayout` reads).
    [[nodiscard]] eng::LayoutValue ToLayout() const;
};

}  // namespace wendle
