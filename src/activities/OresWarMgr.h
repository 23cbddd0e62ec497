// The ores war: the current mode and page, the server's map of the page last fetched, and the
// ores-war requests.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "config/tables/JCMine.gen.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

class CSTcpMsg;

/// The process-wide ores-war manager. Modes are `EBattleGroupType` values: 20004 the alliance
/// ores war of one server, 20010 the cross-server one.
class OresWarMgr : public Singleton<OresWarMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    static constexpr int32_t kMiningWarfare = 20004;          ///< `BattleGroupMiningWarfare`
    static constexpr int32_t kStraddleMiningWarfare = 20010;  ///< `BattleGroupStraddleMiningWarfare`

    ~OresWarMgr() override;
    void Initialize() override;
    void Uninitialize() override;

    [[nodiscard]] int32_t GroupType() const { return _groupType; }
    void SetGroupType(int32_t type) { _groupType = type; }
    /// The current page (area id).
    [[nodiscard]] int32_t Strongholds() const { return _strongholds; }
    /// Wraps: below 1 gives the last page, above the last page gives 1.
    void SetStrongholds(int32_t page);
    [[nodiscard]] int32_t PagesNumber() const { return _pagesNumber; }
    [[nodiscard]] const std::vector<int32_t>& SelfOccupied() const { return _selfOccupied; }
    [[nodiscard]] int32_t MineType() const { return _mineType; }

    [[nodiscard]] const std::map<int32_t, JCMineMapData>& GetMineMap() const { return _mineMapServer; }
    /// Replaces the map data with every entry of `data`.
    void InitMineMap(const eng::OrderedMap<int32_t, JCMineMapData>& data);

    /// Asks for the map of the current page; `page` is not read (the request always carries the
    /// current page), `type` 0 means the current mode.
    void ReqMineMapData(int32_t page, int32_t type);
    /// Asks for the map of the current page and mode; its reply opens the ores-war dialog.
    void ReqMineMapDataOpen();
    void OnMineMapCallback(const std::shared_ptr<CSTcpMsg>& msg);
    void OnMineMapOpenCallback(const std::shared_ptr<CSTcpMsg>& msg);

private:
    void OnMapReply(const std::shared_ptr<CSTcpMsg>& msg, bool open);
    void SendMap(int32_t type, bool open);

    std::map<int32_t, JCMineMapData> _mineMapServer;
    int32_t _groupType = 0;
    int32_t _strongholds = 1;
    int32_t _pagesNumber = 1;
    std::vector<int32_t> _selfOccupied;
    int32_t _mineType = 1;
};

}  // namespace wendle
