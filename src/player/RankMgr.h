// The rankings: their requests, the last list of each rank type with the own rank and score, and the 300 s refresh
// throttle.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/ports/RankMgrPort.h"
#include "events/CEventOwner.h"
#include "net/CSTcpMsg.h"

namespace wendle {

struct CJsonPlayerBase;
struct CJsonUnionBase;

/// The server's rank types, as sent.
enum class ERankType : int32_t {
    RANK_TYPE_ZONE = 1,
    RANK_TYPE_ZONE_WEEK = 2,
    RANK_TYPE_UNION = 3,
    RANK_TYPE_HERO_INERGRAL = 4,  ///< (sic)
    RANK_TYPE_BATTLE_ZONE_ARENA = 5,
    RANK_TYPE_BATTLE_ARENA = 6,
    RANK_TYPE_BATTLE_X = 7,
    RANK_TYPE_BATTLE_V = 8,
    RANK_TYPE_BATTLE_Z = 9,
    RANK_TYPE_BATTLE_GUARD = 10,
    RANK_TYPE_STRADDLE_PVP = 12,
    RANK_TYPE_STRADDLE_MINING_WARFARE = 13,
    RANK_TYPE_UNION_BOSS = 14,
    RANK_TYPE_TOPRANK_FIRST = 15,
    RANK_TYPE_TOPRANK_SECOND = 16,
    RANK_TYPE_TOPRANK_THIRD = 17,
    RANK_TYPE_TOPRANK_FOURTH = 18,
    RANK_TYPE_TOPRANK = 19,
    RANK_TYPE_CHRISTMAS = 20,
    RANK_TYPE_BATTLE_ARENA_HERO = 21,
    RANK_TYPE_LABOR_DAY = 22,
    RANK_TYPE_CAMPAIGN_ALL = 24,
    RANK_TYPE_CAMPAIGN = 25,
    RANK_TYPE_OLD_TOPRANK_FIRST = 35,
    RANK_TYPE_OLD_TOPRANK_SECOND = 36,
    RANK_TYPE_OLD_TOPRANK_THIRD = 37,
    RANK_TYPE_OLD_TOPRANK_FOURTH = 38,
    RANK_TYPE_OLD_TOPRANK = 39,
    RANK_TYPE_TOTAL_CREDIT = 40,
    RANK_TYPE_DAILY_CREDIT = 41,
    RANK_TYPE_HERO_SCORE = 43,
    RANK_TYPE_HERO_EQUIP = 44,
    RANK_TYPE_SLG_GLOBAL = 45,
    RANK_TYPE_SLG_GLOBAL_UNION = 46,
    RANK_TYPE_SLG_ONRANK = 48,
    RANK_TYPE_SLG_HUNTING = 21004,
};

/// The rankings manager, a plain object kept for the process in `Global::rank_mgr`.
class RankMgr final : public RankMgrPort, public CEventOwner {
public:
    using PlayerList = std::vector<std::shared_ptr<CJsonPlayerBase>>;
    using UnionList = std::vector<std::shared_ptr<CJsonUnionBase>>;
    /// Sends a request envelope with its reply callback (default: the game connector, repeats
    /// allowed, time-out on, no automatic error handling).
    using Sender = std::function<void(std::shared_ptr<CSTcpMsg>, CSTcpMsg::Callback)>;

    static constexpr float UpdateInterval = 300;

    explicit RankMgr(Sender sender = {});
    ~RankMgr() override;

    void InitAndUpdateRankData() override;
    void Clear() override;

    void _ReqRankData(ERankType type, CSTcpMsg::Callback callback, bool isActivity);
    void _ReqRankData(ERankType type, int32_t arg, CSTcpMsg::Callback callback);
    void _ReqRankDataWithNumber(ERankType type, int32_t number, CSTcpMsg::Callback callback);
    void ReqUnionRankData(ERankType type, CSTcpMsg::Callback callback);
    /// Requests the type when never answered or answered more than 300 s of real time ago.
    void _CheckUpdate(ERankType type);
    /// `_CheckUpdate` for the screens that show a type.
    void CheckUpdate(ERankType type) { _CheckUpdate(type); }
    /// Applies every ranking reply from now on (the subscription of `InitAndUpdateRankData`, without its requests).
    void ListenToReplies();

    /// The cached list of the type (refilled in place), or null.
    [[nodiscard]] PlayerList* GetRankDatas(ERankType type);
    [[nodiscard]] UnionList& RankUnionData() { return _rankUnion; }
    [[nodiscard]] UnionList& OresWarUnionData() { return _oresWarUnion; }
    [[nodiscard]] UnionList& WorldBattleUnionData() { return _worldBattleUnion; }
    [[nodiscard]] int32_t OresWarPoint() const { return _oresWarPoint; }
    [[nodiscard]] int32_t GetOwnRank(ERankType type) const;
    [[nodiscard]] int64_t GetOwnScore(ERankType type) const;
    [[nodiscard]] ERankType ArenaRankType() const { return _arenaRankType; }
    void ArenaRankType(ERankType type) { _arenaRankType = type; }
    [[nodiscard]] PlayerList* GetArenaRankDatas() { return GetRankDatas(_arenaRankType); }
    /// The server variable "rank_p_{actID}"; 0 without it.
    [[nodiscard]] int32_t GetOwnPoint(int32_t actID) const;

    /// Installs a new manager into the game flow's port.
    static void InstallPort();

private:
    /// Applies a rank reply (of either ranking command), as `ListenToReplies` hands it over.
    void OnMessageEvent(const std::shared_ptr<CSTcpMsg>& msg);
    void Send(std::shared_ptr<CSTcpMsg> msg, CSTcpMsg::Callback callback);
    PlayerList& ListOf(ERankType type);
    /// Empties `list`, first taking from each row the ranked hero or piece and the screens' models it holds.
    static void ReleaseRows(PlayerList& list);

    std::map<ERankType, std::shared_ptr<PlayerList>> _rankDic;  ///< per type; made once, refilled in place
    UnionList _rankUnion;                                       ///< type 3
    UnionList _oresWarUnion;                                    ///< type 13
    UnionList _worldBattleUnion;                                ///< type 46
    std::map<ERankType, double> _lastUpdateTime;                ///< real seconds at the last reply
    std::map<ERankType, int32_t> _ownRank;
    std::map<ERankType, int64_t> _ownScore;
    int32_t _oresWarPoint = 0;
    ERankType _arenaRankType = ERankType::RANK_TYPE_BATTLE_ZONE_ARENA;
    Sender sender_;  ///< where requests go
};

}  // namespace wendle
