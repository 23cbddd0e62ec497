// The world map's store of marches: every march of the loaded zones by id, the player's own
// marches apart, and the early-warning list the server reports for the player.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3Int.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "net/CSTcpMsg.h"
#include "net/records/WorldMapRecords.gen.h"

namespace wendle {

enum class PathType : int32_t {
    Recon = 0,
    Collect = 1,
    Loot = 2,
    CityBattle = 3,
    Garrison = 4,
    Monster = 5,
    RoyalCity = 6,
    Assemble = 7,
    MyMonster = 9,
};

/// One march. A value; copies share the line and the troop list.
struct PathInfo {
    // The two sides and the direction come first: a drawn line picks its colour from them each
    // frame, and its controller keeps the record next to the rest of what that frame reads.
    std::shared_ptr<SlgPlayerInfo> SourcePlayerInfo;
    std::shared_ptr<SlgPlayerInfo> TargetPlayerInfo;
    bool IsGoHome = false;
    int64_t Id = 0;
    eng::Vector3Int Start;
    eng::Vector3Int End;
    eng::Vector2Int StartGrid;
    eng::Vector2Int EndGrid;
    std::vector<eng::Vector3Int> Waypoints;
    PathType Style = PathType::Recon;
    float Lifetime = 0;
    int64_t StartTime = 0;
    int32_t SpeedUpAccTime = 0;
    int64_t ArrivalTime = 0;
    float PassRatio = 0;
    int64_t SourceId = 0;
    int64_t TargetId = 0;
    std::shared_ptr<const eng::OrderedMap<int32_t, int32_t>> Res;
    std::shared_ptr<const std::vector<std::shared_ptr<SoldierTeamData>>> SourceTeam;
    int32_t battleState = 0;
    std::shared_ptr<const MarchingLineData> SvrData;

    [[nodiscard]] eng::Vector3Int JumpPos() const { return End; }
    /// Seconds left to the arrival after speed-ups; 0 once it has passed.
    [[nodiscard]] int64_t PathTime() const;
    [[nodiscard]] int32_t AllPathTime() const;
};

class SlgPathInfoManager : public Singleton<SlgPathInfoManager>,
                           public AutoCreateSingletonAttribute,
                           public CEventOwner {
public:
    using LineList = std::vector<std::shared_ptr<MarchingLineData>>;
    using PathMap = std::map<int64_t, PathInfo>;
    static constexpr int32_t kWarningFunc = 500000;
    static constexpr int32_t kWarningKey = 500002;

    void Initialize() override;
    void Uninitialize() override;

    [[nodiscard]] static PathInfo CratePathInfo(const std::shared_ptr<const MarchingLineData>& unit);
    /// A zone reply (`isClear`: every march it lacks goes) or an own-state reply (the own marches
    /// are replaced, the others stay). Fires the change event with every stored id.
    void UpdatePathInfo(const LineList& units, bool isClear);
    /// Replaces every march with the given records.
    void UpdatePathInfo(const std::vector<PathInfo>& units);
    void UpdateSelfPathInfo(const LineList& units);
    [[nodiscard]] PathInfo GetPathInfo(int64_t id) const;
    [[nodiscard]] PathInfo GetSelfPathInfo(int64_t id) const;
    [[nodiscard]] const PathMap& m_pathInfoSelfDic() const { return _pathInfoSelfDic; }
    [[nodiscard]] const PathMap& PathDataDic() const { return _pathDataDic; }
    /// Seconds left to the arrival after speed-ups; negative once arrived.
    [[nodiscard]] static int32_t GetPathTime(const PathInfo& pathInfo);
    /// The share of the way done; 1 for a march whose arrival is its departure.
    [[nodiscard]] static float GetPathPassPer(const PathInfo& pathInfo);
    void RemoveResourceInfo(int64_t id) { _pathDataDic.erase(id); }
    /// Whether one of the player's garrison marches is heading for the target.
    [[nodiscard]] bool GetIsOccupyUnit(int64_t targetID) const;
    /// Whether one of the player's gathering marches is heading for the target.
    [[nodiscard]] bool CheckResourcePath(int64_t targetID) const;

    /// Asks for a fresh warning list when the last one is 10 s old (or none came), and answers
    /// the current list at once. The war room drops the marches that have arrived from it.
    [[nodiscard]] std::vector<PathInfo>& GetEarlyWarningPaths();
    void ReqWarningPaths();
    static void SetEarlyWarningRed();
    static void ClearEarlyWarningRed();

private:
    friend class Singleton<SlgPathInfoManager>;
    SlgPathInfoManager() = default;
    ~SlgPathInfoManager() override = default;

    void _OnNeedUpdateSlgWarning();
    void _OnRspGetWarningPaths(const std::shared_ptr<CSTcpMsg>& msg);
    static void SetWarningRed(int32_t count);

    PathMap _pathDataDic;
    PathMap _pathInfoSelfDic;
    std::vector<PathInfo> _earlyPaths;
    int32_t _earlyWarningUpdateInterval = 10;
    float _earlyWarningLastTime = -1;
    std::set<int64_t> _earlyWarningSets;
};

}  // namespace wendle
