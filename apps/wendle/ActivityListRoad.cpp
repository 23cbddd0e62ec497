// The activity-list road: the hall's activity list, activity panel and recharge-hero buttons pressed through the
// presser, the list's level-reward button and the panel's pay-event button, with the dialogs they open printed.
#include <cstddef>
#include <cstdint>
#include <string>

#include "activities/ActivityMgr.h"
#include "activities/ui/daily/UIActivityTempDialog.h"
#include "activities/ui/list/UIActiveCenter.h"
#include "activities/ui/list/UIActivityButton.h"
#include "activities/ui/quests/UILevelRewardDialog.h"
#include "activities/ui/quests/UIPayEventDialog.h"
#include "activities/ui/quests/UIRechargeHeroDialog.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "hall/UIHallMain.h"
#include "HallDialogSteps.h"
#include "HallPopUps.h"
#include "HallRoad.h"
#include "Roads.h"
#include "RoadSteps.h"

namespace wendle::app {
namespace {

using namespace road;

constexpr int32_t kActivityList = 10303;   // the activity list, on the hall's top-right corner
constexpr int32_t kActivityPanel = 10304;  // the activity panel
constexpr int32_t kRechargeHero = 10305;   // the recharge hero dialog
constexpr int32_t kLevelReward = 1001;     // the level rewards' activity, one of the list's buttons
constexpr int32_t kPayEvent = 10001;       // the first pay event's activity, another
constexpr const char* kQuestConfig = "game.getQuestConfig";
constexpr int32_t kPayEventButton = 14;  // the panel's pay-event button

UIActiveCenter* List() { return RoadSteps::Dialog<UIActiveCenter>(); }

/// "activity list: 1001 Level rewards, 10001 Top-up event", each button's activity and name.
std::string ListLine() {
    std::string out;
    for (const eng::Ref<UIActivityButton>& ref : List()->Buttons()) {
        const UIActivityButton* button = ref.get();
        if (button && Shown(button)) {
            out += (out.empty() ? " " : ", ") + std::to_string(button->ActivityID()) + " " +
                   RoadSteps::TextOf(button->_txtName.get());
        }
    }
    return "activity list:" + out;
}

/// The list's button of activity `activity` while it shows, else null.
const eng::SceneObject* ListButton(int32_t activity) {
    const UIActiveCenter* list = List();
    for (size_t i = 0; list && i < list->Buttons().size(); ++i) {
        const UIActivityButton* button = list->Buttons()[i].get();
        if (button && Shown(button) && button->ActivityID() == activity && button->_btnActivity) {
            return &button->_btnActivity->GameObject();
        }
    }
    return nullptr;
}

}  // namespace

int ActivityListRoad::Run(eng::Engine& engine) {
    RoadSteps steps(engine, kStepSeconds, "activity-list");
    return steps.Run({
        Wait([] { return UIHallMain::Instance() && UIHallMain::Instance()->IsShow(); }, "hall screen"),
        Wait([] { return ActivityMgr::Instance()->GetConfigFromType(kLevelReward) != nullptr; }, "activity configs"),
        HallPopUps::Settle,
        // The activity list: a button per open activity of its child functions; the level rewards' opens their
        // dialog through the activity relay.
        HallButton(kActivityList, "UIActiveCenter"),
        Line(ListLine),
        // The pay event's button chooses its type and asks for its tasks; no dialog opens.
        Press([] { return ListButton(kPayEvent); }, "the pay event's button"),
        Request(kQuestConfig),
        Reply(kQuestConfig),
        Press([] { return ListButton(kLevelReward); }, "the level rewards' button"),
        Opened("UILevelRewardDialog"),
        Line([] {
            return "level rewards: " + std::to_string(RoadSteps::Dialog<UILevelRewardDialog>()->ItemList().size()) +
                   " rows";
        }),
        CloseBy<UILevelRewardDialog>("UILevelRewardDialog", "btnReturn"),
        // Back on the list, left by its close button.
        Wait([] { return List() != nullptr; }, "activity list again"),
        CloseBy<UIActiveCenter>("UIActiveCenter"),
        // The activity panel: its pay-event button opens the pay event of the type chosen on the list, with its tasks.
        HallButton(kActivityPanel, "UIActivityTempDialog"),
        Press("UIActivityTempDialog/btn" + std::to_string(kPayEventButton)),
        Opened("UIPayEventDialog"),
        Line([] {
            return "pay event: " + std::to_string(RoadSteps::Dialog<UIPayEventDialog>()->ItemList().size()) + " rows";
        }),
        CloseBy<UIPayEventDialog>("UIPayEventDialog", "btnReturn"),
        CloseBy<UIActivityTempDialog>("UIActivityTempDialog"),
        // The recharge hero dialog, a shell with its fixed rows.
        HallButton(kRechargeHero, "UIRechargeHeroDialog"),
        CloseBy<UIRechargeHeroDialog>("UIRechargeHeroDialog"),
    });
}

}  // namespace wendle::app
