// The instanced sprite renderer's camera and render layer, set by the boot and the scene loads.
#pragma once

#include <cstdint>

namespace eng {
class Camera;
}  // namespace eng

namespace wendle {

/// Static front over global state (a reset clears both).
class SpriteRenderSetting {
public:
    SpriteRenderSetting() = delete;

    /// `SpriteRenderCamera`: the camera the sprites are drawn for; null until set.
    [[nodiscard]] static eng::Camera* SpriteRenderCamera();
    static void SetSpriteRenderCamera(eng::Camera* camera);
    /// `SpriteRenderLayer`: the render layer of the sprites; 1 until set.
    [[nodiscard]] static int32_t SpriteRenderLayer();
    static void SetSpriteRenderLayer(int32_t layer);
};

}  // namespace wendle
