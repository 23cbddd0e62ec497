// The system that loads the textures entities are drawn with and turns them into registered materials.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/ecs/System.h"
#include "engine/ui/Material.h"

namespace wendle {

/// The system that loads the textures entities are drawn with: one material per texture (the
/// building texture has four shared ones), registered with the sprite renderer. It runs in
/// `GamePresentationGroup`.
class TextureResLoadSystem final : public eng::ecs::SystemBase {
public:
    /// Folder of the texture assets (the design's `__texturePath`).
    static constexpr std::string_view kTexturePath = "Assets/AbRes/";

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    eng::ecs::Query* query_ = nullptr;
    std::shared_ptr<eng::Shader> opaque_;
    std::shared_ptr<eng::Shader> transparent_;
    std::shared_ptr<eng::Shader> zWriteTransparent_;
    std::unordered_map<const eng::Texture*, eng::MaterialPtr> materialsDict_;  // `__materialsDict`: by texture identity
    int32_t BUILDING_KEY = 0;                                                  // string-map key of the building atlas
    bool missingLogged_ = false;
};

}  // namespace wendle
