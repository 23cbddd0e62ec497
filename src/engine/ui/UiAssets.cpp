// Sprite and shader look-ups by name.
#include "engine/ui/UiAssets.h"

#include "engine/core/Engine.h"

namespace eng {

// Holds the shaders by name and the two default materials built from them, and passes sprite
// look-ups to a resolver. RegisterShader creates a shader on first use, while FindShader only
// looks, so a name must be registered before it can be found.
UiAssets::UiAssets(Engine&) {
    default_ = Material::Create(RegisterShader(ShaderDeclarations::kUiDefault), "Default UI Material");
    defaultSprite_ = Material::Create(RegisterShader(ShaderDeclarations::kSpriteDefault), "Sprites-Default");
}

// Null when there is no current engine, which Shader::Find passes on as a null shader.
UiAssets* UiAssets::Current() {
    Engine* e = Engine::Current();
    return e ? &e->Get<UiAssets>() : nullptr;
}

SpritePtr UiAssets::FindSprite(std::string_view name) const {
    if (name.empty() || !resolver_) {
        return nullptr;
    }
    return resolver_(name);
}

std::shared_ptr<Shader> UiAssets::RegisterShader(std::string_view name) {
    // A reference into the map, so filling the slot stores the shader. Registering a name again
    // returns the same object, and a name without a declaration gets a shader with default
    // settings.
    auto& slot = shaders_[std::string(name)];
    if (!slot) {
        slot = std::make_shared<Shader>();
        slot->name = std::string(name);
        for (const ShaderDeclaration& d : declarations.shaders) {
            if (d.name == name) {
                slot->renderQueue = d.renderQueue;
                slot->properties = d.properties;
                break;
            }
        }
    }
    return slot;
}

std::shared_ptr<Shader> UiAssets::FindShader(std::string_view name) const {
    auto it = shaders_.find(std::string(name));
    return it == shaders_.end() ? nullptr : it->second;
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    UiAssets* a = UiAssets::Current();
    return a ? a->FindShader(name) : nullptr;
}

}  // namespace eng
