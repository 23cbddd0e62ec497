// The placement helpers: group spreads, attacker fans and building footprints.
#include "ecs/common/CommonUtils.h"

#include <cmath>

#include "config/ConfigExtends.h"
#include "config/ConfigHelper.h"
#include "config/legacy/Item.gen.h"
#include "ecs/common/CommonsExtension.h"
#include "ecs/core/BattleWorldHook.h"
#include "engine/math/FloatMath.h"

namespace wendle {
namespace {

// The iso coordinates of a world point, and back.
eng::Vector2 ToIso(eng::Vector2 w) { return {w.y + w.x / 2.0f, w.y - w.x / 2.0f}; }
// Undoes ToIso: the difference of the iso axes is x and half their sum is y. World (2, 3) becomes
// iso (4, 2) and comes back as (2, 3).
eng::Vector2 ToWorld(eng::Vector2 iso) { return {iso.x - iso.y, (iso.x + iso.y) / 2.0f}; }

// The remainder of `index` by `n`, never negative, so a negative index picks a slot too.
int32_t Slot(int32_t index, int32_t n) {
    const int32_t r = index % n;
    // The remainder takes the sign of `index`: -1 by 28 gives -1, which becomes 27 and can index
    // an array.
    return r < 0 ? r + n : r;
}

}  // namespace

int32_t CommonUtils::MoveToOffsetRadius(int32_t itemId) {
    if (itemId <= 0) {
        return 4;
    }
    const std::shared_ptr<Item> item = ConfigHelper::GetItem(itemId);
    if (!item) {
        return 4;
    }
    // The bounds are exclusive and must be tested from the largest down: 106 still gives 4, 61
    // gives 3 and 47 gives 2.
    const int32_t s = item->selectedRange;
    if (s > 106) {
        return 6;
    }
    if (s > 61) {
        return 4;
    }
    if (s > 47) {
        return 3;
    }
    return 2;
}

eng::Vector2 CommonUtils::MoveToOffset(int32_t itemId, eng::Vector2 position, int32_t index) {
    const int32_t r = MoveToOffsetRadius(itemId);
    const eng::Vector2Int spot = SEARCH_PATTERN[static_cast<size_t>(Slot(index, 28))];
    // With radius 4, index 29 wraps to spot 1, {1, 0}, and shifts the goal by 0.4 in x.
    return {position.x + static_cast<float>(r * spot.x) * 0.1f, position.y + static_cast<float>(r * spot.y) * 0.1f};
}

int32_t CommonUtils::FanOffset(int32_t index) {
    const int32_t k = Slot(index, 12);
    if (k < 2) {
        return 0;
    }
    const int32_t step = k / 2;  // 2, 3 -> 1; 4, 5 -> 2; ... 10, 11 -> 5
    // Even slots turn to the positive side, odd ones to the negative: index 7 gives -3, which is
    // 18 degrees back.
    return k % 2 == 0 ? step : -step;
}

std::pair<bool, eng::Vector2> CommonUtils::RectifyAttackPosition(int32_t index, eng::Vector2 position,
                                                                 eng::Vector2 center, uint16_t uniqueId) {
    // Bearing, distance and the obstacle look-up all use iso coordinates; only the returned point
    // is turned back into world ones.
    const eng::Vector2 a = ToIso(position);
    const eng::Vector2 c = ToIso(center);
    const eng::Vector2 ac = a - c;
    int32_t e = eng::TruncToInt(eng::Atan2(ac.y, ac.x) * 57.29578f);
    if (e > 180) {
        e -= 360;
    } else if (e <= -180) {
        e += 360;
    }
    BattleWorldHook* battle = BattleWorldHook::Instance();
    const float f = battle ? battle->NextFloat(0.2f, uniqueId) : 0.0f;
    // Whole degrees from 0 up: -90 becomes 270, and index 3 (offset -1) then aims at 264.
    const int32_t bearing = e < 0 ? e + 360 : e;
    const float theta = static_cast<float>(6 * FanOffset(index) + bearing) * PI_180;
    const float d = std::sqrt(ac.x * ac.x + ac.y * ac.y) - f;
    const eng::Vector2 p{c.x + d * eng::Cos(theta), c.y + d * eng::Sin(theta)};
    bool valid = true;
    // The look-up is skipped only for a battle without a scene grid. With no battle it is still
    // made, and a null grid leaves the place valid.
    if (!battle || battle->HasSceneGrid()) {
        const MapGridHook* grid = MapGridHook::Current();
        valid = !(grid && grid->IsObstacle(p.x, p.y));
    }
    return {valid, ToWorld(p)};
}

eng::Rect CommonUtils::GetBuildingIsoRect(int32_t id, eng::Vector2 isoPos, float borderSize) {
    if (ConfigExtends::IsBuildingPivotInCenter(id)) {
        const float half = borderSize * 0.5f;
        return {isoPos.x - half, isoPos.y - half, borderSize, borderSize};
    }
    // Side 4 at (10, 10) spans 6 to 10 on both axes here, but 8 to 12 with a central pivot.
    return {isoPos.x - borderSize, isoPos.y - borderSize, borderSize, borderSize};
}

eng::Vector2 CommonsExtension::ToFFloat(eng::Vector2 value) {
    return {static_cast<float>(eng::TruncToInt(value.x * 1000.0f)) * 0.001f,
            static_cast<float>(eng::TruncToInt(value.y * 1000.0f)) * 0.001f};
}

}  // namespace wendle
