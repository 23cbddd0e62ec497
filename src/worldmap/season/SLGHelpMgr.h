// The world-map season: which phases run now, computed from the season's start and the schedule
// table, the unlocked map areas, and the system-city look-ups.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/tables/SlgPlaceTables.gen.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "net/CSTcpMsg.h"
#include "net/messages/WorldMapMessages.gen.h"

namespace wendle {

/// Answers the season questions afresh each time from the season start, the schedule's group 1 and
/// the estimated server time; it keeps no phase state and announces no change.
class SLGHelpMgr : public Singleton<SLGHelpMgr>, public AutoCreateSingletonAttribute {
public:
    enum class SlgState : int32_t {
        none = 0,
        prepare = 1,
        battle = 2,
        truce = 3,
        show = 4,
        sysDeclare = 5,
        sysGiveUp = 6,
        sysBattle = 7,
        unlockArea = 8,
        sysPrepare = 9,
        kingPrepare = 10,
        kingBattle = 11,
    };

    /// The phases running at one moment: a value of its own, so a later question cannot change an
    /// answer a caller still holds, and asking allocates nothing.
    class States {
    public:
        static constexpr size_t kCapacity = 12;
        [[nodiscard]] size_t size() const { return size_; }
        [[nodiscard]] bool empty() const { return size_ == 0; }
        [[nodiscard]] const SlgState* begin() const { return items_.data(); }
        [[nodiscard]] const SlgState* end() const { return items_.data() + size_; }
        [[nodiscard]] SlgState operator[](size_t i) const { return items_[i]; }
        [[nodiscard]] bool Contains(SlgState s) const;
        /// Appends; false (and nothing kept) when full.
        bool Add(SlgState s);

    private:
        std::array<SlgState, kCapacity> items_{};
        size_t size_ = 0;
    };

    static constexpr int32_t OccupyCntLimit = 4;
    static constexpr int32_t DeclareCntLimit = 2;
    static constexpr const char* IconRoot = "Assets/ArtResources/Textures/Atlas/Slg/";

    // ---- season and phases ----
    [[nodiscard]] bool IsSLGOpen();
    [[nodiscard]] States GetCurTimeState();
    /// Unix seconds at which the running window of `state` ends; 0 when it does not run.
    [[nodiscard]] int64_t GetStateEndTime(SlgState state);
    [[nodiscard]] SlgState GetTruceNextState(int64_t& seconds);
    [[nodiscard]] SlgState GetKingTruceNextState(int64_t& seconds);
    [[nodiscard]] bool InSysNoneState();
    [[nodiscard]] bool InKingNoneState();
    [[nodiscard]] bool IsBossSysNoneState();
    [[nodiscard]] int32_t GetUnlockArea();

    /// Whether now lies strictly inside one of the [offset, length] minute windows from `seasonStart`;
    /// `end` is that window's end (0 when none holds).
    [[nodiscard]] static bool InTimeRange(const std::vector<std::vector<int32_t>>& openTime, int64_t seasonStart,
                                          int64_t now, int64_t& end);
    /// Seconds from now to the first window that starts later; −1 when none does.
    [[nodiscard]] static int64_t _GetNearestSysTimeDistance(int64_t seasonStart,
                                                            const std::vector<std::vector<int32_t>>& openTime,
                                                            int64_t now);

    // ---- system cities ----
    [[nodiscard]] std::vector<const JCSlgSystemCityData*> GetSysCfgs();
    [[nodiscard]] std::vector<const JCSlgSystemCityData*> GetAllSysCfgs();
    [[nodiscard]] const JCSlgSystemCityData* GetSysCfg(int32_t id);
    [[nodiscard]] const JCSlgSystemCityData* GetSysCfgByPos(int32_t serverPos);
    [[nodiscard]] bool IsSysCityByPos(int32_t serverPos) { return GetSysCfgByPos(serverPos) != nullptr; }
    [[nodiscard]] static std::string Icon(int32_t lv);
    [[nodiscard]] static bool IsManager();

    // ---- system-city war requests: each locks the screen under its command until the reply ----
    using UnionSlgCityCallback = std::function<void(const std::shared_ptr<MsgRspUnionSlgCity>&)>;
    /// Lists the alliance's cities; the callback runs once, with a good reply only. A request made while
    /// one waits sends nothing and joins it: its reply reaches every joined callback once, and a refusal or
    /// time-out ends the wait for all of them, so several screens can ask at once without taking one
    /// another's answer.
    void ReqUnionSlgCity(UnionSlgCityCallback callback);
    void ReqUnionDeclareWar(int32_t cityId, int32_t zoneId);
    void ReqUnionCancelDeclareWar(int32_t cityId, int32_t zoneId);
    void ReqDeclareWarList(int32_t cityId, int32_t zoneId);
    void ReqAllSysCityInfo();
    void ReqSysCityDetailInfo(int64_t uuid);
    void ReqSysCityGiveUp(int64_t uuid);

    /// Puts the season's phases and the ranking activity's badge recount behind the game flow's world-map port.
    static void InstallPort();

    void Initialize() override;
    void Uninitialize() override;

private:
    friend class Singleton<SLGHelpMgr>;
    SLGHelpMgr() = default;
    ~SLGHelpMgr() override = default;

    struct Season {
        int64_t id = 0;
        int64_t startTime = 0;
    };
    /// The open season, else none.
    [[nodiscard]] std::optional<Season> OpenSeason();
    /// The schedule's group 1; null (logged once per table) without it.
    [[nodiscard]] const eng::OrderedMap<int32_t, JCSlgTimeData>* Group1();
    [[nodiscard]] SlgState NextState(std::initializer_list<SlgState> running,
                                     std::initializer_list<SlgState> candidates, int64_t& seconds);
    void FetchTables();
    void FetchSystemTable();
    void FetchTimeTable();

    void _OnUnionSlgCity(const std::shared_ptr<CSTcpMsg>& msg);

    /// Group 1's windows laid out for `GetCurTimeState`, which the map's labels ask many times a frame: the rows
    /// in table order without the unlock row, each with its windows (the pairs cut short left out) in one array.
    /// Made from `phaseGroup_`, the group of the fetched table, which never changes while it is held.
    struct PhaseRow {
        int32_t type;
        uint32_t first;  ///< its first window in `phaseWindows_`
        uint32_t count;
    };
    struct PhaseWindow {
        int64_t offset;  ///< seconds from the season start
        int64_t length;  ///< seconds
    };
    void LayOutPhases(const eng::OrderedMap<int32_t, JCSlgTimeData>& group);

    std::shared_ptr<const JCSlgSystemCity> _systemCfg;
    std::shared_ptr<const JCSlgTime> _timeCfg;
    bool _reportedNoGroup = false;
    const eng::OrderedMap<int32_t, JCSlgTimeData>* phaseGroup_ = nullptr;  ///< what the rows below come from
    std::vector<PhaseRow> phaseRows_;
    std::vector<PhaseWindow> phaseWindows_;
    std::vector<UnionSlgCityCallback> _unionSlgCallbacks;  ///< the callers of the waiting request, in order
    bool _unionSlgWaiting = false;                         ///< a "union.slgCity" request is out
};

}  // namespace wendle
