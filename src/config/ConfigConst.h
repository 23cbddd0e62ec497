// Config constants: quality colours, the interned sprite-state keys, fixed offsets and per-item special cases.
#pragma once

#include <cstdint>
#include <string>

#include "config/ConfigEnums.gen.h"
#include "engine/json/OrderedMap.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace wendle {

/// The destroyed-building overlay of a building kind.
struct DestroyState {
    bool hasOverlay = false;  ///< an overlay is drawn
    int32_t spriteKey = 0;    ///< the overlay's sprite key
    float scale = 0;          ///< its scale
};

/// The constants are set up once, on first use: the colour maps, then the eight state keys
/// interned in a fixed order through the process's string map, then the two unit ids. They
/// live in the global state, so a reset interns the keys again in the same order.
class ConfigConst {
public:
    /// The quality colours as RGB hex digits ("5AFB31"), White to Red.
    [[nodiscard]] static const eng::OrderedMap<QualityType, std::string>& QualityColor();
    /// The same colours as channels of 0..1 (each hex byte / 255, alpha 1).
    [[nodiscard]] static const eng::OrderedMap<QualityType, eng::Color>& QualityColor2();
    /// The smallest turn a unit makes, in degrees.
    static constexpr int32_t MinTurnAngle = 9;

    /// String-map key of "destroyed".
    [[nodiscard]] static int32_t STATE_DESTROY_KEY();
    /// String-map key of "level_destroyed_1".
    [[nodiscard]] static int32_t STATE_DESTROY_WALL_KEY();
    /// String-map key of "level_state_350".
    [[nodiscard]] static int32_t DEFENCE_PLATFORM_350();
    /// String-map key of "level_state_350_h".
    [[nodiscard]] static int32_t DEFENCE_PLATFORM_350_h();
    /// String-map key of "level_state_351".
    [[nodiscard]] static int32_t DEFENCE_PLATFORM_351();
    /// String-map key of "level_state_352".
    [[nodiscard]] static int32_t DEFENCE_PLATFORM_352();
    /// String-map key of "level_state_352_h".
    [[nodiscard]] static int32_t DEFENCE_PLATFORM_352_h();
    /// String-map key of "level_state_353".
    [[nodiscard]] static int32_t DEFENCE_PLATFORM_353();
    /// The unit config id that fights for building item 24.
    [[nodiscard]] static int32_t BUILDING_TO_UNIT_MINE();
    /// The unit config id that fights for building item 23.
    [[nodiscard]] static int32_t BUILDING_TO_UNIT_PRISM_TOWER();

    /// The destroyed-building overlay of building item `id`; the sprite keys come from the
    /// battle world's sprite sheets (0 until it answers).
    [[nodiscard]] static DestroyState GetDestroyStateKey(int32_t id);
    /// The effect played when the entity of a config id dies: 725 for a suicide unit or the
    /// wall, 723 for other buildings, 0 for other units and heroes.
    [[nodiscard]] static int32_t GetDeathEffect(int32_t configId);
    /// True for hero ids below 7999.
    [[nodiscard]] static bool IsNormalHero(int32_t id) { return id < 7999; }
    /// Where the shots of building item `itemId` leave it.
    [[nodiscard]] static eng::Vector2 GetBuildingShootOffset(int32_t itemId);
    /// The shot offset of the aircraft units that have one; false (and a zero offset) for others.
    [[nodiscard]] static bool GetAirForceLxjOffset(int32_t type, eng::Vector2& offset);
};

}  // namespace wendle
