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
/// start size of new particles (the main module) and where they start (the shape module).
class ParticleSystem final : public Component {
public:
    /// The main module of the system.
    struct MainModule {
        bool startSize3D = false;        ///< separate start sizes per axis
        float startSizeMultiplier = 1;   ///< start size (one size for all axes)
        float startSizeXMultiplier = 1;  ///< start size along x, with `startSize3D`
        float startSizeYMultiplier = 1;  ///< along y
        float startSizeZMultiplier = 1;  ///< along z
    };
    /// The shape module: where particles are born.
    struct ShapeModule {
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;  ///< the emitting shape
        MeshPtr mesh;  ///< the surface emitted from, with `ParticleSystemShapeType::Mesh`
    };

    MainModule main;    ///< the main module
    ShapeModule shape;  ///< the shape module
};

}  // namespace eng
