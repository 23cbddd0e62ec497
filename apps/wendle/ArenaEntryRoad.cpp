// The arena-entry road: the arena opened through the activity manager's own entry action, then the first
// opponent's attack button and each purchase offer's buy button pressed, so what is printed is what the game itself
// opens and sends.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "activities/ActivityMgr.h"
#include "activities/ui/list/UIActiveCenter.h"
#include "activities/ui/list/UIActivityButton.h"
#include "battle/ui/modes/UIArenaCell.h"
#include "battle/ui/modes/UIArenaDialog.h"
#include "engine/ui/Button.h"
#include "HallPopUps.h"
#include "HallRoad.h"
#include "net/records/HeroRecords.gen.h"
#include "RecordingDialogs.h"
#include "RoadFrames.h"
#include "RoadLines.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/shared/UIBuySomething.h"

namespace wendle::app {
namespace {

constexpr int32_t kArena = 20002;
constexpr int32_t kActivityList = 10303;  // the hall's activity list
constexpr const char* kCommands[] = {"game.getBattlePlayerList", "game.buyArenaTimes", "game.buyArenaTime",
                                     "game.enterBattle"};

/// Prints the requests and replies of the road's commands that came since it last printed, each command's in order.
class FramesSeen {
public:
    void PrintNew(RoadSteps& s) {
        for (const char* command : kCommands) {
            s.PrintSent(command);
            const std::vector<std::string>& replies = s.frames.replies[command];
            for (size_t& n = replies_[command]; n < replies.size(); ++n) {
                s.Say("<- " + std::string(command) + " code " + RoadFrames::CodeOf(replies[n]));
            }
        }
    }

private:
    std::map<std::string, size_t> replies_;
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

/// The activity list's button of the arena while it shows, else null.
const eng::SceneObject* ArenaButton() {
    const UIActiveCenter* list = RoadSteps::Dialog<UIActiveCenter>();
    for (size_t i = 0; list && i < list->Buttons().size(); ++i) {
        const UIActivityButton* button = list->Buttons()[i].get();
        if (button && Shown(button) && button->ActivityID() == kArena && button->_btnActivity) {
            return &button->_btnActivity->GameObject();
        }
    }
    return nullptr;
}

/// Prints the frames seen and the line of each dialog asked for by name since `printed` ("open X" only while X is
/// shown).
void PrintSince(RoadSteps& s, FramesSeen& frames, const RecordingDialogs& dialogs, size_t& printed) {
    frames.PrintNew(s);
    for (; printed < dialogs.opened.size(); ++printed) {
        s.Say(OpenedLine(dialogs.opened[printed]));
    }
}

}  // namespace

int ArenaEntryRoad::Run(eng::Engine& engine) {
    using namespace road;
    RoadSteps steps(engine, kReplySeconds, "arena-entry");
    // The hall asks for the activities as it shows; the arena's is among them.
    ActivityMgr* activities = ActivityMgr::Instance();
    std::optional<ScopedRecordingDialogs> dialogs;
    FramesSeen frames;
    size_t printed = 0;
    const auto settled = [&](std::string_view name) { return Settled(**dialogs, name, printed); };
    const RoadStep printSince = Lines([&](RoadSteps& s) { PrintSince(s, frames, **dialogs, printed); });
    // Each offer is bought by its dialog's buy button once the dialog shows that offer.
    const auto confirm = [&](size_t offer) -> RoadStep {
        return [&, offer](RoadSteps& s) {
            (void)s.Wait([&] { return (*dialogs)->ShowsOffer(offer) && settled({}); });
            PrintSince(s, frames, **dialogs, printed);
            if (!(*dialogs)->ShowsOffer(offer)) {
                s.Say("no purchase offer " + std::to_string(offer + 1));
                return false;
            }
            s.Say("offer " + std::to_string(offer + 1) + " cost " + std::to_string((*dialogs)->offers[offer]->cost));
            return s.Press("UIBuySomething/btnBuy");
        };
    };
    const auto entered = [&] { return steps.Sent("game.enterBattle") > 0; };
    return steps.Run({
        Wait([&] { return activities->GetConfigFromType(kArena) != nullptr; }, "arena config"),
        HallPopUps::Settle,
        // The arena's button on the hall's activity list dispatches its activity id, whose handler asks for the
        // opponents and opens the arena on their answer.
        [](RoadSteps& s) { return HallRoad::PressFunction(s, kActivityList); },
        Opened("UIActiveCenter"),
        [&](RoadSteps& s) {
            dialogs.emplace();
            const eng::SceneObject* button = nullptr;
            if (!s.Wait([&] { return (button = ArenaButton()) != nullptr; })) {
                s.Say("no arena button on the activity list");
                return false;
            }
            if (!s.Press(*button)) {
                return false;
            }
            const bool open = s.Wait([&] { return settled("UIArenaDialog"); });
            PrintSince(s, frames, **dialogs, printed);
            if (!open) {
                s.Say("the arena dialog did not open");
            }
            return open;
        },
        // The first opponent's attack button on the arena screen.
        [](RoadSteps& s) {
            const UIArenaDialog* arena = RoadSteps::Dialog<UIArenaDialog>();
            const UIArenaCell* first =
                arena && !arena->RankItems().empty() ? arena->RankItems().front().get() : nullptr;
            if (!first || !first->ConfigBattle() || !first->AttackButton()) {
                s.Say("the opponent list is empty");
                return false;
            }
            s.Say("attack " + std::to_string(first->ConfigBattle()->playerId));
            return s.Press(*first->AttackButton());
        },
        confirm(0),
        confirm(1),
        [&](RoadSteps& s) {
            (void)s.Wait([&] { return entered() && settled({}); });
            return true;
        },
        printSince,
        Wait(entered, "battle-enter request"),
        Say("the battle was asked for after both purchases"),
    });
}

}  // namespace wendle::app
