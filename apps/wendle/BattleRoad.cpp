// The battle road: the session is the real one (the battle manager against the server), the game
// flow builds the battle from the enter reply as it does for a player, and the road only decides
// when the battle world takes its logic steps, so that two runs fight the same battle.
#include "BattleRoad.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "BaseEditRoad.h"
#include "battle/session/ArenaDrops.h"
#include "battle/session/BattleMgr.h"
#include "battle/systems/BattleFrameSystems.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/LogRecording.h"
#include "engine/app/Files.h"
#include "engine/core/Engine.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "net/records/BattleLogRecords.gen.h"
#include "net/TcpNetwork.h"
#include "RealTimeFrames.h"

namespace wendle::app {
namespace {

// One logic step of the battle world.
constexpr double kLogicStep = static_cast<double>(0.0333f);
// Frames a drop's request has to go out in; none by then: the client refused the drop.
constexpr int kSendFrames = 30;

/// "<program folder>/testdata/battle/arena-drops.json".
std::string DropsPath() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::filesystem::path base = ec ? std::filesystem::current_path(ec) : exe.parent_path();
    return (base / "testdata" / "battle" / "arena-drops.json").string();
}

void Print(const std::string& line) {
    std::printf("road battle: %s\n", line.c_str());
    std::fflush(stdout);
}

// Prints the enter reply's code and the session's leave requests and their replies as they go
// by, after whoever watched the frames before.
class SessionFrames {
public:
    SessionFrames() : net_(GameConnector::Instance()->Network()), previous_(net_.FrameObserver) {
        net_.FrameObserver = [this](const TcpNetwork::FrameTrace& t) {
            if (previous_) {
                previous_(t);
            }
            if (!t.msg) {
                return;
            }
            const bool sentReq = t.kind == TcpNetwork::FrameTrace::Kind::Sent && t.msg->Req;
            const bool received = t.kind == TcpNetwork::FrameTrace::Kind::Received && t.msg->Rsp;
            if (t.command == "game.enterBattle" && received) {
                Print("enter answered: code " + std::to_string(t.msg->Rsp->code));
            } else if (t.command == "game.ready" && sentReq) {
                readySent = true;
            } else if (t.command == "game.battleInput" && sentReq) {
                ++dropsSent;
                Print("-> game.battleInput " + BaseEditRoad::WithoutSequence(t.msg->Req->ToJson()));
            } else if (t.command == "game.battleInput" && received) {
                ++dropsAnswered;
                Print("<- game.battleInput " + t.msg->Rsp->OrginJson());
            } else if (t.command == "game.battleHpEvent" && sentReq) {
                ++hpReports;
            } else if (t.command == "game.leaveBattle" && sentReq) {
                ++leavesSent;
                // The input log rides along; its digest is the trace's, printed below.
                Print("leave sent");
            } else if (t.command == "game.leaveBattle" && received) {
                Print("leave answered: code " + std::to_string(t.msg->Rsp->code));
            }
        };
    }
    ~SessionFrames() { net_.FrameObserver = std::move(previous_); }
    SessionFrames(const SessionFrames&) = delete;
    SessionFrames& operator=(const SessionFrames&) = delete;

    bool readySent = false;
    int leavesSent = 0;
    int dropsSent = 0;
    int dropsAnswered = 0;
    int hpReports = 0;

private:
    TcpNetwork& net_;
    std::function<void(const TcpNetwork::FrameTrace&)> previous_;
};

// The battle's events the road prints.
class BattleEvents : public CEventOwner {
public:
    BattleEvents() {
        CEventManager::RegEventHandler<CEvent::BattleEvt::GoFightEvent>(
            this, [this](const EventSender&, const CEvent::BattleEvt::GoFightEvent& e) {
                if (!e.createInfo) {
                    return;
                }
                entered = true;
                const BattleCreateInfo& info = *e.createInfo;
                Print("seed " + std::to_string(info.randomSeed));
                Print("limits: fight " + std::to_string(info.fightTime) + " s, observe " +
                      std::to_string(info.observeTime) + " s");
            });
        CEventManager::RegEventHandler<CEvent::BattleEvt::OnPhaseChangeEvent>(
            this, [this](const EventSender&, const CEvent::BattleEvt::OnPhaseChangeEvent& e) {
                Print("phase " + std::string(ToString(e.lastPhase)) + " -> " + std::string(ToString(e.phase)));
            });
        CEventManager::RegEventHandler<CEvent::BattleEvt::OnSettlementEvent>(
            this, [this](const EventSender&, const CEvent::BattleEvt::OnSettlementEvent& e) {
                settled = true;
                Print("settlement: winner " + std::to_string(e.result ? e.result->winner : 0) + ", stars " +
                      std::to_string(e.result ? e.result->star : 0));
            });
    }
    ~BattleEvents() { CEventManager::UnregEventHandler(this); }
    BattleEvents(const BattleEvents&) = delete;
    BattleEvents& operator=(const BattleEvents&) = delete;

    bool entered = false;
    bool settled = false;
};

// Runs frames of `dt` (paced to the real clock) until `done` holds or `seconds` of real time
// passed; whether it held.
bool FramesUntil(eng::Engine& engine, double dt, double seconds, const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        engine.Frame(dt);
        std::this_thread::sleep_for(std::chrono::duration<double>(kFrameStep));
    }
    return true;
}

}  // namespace

int BattleRoad::Run(eng::Engine& engine) {
    const std::optional<std::string> dropText = eng::Files::ReadAll(DropsPath());
    eng::Result<ArenaDrops> dropList = ReadArenaDrops(dropText.value_or(""));
    if (!dropText || !dropList) {
        Print("cannot use the drops " + DropsPath() + ": " + (dropText ? dropList.error() : "cannot read them"));
        return 1;
    }
    std::vector<std::shared_ptr<ArenaDrop>> drops = std::move(dropList->drops);
    std::stable_sort(drops.begin(), drops.end(), [](const auto& a, const auto& b) { return a->frame < b->frame; });
    BattleMgr& mgr = *BattleMgr::Instance();
    BattleEvents events;
    SessionFrames frames;
    Print("enter mode " + std::to_string(static_cast<int32_t>(EBattleGroupType::BattleGroupArena)) + " against " +
          std::to_string(kEnemy));
    mgr.ReqEnterBattle(kEnemy, EBattleGroupType::BattleGroupArena, false, "", 0, 0);
    // The game flow closes the clouds, loads the battle and launches it; the server's pushes move
    // it to fighting. Until then the frames run on the real clock as the client's own would.
    if (!FramesUntil(engine, kFrameStep, kReplySeconds, [&] { return events.entered; })) {
        Print("no battle came of the enter request");
        return 1;
    }
    if (!FramesUntil(engine, kFrameStep, kReplySeconds, [&] { return frames.readySent; })) {
        Print("the battle was not launched");
        return 1;
    }
    // Launched: from here on the road decides when the battle steps, and the server's pushes move
    // it to fighting while it is held.
    if (!FramesUntil(engine, 0, kReplySeconds, [&] { return mgr.CurrentPhase() == BattlePhase::Fighting; })) {
        Print("the battle did not reach the fight");
        return 1;
    }
    // The fight: one logic step a frame, as many as the battle takes until it asks to leave. A
    // drop waits for the server's answer with the battle held, so its unit comes down at the same
    // frame on every run.
    size_t next = 0;
    int steps = 0;
    // The battle asks to leave from inside a logic step; the request may reach the wire only some
    // frames later, so the steps end with the asking, not with the sending.
    while (steps < kMaxFightSteps && frames.leavesSent == 0 && !mgr.WaitFinishRsp() &&
           mgr.CurrentPhase() == BattlePhase::Fighting) {
        const BattleWorld* fighting = BattleWorld::Instance();
        const int due = fighting ? fighting->FrameCount() + 1 : 0;
        for (; next < drops.size() && drops[next]->frame <= due; ++next) {
            const ArenaDrop& drop = *drops[next];
            Print("drop " + std::to_string(drop.type) + " at (" + std::to_string(drop.x) + ", " +
                  std::to_string(drop.y) + ") before frame " + std::to_string(due));
            const int sent = frames.dropsSent;
            const int answered = frames.dropsAnswered;
            mgr.ReqPlaceUnit(drop.type, drop.x, drop.y);
            int waited = 0;
            const bool done = FramesUntil(engine, 0, kReplySeconds, [&] {
                return frames.dropsAnswered > answered || (frames.dropsSent == sent && ++waited > kSendFrames);
            });
            if (frames.dropsSent == sent) {
                Print("drop refused by the client: nothing sent");
            } else if (!done) {
                Print("the drop got no answer");
                return 1;
            }
        }
        engine.Frame(kLogicStep);
        ++steps;
    }
    if (mgr.WaitFinishRsp() &&
        !FramesUntil(engine, 0, kReplySeconds, [&] { return frames.leavesSent > 0 || !mgr.WaitFinishRsp(); })) {
        Print("the leave did not go out");
        return 1;
    }
    const BattleWorld* world = BattleWorld::Instance();
    Print("fought " + std::to_string(world ? world->FrameCount() : 0) + " frames");
    // What the battle itself applied of the placements (its own switch to automatic fight included).
    const BattleCommandSystem* command = BattleCommandSystem::Instance();
    Print("inputs applied: " + std::to_string(command ? command->Applied().size() : size_t{0}));
    const InjureProgress progress = mgr.BuildInJureProgress();
    const std::array<int32_t, 3>& loot = mgr.PillageRes();
    Print("client tally: destroyed " + std::to_string(progress.BreakPercent()) + " %, stars " +
          std::to_string(progress.Star()) + ", loot r1 " + std::to_string(loot[0]) + ", r2 " + std::to_string(loot[1]) +
          ", r5 " + std::to_string(loot[2]));
    // The finish saved the trace and put its digest into the leave's input log; the battle's end
    // forgets it.
    const std::string traceMd5 = LogRecording::Md5();
    // The settlement comes after the leave's reply; no logic step is taken meanwhile.
    if (!FramesUntil(engine, 0, kReplySeconds * 4, [&] { return events.settled; })) {
        Print("no settlement came");
        return 1;
    }
    // The reports go out at most once per 0.1 s of real time, so their number follows the machine's speed.
    Print("hit-point reports sent: " + std::string(frames.hpReports > 0 ? "some" : "none"));
    Print("trace md5 " + traceMd5);
    return 0;
}

}  // namespace wendle::app
