// The alliance manager as the game flow, the player model and the feature gating reach it, and the opening
// parameter of the alliance dialog that the hall and the function jumps build.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/tables/JCStageLevel.gen.h"
#include "foundation/design/ServiceSlot.h"

namespace wendle {

enum class EAllianceHelpType : int32_t;

class AllianceBuildingData;
class Data;
struct AllianceBuildingMoveData;
struct CJsonAllianceInfo;
struct CJsonAllianceMember;
struct JCBuildingData;

/// What the alliance dialog (`UIAlliance`) and the panels of its information tabs are opened with, as the context's
/// payload.
struct UIAllianceOpenParam {
    int64_t allianceID = 0;                       ///< the alliance to show; 0: none
    std::string allianceName;                     ///< its name
    std::vector<std::any> param;                  ///< further arguments of the opener
    std::shared_ptr<CJsonAllianceInfo> baseData;  ///< the alliance record once the server sent it
    int32_t outSelectTabIndex = -1;               ///< the tab to select when the record arrives; -1: the current one

    /// Forgets the alliance (id, name and record); the arguments and the tab to select stay.
    void Clear() {
        allianceID = 0;
        allianceName.clear();
        baseData = nullptr;
    }
};

/// The alliance manager (`AllianceMgr`), which sits above the game flow and the player model; the default answers
/// as a player outside any alliance with no bandit selected.
class AlliancePort : public ServiceSlot<AlliancePort> {
public:
    virtual ~AlliancePort() = default;
    /// The player id of the alliance's leader (`GetR5Member`); 0 when there is none.
    [[nodiscard]] virtual int64_t GetR5MemberPlayerId() { return 0; }
    /// The player started the bandit attack (`IsBanditInitiator`).
    [[nodiscard]] virtual bool IsBanditInitiator() { return false; }
    /// The bandit row the player selected (`GetClickingBanditConfig`); none when none is selected.
    [[nodiscard]] virtual std::optional<JCBanditData> GetClickingBanditConfig() { return std::nullopt; }
    /// `clan.level` of the loaded alliance record (`GetAllianceInfo`); none while it is not loaded.
    [[nodiscard]] virtual std::optional<int32_t> GetAllianceLevel() { return std::nullopt; }
    /// `name` of the own alliance's base record (`GetAllianceBaseInfo`); none while it is not loaded.
    [[nodiscard]] virtual std::optional<std::string> GetAllianceBaseName() { return std::nullopt; }
    /// The own alliance's id (`GetAllianceID`); 0 outside an alliance.
    [[nodiscard]] virtual int64_t GetAllianceID() { return 0; }
    /// The own alliance's record (`GetAllianceInfo`); null while it is not loaded.
    [[nodiscard]] virtual std::shared_ptr<CJsonAllianceInfo> GetAllianceInfo() { return nullptr; }
    /// The member record of player `playerID` in the loaded alliance record (`GetMembers(id)`); null while the
    /// record is not loaded or holds no such member.
    [[nodiscard]] virtual std::shared_ptr<CJsonAllianceMember> GetMembers(int64_t playerID) {
        (void)playerID;
        return nullptr;
    }
    /// `UpdateAllianceData`: asks the server for the own alliance's data again when the player is in one.
    virtual void UpdateAllianceData() {}
    /// The contribution held in the player's alliance record (`R14`); 0 without alliance info.
    [[nodiscard]] virtual int64_t R14() { return 0; }
    /// The group of the alliance's current boss (`GetCurUnionBossGroup`); 0 when none.
    [[nodiscard]] virtual int32_t GetCurUnionBossGroup() { return 0; }
    /// The level of the current boss for that group (`GetCurUnionBossLevel`); 0 when none.
    [[nodiscard]] virtual int32_t GetCurUnionBossLevel() { return 0; }
    /// The alliance help list holds a request of kind `type` from the player (`IsSendHelp`).
    [[nodiscard]] virtual bool IsSendHelp(EAllianceHelpType type) {
        (void)type;
        return false;
    }
    /// `ReqHelpAll`: asks the alliance to help with every request of the player.
    virtual void ReqHelpAll() {}
    /// Some request of the alliance's help list can be helped by the player (`IsHaveHelp`).
    [[nodiscard]] virtual bool IsHaveHelp() { return false; }
    /// The player joined the alliance at least a day ago (`IsJoinedOneDay`).
    [[nodiscard]] virtual bool IsJoinedOneDay() { return false; }
    /// The live model of the own alliance's building `id` (`GetBuildingData`); null outside an alliance or for an
    /// unknown id.
    [[nodiscard]] virtual std::shared_ptr<AllianceBuildingData> GetBuildingData(int64_t id) {
        (void)id;
        return nullptr;
    }
    /// The alliance building config row of a building type (`GetBuildingConfig`); null when there is none.
    [[nodiscard]] virtual std::shared_ptr<JCBuildingData> GetBuildingConfig(int32_t type) {
        (void)type;
        return nullptr;
    }
    /// `UpgradeCheck`: fills `result` (a dictionary) with whether an alliance building of row `config` may be
    /// upgraded from `level`: "error" (0 possible), "errorMsg" and, for missing alliance resources, "resource".
    /// Nothing here.
    virtual void UpgradeCheck(int32_t level, const JCBuildingData* config, Data& result) {
        (void)level;
        (void)config;
        (void)result;
    }
    /// The alliance city is in edit mode and the player may edit it (`IsInEditing`).
    [[nodiscard]] virtual bool IsInEditing() { return false; }
    /// `ReqMoveBuilding`: moves alliance-city buildings to the given server positions; the reply comes back as
    /// `CEvent.AllianceCityBuildingMove`.
    virtual void ReqMoveBuilding(const std::vector<AllianceBuildingMoveData>& points) { (void)points; }
};

}  // namespace wendle
