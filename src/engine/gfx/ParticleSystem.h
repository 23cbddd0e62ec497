// A particle system's settings as code reads and changes them; headless nothing is emitted.
#pragma once

#include "engine/scene/Component.h"

namespace eng {

/// The emitter of one effect. Only the settings that game code scales are kept: the start size
/// of new particles, as one multiplier or, with `startSize3D`, one per axis.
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

    MainModule main;  ///< the main module
};

}  // namespace eng
