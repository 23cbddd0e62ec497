// The system that loads the textures entities are drawn with and turns them into registered materials.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "ecs/core/IEnterBattleHandler.h"
#include "ecs/core/IExitBattleHandler.h"
#include "engine/ecs/System.h"
#include "engine/ui/Material.h"

namespace wendle {

/// The system that loads the textures entities are drawn with: one material per texture (the
/// building texture has four shared ones), registered with the sprite renderer. A texture whose
/// load failed is not asked for again until the battle begins or ends (the map the entities stand
/// on changes): it is logged once, and its entities stay as they are, without a material. It runs
/// in `GamePresentationGroup`.
class TextureResLoadSystem final : public eng::ecs::SystemBase, public IEnterBattleHandler, public IExitBattleHandler {
public:
    /// Folder of the texture assets (the design's `__texturePath`).
    static constexpr std::string_view kTexturePath = "Assets/AbRes/";

    void OnEnterBattle(int mode) override;
    void OnExitBattle() override;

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
    std::unordered_set<int32_t> failed_;  // string-map keys of the textures whose load failed, this battle or map
};

}  // namespace wendle
