// A particle system's settings as code reads and changes them; headless nothing is emitted.
#pragma once

#include <cstdint>

#include "engine/gfx/Mesh.h"
#include "engine/scene/Component.h"

namespace eng {

/// The volume or surface new particles start from.
enum class ParticleSystemShapeType : uint8_t {
    Sphere,  ///< inside a sphere
    Cone,    ///< from the base of a cone
    Box,     ///< inside a box
    Mesh,    ///< from the surface of `ShapeModule::mesh`
};

/// The emitter of one effect. Only the settings that game code reads or changes are kept: the
/// start size of new particles (the main module) and where they start (the shape module). Its
/// playback is a clock of its own: playing, paused after a simulation, or stopped; headless no
/// particle is made, so the clock is what callers see.
class ParticleSystem final : public Component {
public:
    /// The main module of the system.
    struct MainModule {
        bool startSize3D = false;        ///< separate start sizes per axis
        float startSizeMultiplier = 1;   ///< start size (one size for all axes)
        float startSizeXMultiplier = 1;  ///< start size along x, with `startSize3D`
        float startSizeYMultiplier = 1;  ///< along y
        float startSizeZMultiplier = 1;  ///< along z
        float duration = 5;              ///< seconds one cycle of the system lasts
    };
    /// The shape module: where particles are born.
    struct ShapeModule {
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;  ///< the emitting shape
        MeshPtr mesh;  ///< the surface emitted from, with `ParticleSystemShapeType::Mesh`
    };

    MainModule main;    ///< the main module
    ShapeModule shape;  ///< the shape module

    /// Fast-forwards by `t` seconds (from 0 when `restart`) and leaves the system paused; with
    /// `withChildren` the systems on its active descendants are simulated the same way.
    void Simulate(float t, bool withChildren = true, bool restart = true);
    /// Plays on from where it stands (from 0 when stopped), with its active descendants' systems.
    void Play(bool withChildren = true);
    /// Stops and clears, with its active descendants' systems: the clock goes back to 0.
    void Stop(bool withChildren = true);
    [[nodiscard]] bool IsPlaying() const { return state_ == PlayState::Playing; }
    [[nodiscard]] bool IsPaused() const { return state_ == PlayState::Paused; }
    [[nodiscard]] bool IsStopped() const { return state_ == PlayState::Stopped; }
    /// Seconds simulated since the last start.
    [[nodiscard]] float Time() const { return time_; }

private:
    enum class PlayState : uint8_t { Stopped, Playing, Paused };
    // This system and, with `withChildren`, every one on its active descendants, parents first.
    template <class F>
    void ForEach(bool withChildren, F&& f);

    PlayState state_ = PlayState::Stopped;
    float time_ = 0;
};

}  // namespace eng
