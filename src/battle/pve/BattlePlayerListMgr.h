// The PvE chapter mode: the chapters of each PvE group with their levels and completion, built
// from the chapter tables and the ladders' level variables; the PvE entries' red dots; and a
// cache of enemy player lists per battle type for the hall and the sea map.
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

class ChapterData;
class LoginFanOut;
struct CJsonPlayerBattle;
struct JCPVEStage;
struct MsgRspLogin;
struct PVEStageData;

/// Chapters are rebuilt at every login and re-evaluated after every push of player variables.
class BattlePlayerListMgr : public Singleton<BattlePlayerListMgr>,
                            public AutoCreateSingletonAttribute,
                            public CEventOwner {
public:
    using MemberList = std::vector<std::shared_ptr<CJsonPlayerBattle>>;
    using ChapterMap = std::map<int32_t, std::shared_ptr<ChapterData>>;

    /// The chapter PvE entries (base PvE) and the normal PvE entry.
    static constexpr int32_t kBasePve = 10005;
    static constexpr int32_t kBasePve2 = 10068;
    static constexpr int32_t kNormalPve = 10066;
    /// A list reply of this code drops the type's list.
    static constexpr int32_t kListLimitCode = 1006;

    BattlePlayerListMgr();
    ~BattlePlayerListMgr() override;

    /// Subscribes to the variable pushes.
    void Initialize() override;
    /// Drops the lists and every subscription.
    void Uninitialize() override;
    /// The normal entry's dot, then the day dots of the chapter entries up to the first passed.
    void UpdateRedDot() override;

    /// Rebuilds the chapters, then refreshes the red dots.
    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login);
    /// Plugs `InitByLogin` into its step of the login hand-out, for as long as the handle lives.
    [[nodiscard]] static eng::Subscription PlugInto(LoginFanOut& steps);
    /// Installs the game flow's port onto this manager.
    static void InstallPort();
    /// Variables changed: red dots, then the chapters' levels.
    void OnVarUpdate();

    // ---- chapters and levels
    /// Rebuilds every group's chapters from the tables, then applies the current levels.
    void InitPveData();
    /// Gives each group's chapters the current level of the group's stage ladder.
    void UpdateLevelsInfo();
    /// The group's chapters by id; an empty map without them. (sic)
    [[nodiscard]] ChapterMap GetGroutChapter(int32_t group) const;
    /// The group's chapter ids, ascending.
    [[nodiscard]] std::vector<int32_t> GetAllChapter(int32_t group) const;
    [[nodiscard]] std::shared_ptr<ChapterData> GetChapter(int32_t group, int32_t chapterID) const;
    /// The first chapter by id that is not complete; the last when all are; 0 without chapters.
    [[nodiscard]] int32_t GetUnCompleteChapter(int32_t group) const;
    /// The stage group's level variable; 1 when it is absent or 0.
    [[nodiscard]] int32_t GetCurLevels(int32_t stageGroup) const;
    /// How many chapter levels the group has; 0 without chapters.
    [[nodiscard]] int32_t GetMaxLevelsCount(int32_t group) const;
    /// The stage group's rows; an empty list without them.
    [[nodiscard]] std::vector<PVEStageData> GetPVEConfig(int32_t groupID) const;
    /// Row `pveLv` - 1 of the stage group; null without the group or for a level outside its rows.
    [[nodiscard]] const PVEStageData* GetPVEConfig(int32_t groupID, int32_t pveLv) const;
    /// The sea map's AI opponents: none.
    [[nodiscard]] MemberList GetPVEConfig() const { return {}; }
    /// The first chapter entry that is unlocked; the first entry when neither is.
    [[nodiscard]] int32_t GetUnlockPvE() const;

    // ---- enemy player lists
    /// Drops the type's list (when it has an entry) and asks the server again; repeats allowed.
    /// (sic)
    void RequseGetBattlePlayerList(int32_t battleType);
    /// The list reply; `askedType` is the battle type the request asked for. (sic)
    void _OnProssNetMsg(const std::shared_ptr<CSTcpMsg>& msg, int32_t askedType);
    /// The type's list; null without one or while its request is out.
    [[nodiscard]] std::shared_ptr<const MemberList> GetMembers(int32_t battleType) const;

private:
    void UpdateNormalPVERedDot();
    [[nodiscard]] std::string LevelKey(int32_t stageGroup) const;

    std::map<int32_t, std::shared_ptr<MemberList>> members;  ///< per battle type; null: no list
    std::shared_ptr<JCPVEStage> pveData;                     ///< the stage ladders
    std::map<int32_t, ChapterMap> _chapterInfo;              ///< PvE group -> chapters by id
    std::vector<int32_t> _chapterGroupMap;                   ///< the groups of `_chapterInfo`, ascending
    std::string _playerValueKey = "pve_lev_{0}_0";           ///< the level variable's name
    std::map<int32_t, int32_t> _maxLevelsCount;              ///< PvE group -> chapter levels
    std::vector<int32_t> _allBasePveFunc = {kBasePve, kBasePve2};
    std::vector<int32_t> _allNormalPveFunc = {kNormalPve};
};

}  // namespace wendle
