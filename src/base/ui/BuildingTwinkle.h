// The short sparkle over a building whose upgrade has just ended.
#pragma once

#include "base/ui/MapSceneChildUI.h"
#include "engine/core/Life.h"

namespace eng {
class ParticleSystem;
class SceneObject;
class Transform;
}  // namespace eng

namespace wendle {

/// A map widget that plays once for `_lifeLimit` seconds and then closes itself.
class BuildingTwinkle : public MapSceneChildUI {
public:
    eng::Ref<eng::SceneObject> twinkle;  ///< the sparkle's object
    float _lifeLimit = 3.0f;             ///< seconds a play lasts

    /// Attaches to `holder`, goes under `parent`, shows, places itself and takes the sparkle's
    /// particle system; not playing.
    void Initialize(IMapUICtrl* holder, eng::Transform* parent) override;
    void UpdatePosition() override;
    /// Shows and plays the sparkle; a play while playing starts the life again.
    void Play();

    [[nodiscard]] bool IsPlaying() const { return _startPlay; }
    [[nodiscard]] float CurLifeTime() const { return _curLifeTime; }
    [[nodiscard]] eng::ParticleSystem* Particle() const { return _twinkle; }

protected:
    void Update() override;

private:
    eng::ParticleSystem* _twinkle = nullptr;
    float _curLifeTime = 0;
    bool _startPlay = false;
};

}  // namespace wendle
