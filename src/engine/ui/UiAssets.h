// Where the UI and the renderers find sprites and shaders by name: resolvers installed by the
// resource layer, and the built-in shaders and default materials.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/fwd.h"
#include "engine/core/Service.h"
#include "engine/ui/Material.h"
#include "engine/ui/Sprite.h"

namespace eng {

/// What a shader of a given name declares: its queue and property names. A shader registered
/// under a declared name takes these; any other name gets queue 2000 and no properties.
struct ShaderDeclaration {
    std::string name;                     ///< shader name
    int renderQueue = 2000;               ///< queue of materials that keep -1
    std::vector<std::string> properties;  ///< declared property names
};

/// The shaders the engine and the game's art know by name. The first two are built in (always
/// registered); the others exist once the asset layer registers them.
struct ShaderDeclarations {
    static constexpr const char* kUiDefault = "UI/Default";             ///< default of UI graphics
    static constexpr const char* kSpriteDefault = "Sprites/Default";    ///< default of sprite renderers
    static constexpr const char* kColorBlend = "UI/ColorBlend";         ///< brightness and blend colour
    static constexpr const char* kSpriteClipArea = "Sprites/ClipArea";  ///< sprites clipped to a rectangle

    std::vector<ShaderDeclaration> shaders{
        {kUiDefault, 3000, {"_MainTex", "_Color"}},
        {kSpriteDefault, 3000, {"_MainTex", "_Color"}},
        {kColorBlend, 3000, {"_MainTex", "_Color", "_Brightness", "_BlendColor"}},
        {kSpriteClipArea, 3000, {"_MainTex", "_Color", "_ClipArea"}},
    };
};

/// Per-engine look-ups by name. The built-in shaders "UI/Default" and "Sprites/Default" always
/// exist; others exist once registered. Sprites come from the installed resolver (none: no
/// sprite is found).
class UiAssets final : public Service {
public:
    using SpriteResolver = std::function<SpritePtr(std::string_view)>;  ///< name -> sprite or null

    explicit UiAssets(Engine& engine);

    /// The current engine's assets, made on first use; null without an engine.
    [[nodiscard]] static UiAssets* Current();

    void SetSpriteResolver(SpriteResolver resolver) { resolver_ = std::move(resolver); }
    /// The sprite named `name`, or null (no resolver, unknown name, empty name).
    [[nodiscard]] SpritePtr FindSprite(std::string_view name) const;

    /// Makes a shader of that name known (again: the same one), with its declaration when the
    /// name is declared.
    std::shared_ptr<Shader> RegisterShader(std::string_view name);
    [[nodiscard]] std::shared_ptr<Shader> FindShader(std::string_view name) const;
    /// The material graphics use when they have none of their own (shader "UI/Default").
    [[nodiscard]] const MaterialPtr& DefaultMaterial() const { return default_; }
    /// The material sprite renderers start with (shader "Sprites/Default").
    [[nodiscard]] const MaterialPtr& DefaultSpriteMaterial() const { return defaultSprite_; }

    ShaderDeclarations declarations;  ///< what registered shaders declare

private:
    SpriteResolver resolver_;
    std::unordered_map<std::string, std::shared_ptr<Shader>> shaders_;
    MaterialPtr default_;
    MaterialPtr defaultSprite_;
};

}  // namespace eng
