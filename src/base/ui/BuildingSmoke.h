// The smoke over a building (the power station): red while overloaded, normal otherwise.
#pragma once

#include <cstdint>

#include "base/ui/MapSceneChildUI.h"
#include "engine/core/Life.h"
#include "engine/math/Vector2.h"

namespace eng {
class ParticleSystem;
class SceneObject;
class Transform;
}  // namespace eng

namespace wendle {

/// The kind of smoke (`BuildingSmoke::SmokeType`).
enum class BuildingSmoke_SmokeType : int32_t {
    red = 0,     ///< overloaded
    normal = 1,  ///< working
};

/// A map widget holding the two smoke objects; one of them shows at a time.
class BuildingSmoke : public MapSceneChildUI {
public:
    using SmokeType = BuildingSmoke_SmokeType;

    /// Added to the holder's view position.
    [[nodiscard]] static eng::Vector2 Offset() { return {0, 0}; }

    eng::Ref<eng::SceneObject> _red;     ///< the red smoke
    eng::Ref<eng::SceneObject> _normal;  ///< the normal smoke

    /// Attaches to `holder`, goes under `parent`, shows, places itself and takes the particle
    /// systems of the two smoke objects.
    void Initialize(IMapUICtrl* holder, eng::Transform* parent) override;
    void UpdatePosition() override;
    /// Shows the smoke of `type`; any other value throws std::out_of_range naming "smokeType"
    /// and leaves the look as it was.
    void SetSmokeType(SmokeType type);

    [[nodiscard]] eng::ParticleSystem* RedParticle() const { return _redParticle; }
    [[nodiscard]] eng::ParticleSystem* NormalParticle() const { return _normalParticle; }

private:
    eng::ParticleSystem* _redParticle = nullptr;
    eng::ParticleSystem* _normalParticle = nullptr;
};

}  // namespace wendle
