// The stage-ladder modes (revenge wars, the defence ladder, event fights): the current level of
// each ladder from its player variable, the stage and defence rows of that level, the
// attackable players per battle type, the sweep request and the battle centre's day red dots.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "net/CSTcpMsg.h"

namespace wendle {

class LoginFanOut;
struct CJsonPlayerBattle;
struct CJsonVar;
struct JCPVEDefense;
struct JCPVEDefenseData;
struct JCPVEStage;
struct MsgRspLogin;
struct PVEStageData;

/// A ladder's level variable "pve_lev_{type}_0" holds the 1-based level to play next; a value
/// above the ladder's length means the ladder is passed.
class BattlePlayerMgr : public Singleton<BattlePlayerMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    using MemberList = std::vector<std::shared_ptr<CJsonPlayerBattle>>;

    /// The revenge wars' battle types and the defence ladder's.
    static constexpr int32_t kRevengeX = 20006;
    static constexpr int32_t kRevengeV = 20007;
    static constexpr int32_t kRevengeZ = 20008;
    static constexpr int32_t kPolishDefense = 20005;
    /// The battle centre's entries: three revenge wars, then the defence ladder.
    static constexpr int32_t kEntryFuncs[] = {10006, 10007, 10008, 10009};

    BattlePlayerMgr();
    ~BattlePlayerMgr() override;

    /// Subscribes to function unlocks and loads the ladder tables.
    void Initialize() override;
    void Uninitialize() override;
    /// The day red dots of the four battle-centre entries, in entry order.
    void UpdateRedDot() override;

    /// Loads the stage and defence ladder tables.
    void InitConfig();
    /// With the player's record: drops the player lists, then refreshes the red dots.
    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login);
    /// Plugs `InitByLogin` into its step of the login hand-out, for as long as the handle lives.
    [[nodiscard]] static eng::Subscription PlugInto(LoginFanOut& steps);
    /// Installs the player model's port onto this manager.
    static void InstallPort();
    /// An entry of the battle centre changed its lock: its red dot is due again.
    void OnFunctionUnlock(int32_t funcID);

    // ---- the revenge war being played, kept across logins
    [[nodiscard]] int32_t RevengeType() const { return _revengeType; }
    void SetRevengeType(int32_t type) { _revengeType = type; }
    [[nodiscard]] int32_t RevengeTypeRank() const { return _revengeTypeRank; }
    void SetRevengeTypeRank(int32_t type) { _revengeTypeRank = type; }

    // ---- levels and configs of a battle type
    /// The type's level variable; null without it or without the player's record.
    [[nodiscard]] std::shared_ptr<CJsonVar> GetRevengeVar(int32_t type) const;
    /// The variable's value; 1 without the variable.
    [[nodiscard]] int32_t GetPVELevelNow(int32_t type) const;
    /// The same variable, read for the defence ladder.
    [[nodiscard]] int32_t GetPVEDefenseNow(int32_t type) const;
    /// The type's stage rows; null without them.
    [[nodiscard]] const std::vector<PVEStageData>* GetPVEStageConfigs(int32_t type) const;
    /// The type's defence rows; null without them.
    [[nodiscard]] const std::vector<JCPVEDefenseData>* GetPVEDefenseConfigs(int32_t type) const;
    /// The stage row of the current level, the last once the ladder is passed and the first for
    /// a level of 0 or below; null without the player's record or without stages.
    [[nodiscard]] const PVEStageData* GetPVEStageConfigNow(int32_t type) const;
    /// The defence row of the current level, as `GetPVEStageConfigNow`; null without rows.
    [[nodiscard]] const JCPVEDefenseData* GetPVEDefenseConfigNow(int32_t type) const;
    /// The type has stages and its level is above their count.
    [[nodiscard]] bool CheckRevengePass(int32_t type) const;
    /// The type has defence rows and its level is above their count.
    [[nodiscard]] bool CheckDefensePass(int32_t type) const;
    /// "level/count" with the level capped at the count; "Error!!" without stages.
    [[nodiscard]] std::string GetPVELevel(int32_t type) const;
    /// The same over the defence rows.
    [[nodiscard]] std::string GetPVEDefenseLevel(int32_t type) const;
    /// The capped level as text; "Error!!" without stages.
    [[nodiscard]] std::string GetPVELevelTitle(int32_t type) const;
    /// [capped level, stage count]; empty without stages.
    [[nodiscard]] std::vector<int32_t> GetPVEInfo(int32_t type) const;
    /// The same over the defence rows.
    [[nodiscard]] std::vector<int32_t> GetPVEDefenseInfo(int32_t type) const;

    // ---- attackable players
    /// Asks the server for the players of the type; a request while one waits is dropped.
    void ReqBattlePlayerList(int32_t type);
    /// A successful reply stores its list (when it has one) and fires `GetBattlePlayerSuccess`.
    void OnBattleCallback(const std::shared_ptr<CSTcpMsg>& msg);
    /// Stores `members` under the type, replacing an earlier list.
    void InitConfigFromServer(int32_t battleType, MemberList members);
    /// The type's list; null without one.
    [[nodiscard]] const MemberList* GetConfigFromType(int32_t battleType) const;

    // ---- sweep
    /// Keeps `callback`, locks the screen for 5 s and asks the server to sweep the ladder.
    void ReqSweepPve(int32_t battleGroup, CSTcpMsg::Callback callback);
    /// Frees the lock; on success shows the rewards and calls the kept callback.
    void _OnRspSweepPve(const std::shared_ptr<CSTcpMsg>& msg);

private:
    std::map<int32_t, MemberList> _membersConfig;     ///< attackable players per battle type
    std::shared_ptr<JCPVEDefense> _pveDefenseConfig;  ///< the defence ladders
    std::shared_ptr<JCPVEStage> _pveStageConfig;      ///< the stage ladders
    int32_t _revengeType = kRevengeX;                 ///< the revenge war being played
    int32_t _revengeTypeRank = kRevengeX;             ///< the battle type whose ranking is shown
    CSTcpMsg::Callback _sweepCallback;                ///< the last sweep caller's callback
};

}  // namespace wendle
