// The arena road: the battle center's arena card, the arena's challenges, top three, own rank and opponents, its log
// and ranking, and the attack on the first opponent with the battle it gives, pressed through the presser on
// real-time frames wherever the synthesised layout lets a press reach.
#include <any>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "activities/ActivityMgr.h"
#include "app/HallState.h"
#include "app/ports/DialogsPort.h"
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
#include "engine/core/PeerText.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guide/FunctionMgr.h"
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

constexpr int32_t kArenaCard = 10012;
constexpr const char* kRank = "game.getRank";
constexpr const char* kLog = "game.getBattleLogHandler";
constexpr const char* kEnter = "game.enterBattle";
constexpr const char* kLeave = "game.leaveBattle";

void Print(const std::string& line) {
    std::printf("road arena: %s\n", line.c_str());
    std::fflush(stdout);
}

// A widget's text can be the server's (a player's or an alliance's name): escaped for the console.
std::string TextOf(const eng::Text* t) { return t ? eng::PeerText(t->text()) : std::string("<none>"); }

std::string SpriteOf(const eng::Image* img) {
    const auto* helper = img ? img->GetComponent<ImageRefHelper>() : nullptr;
    return helper ? helper->ResName() : std::string();
}

class Road : public RoadSteps {
public:
    explicit Road(eng::Engine& engine) : RoadSteps(engine, ArenaRoad::kStepSeconds, Print) {}

    [[nodiscard]] size_t Answered(const std::string& command) const {
        auto it = frames.replies.find(command);
        return it == frames.replies.end() ? 0 : it->second.size();
    }
    /// Waits until a request of `command` went out and every one sent is answered.
    bool Settle(const std::string& command) {
        return Wait([&] { return Sent(command) > 0 && Answered(command) >= Sent(command); }, "answer to " + command);
    }
};

std::string CellLine(const UIArenaCell* cell) {
    if (!cell || !Shown(cell)) {
        return "-";
    }
    std::string line = TextOf(cell->_txtName.get()) + ", " + TextOf(cell->_txtRank.get());
    if (Shown(cell->_imgFlag.get())) {
        line += ", flag " + SpriteOf(cell->_imgFlag.get());
    }
    return line;
}

void PrintArena(const UIArenaDialog& arena) {
    Print("arena: " + TextOf(arena._txtTitle) + ", challenges " + TextOf(arena._txtChallengeCount) + ", price " +
          TextOf(arena._txtChallengePur) + ", " + TextOf(arena._txtMyRank) +
          (Shown(arena._goCD.get()) ? ", cool-down " + TextOf(arena._txtCDCount) : ""));
    Print("top 1: " + CellLine(arena._goNo1Item.get()));
    Print("top 2: " + CellLine(arena._goNo2Item.get()));
    Print("top 3: " + CellLine(arena._goNo3Item.get()));
    for (const auto& cell : arena.RankItems()) {
        Print("opponent: " + CellLine(cell.get()) + (cell && Shown(cell->_btnAttack.get()) ? ", attack" : ""));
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

}  // namespace

int ArenaRoad::Run(eng::Engine& engine) {
    ActivityMgr* activities = ActivityMgr::Instance();
    if (!activities->GetConfigFromType(20002)) {
        activities->ReqActivityConfig(false);
    }
    Road road(engine);
    if (!road.Wait([&] { return activities->GetConfigFromType(20002) != nullptr; }, "arena config")) {
        return 1;
    }
    const ScopedRecordingDialogs dialogs;

    // The battle center, the hall's way into the battle modes, and its arena card.
    FunctionMgr::Instance()->JumpFunc(UIBattleCenter::kBaseFuncID);
    if (!road.Wait([] { return Road::Dialog<UIBattleCenter>() != nullptr; }, "battle center")) {
        return 1;
    }
    BattleCenterBase* card = nullptr;
    if (!road.Wait(
            [&] {
                card = Road::Dialog<UIBattleCenter>() ? Road::Dialog<UIBattleCenter>()->ShownCard(kArenaCard) : nullptr;
                return card && card->_btnJump;
            },
            "arena card")) {
        return 1;
    }
    Print("tap card " + std::to_string(kArenaCard) + ": " + TextOf(card->_txtTitle.get()));
    const size_t centerRanks = road.Sent(kRank);
    road.frames.PrintNewRequests(kRank, [](const std::string&) {});  // the battle center's own, printed by its road
    if (!road.Press(RoadSteps::PathBelow(card->_btnJump->GameObject())) ||
        !road.Wait([] { return Road::Dialog<UIArenaDialog>() != nullptr; }, "arena")) {
        return 1;
    }
    if (!road.Wait([&] { return road.Sent(kRank) > centerRanks && road.Answered(kRank) >= road.Sent(kRank); },
                   "arena ranking reply")) {
        return 1;
    }
    road.PrintSent(kRank);
    RunRealTimeFrames(engine, kFrameStep * 3, [] { return false; });
    UIArenaDialog* arena = Road::Dialog<UIArenaDialog>();
    PrintArena(*arena);

    // The battle log.
    if (!road.Press("UIArenaDialog/btnReport") ||
        !road.Wait([] { return Road::Dialog<UIArenaLogDialog>() != nullptr; }, "battle log") || !road.Settle(kLog)) {
        return 1;
    }
    RunRealTimeFrames(engine, kFrameStep * 3, [] { return false; });
    road.PrintSent(kLog);
    const UIArenaLogDialog* log = Road::Dialog<UIArenaLogDialog>();
    Print("log: " + TextOf(log->_txtTitle) + ", " + std::to_string(log->Logs().size()) + " battles");
    for (const auto& [index, row] : RowsOf<UIArenaLogItem>(log->_svfScrollView.get())) {
        Print("log " + std::to_string(index + 1) + ": " + TextOf(row->_txtDesc.get()) +
              (Shown(row->_btnVideo.get()) ? ", replay" : ""));
    }
    if (!road.Press("UIArenaLogDialog/btnClose") ||
        !road.Wait([] { return Road::Dialog<UIArenaLogDialog>() == nullptr; }, "closed log")) {
        return 1;
    }

    // The ranking with its rewards.
    if (!road.Press("UIArenaDialog/btnRank") ||
        !road.Wait([] { return Road::Dialog<UIArenaRankDialog>() != nullptr; }, "ranking")) {
        return 1;
    }
    RunRealTimeFrames(engine, kFrameStep * 3, [] { return false; });
    const UIArenaRankDialog* rank = Road::Dialog<UIArenaRankDialog>();
    Print("ranking: " + TextOf(rank->_txtTitle) + ", " + std::to_string(rank->Rows().size()) + " rows");
    for (const auto& [index, row] : RowsOf<UIArenaRankRewardItem>(rank->_svfScrollView.get())) {
        std::string line = "rank " + std::to_string(index + 1) + ": " + TextOf(row->_txtRank.get()) + ", " +
                           TextOf(row->_txtPlayerName.get()) + ", " + std::to_string(row->Rewards().size()) +
                           " rewards";
        if (Shown(row->_imgTop.get())) {
            line += ", medal " + SpriteOf(row->_imgTop.get());
        }
        Print(line);
    }
    if (!road.Press("UIArenaRankDialog/btnClose") ||
        !road.Wait([] { return Road::Dialog<UIArenaRankDialog>() == nullptr; }, "closed ranking")) {
        return 1;
    }

    // The attack on the first opponent: each offer the attack makes is confirmed as its buy button would.
    arena = Road::Dialog<UIArenaDialog>();
    const UIArenaCell* first = arena && !arena->RankItems().empty() ? arena->RankItems().front().get() : nullptr;
    if (!first || !first->_btnAttack || !first->ConfigBattle()) {
        Print("no opponent to attack");
        return 1;
    }
    Print("attack " + std::to_string(first->ConfigBattle()->playerId) + ": " + TextOf(first->_txtName.get()));
    if (!road.Press(*first->_btnAttack)) {
        return 1;
    }
    for (size_t offer = 0; road.Sent(kEnter) == 0 && offer < 2; ++offer) {
        if (!road.Wait([&] { return dialogs->offers.size() > offer || road.Sent(kEnter) > 0; }, "offer or battle")) {
            return 1;
        }
        if (dialogs->offers.size() > offer) {
            const BuySomethingData& data = *dialogs->offers[offer];
            Print("offer " + std::to_string(offer + 1) + ": cost " + std::to_string(data.cost));
            if (data.callback) {
                data.callback(std::any());
            }
        }
    }
    if (!road.Wait([&] { return road.Sent(kEnter) > 0; }, "battle-enter request")) {
        return 1;
    }
    road.PrintSent("game.buyArenaTimes");
    road.PrintSent("game.buyArenaTime");
    road.PrintSent(kEnter);

    // The battle the attack gives, left from its screen before the fight, and the hall again.
    if (!road.Wait([] { return UIBattleControl::Instance() && UIBattleControl::Instance()->IsShow(); },
                   "battle screen")) {
        return 1;
    }
    Print("battle: mode " + std::to_string(static_cast<int32_t>(BattleMgr::Instance()->BattleMode())) + " against " +
          std::to_string(BattleMgr::Instance()->PlayerDefender().PlayerData
                             ? BattleMgr::Instance()->PlayerDefender().PlayerData->player_id
                             : 0));
    if (!road.Press("UIBattleControl/btnkBtn") || !road.Wait([&] { return road.Sent(kLeave) > 0; }, "leave")) {
        return 1;
    }
    Print("leave sent");  // its body carries the battle's input log, which differs from run to run
    if (!road.Wait([] { return BattleMgr::Instance()->CurrentPhase() == BattlePhase::Over; }, "end of the battle")) {
        return 1;
    }
    BattleMgr::Instance()->ExitBattle();
    if (!road.Wait(
            [] {
                const HallState* hall = HallState::Instance();
                return hall && hall->Active();
            },
            "hall")) {
        return 1;
    }
    Print("back in the hall");
    return 0;
}

}  // namespace wendle::app
