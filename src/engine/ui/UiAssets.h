// Where the UI finds sprites and shaders by name: resolvers installed by the resource layer.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/ui/Material.h"
#include "engine/ui/Sprite.h"

namespace eng {

/// Per-engine look-ups by name. The built-in shader "UI/Default" always exists; others exist
/// once registered. Sprites come from the installed resolver (none: no sprite is found).
class UiAssets final : public Service {
public:
    using SpriteResolver = std::function<SpritePtr(std::string_view)>;  ///< name -> sprite or null

    explicit UiAssets(Engine& engine);

    /// The current engine's assets, made on first use; null without an engine.
    [[nodiscard]] static UiAssets* Current();

    void SetSpriteResolver(SpriteResolver resolver) { resolver_ = std::move(resolver); }
    /// The sprite named `name`, or null (no resolver, unknown name, empty name).
    [[nodiscard]] SpritePtr FindSprite(std::string_view name) const;

    /// Makes a shader of that name known (again: the same one).
    std::shared_ptr<Shader> RegisterShader(std::string_view name);
    [[nodiscard]] std::shared_ptr<Shader> FindShader(std::string_view name) const;
    /// The material graphics use when they have none of their own (shader "UI/Default").
    [[nodiscard]] const MaterialPtr& DefaultMaterial() const { return default_; }

private:
    SpriteResolver resolver_;
    std::unordered_map<std::string, std::shared_ptr<Shader>> shaders_;
    MaterialPtr default_;
};

}  // namespace eng
