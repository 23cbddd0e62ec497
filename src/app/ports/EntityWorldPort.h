// The start-up's way to the entity world, which lives in a feature library above the game flow.
#pragma once

#include <cstdint>
#include <memory>

namespace eng {
class Camera;
}  // namespace eng

namespace wendle {

/// What the start-up asks of the entity layer. This base is the port's default and does nothing
/// (no entity world is there to make); the program installs the real one at start-up and tests
/// install a recording one.
class EntityWorldPort {
public:
    virtual ~EntityWorldPort() = default;

    /// Makes the default entity world, "Default World", with all its systems.
    virtual void CreateDefaultWorld() {}
    /// Sets the logic step to `logicScale` x 0.0333 s and the engine's time scale to `timeScale`.
    virtual void SetTimeScale(float logicScale, float timeScale) {
        (void)logicScale;
        (void)timeScale;
    }

    /// `SpriteRenderSetting.SpriteRenderCamera`: the camera of the instanced sprite renderer.
    virtual void SetSpriteRenderCamera(eng::Camera* camera) { (void)camera; }
    /// `SpriteRenderSetting.SpriteRenderLayer`: the render layer of the instanced sprite renderer.
    virtual void SetSpriteRenderLayer(int32_t layer) { (void)layer; }
    /// Disposes the 2D grid path finder `AStarPathUtil.aStarPath2D`, when there is one.
    virtual void DisposeAStarPath2D() {}

    /// The installed port; the default one until one is installed (global state: a reset of
    /// the global state puts the default back).
    [[nodiscard]] static EntityWorldPort& Get();
    /// Installs `port`; null puts the default back.
    static void Install(std::unique_ptr<EntityWorldPort> port);
};

}  // namespace wendle
