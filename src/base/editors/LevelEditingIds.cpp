// The level editor's ids: server time plus a random draw, unique in the level.
#include "base/editors/LevelEditingIds.h"

#include <functional>
#include <memory>

#include "base/map/IMapDataControl.h"
#include "engine/core/RandomSource.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// Draws before the id is stepped up instead; only a scripted or broken source gets that far.
constexpr int32_t kMaxDraws = 64;

// The time is read once and the bound is exclusive. At time 1000, a draw of 7 gives 1007.
int64_t Draw(int32_t bound, const std::function<bool(int64_t)>& taken) {
    const int64_t now = Utility::GetServerTime();
    eng::RandomSource& random = eng::RandomSource::Current();
    int64_t id = now + random.Range(1, bound);
    // Starts at 1 because the draw above already counts, so at most 64 draws are made.
    for (int32_t i = 1; i < kMaxDraws && taken(id); ++i) {
        id = now + random.Range(1, bound);
    }
    // Ends because finitely many ids are taken: with 1007 and 1008 taken, 1007 becomes 1009. The
    // result may pass the drawn range.
    while (taken(id)) {
        ++id;
    }
    return id;
}

// Without a map there is no level, and every id counts as free.
std::shared_ptr<CJsonPlayer> LevelOf(IMapDataControl* map) { return map ? map->player() : nullptr; }

}  // namespace

int64_t LevelEditingIds::NewBuildingId(IMapDataControl* map) {
    const auto level = LevelOf(map);
    return Draw(1000000, [&](int64_t id) {
        return (level && level->building.Contains(id)) || (map && map->MapBuildDic().count(id) != 0);
    });
}

int64_t LevelEditingIds::NewUnitId(IMapDataControl* map) {
    const auto level = LevelOf(map);
    return Draw(100000000, [&](int64_t id) {
        // Both places are asked, since a bunker's soldier is written into the record with no map
        // unit announced.
        return (level && level->units.Contains(id)) || (map && map->MapUnitDic().count(id) != 0);
    });
}

int64_t LevelEditingIds::NewHeroId(IMapDataControl* map) {
    const auto level = LevelOf(map);
    return Draw(100000000, [&](int64_t id) {
        return (level && level->hero.Contains(id)) || (map && map->MapHeroDic().count(id) != 0);
    });
}

int64_t LevelEditingIds::NewTurretId(IMapDataControl* map) {
    const auto level = LevelOf(map);
    // Heads are checked against the level's record alone.
    return Draw(100000000, [&](int64_t id) { return level && level->turrets.Contains(id); });
}

}  // namespace wendle
