// The alliance's system-city targets, worked out on the client: the recommended cities and the held ones.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/math/Vector2Int.h"
#include "engine/scene/Component.h"
#include "net/messages/WorldMapMessages.gen.h"
#include "net/records/WorldMapRecords.gen.h"

namespace wendle {

/// Sits on the occupation overview's object. Outside the war's preparation and battle it proposes the nearest
/// unlocked cities at and just above the highest level held (the three nearest when none is held) and every
/// declared city; during preparation and battle the declared cities not held. Publishes `CEvent.GetSysCityInfo`.
/// The list functions read the tables and the map's unlocked areas only, so they can be called without a dialog.
class OccupySysCityModel : public eng::Component {
public:
    using Cfgs = std::vector<const JCSlgSystemCityData*>;

    /// The grid cell of the alliance leader's city, from the last alliance reply.
    [[nodiscard]] eng::Vector2Int LeaderPosition() const { return _leaderPosition; }

    /// Asks for the alliance's cities; the good reply goes to `GetUnionSlgCityInfo` while the model lives.
    void ReqUnionSlgCity();
    /// Works out both lists from the reply and fires `CEvent.GetSysCityInfo`; nothing for a reply without data.
    void GetUnionSlgCityInfo(const MsgRspUnionSlgCity& info);

    /// The rows of the held cities by their server positions, in order; cities without a row are skipped.
    [[nodiscard]] static Cfgs GetOccupiedCfg(const std::vector<std::shared_ptr<ZoneUnitData>>& units);
    /// The rows of `ids`, in order; ids without a row are skipped.
    [[nodiscard]] static Cfgs GetDeclareCfg(const std::vector<int64_t>& ids);
    /// Every city but the king city in an unlocked area, nearest to `pos` first; equal distances keep table order.
    [[nodiscard]] static Cfgs GetSortedCfg(eng::Vector2Int pos);
    /// The first three of `GetSortedCfg`.
    [[nodiscard]] static Cfgs NearestThreeCfgs(eng::Vector2Int pos);
    /// Walking the sorted cities: at most two unheld of the highest held level L and one unheld of level L + 1.
    [[nodiscard]] static Cfgs GreaterLevelThreeCfgs(eng::Vector2Int pos, const Cfgs& occupied);
    /// The highest level among `cfgs`, at least 1.
    [[nodiscard]] static int32_t GetCfgsMaxLevel(const Cfgs& cfgs);
    /// The rows whose cell lies in an unlocked map area, in order.
    [[nodiscard]] static Cfgs UnlockAreaFilter(const Cfgs& cfgs);
    /// The squared grid distance.
    [[nodiscard]] static int64_t Distance(int32_t x, int32_t y, int32_t x1, int32_t y1);

    /// Makes the type known to layouts (once).
    static void RegisterClass();

private:
    eng::Vector2Int _leaderPosition{};
};

}  // namespace wendle
