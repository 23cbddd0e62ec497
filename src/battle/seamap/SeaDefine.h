// The sea map's constants: pictures, camera sizes, island tables and marker positions.
#pragma once

#include <array>
#include <cstdint>

namespace wendle {

/// `SeaDefine`: every constant of the sea map. Positions and sizes are in map pixels, 100 to a world
/// unit; the map is `mapSize` pixels centred on the origin.
struct SeaDefine {
    /// Atlas folder of every sea-map picture.
    static constexpr const char* TexturePath = "Assets/ArtResources/Textures/Atlas/world_map/";
    static constexpr const char* headMy = "head_my";        ///< head icon of the own island
    static constexpr const char* headWho = "head_who";      ///< head icon of the search island
    static constexpr const char* headEnemy = "head_enemy";  ///< head icon of a player island
    /// Width added to the button bar per extra button.
    static constexpr int32_t btnAddWidth = 70;
    static constexpr float maxSize = 7.0f;      ///< largest camera size
    static constexpr float defaultSize = 4.0f;  ///< default camera size
    static constexpr float minSize = 2.25f;     ///< smallest camera size

    /// Number of island types (`GridData.gridType` 0 to 12).
    static constexpr int32_t kIslandTypes = 13;
    /// Island picture size in pixels (width, height) by island type.
    static constexpr std::array<std::array<int32_t, 2>, kIslandTypes> islandSize{{
        {200, 160},
        {150, 119},
        {265, 175},
        {270, 234},
        {135, 102},
        {97, 80},
        {53, 29},
        {80, 42},
        {100, 59},
        {130, 92},
        {135, 79},
        {210, 89},
        {97, 80},
    }};
    /// Marker offset from its island in pixels (x, y, 0) by island type (sic).
    static constexpr std::array<std::array<int32_t, 3>, kIslandTypes> isLandPlayerOffest{{
        {15, -45, 0},
        {29, -17, 0},
        {20, -10, 0},
        {-70, -40, 0},
        {10, 0, 0},
        {0, -5, 0},
        {0, 0, 0},
        {0, 0, 0},
        {0, 0, 0},
        {0, 0, 0},
        {0, 0, 0},
        {0, 0, 0},
        {0, 0, 0},
    }};
    /// Map width and height in pixels.
    static constexpr std::array<int32_t, 2> mapSize{3072, 2048};
    /// Level badge position without a head icon.
    static constexpr std::array<float, 2> playerInfoLocalLvPos{0, 45};
    /// Level badge position with a head icon.
    static constexpr std::array<float, 2> iconPlayerInfoLvPos{25, 50};
    /// Own island marker.
    static constexpr std::array<float, 2> myPlayerPos{204, -75};
    /// Search island marker.
    static constexpr std::array<float, 2> SearchPos{850, -565};

    /// One row of `activityPos`: an activity type (`EActivityType`) and its island marker.
    struct ActivityPos {
        int32_t type = 0;
        float x = 0;
        float y = 0;
    };
    /// Activity island markers, in the order they are placed: `RevengeWarX`, `RevengeWarV`, `RevengeWarZ`,
    /// `OresWar`.
    static constexpr std::array<ActivityPos, 4> activityPos{{
        {20006, -555, -575},
        {20007, -365, 505},
        {20008, 600, 155},
        {20004, 1278, 138},
    }};

    /// True for an island type that has rows in the two tables.
    [[nodiscard]] static constexpr bool IsIslandType(int32_t gridType) {
        return gridType >= 0 && gridType < kIslandTypes;
    }
};

}  // namespace wendle
