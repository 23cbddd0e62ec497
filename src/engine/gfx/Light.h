// A light of the world: its type and colour; a directional light shines along its transform's
// forward axis.
#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace eng {

/// The kinds of light.
enum class LightType : uint8_t {
    Spot = 0,
    Directional = 1,
    Point = 2,
};

/// A light. Headless nothing is lit: the record keeps what the drawing side would use.
class Light final : public Component {
public:
    ~Light() override;

    LightType type = LightType::Directional;  ///< which kind
    Color color = Color::White();             ///< colour of the light
    float intensity = 1;                      ///< brightness
};

}  // namespace eng
