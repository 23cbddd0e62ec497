// The arena road: the battle center's arena card, the arena's challenges, top three, own rank and opponents, its log
// and ranking, and the attack on the first opponent with the battle it gives, pressed through the presser on
// real-time frames wherever the synthesised layout lets a press reach.
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "activities/ActivityMgr.h"
#include "app/HallState.h"
#include "app/ports/DialogsPort.h"
#include "ArenaWay.h"
#include "battle/session/BattleMgr.h"
#include "battle/ui/hud/UIBattleControl.h"
#include "battle/ui/modes/BattleCenterBase.h"
#include "battle/ui/modes/UIArenaCell.h"
#include "battle/ui/modes/UIArenaDialog.h"
#include "battle/ui/modes/UIArenaLogDialog.h"
#include "battle/ui/modes/UIArenaLogItem.h"
#include "battle/ui/modes/UIArenaRankDialog.h"
#include "battle/ui/modes/UIArenaRankRewardItem.h"
#include "battle/ui/modes/UIBattleCenter.h"
#include "battle/ui/results/UIBattleEndResult.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "HallRoad.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "RealTimeFrames.h"
#include "RecordingDialogs.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/shared/UIBuySomething.h"

namespace wendle::app {
namespace {

constexpr const char* kRank = "game.getRank";
constexpr const char* kLog = "game.getBattleLogHandler";
constexpr const char* kEnter = "game.enterBattle";
constexpr const char* kLeave = "game.leaveBattle";

std::string SpriteOf(const eng::Image* img) {
    const auto* helper = img ? img->GetComponent<ImageRefHelper>() : nullptr;
    return helper ? helper->ResName() : std::string();
}

/// Waits until a request of `command` went out and every one sent is answered.
RoadStep Settle(std::string command) {
    return [command = std::move(command)](RoadSteps& s) {
        return s.Wait([&] { return s.frames.Answered(command); }, "answer to " + command);
    };
}

/// Runs real-time frames for `seconds`, whatever comes.
RoadStep Frames(eng::Engine& engine, double seconds) {
    return [&engine, seconds](RoadSteps&) {
        RunRealTimeFrames(engine, seconds, [] { return false; });
        return true;
    };
}

std::string CellLine(const UIArenaCell* cell) {
    if (!cell || !Shown(cell)) {
        return "-";
    }
    std::string line = RoadSteps::TextOf(cell->NameText()) + ", " + RoadSteps::TextOf(cell->RankText());
    if (Shown(cell->FlagImage())) {
        line += ", flag " + SpriteOf(cell->FlagImage());
    }
    return line;
}

/// Prints the shown arena: its figures, its top three and its opponents.
void PrintArena(RoadSteps& s) {
    const UIArenaDialog& arena = *RoadSteps::Dialog<UIArenaDialog>();
    s.Say("arena: " + RoadSteps::TextOf(arena.TitleText()) + ", challenges " +
          RoadSteps::TextOf(arena.ChallengeCountText()) + ", price " + RoadSteps::TextOf(arena.ChallengePurText()) +
          ", " + RoadSteps::TextOf(arena.MyRankText()) +
          (Shown(arena.CDObject()) ? ", cool-down " + RoadSteps::TextOf(arena.CDCountText()) : ""));
    for (int place = 1; place <= 3; ++place) {
        s.Say("top " + std::to_string(place) + ": " + CellLine(arena.NoItem(place)));
    }
    for (const auto& cell : arena.RankItems()) {
        s.Say("opponent: " + CellLine(cell.get()) + (cell && Shown(cell->AttackButton()) ? ", attack" : ""));
    }
}

/// The rows a list shows, by index.
template <class Row>
std::map<int32_t, const Row*> RowsOf(const ScrollViewFiller* svf) {
    std::map<int32_t, const Row*> out;
    if (svf) {
        for (const ScrollFillView& v : svf->AllItems()) {
            if (const auto* row = dynamic_cast<const Row*>(v.get()); row && Shown(row)) {
                out[row->Index()] = row;
            }
        }
    }
    return out;
}

/// Prints the shown battle log: its title and a line per fight it shows.
void PrintLog(RoadSteps& s) {
    const UIArenaLogDialog* log = RoadSteps::Dialog<UIArenaLogDialog>();
    s.Say("log: " + RoadSteps::TextOf(log->TitleText()) + ", " + std::to_string(log->Logs().size()) + " battles");
    for (const auto& [index, row] : RowsOf<UIArenaLogItem>(log->ScrollView())) {
        s.Say("log " + std::to_string(index + 1) + ": " + RoadSteps::TextOf(row->DescText()) +
              (Shown(row->VideoButton()) ? ", replay" : ""));
    }
}

/// Prints the shown ranking: its title and a line per rank it shows.
void PrintRanking(RoadSteps& s) {
    const UIArenaRankDialog* rank = RoadSteps::Dialog<UIArenaRankDialog>();
    s.Say("ranking: " + RoadSteps::TextOf(rank->TitleText()) + ", " + std::to_string(rank->Rows().size()) + " rows");
    for (const auto& [index, row] : RowsOf<UIArenaRankRewardItem>(rank->ScrollView())) {
        std::string line = "rank " + std::to_string(index + 1) + ": " + RoadSteps::TextOf(row->RankText()) + ", " +
                           RoadSteps::TextOf(row->PlayerNameText()) + ", " + std::to_string(row->Rewards().size()) +
                           " rewards";
        if (Shown(row->TopImage())) {
            line += ", medal " + SpriteOf(row->TopImage());
        }
        s.Say(line);
    }
}

/// "battle: mode 20002 against 40001": the battle the attack gives.
std::string BattleLine() {
    const auto& defender = BattleMgr::Instance()->PlayerDefender().PlayerData;
    return "battle: mode " + std::to_string(static_cast<int32_t>(BattleMgr::Instance()->BattleMode())) + " against " +
           std::to_string(defender ? defender->player_id : 0);
}

}  // namespace

int ArenaRoad::Run(eng::Engine& engine) {
    using namespace road;
    ActivityMgr* activities = ActivityMgr::Instance();
    RoadSteps steps(engine, kStepSeconds, "arena");
    std::optional<ScopedRecordingDialogs> dialogs;
    size_t centerRanks = 0;
    // Each offer the attack makes is bought by its dialog's buy button once the dialog shows that offer, until the
    // battle is asked for.
    const RoadStep offers = [&](RoadSteps& s) {
        for (size_t offer = 0; s.Sent(kEnter) == 0 && offer < 2; ++offer) {
            if (!s.Wait([&] { return (*dialogs)->ShowsOffer(offer) || s.Sent(kEnter) > 0; }, "offer or battle")) {
                return false;
            }
            if (s.Sent(kEnter) == 0) {
                s.Say("offer " + std::to_string(offer + 1) + ": cost " +
                      std::to_string((*dialogs)->offers[offer]->cost));
                if (!s.Press("UIBuySomething/btnBuy")) {
                    return false;
                }
            }
        }
        return true;
    };
    return steps.Run({
        Wait([&] { return activities->GetConfigFromType(20002) != nullptr; }, "arena config"),
        [&](RoadSteps&) {
            dialogs.emplace();
            return true;
        },

        // The battle center, the hall's way into the battle modes, by its function button, and its arena card.
        [](RoadSteps& s) { return HallRoad::PressFunction(s, UIBattleCenter::kBaseFuncID); },
        Opened("UIBattleCenter"),
        Wait([] { return ArenaCard() != nullptr; }, "arena card"),
        Line([] {
            return "tap card " + std::to_string(kArenaCard) + ": " + RoadSteps::TextOf(ArenaCard()->TitleText());
        }),
        [&](RoadSteps& s) {
            centerRanks = s.Sent(kRank);
            s.frames.PrintNewRequests(kRank,
                                      [](const std::string&) {});  // the battle center's own, printed by its road
            return true;
        },
        Press([] { return ArenaCard() ? &ArenaCard()->JumpButton()->GameObject() : nullptr; }, "arena card"),
        Shown<UIArenaDialog>("arena"),
        Wait([&] { return steps.Sent(kRank) > centerRanks && steps.frames.Answered(kRank); }, "arena ranking reply"),
        PrintSent(kRank),
        Frames(engine, kFrameStep * 3),
        Lines(PrintArena),

        // The battle log.
        Press("UIArenaDialog/btnReport"),
        Shown<UIArenaLogDialog>("battle log"),
        Settle(kLog),
        Frames(engine, kFrameStep * 3),
        PrintSent(kLog),
        Lines(PrintLog),
        Press("UIArenaLogDialog/btnClose"),
        Wait([] { return RoadSteps::Dialog<UIArenaLogDialog>() == nullptr; }, "closed log"),

        // The ranking with its rewards.
        Press("UIArenaDialog/btnRank"),
        Shown<UIArenaRankDialog>("ranking"),
        Frames(engine, kFrameStep * 3),
        Lines(PrintRanking),
        Press("UIArenaRankDialog/btnClose"),
        Wait([] { return RoadSteps::Dialog<UIArenaRankDialog>() == nullptr; }, "closed ranking"),

        // The attack on the first opponent.
        [](RoadSteps& s) {
            const UIArenaCell* first = FirstOpponent();
            if (!first) {
                s.Say("no opponent to attack");
                return false;
            }
            s.Say("attack " + std::to_string(first->ConfigBattle()->playerId) + ": " +
                  RoadSteps::TextOf(first->NameText()));
            return s.Press(*first->AttackButton());
        },
        offers,
        Wait([&] { return steps.Sent(kEnter) > 0; }, "battle-enter request"),
        PrintSent("game.buyArenaTimes"),
        PrintSent("game.buyArenaTime"),
        PrintSent(kEnter),

        // The battle the attack gives, left from its screen before the fight, and the hall again.
        Wait([] { return UIBattleControl::Instance() && UIBattleControl::Instance()->IsShow(); }, "battle screen"),
        Line(BattleLine),
        Press("UIBattleControl/btnkBtn"),
        Wait([&] { return steps.Sent(kLeave) > 0; }, "leave"),
        Say("leave sent"),  // its body carries the battle's input log, which differs from run to run
        // The settlement opens the result screen, whose home button takes the player back.
        Wait([] { return UIBattleEndResult::Instance() && UIBattleEndResult::Instance()->IsShow(); }, "result screen"),
        Press("UIBattleEndResult/btnGoHome"),
        Wait(
            [] {
                const HallState* hall = HallState::Instance();
                return hall && hall->Active();
            },
            "hall"),
        Say("back in the hall"),
    });
}

}  // namespace wendle::app
