// The battle road: the arena's attack from the hall's battle center enters the battle, the game flow builds it from
// the enter reply as it does for a player, the units come down where the road taps the ground, and the road only
// decides when the battle world takes its logic steps, so that two runs fight the same battle. The server keeps the
// battle's input log, and the road plays the battle again from the replay button of the arena's battle log.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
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

#include "app/HallState.h"
#include "ArenaWay.h"
#include "BaseEditRoad.h"
#include "battle/session/ArenaDrops.h"
#include "battle/session/BattleMgr.h"
#include "battle/systems/BattleFrameSystems.h"
#include "battle/ui/hud/BattleUnitItem.h"
#include "battle/ui/hud/UIBattleControl.h"
#include "battle/ui/modes/BattleCenterBase.h"
#include "battle/ui/modes/UIArenaCell.h"
#include "battle/ui/modes/UIArenaDialog.h"
#include "battle/ui/modes/UIArenaLogDialog.h"
#include "battle/ui/modes/UIArenaLogItem.h"
#include "battle/ui/modes/UIBattleCenter.h"
#include "battle/ui/results/UIBattleEndResult.h"
#include "battle/world/BattleInput.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/GRandom.h"
#include "battle/world/LogRecording.h"
#include "BattleRun.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/core/GLogicSysGroup.h"
#include "ecs/UnitState.gen.h"
#include "engine/app/Files.h"
#include "engine/codec/Digest.h"
#include "engine/core/Engine.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/System.h"
#include "engine/ecs/World.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/net/Url.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "HallRoad.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "net/messages/BattleMessages.gen.h"
#include "net/records/BattleLogRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/SceneMgr.h"
#include "RealTimeFrames.h"
#include "RoadFrames.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/common/widgets/ScrollViewFiller.h"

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

// Prints the enter reply's code and the session's leave requests and their replies as they go
// by, after whoever watched the frames before.
class SessionFrames {
public:
    explicit SessionFrames(RoadSteps& steps)
        : net_(GameConnector::Instance()->Network()), previous_(net_.FrameObserver) {
        net_.FrameObserver = [this, &steps](const TcpNetwork::FrameTrace& t) {
            if (previous_) {
                previous_(t);
            }
            if (!t.msg) {
                return;
            }
            const bool sentReq = t.kind == TcpNetwork::FrameTrace::Kind::Sent && t.msg->Req;
            const bool received = t.kind == TcpNetwork::FrameTrace::Kind::Received && t.msg->Rsp;
            if (t.command == "game.enterBattle" && received) {
                steps.Say("enter answered: code " + std::to_string(t.msg->Rsp->code));
            } else if (t.command == "game.ready" && sentReq) {
                readySent = true;
            } else if (t.command == "game.battleInput" && sentReq) {
                ++dropsSent;
                steps.Say("-> game.battleInput " + BaseEditRoad::WithoutSequence(t.msg->Req->ToJson()));
            } else if (t.command == "game.battleInput" && received) {
                ++dropsAnswered;
                steps.Say("<- game.battleInput " + t.msg->Rsp->OrginJson());
            } else if (t.command == "game.battleHpEvent" && sentReq) {
                ++hpReports;
            } else if (t.command == "game.leaveBattle" && sentReq) {
                ++leavesSent;
                // The input log rides along; its digest is the trace's, printed below.
                steps.Say("leave sent");
            } else if (t.command == "game.leaveBattle" && received) {
                steps.Say("leave answered: code " + std::to_string(t.msg->Rsp->code));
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
    explicit BattleEvents(RoadSteps& steps) {
        CEventManager::RegEventHandler<CEvent::BattleEvt::GoFightEvent>(
            this, [this, &steps](const EventSender&, const CEvent::BattleEvt::GoFightEvent& e) {
                if (!e.createInfo) {
                    return;
                }
                entered = true;
                const BattleCreateInfo& info = *e.createInfo;
                if (info.mode == EBattleGroupType::Playback) {
                    replay = e.createInfo;
                    return;
                }
                steps.Say("seed " + std::to_string(info.randomSeed));
                steps.Say("limits: fight " + std::to_string(info.fightTime) + " s, observe " +
                          std::to_string(info.observeTime) + " s");
            });
        CEventManager::RegEventHandler<CEvent::BattleEvt::OnPhaseChangeEvent>(
            this, [this, &steps](const EventSender&, const CEvent::BattleEvt::OnPhaseChangeEvent& e) {
                if (replay) {
                    replayOver = replayOver || e.phase == BattlePhase::Over;
                    return;
                }
                steps.Say("phase " + std::string(ToString(e.lastPhase)) + " -> " + std::string(ToString(e.phase)));
            });
        CEventManager::RegEventHandler<CEvent::BattleEvt::OnSettlementEvent>(
            this, [this, &steps](const EventSender&, const CEvent::BattleEvt::OnSettlementEvent& e) {
                if (replay) {
                    return;
                }
                settled = true;
                steps.Say("settlement: winner " + std::to_string(e.result ? e.result->winner : 0) + ", stars " +
                          std::to_string(e.result ? e.result->star : 0));
            });
    }
    ~BattleEvents() { CEventManager::UnregEventHandler(this); }
    BattleEvents(const BattleEvents&) = delete;
    BattleEvents& operator=(const BattleEvents&) = delete;

    bool entered = false;
    bool settled = false;
    /// The replay's creation record once it is entered; from then on the phases are not printed.
    std::shared_ptr<BattleCreateInfo> replay;
    bool replayOver = false;
};

// After every logic step of the battle world, the step's logic state as the live battle and its
// replay share it: the fighting frame, the battle's random draws and its entities. A system at the
// end of the logic group, so it sees each step whatever frames carry them.
class FightSteps final : public eng::ecs::SystemBase {
public:
    FightSteps() { SetAlwaysUpdate(true); }
    /// The lines of the steps fought since the last `Clear`, one a fighting frame.
    std::vector<std::pair<int, std::string>> lines;
    void Clear() { lines.clear(); }

protected:
    void OnUpdate() override {
        const BattleWorld* world = BattleWorld::Instance();
        if (!world || world->WorldPhase() != BattlePhase::Fighting) {
            return;
        }
        // What the simulation owns only: the presentation's effects come and go with their sheets.
        const size_t entities = SimulatedBattleEntities();
        lines.emplace_back(world->FrameCount(), "frame=" + std::to_string(world->FrameCount()) +
                                                    " draws=" + std::to_string(GRandom::GlobalCallCounter()) +
                                                    " units=" + std::to_string(entities) + "\n");
    }
};

// The picture the scene's background shows, by its own name ("map_1"); "none" before the first.
std::string Background() {
    const SceneMgr* scene = SceneMgr::Instance();
    const eng::SpriteRenderer* renderer = scene ? scene->MapRenderer() : nullptr;
    if (!renderer || !renderer->sprite) {
        return "none";
    }
    const std::string& name = renderer->sprite->name;
    return name.substr(name.rfind('/') + 1);
}

// The MD5 of the lines of the fighting frames from 1 to `last`.
std::string FightDigest(const std::vector<std::pair<int, std::string>>& lines, int last) {
    std::string text;
    for (const auto& [frame, line] : lines) {
        if (frame >= 1 && frame <= last) {
            text += line;
        }
    }
    const eng::codec::Md5Digest digest = eng::codec::Md5(eng::codec::AsBytes(text));
    return eng::codec::ToHex(eng::codec::ByteView(digest.data(), digest.size()));
}

// One frame of `dt`, paced to the real clock. On the virtual clock it takes its 1/60 s of it, as on the wall a frame
// that cost nothing would (a frame of 0 s moves no clock of its own).
void PacedFrame(eng::Engine& engine, double dt) {
    if (VirtualFrames()) {
        const FrameClock clock = FrameClock::Program();
        const auto before = clock.now();
        engine.Frame(dt);
        clock.sleepUntil(before + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                      std::chrono::duration<double>(kFrameStep)));
    } else {
        engine.Frame(dt);
        std::this_thread::sleep_for(std::chrono::duration<double>(kFrameStep));
    }
}

// Runs paced frames of `dt` until `done` holds or `seconds` of real time passed; whether it held.
bool FramesUntil(eng::Engine& engine, double dt, double seconds, const std::function<bool()>& done) {
    const FrameClock clock = FrameClock::Program();
    const auto end = clock.now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                       std::chrono::duration<double>(seconds));
    while (!done()) {
        if (clock.now() >= end) {
            return false;
        }
        PacedFrame(engine, dt);
    }
    return true;
}

/// The step of `FramesUntil`: says `why` when `done` did not come.
RoadStep Until(eng::Engine& engine, double dt, double seconds, std::function<bool()> done, std::string why) {
    return [&engine, dt, seconds, done = std::move(done), why = std::move(why)](RoadSteps& s) {
        if (!FramesUntil(engine, dt, seconds, done)) {
            s.Say(why);
            return false;
        }
        return true;
    };
}

/// The shown battle log's row of the newest fight with a replay (the list comes newest first), or null.
const UIArenaLogItem* NewestReplayRow() {
    const UIArenaLogDialog* log = RoadSteps::Dialog<UIArenaLogDialog>();
    const ScrollViewFiller* list = log ? log->ScrollView() : nullptr;
    const UIArenaLogItem* newest = nullptr;
    for (const ScrollFillView& view : list ? list->ActiveItems : std::vector<ScrollFillView>{}) {
        const auto* row = view.As<UIArenaLogItem>();
        if (row && Shown(row) && row->Config() && row->Config()->HasLog() && Shown(row->VideoButton()) &&
            (!newest || row->Index() < newest->Index())) {
            newest = row;
        }
    }
    return newest;
}

// The replay of the battle just fought: the result screen's home button back to the hall, the arena's battle log from
// its report button, and the newest fight's replay button, whose replay is played step by step. Prints its fighting
// frames and the digest of its steps, "(equal)" when both are the live battle's; whether both are the same.
bool PlayReplay(RoadSteps& s, eng::Engine& engine, BattleEvents& events, FightSteps& steps,
                const std::vector<std::pair<int, std::string>> live) {
    using namespace road;
    BattleMgr& mgr = *BattleMgr::Instance();
    const UIArenaLogItem* newest = nullptr;
    int frameTotal = 0;
    return s.Go({
        // The settlement opens the result screen, whose home button goes back to the hall, where a replay is
        // entered from.
        Wait([] { return UIBattleEndResult::Instance() && UIBattleEndResult::Instance()->IsShow(); }, "result screen"),
        Press("UIBattleEndResult/btnGoHome"),
        Until(
            engine, kFrameStep, BattleRoad::kReplySeconds,
            [] {
                const HallState* hall = HallState::Instance();
                return hall && hall->Active();
            },
            "the battle did not go back to the hall"),
        // The hall switches the own base's background back once the battle has gone.
        Until(
            engine, kFrameStep, BattleRoad::kReplySeconds,
            [] { return !SceneMgr::Instance()->IsLoading() && Background() != "none"; },
            "the background did not switch back"),
        Line([] { return "back home: background " + Background(); }),
        // The hall opens the arena again, as the battle mode played last; its report button lists the fights.
        Wait([] { return RoadSteps::Dialog<UIArenaDialog>() != nullptr && ScreenFree(); }, "arena again"),
        Press("UIArenaDialog/btnReport"),
        Wait(
            [&] {
                newest = NewestReplayRow();
                return newest != nullptr;
            },
            "battle log with a replay"),
        [&](RoadSteps& s) {
            const UIArenaLogDialog& log = *RoadSteps::Dialog<UIArenaLogDialog>();
            s.Say("battle logs: " + std::to_string(log.Logs().size()) + ", the newest with a replay");
            // The local server's file endpoint speaks plain http on loopback; nothing else is fetched in clear.
            const eng::Result<eng::Url> address = eng::ParseUrl(newest->Config()->replayUrl);
            BattleMgr::Settings::Current().replayAllowHttp = address && address->IsLoopback();
            // From here on the steps are the replay's, whichever frames carry them.
            steps.Clear();
            return s.Press(*newest->VideoButton());
        },
        Until(
            engine, kFrameStep, BattleMgr::Settings::Current().replayTimeoutSeconds + 1,
            [&] { return events.replay != nullptr && !mgr.LoadingPlaybackData(); }, "the replay was not entered"),
        [&](RoadSteps&) {
            frameTotal = events.replay->playbackInput ? events.replay->playbackInput->frameTotal : 0;
            return true;
        },
        // The game flow loads the replay as a battle; its own logic moves it to the fight.
        Until(
            engine, kFrameStep, BattleRoad::kReplySeconds,
            [] {
                const BattleWorld* world = BattleWorld::Instance();
                return world && world->CreateInfo().mode == EBattleGroupType::Playback &&
                       world->WorldPhase() != BattlePhase::BeReady;
            },
            "the replay was not launched"),
        [&](RoadSteps& s) {
            int taken = 0;
            while (!events.replayOver && taken < BattleRoad::kMaxFightSteps + 1000) {
                engine.Frame(kLogicStep);
                ++taken;
            }
            if (!events.replayOver) {
                s.Say("the replay did not end");
                return false;
            }
            const int endFrame = steps.lines.empty() ? 0 : steps.lines.back().first;
            // The last step ends the battle in its own way (the live one asks to leave, the replay clears its world),
            // so the steps before it are compared.
            const std::string digest = FightDigest(steps.lines, frameTotal - 1);
            const bool equal = endFrame == frameTotal && digest == FightDigest(live, frameTotal - 1);
            s.Say("replay: frames " + std::to_string(endFrame) + " digest " + digest +
                  (equal ? " (equal)" : " (differs)"));
            return equal;
        },
    });
}

/// The deploy bar's cell of unit `type`, or null.
const BattleUnitItem* CardOf(int32_t type) {
    const UIBattleControl* hud = UIBattleControl::Instance();
    for (eng::SceneObject* cell : hud ? hud->Cells() : std::vector<eng::SceneObject*>{}) {
        const auto* card = cell->GetComponent<BattleUnitItem>();
        if (card && card->unitSetData && card->unitSetData->cfgId == type && card->Icon) {
            return card;
        }
    }
    return nullptr;
}

/// A drop as a player makes it: the unit's card in the deploy bar chosen (unless it is already), then a tap on the
/// ground at the drop's point, with `finger`, whose frames hold the battle. False (after a line) when the card or
/// the ground cannot be pressed.
bool Drop(RoadSteps& s, eng::UiPresser& finger, const ArenaDrop& drop) {
    const BattleUnitItem* card = CardOf(drop.type);
    if (!card) {
        s.Say("no card of unit " + std::to_string(drop.type) + " in the deploy bar");
        return false;
    }
    if (!Shown(card->selectObj.get())) {
        const std::string path = RoadSteps::PressPath(card->Icon->GameObject());
        if (const eng::PressResult r = PressAndTell(finger, path, [&s](const std::string& l) { s.Say(l); }); !r) {
            s.Say("could not press " + path + ": " + r.error().Message());
            return false;
        }
        s.Say("card of unit " + std::to_string(drop.type) +
              " chosen: " + (card->soilderCountText ? card->soilderCountText->text() : std::string("-")) + " down");
    }
    return s.TapGround(ToMapPoint(static_cast<int16_t>(drop.x), static_cast<int16_t>(drop.y)), finger);
}

/// The fight: one logic step a frame, as many as the battle takes until it asks to leave. A drop is made between two
/// steps with the battle held, and waits for the server's answer held too, so its unit comes down at the same frame on
/// every run.
bool Fight(RoadSteps& s, eng::Engine& engine, const std::vector<std::shared_ptr<ArenaDrop>>& drops,
           SessionFrames& frames) {
    BattleMgr& mgr = *BattleMgr::Instance();
    eng::UiPresser finger([&engine] { PacedFrame(engine, 0); }, nullptr);
    size_t next = 0;
    int steps = 0;
    // The battle asks to leave from inside a logic step; the request may reach the wire only some frames later, so
    // the steps end with the asking, not with the sending.
    while (steps < BattleRoad::kMaxFightSteps && frames.leavesSent == 0 && !mgr.WaitFinishRsp() &&
           mgr.CurrentPhase() == BattlePhase::Fighting) {
        const BattleWorld* fighting = BattleWorld::Instance();
        const int due = fighting ? fighting->FrameCount() + 1 : 0;
        for (; next < drops.size() && drops[next]->frame <= due; ++next) {
            const ArenaDrop& drop = *drops[next];
            s.Say("drop " + std::to_string(drop.type) + " at (" + std::to_string(drop.x) + ", " +
                  std::to_string(drop.y) + ") before frame " + std::to_string(due));
            const int sent = frames.dropsSent;
            const int answered = frames.dropsAnswered;
            if (!Drop(s, finger, drop)) {
                return false;
            }
            int waited = 0;
            const bool done = FramesUntil(engine, 0, BattleRoad::kReplySeconds, [&] {
                return frames.dropsAnswered > answered || (frames.dropsSent == sent && ++waited > kSendFrames);
            });
            if (frames.dropsSent == sent) {
                s.Say("drop refused by the client: nothing sent");
            } else if (!done) {
                s.Say("the drop got no answer");
                return false;
            }
        }
        engine.Frame(kLogicStep);
        ++steps;
    }
    return true;
}

/// "client tally: destroyed 40 %, stars 1, loot r1 0, r2 0, r5 0", as the battle itself counted.
std::string TallyLine() {
    BattleMgr& mgr = *BattleMgr::Instance();
    const InjureProgress progress = mgr.BuildInJureProgress();
    const std::array<int32_t, 3>& loot = mgr.PillageRes();
    return "client tally: destroyed " + std::to_string(progress.BreakPercent()) + " %, stars " +
           std::to_string(progress.Star()) + ", loot r1 " + std::to_string(loot[0]) + ", r2 " +
           std::to_string(loot[1]) + ", r5 " + std::to_string(loot[2]);
}

}  // namespace

int BattleRoad::Run(eng::Engine& engine) {
    using namespace road;
    RoadSteps steps(engine, kReplySeconds, "battle");
    // A regular file within the cap, as the program's other local files: a FIFO or a huge file
    // put in its place cannot hold the road.
    const auto dropText = eng::Files::ReadRegular(DropsPath(), kMaxArenaDropsBytes);
    eng::Result<ArenaDrops> dropList = ReadArenaDrops(dropText ? std::string_view(*dropText) : std::string_view());
    if (!dropText || !dropList) {
        return steps.Fail("cannot use the drops " + DropsPath() + ": " +
                          (dropText ? dropList.error() : "cannot read them: " + dropText.error().text));
    }
    std::vector<std::shared_ptr<ArenaDrop>> drops = std::move(dropList->drops);
    std::stable_sort(drops.begin(), drops.end(), [](const auto& a, const auto& b) { return a->frame < b->frame; });
    BattleMgr& mgr = *BattleMgr::Instance();
    FightSteps* fightSteps = nullptr;
    std::optional<BattleEvents> events;
    std::optional<SessionFrames> frames;
    std::string traceMd5;
    return steps.Run({
        // The boot makes the entity world half a second of game time after it starts, and on a loaded machine (few
        // frames, each capped in game time) the login can reach the hall before that: wait for the world, within
        // the bound of a reply.
        Until(
            engine, kFrameStep, kReplySeconds, [] { return ECSHelper::World() != nullptr; },
            "no entity world to fight in"),
        [&](RoadSteps& s) {
            fightSteps = &ECSHelper::World()->AddSystem<FightSteps>(eng::ecs::Placement::In<GLogicSysGroup>().Last());
            events.emplace(s);
            frames.emplace(s);
            return true;
        },
        // The arena from the hall's battle center, and the attack on its first opponent.
        [](RoadSteps& s) { return HallRoad::PressFunction(s, UIBattleCenter::kBaseFuncID); },
        Wait([] { return ArenaCard() != nullptr; }, "arena card"),
        Press([]() -> const eng::SceneObject* { return &ArenaCard()->JumpButton()->GameObject(); }, "arena card"),
        Wait([] { return FirstOpponent() != nullptr; }, "opponent to attack"),
        Line([] {
            return "attack " + std::to_string(FirstOpponent()->ConfigBattle()->playerId) + " in mode " +
                   std::to_string(static_cast<int32_t>(EBattleGroupType::BattleGroupArena));
        }),
        Press([]() -> const eng::SceneObject* { return &FirstOpponent()->AttackButton()->GameObject(); },
              "attack button"),
        // The game flow closes the clouds, loads the battle and launches it; the server's pushes move it to
        // fighting. Until then the frames run on the real clock as the client's own would.
        Until(
            engine, kFrameStep, kReplySeconds, [&] { return events->entered; }, "no battle came of the enter request"),
        Until(
            engine, kFrameStep, kReplySeconds, [&] { return frames->readySent; }, "the battle was not launched"),
        // Launched: from here on the road decides when the battle steps, and the server's pushes move it to fighting
        // while it is held.
        Until(
            engine, 0, kReplySeconds, [&] { return mgr.CurrentPhase() == BattlePhase::Fighting; },
            "the battle did not reach the fight"),
        // The battle is fought over the defender's background, switched to as the battle's scene was made.
        Until(
            engine, 0, kReplySeconds, [] { return !SceneMgr::Instance()->IsLoading(); },
            "the background did not switch"),
        Line([] { return "fighting: background " + Background(); }),
        [&](RoadSteps& s) { return Fight(s, engine, drops, *frames); },
        [&](RoadSteps& s) {
            if (mgr.WaitFinishRsp() && !FramesUntil(engine, 0, kReplySeconds,
                                                    [&] { return frames->leavesSent > 0 || !mgr.WaitFinishRsp(); })) {
                s.Say("the leave did not go out");
                return false;
            }
            return true;
        },
        Line([] {
            const BattleWorld* world = BattleWorld::Instance();
            return "fought " + std::to_string(world ? world->FrameCount() : 0) + " frames";
        }),
        // What the battle itself applied of the placements (its own switch to automatic fight included).
        Line([] {
            const BattleCommandSystem* command = BattleCommandSystem::Instance();
            return "inputs applied: " + std::to_string(command ? command->Applied().size() : size_t{0});
        }),
        Line(TallyLine),
        // The finish saved the trace and put its digest into the leave's input log; the battle's end forgets it.
        [&traceMd5](RoadSteps&) {
            traceMd5 = LogRecording::Md5();
            return true;
        },
        // The settlement comes after the leave's reply; no logic step is taken meanwhile.
        Until(
            engine, 0, kReplySeconds * 4, [&] { return events->settled; }, "no settlement came"),
        // The reports go out at most once per 0.1 s of real time, so their number follows the machine's speed.
        Line([&] { return "hit-point reports sent: " + std::string(frames->hpReports > 0 ? "some" : "none"); }),
        Line([&] { return "trace md5 " + traceMd5; }),
        [&](RoadSteps& s) { return PlayReplay(s, engine, *events, *fightSteps, fightSteps->lines); },
    });
}

}  // namespace wendle::app
