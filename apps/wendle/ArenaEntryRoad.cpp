// The arena-entry road: everything goes through the activity manager's own entry action and arena
// purchases, so what is printed is what the game itself opens and sends.
#include <any>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "activities/ActivityMgr.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/FeatureGatePorts.h"
#include "battle/pve/BattlePlayerMgr.h"
#include "engine/core/Result.h"
#include "engine/json/JsonTree.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/GameConnector.h"
#include "net/records/HeroRecords.gen.h"
#include "net/TcpNetwork.h"
#include "RealTimeFrames.h"
#include "RecordingDialogs.h"
#include "RoadLines.h"
#include "Roads.h"
#include "ui/shared/UIBuySomething.h"

namespace wendle::app {
namespace {

constexpr int32_t kArena = 20002;
constexpr std::string_view kCommands[] = {"game.getBattlePlayerList", "game.buyArenaTimes", "game.buyArenaTime",
                                          "game.enterBattle"};

void Print(const std::string& line) {
    std::printf("road arena-entry: %s\n", line.c_str());
    std::fflush(stdout);
}

std::string WithoutSequence(const std::string& json) {
    auto tree = eng::json::JsonTree::Parse(json);
    if (!tree || !tree->Root().IsObject()) {
        return json;
    }
    tree->Root().RemoveMember("MsgSeqNum");
    return tree->ToString();
}

// Sees the road's requests and replies go by while it lives, after whoever watched before.
class RoadFrames {
public:
    RoadFrames() : net_(GameConnector::Instance()->Network()), previous_(net_.FrameObserver) {
        net_.FrameObserver = [this](const TcpNetwork::FrameTrace& t) {
            if (previous_) {
                previous_(t);
            }
            bool ours = false;
            for (std::string_view c : kCommands) {
                ours = ours || t.command == c;
            }
            if (!ours || !t.msg) {
                return;
            }
            if (t.kind == TcpNetwork::FrameTrace::Kind::Sent && t.msg->Req) {
                sent.push_back(std::string(t.command) + " " + WithoutSequence(t.msg->Req->ToJson()));
                Print("-> " + sent.back());
            } else if (t.kind == TcpNetwork::FrameTrace::Kind::Received && t.msg->Rsp) {
                Print("<- " + std::string(t.command) + " code " + std::to_string(t.msg->Rsp->code));
                ++received;
            }
        };
    }
    ~RoadFrames() { net_.FrameObserver = std::move(previous_); }
    RoadFrames(const RoadFrames&) = delete;
    RoadFrames& operator=(const RoadFrames&) = delete;

    std::vector<std::string> sent;  ///< the requests sent, with their JSON
    size_t received = 0;            ///< the replies received

private:
    TcpNetwork& net_;
    std::function<void(const TcpNetwork::FrameTrace&)> previous_;
};

/// Whether `name` was asked for by name since `printed` (empty: any) and every dialog asked for since has shown or
/// has no class.
bool Settled(const RecordingDialogs& dialogs, std::string_view name, size_t printed) {
    bool found = name.empty();
    for (size_t i = printed; i < dialogs.opened.size(); ++i) {
        if (!OpenedOrNotBuilt(dialogs.opened[i])) {
            return false;
        }
        found = found || dialogs.opened[i] == name;
    }
    return found;
}

/// Prints the line of each dialog asked for by name since `printed` ("open X" only while X is shown).
void PrintOpened(const RecordingDialogs& dialogs, size_t& printed) {
    for (; printed < dialogs.opened.size(); ++printed) {
        Print(OpenedLine(dialogs.opened[printed]));
    }
}

}  // namespace

int ArenaEntryRoad::Run(eng::Engine& engine) {
    ActivityMgr* activities = ActivityMgr::Instance();
    if (!activities->GetConfigFromType(kArena)) {
        activities->ReqActivityConfig(false);
    }
    RunRealTimeFrames(engine, kReplySeconds, [&] { return activities->GetConfigFromType(kArena) != nullptr; });
    const JCActivityData* arena = activities->GetConfigFromType(kArena);
    if (!arena) {
        Print("no arena config arrived");
        return 1;
    }
    const ScopedRecordingDialogs dialogs;
    RoadFrames frames;
    size_t printed = 0;

    Print("dispatch " + std::to_string(kArena));
    ActivityMgrPort::Current()->Dispatch(kArena);
    const auto open = [&] { return Settled(*dialogs, "UIArenaDialog", printed); };
    RunRealTimeFrames(engine, kReplySeconds, open);
    const bool arenaOpen = open();
    PrintOpened(*dialogs, printed);
    if (!arenaOpen) {
        Print("the arena dialog did not open");
        return 1;
    }
    const BattlePlayerMgr::MemberList* members = BattlePlayerMgr::Instance()->GetConfigFromType(arena->ActivityType());
    if (!members || members->empty() || !members->front()) {
        Print("the opponent list is empty");
        return 1;
    }
    const int64_t opponent = members->front()->playerId;
    Print("attack " + std::to_string(opponent));
    activities->OnArenaBattle(kArena, kArena, opponent);
    // Each offer is confirmed through its own confirm action, as its buy button would.
    for (size_t offer = 0; offer < 2; ++offer) {
        RunRealTimeFrames(engine, kReplySeconds,
                          [&] { return dialogs->offers.size() > offer && Settled(*dialogs, {}, printed); });
        PrintOpened(*dialogs, printed);
        if (dialogs->offers.size() <= offer) {
            Print("no purchase offer " + std::to_string(offer + 1));
            return 1;
        }
        const BuySomethingData& data = *dialogs->offers[offer];
        Print("offer " + std::to_string(offer + 1) + " cost " + std::to_string(data.cost));
        if (data.callback) {
            data.callback(std::any());
        }
    }
    const auto entered = [&] {
        for (const std::string& s : frames.sent) {
            if (s.starts_with("game.enterBattle")) {
                return true;
            }
        }
        return false;
    };
    RunRealTimeFrames(engine, kReplySeconds, [&] { return entered() && Settled(*dialogs, {}, printed); });
    PrintOpened(*dialogs, printed);
    if (!entered()) {
        Print("no battle-enter request was sent");
        return 1;
    }
    Print("the battle was asked for after both purchases");
    return 0;
}

}  // namespace wendle::app
