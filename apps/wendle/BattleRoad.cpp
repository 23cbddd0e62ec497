// The battle road: the session is the real one (the battle manager against the server), the game
// flow builds the battle from the enter reply as it does for a player, and the road only decides
// when the battle world takes its logic steps, so that two runs fight the same battle.
#include "BattleRoad.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "BaseEditRoad.h"
#include "battle/session/BattleMgr.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/LogRecording.h"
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

    int leavesSent = 0;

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
    if (!FramesUntil(engine, kFrameStep, kReplySeconds, [&] { return mgr.CurrentPhase() == BattlePhase::Fighting; })) {
        Print("the battle did not reach the fight");
        return 1;
    }
    // The fight: one logic step a frame, as many as the battle takes until it asks to leave.
    int steps = 0;
    while (steps < kMaxFightSteps && frames.leavesSent == 0 && mgr.CurrentPhase() == BattlePhase::Fighting) {
        engine.Frame(kLogicStep);
        ++steps;
    }
    const BattleWorld* world = BattleWorld::Instance();
    Print("fought " + std::to_string(world ? world->FrameCount() : 0) + " frames");
    // The finish saved the trace and put its digest into the leave's input log; the battle's end
    // forgets it.
    const std::string traceMd5 = LogRecording::Md5();
    // The settlement comes after the leave's reply; no logic step is taken meanwhile.
    if (!FramesUntil(engine, 0, kReplySeconds * 4, [&] { return events.settled; })) {
        Print("no settlement came");
        return 1;
    }
    Print("trace md5 " + traceMd5);
    return 0;
}

}  // namespace wendle::app
