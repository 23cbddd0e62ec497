// The ores war: the current mode and page, the server's map of the page last fetched, and the
// ores-war requests.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "config/tables/JCAlliance.gen.h"
#include "config/tables/JCMine.gen.h"
#include "engine/core/Subscription.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

class CSTcpMsg;
class LoginFanOut;
struct MsgRspLogin;

/// The process-wide ores-war manager. Modes are `EBattleGroupType` values: 20004 the alliance
/// ores war of one server, 20010 the cross-server one.
class OresWarMgr : public Singleton<OresWarMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    static constexpr int32_t kMiningWarfare = 20004;          ///< `BattleGroupMiningWarfare`
    static constexpr int32_t kStraddleMiningWarfare = 20010;  ///< `BattleGroupStraddleMiningWarfare`

    using Callback = std::function<void(const std::shared_ptr<CSTcpMsg>&)>;

    ~OresWarMgr() override;
    /// Follows the unlock of the two ores-war functions and takes the config tables.
    void Initialize() override;
    void Uninitialize() override;
    /// Takes the stronghold, area and alliance tables from the config registry (null when not loaded).
    void InitConfig();
    /// With a player record in the login reply: `InitOresWarData`.
    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login);
    /// Plugs `InitByLogin` into its step of the login hand-out, for as long as the handle lives.
    [[nodiscard]] static eng::Subscription PlugInto(LoginFanOut& steps);
    /// Puts this manager behind the battle session's ores-war port and answers the item
    /// look-ups' stronghold levels.
    static void InstallPort();
    /// The ores war keeps no login data of its own: nothing to prepare.
    void InitOresWarData() {}
    /// The ores war has no red dot of its own.
    void UpdateRedDot() override {}

    // ---- the alliance config's ores-war settings (0 or null without the table) ----
    [[nodiscard]] int32_t OccupyTime() const;
    [[nodiscard]] int32_t OccupyTimeNumber() const;
    [[nodiscard]] const JCItemData* OccupyTimeCost() const;
    [[nodiscard]] const JCItemData* OccupyCDCost() const;
    [[nodiscard]] int32_t ProtectTime() const;
    [[nodiscard]] const std::vector<std::vector<int32_t>>* StraddleScore() const;
    [[nodiscard]] int32_t NormalPercent() const;
    [[nodiscard]] int32_t GlobalPercent() const;

    // ---- the config look-ups ----
    /// The stronghold rows of a group; null without the table or the group.
    [[nodiscard]] const std::vector<JCAllianceStrongHoldData>* GetConfigListFromType(int32_t group) const;
    /// The first row of that level and of the current mine type; null when none.
    [[nodiscard]] const JCAllianceStrongHoldData* GetConfigFromLevel(int32_t group, int32_t level) const;
    /// The level of stronghold `hold` on page `page` of the current mode; 0 without it.
    [[nodiscard]] int32_t GetLevelFromArr(int32_t page, int32_t hold) const {
        return GetLevelFromArr(page, hold, _groupType);
    }
    /// The same for another mode.
    [[nodiscard]] int32_t GetLevelFromArr(int32_t page, int32_t hold, int32_t type) const;
    /// The share of an alliance (0: the player's own) on the current page; 0 without an entry.
    [[nodiscard]] int32_t GetOccupyPercent(int64_t union_id) const;

    [[nodiscard]] int32_t GroupType() const { return _groupType; }
    void SetGroupType(int32_t type) { _groupType = type; }
    /// The current page (area id).
    [[nodiscard]] int32_t Strongholds() const { return _strongholds; }
    /// Wraps: below 1 gives the last page, above the last page gives 1.
    void SetStrongholds(int32_t page);
    [[nodiscard]] int32_t PagesNumber() const { return _pagesNumber; }
    /// The own occupation of the last page reply; null when the reply had none. Present but
    /// empty differs from absent: any list, even an empty one, makes a capture ask first.
    [[nodiscard]] const std::shared_ptr<std::vector<int32_t>>& SelfOccupied() const { return _selfOccupied; }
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
    /// Occupy, give up, extend the hold of stronghold `mining_area` on page `page`; each success
    /// fetches the current page again.
    void ReqMineOccupy(int32_t page, int32_t mining_area);
    void ReqMineAbandon(int32_t page, int32_t mining_area);
    void ReqMineExtendTime(int32_t page, int32_t mining_area);
    /// Asks a stronghold's state behind the waiting indicator; the reply goes to `callback`.
    void ReqMineState(int32_t page, int32_t mining_area, Callback callback);
    /// The reply of an occupy, give-up or extend request (`name` is its handler's, for the log):
    /// an error tip, or the current page fetched again.
    void OnHoldReplyOf(const char* name, const std::shared_ptr<CSTcpMsg>& msg);

private:
    void OnMapReply(const std::shared_ptr<CSTcpMsg>& msg, bool open);
    void SendMap(int32_t type, bool open);

    std::shared_ptr<const JCAllianceStrongHold> _configLocal;
    std::shared_ptr<const JCAllianceArea> _configLocalArea;
    std::shared_ptr<const JCAllianceConfig> _unionConfig;

    std::map<int32_t, JCMineMapData> _mineMapServer;
    int32_t _groupType = 0;
    int32_t _strongholds = 1;
    int32_t _pagesNumber = 1;
    std::shared_ptr<std::vector<int32_t>> _selfOccupied;
    int32_t _mineType = 1;
};

}  // namespace wendle
