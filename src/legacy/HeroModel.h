// HeroModel: the tables that turn a hero's skill experience into a skill level and back.
#pragma once

#include <array>
#include <cstdint>

namespace wendle::legacy {

/// Skill experience per level and quality (white, green, blue, purple, origin, red), by skill
/// level - 1. Qualities without experience (white, origin, red) are at the top level at once.
class HeroModel {
public:
    using Table = std::array<std::array<int32_t, 10>, 6>;

    static constexpr Table EXP_QUALITY_SKILLLEVEL{{
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 700, 1500, 3500, 8500, 17000, 20000, 35000, 50000, 60000},
        {0, 1000, 2500, 5000, 10000, 15000, 30000, 50000, 100000, 120000},
        {0, 2000, 5000, 15000, 30000, 50000, 100000, 150000, 200000, 250000},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    }};
    /// Experience per star level; read by nothing.
    static constexpr Table EXP_QUALITY_STARLEVEL{{
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {100, 150, 300, 400, 500, 600, 700, 800, 900, 1000},
        {200, 250, 350, 500, 650, 800, 950, 1100, 1250, 1400},
        {2000, 2500, 3500, 5000, 6500, 8000, 9500, 11000, 12500, 14000},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    }};

    HeroModel() = delete;

    /// The skill level (1 to 10) a total skill experience reaches. A quality outside 0..5 is
    /// logged and counts as one without experience (level 10).
    [[nodiscard]] static int32_t GetSkillLevel(int32_t quality, int32_t skillExp);
    /// The experience of one skill level (1 to 10; else 0). A quality outside 0..5 is logged
    /// and gives 0.
    [[nodiscard]] static int32_t GetSkillExp(int32_t quality, int32_t skillLevel);
};

}  // namespace wendle::legacy
