// The campaign-plays road: the cross-server campaign entered from its hall button, and every play and panel of its
// running stage opened from its item on the campaign map, pressed through the presser, each dialog its campaign
// function row names printed once it shows and closed by its button.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/campaign/ui/attack/UIAttackEnemy.h"
#include "battle/campaign/ui/map/UICampaignMap.h"
#include "battle/campaign/ui/pass/UINewBPCampaignDialog.h"
#include "battle/campaign/ui/plays/UICampaignDefendFight.h"
#include "battle/campaign/ui/popup/UICampaignPopularScience.h"
#include "battle/campaign/ui/rank/UICampaignRank.h"
#include "battle/campaign/ui/rank/UICampaignRankReward.h"
#include "battle/campaign/ui/rank/UICampaignTopRank.h"
#include "battle/campaign/ui/screen/UICampaign.h"
#include "battle/campaign/ui/tasks/UICampaignTask.h"
#include "battle/campaign/ui/transition/UIWarLoading.h"
#include "battle/campaign/ui/transition/UIWarNextPart.h"
#include "battle/campaign/ui/war/UIWarBomb.h"
#include "battle/campaign/ui/war/UIWarDefenseWheel.h"
#include "engine/app/LocalSettings.h"
#include "hall/UIHallMain.h"
#include "HallDialogSteps.h"
#include "HallPopUps.h"
#include "HallRoad.h"
#include "Roads.h"
#include "RoadSteps.h"

namespace wendle::app {
namespace {

using namespace road;

constexpr int32_t kCampaignFunc = 11002;  // campaign 8's entry among the campaign functions: the cross-server screen

UICampaign_CS* Screen() { return RoadSteps::Dialog<UICampaign_CS>(); }

/// Presses the map item of campaign function `play` and prints dialog `T` (`name`) its jump opens and, with `count`,
/// "WHAT: N" of what it lists, then closes it by its close button.
template <class T>
RoadStep Play(int32_t play, std::string name, std::string what = {}, std::function<size_t(const T&)> count = {}) {
    return [play, name, what, count](RoadSteps& s) {
        return s.Go({
            Press("Play" + std::to_string(play) + "(Clone)/btnItem"),
            Opened(name),
            Lines([what, count](RoadSteps& r) {
                if (count) {
                    r.Say(what + ": " + std::to_string(count(*RoadSteps::Dialog<T>())));
                }
            }),
            CloseBy<T>(name),
        });
    };
}

}  // namespace

int CampaignPlaysRoad::Run(eng::Engine& engine) {
    RoadSteps steps(engine, kStepSeconds, "campaign-plays");
    UICampaignMap* map = nullptr;
    return steps.Run({
        Wait([] { return UIHallMain::Instance() && UIHallMain::Instance()->IsShow(); }, "hall screen"),
        // The day's opening text shows once a day on a device: the road forgets the day, so every run shows it.
        Do([] { eng::LocalSettings::Get().SetString("WarOpening", "0"); }),
        HallPopUps::Settle,
        // The campaign's entry: the hall's campaign button, shown while the campaign is on; its screen is the
        // cross-server one.
        [](RoadSteps& s) { return HallRoad::PressFunction(s, kCampaignFunc); },
        Opened("UICampaign_CS"),
        Check([&] { return (map = Screen()->MapContent()) != nullptr; }, "the campaign screen has no map"),
        Wait([&] { return !map->Loading() && RoadSteps::Dialog<UIWarLoading>() == nullptr; }, "the map's items"),
        Wait([&] { return !map->Focusing(); }, "map focus"),
        // The stage's plays.
        Play<UIAttackEnemy>(50, "UIAttackEnemy", "enemy battles",
                            [](const UIAttackEnemy& d) { return d.Rows().size(); }),
        Play<UICampaignDefendFight>(51, "UICampaignDefendFight", "defence battles",
                                    [](const UICampaignDefendFight& d) { return d.Rows().size(); }),
        Play<UIWarDefenseWheel>(52, "UIWarDefenseWheel"),
        Play<UIWarBomb>(4, "UIWarBomb"),
        Play<UICampaignTask>(3, "UICampaignTask", "dispatch tasks",
                             [](const UICampaignTask& d) { return d.Tasks().size(); }),
        // The campaign's panels.
        Play<UIWarNextPart>(6, "UIWarNextPart"),
        Play<UINewBPCampaignDialog>(7, "UINewBPCampaignDialog", "pass levels",
                                    [](const UINewBPCampaignDialog& d) { return d.DataItemInfoList().size(); }),
        Play<UICampaignPopularScience>(1003, "UICampaignPopularScience"),
        Play<UICampaignTopRank>(1004, "UICampaignTopRank", "top-rank page",
                                [](const UICampaignTopRank& d) { return static_cast<size_t>(d.CurTabIndex()); }),
        Play<UICampaignRank>(1005, "UICampaignRank", "ranking tabs",
                             [](const UICampaignRank& d) { return d.ShowInfoKey().size(); }),
        Play<UICampaignRankReward>(1006, "UICampaignRankReward", "reward tabs",
                                   [](const UICampaignRankReward& d) { return d.ShowInfoKey().size(); }),
    });
}

}  // namespace wendle::app
