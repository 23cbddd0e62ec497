// The logged-in player: the live model and its copy, the login, the pushes, the day check,
// once-a-day flags, the account requests and the battle copies.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "net/CSTcpMsg.h"
#include "player/PlayerInfo.h"

namespace eng::json {
class JsonTree;
}

namespace wendle {

struct MsgRspLogin;
namespace CEvent {
struct RewardsUpdate;
}

/// Bits of the once-a-day local flags; other features choose them, this class only stores them.
enum class EDayOnceTimesType : int32_t {
    MonthCardFace = 1,
    FirstCharge = 2,
    DailySign = 4,
    Quib = 8,
    OpenLinkGift = 16,
    LoginBP = 32,
};

/// Holds the logged-in player. Every feature reads the player through its live model
/// (`GetPlayerInfo`). It applies the login reply (server clock, records, last login, host
/// reports, a second parse into the player copy), the pushes of changed player data, variables
/// and rewards, checks the day every 5 s, keeps per-user once-a-day flags and sends the
/// account requests. The live model and the copy never share a record at login; later the
/// live model takes the pushed sections and the copy a deep copy of each pushed `base2`.
class SelfPlayerInfo : public Singleton<SelfPlayerInfo>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    /// Kinds of messages to the host application.
    enum class EPlatformMsgType : int32_t {
        RegLogin = 1,
        Login = 2,
        PaySuccess = 3,
        UserInfo = 4,
        SDKLogin = 5,
        LaunchKF = 6,
        PaySuccess2 = 7,
        GameEvent = 8,
    };

    static constexpr const char* LastLoginUserIdKey = "LastLoginUserId";  ///< local setting of the last login

    /// The live model; never null (an empty model stands in).
    [[nodiscard]] PlayerInfo& GetPlayerInfo() { return _playerInfo ? *_playerInfo : *EmptyPlayerInfo; }
    /// Whether a live model exists (a login has reached the client).
    [[nodiscard]] bool HasPlayerInfo() const { return _playerInfo != nullptr; }
    /// The player copy.
    [[nodiscard]] PlayerInfo& PlayerInfoCache() { return *_playerInfoCache; }

    // Forwarded to the live model.
    [[nodiscard]] int64_t R1() { return GetPlayerInfo().R1(); }
    void SetR1(int64_t v) { GetPlayerInfo().SetR1(v); }
    [[nodiscard]] int64_t R2() { return GetPlayerInfo().R2(); }
    void SetR2(int64_t v) { GetPlayerInfo().SetR2(v); }
    [[nodiscard]] int64_t R5() { return GetPlayerInfo().R5(); }
    void SetR5(int64_t v) { GetPlayerInfo().SetR5(v); }
    [[nodiscard]] int64_t R6() { return GetPlayerInfo().R6(); }
    void SetR6(int64_t v) { GetPlayerInfo().SetR6(v); }
    [[nodiscard]] int64_t Credits() { return GetPlayerInfo().Credits(); }
    void SetCredits(int64_t v) { GetPlayerInfo().SetCredits(v); }
    [[nodiscard]] int64_t Credits2() { return GetPlayerInfo().Credits2(); }
    void SetCredits2(int64_t v) { GetPlayerInfo().SetCredits2(v); }
    [[nodiscard]] int32_t CurVipLv() { return GetPlayerInfo().CurVipLv(); }
    void SetCurVipLv(int32_t v) { GetPlayerInfo().SetCurVipLv(v); }
    [[nodiscard]] int64_t AnyCredit() { return Credits() + Credits2(); }
    [[nodiscard]] int64_t R14() const { return _r14; }
    void SetR14(int64_t v) { _r14 = v; }
    /// The local setting "LastLoginUserId"; empty when it was never saved.
    [[nodiscard]] static std::string LastLoginUserId();

    /// Applies a successful login reply; a null reply is ignored. A banned or deregistering
    /// account attaches only its account record.
    void Login(const std::shared_ptr<MsgRspLogin>& msg);
    /// The server id and user id saved as the last login, the current server set, the level reported.
    void InitOriginalData();
    /// Fills the player copy from a second parse of the reply's own text.
    void InitCacheInfo(const std::shared_ptr<MsgRspLogin>& msg);
    /// Reports to the host application; `oriJd` is the object a `PaySuccess2` is sent with.
    void SendPlatformMsg(EPlatformMsgType type, int32_t scene, eng::json::JsonTree* oriJd = nullptr);

    /// The live variable `pveKey`'s value; 1 when it is missing or 0.
    [[nodiscard]] int32_t GetPVEState(const std::string& pveKey);
    /// The pending reward notices, the list itself (the hall shows and empties it).
    [[nodiscard]] std::vector<CEvent::RewardsUpdate>& NtfRewardsMsg();
    [[nodiscard]] bool IsSelfWithUserID(int64_t userId) { return userId == GetPlayerInfo().UserId(); }
    [[nodiscard]] bool IsSelfWithPlayerID(int64_t playerID) { return playerID == GetPlayerInfo().PlayerId(); }
    /// Fires `PlayerInfoUpdate`.
    void NotifySelfChange();
    void ReqUnregister(CSTcpMsg::Callback callback);
    void ReqCancelUnregister(CSTcpMsg::Callback callback);
    /// True while "ios_guidance_score" is 5, 15, 25 or 35 and was not yet submitted.
    [[nodiscard]] bool CanDoRateGame();
    void ReqRate(CSTcpMsg::Callback callback);
    void ReportGameEvent(int32_t eventId);
    /// Binds the guest account; the ticket is kept while the bind waits, never logged or stored.
    void ReqGuestBindAccount(const std::string& ticket, CSTcpMsg::Callback callback);
    /// Whether a bind ticket is held (it is, from the bind request to its reply or time-out).
    [[nodiscard]] bool HoldsGuestBindTicket() const { return !_guestBindTicket.empty(); }
    [[nodiscard]] bool IsTodayDone(EDayOnceTimesType ott);
    void SetTodayDone(EDayOnceTimesType ott);

    // ---- battle copies
    /// A deep copy of the player copy's record filtered for battle type `battleType`, with the
    /// eligible units and heroes of `netInfo` added.
    [[nodiscard]] std::shared_ptr<CJsonPlayer> CloneInfo(int32_t battleType, const CJsonPlayer* netInfo);
    [[nodiscard]] static bool IsBattleGroupRevenge(int32_t t) { return t >= 20006 && t <= 20008; }
    /// The limit of the first stage of `pve_stage[t]`; none without that entry.
    [[nodiscard]] static std::optional<std::vector<int32_t>> RevengeLimitGroup(int32_t t);
    /// The limit of the bandit row selected; none when none is.
    [[nodiscard]] static std::optional<std::vector<int64_t>> BanditLimitGroup(int32_t t);
    [[nodiscard]] static bool RevengeLimitTest(const CJsonUnit& unit, const std::vector<int32_t>* limit);
    [[nodiscard]] static bool BanditLimitTest(const CJsonUnit& unit, const std::vector<int64_t>* limit);
    [[nodiscard]] static bool GroupLimitTest(const CJsonUnit& unit, const std::vector<int64_t>* limit);
    [[nodiscard]] static bool RevengeLimitTest(const CJsonHero& hero, const std::vector<int32_t>* limit);
    [[nodiscard]] static bool BanditLimitTest(const CJsonHero& hero, const std::vector<int64_t>* limit);
    /// The carried super weapons of `map`, each with its `count` set to the number carried.
    [[nodiscard]] static PlayerInfo::RecordMap<int64_t, CJsonSuperWeapon> SuperWeaponDataFilter(
        const PlayerInfo::RecordMap<int64_t, CJsonSuperWeapon>& map);

    // ---- handlers (public for the tests that drive them directly)
    void _OnPlayerDataUpdate(const std::shared_ptr<CSTcpMsg>& msg);
    void _OnVarUpdate(const std::shared_ptr<PlayerInfo::RecordMap<std::string, CJsonVar>>& update,
                      const std::shared_ptr<std::vector<std::string>>& del);
    void _OnNtfReward(const std::shared_ptr<CSTcpMsg>& msg);
    void _OnCancelUnregister(const std::shared_ptr<CSTcpMsg>& msg);
    void _DayPassCheck();

    void Initialize() override;
    void Uninitialize() override;

private:
    friend class Singleton<SelfPlayerInfo>;
    SelfPlayerInfo();
    ~SelfPlayerInfo() override;

    [[nodiscard]] std::string DayKey();

    std::unique_ptr<PlayerInfo> _playerInfo;         ///< the live model
    std::unique_ptr<PlayerInfo> _playerInfoCache;    ///< the player copy
    std::unique_ptr<PlayerInfo> EmptyPlayerInfo;     ///< answers while the live model is missing
    std::vector<CEvent::RewardsUpdate> _ntfRewards;  ///< reward notices not yet shown
    int64_t _r14 = 0;                                ///< a resource held here only
    CSTcpMsg::Callback _cancelUnReg;                 ///< the callback of the last ReqCancelUnregister
    std::string _guestBindTicket;                    ///< the waiting bind's ticket; never logged or stored
    int32_t _preDay = 0;                             ///< day of the month of the last day check; 0 none yet
    int32_t __dayTag = 0;                            ///< today's once-a-day bits, as last read or written
};

}  // namespace wendle
