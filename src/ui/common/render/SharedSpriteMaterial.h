// One shared material per texture and shader, so sprites of one texture and shader draw in one batch.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/ui/Material.h"
#include "engine/ui/Texture.h"

namespace wendle {

/// The process-wide cache of sprite materials (global state: a reset empties it). Entries hold
/// their texture and shader, so a key's objects stay the ones it was made for; a cached material
/// that was destroyed is made again on the next request.
class SharedSpriteMaterial {
public:
    SharedSpriteMaterial() = delete;

    /// A texture and a shader; equal when both are the same objects.
    struct TexKey {
        eng::TexturePtr Tex;
        std::shared_ptr<eng::Shader> Shader;

        [[nodiscard]] bool operator==(const TexKey& o) const { return Tex == o.Tex && Shader == o.Shader; }
    };
    /// Hash of a key by the identities of its objects.
    struct TexKeyHash {
        [[nodiscard]] size_t operator()(const TexKey& k) const {
            return std::hash<const void*>()(k.Tex.get()) * 31u ^ std::hash<const void*>()(k.Shader.get());
        }
    };
    using MatDict = std::unordered_map<TexKey, eng::MaterialPtr, TexKeyHash>;

    /// The material of `texture` drawn with `shader`: the cached live one, or a new one of that
    /// shader with that main texture, cached under the pair. Null when either is missing.
    [[nodiscard]] static eng::MaterialPtr GetMaterial(const eng::TexturePtr& texture,
                                                      const std::shared_ptr<eng::Shader>& shader);
    /// Destroys every live cached material at once and empties the cache.
    static void Clear();

    /// The cache (read-only, for tests).
    [[nodiscard]] static const MatDict& _matDict();
};

}  // namespace wendle
