// Named scene constants: the map grid and the draw depths of the game's cameras.
#pragma once

namespace wendle {

/// Scene constants.
struct CDefines {
    static constexpr float MAP_GRID_SIZE = 1.0f;        ///< side of a map grid cell, world units
    static constexpr float MAP_GRID_SIZE_HALF = 0.5f;   ///< half of it
    static constexpr float OBSTACLE_HIGH_DELTA = 0.3f;  ///< height step an obstacle adds

    /// Draw depths of the cameras (lower draws first).
    struct CameraDepth {
        static constexpr float Main = -1;      ///< the world camera
        static constexpr float SmallMap = 5;   ///< the mini-map
        static constexpr float Face = 8;       ///< hero faces
        static constexpr float FixedGui = 10;  ///< fixed interface
        static constexpr float Gui = 15;       ///< the dialogs
    };
};

}  // namespace wendle
