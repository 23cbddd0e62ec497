// Fuzz target: the alliance push ("ntf.unionDirty") and the alliance replies, mapped as the connection maps a
// received frame and fired through the connection's own event table to the alliance manager, for a player of
// alliance 77. The input is one frame a line, its command, a space and its body. Whatever comes, after each frame
// every held member is reachable by its id and listed once, the buildings are keyed by their own ids, the help list
// is the loaded record's own, the storage lists every owned prop, and the loaded record writes out and reads back
// to the same text.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "alliance/AllianceMgr.h"
#include "base/buildings/AllianceBuildingData.h"
#include "engine/core/Engine.h"
#include "engine/json/RecordMapper.h"
#include "net/GameConnector.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/items/PropData.h"
#include "player/SelfPlayerInfo.h"
#include "support/FrameLines.h"
#include "support/FuzzSupport.h"
#include "ui/framework/UIPopupMessage.h"

using namespace wendle;

namespace {

constexpr int64_t kNow = 1767600000;

/// The player 10001 of alliance 77, as the login reply of the alliance tests' local server names him.
constexpr const char* kLogin = R"({"code":0,"data":{"player":{"player_id":10001,"user":{"id":5001},
    "base2":{"id":10001,"name":"Tester","level":7,"union_id":77,"union_name":"Iron Wolves"}}}})";

/// The commands whose replies and push the manager takes from the event table.
constexpr std::string_view kCommands[] = {"ntf.unionDirty",
                                          "union.Create",
                                          "union.Join",
                                          "union.Dissolution",
                                          "union.Leave",
                                          "union.Recommended",
                                          "union.Search",
                                          "union.GetUnionInfo",
                                          "union.ChangeBadge",
                                          "union.GetMemberGift",
                                          "union.DrawGift",
                                          "union.ClearGift",
                                          "union.ClearGiftAll",
                                          "union.GetMessage",
                                          "union.Message",
                                          "union.GetDynamicState",
                                          "union.ChangePass",
                                          "union.ChangeDesc",
                                          "union.TransferCommander",
                                          "union.Kick",
                                          "union.RankUp",
                                          "union.Derank",
                                          "union.AllocateResources",
                                          "union.Contribution",
                                          "union.Worship",
                                          "union.SupportAllies",
                                          "union.ShopConfig",
                                          "union.ShopPurchase",
                                          "union.EnterEditing",
                                          "union.ExitEditing",
                                          "union.UpgradeBuilding",
                                          "union.CompletedUpgradeBuilding",
                                          "union.CancelUpgradeBuilding",
                                          "union.MoveBuilding",
                                          "union.ImpeachLeader",
                                          "union.GetExchangeLog",
                                          "game.requestForHelp",
                                          "union.AlliesHelp",
                                          "union.OfferHelpAll",
                                          "union.InviteMember",
                                          "game.callForReinforcements",
                                          "union.SendReinforcements"};

bool Known(std::string_view command) { return fuzz::Listed(kCommands, command); }

/// The record written out, read into a fresh record and written again gives the same text.
void CheckWritable(const CJsonAllianceInfo& info) {
    std::string first;
    fuzz::Check(eng::json::WriteRecord(CJsonAllianceInfo::Schema(), &info, first).ok(),
                "the loaded alliance record cannot be written");
    CJsonAllianceInfo again;
    fuzz::Check(eng::json::FromJson(first, again).ok(), "the written alliance record does not read back");
    std::string second;
    fuzz::Check(eng::json::WriteRecord(CJsonAllianceInfo::Schema(), &again, second).ok() && second == first,
                "the written alliance record reads back to another record");
}

void CheckAlliance() {
    AllianceMgr& mgr = *AllianceMgr::Instance();
    const std::shared_ptr<CJsonAllianceInfo> info = mgr.GetAllianceInfo();
    fuzz::Check(!mgr.RecordLine().empty() && !mgr.CityLine().empty(), "the record's lines are empty");
    for (const auto& [id, building] : mgr.BuildingDatas()) {
        fuzz::Check(building != nullptr, "the city holds an empty building");
        fuzz::Check(building->BuildingId() == id, "a building is held under another id");
        fuzz::Check(building->ServerData() != nullptr, "a building without its record");
        fuzz::Check(mgr.GetBuildingData(static_cast<int64_t>(id)) == building, "a building is not found by its id");
    }
    fuzz::Check(mgr.GetBuildingQueue() >= 0, "fewer than no free upgrade queues");
    const auto props = mgr.GetAllProps();
    fuzz::Check(props != nullptr, "the storage gives no list");
    for (const auto& [id, prop] : mgr.OwnProps()) {
        fuzz::Check(prop != nullptr, "the storage holds an empty prop");
        bool listed = false;
        for (const auto& p : *props) {
            listed = listed || p == prop;
        }
        fuzz::Check(listed, "an owned storage prop is not shown");
    }
    if (!info) {
        fuzz::Check(mgr.GetMembers() == nullptr && mgr.Members().empty(), "members without a record");
        return;
    }
    fuzz::Check(mgr.GetMembers() == &info->member, "the member map is not the record's");
    std::set<int64_t> listed;
    for (int64_t id : mgr.Members()) {
        fuzz::Check(listed.insert(id).second, "a member is listed twice");
        fuzz::Check(info->member.Find(id) != nullptr, "a listed member is not held");
    }
    fuzz::Check(listed.size() == info->member.size(), "a held member is not listed");
    for (const auto& [id, member] : info->member) {
        if (member) {
            fuzz::Check(mgr.GetMembers(id) == member, "a held member is not reachable by its id");
        }
    }
    if (const auto leader = mgr.GetR5Member()) {
        fuzz::Check(leader->u_rank == AllianceMgr::kLeaderRank, "the leader is not of the leader's rank");
    }
    fuzz::Check(&mgr.HelpDatas() == &info->Helps, "the help list is not the loaded record's own");
    for (const auto& [key, var] : info->time_vars) {
        fuzz::Check(mgr.GetVarEndTime(key) >= 0, "a variable ends before now");
    }
    CheckWritable(*info);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static eng::Engine engine;
    static bool ready = [] {
        fuzz::QuietAt(kNow);
        auto login = eng::json::ParseRecord<MsgRspLogin>(kLogin);
        fuzz::Check(login.ok(), "the fixture's login maps");
        SelfPlayerInfo::Instance()->Login(*login);
        fuzz::Check(SelfPlayerInfo::Instance()->GetPlayerInfo().UnionId() == 77, "the fixture's player is in 77");
        return true;
    }();
    (void)ready;
    // Each input is a session of its own: a new manager, no request left waiting, no message left shown.
    AllianceMgr::DestroyInstance();
    (void)AllianceMgr::Instance();
    fuzz::ForEachFrame(fuzz::AsText(data, size), Known, [](const std::string& command, const auto& msg) {
        fuzz::FireEvent(command, msg);
        CheckAlliance();
    });
    GameConnector::Instance()->Network().Shutdown();
    UIPopupMessage::Clear(true);
    return 0;
}
