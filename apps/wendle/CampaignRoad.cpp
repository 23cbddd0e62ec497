// The campaign road: the jump of the campaign's function, the dialogs it opens, the map's items made one at a time
// with the loading screen's fill, the stage request, one line from each panel around the map (the ranking slid in by
// its button), the war store from its play button and the repair play from its map item, the gathering play opened
// from its map item with every unit dispatched, then the boss play from its map item, its battle won, and the
// victory screen back in the hall, pressed through the presser on real-time frames.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "app/HallState.h"
#include "battle/campaign/CampaignData.h"
#include "battle/campaign/ui/attack/UIAttackBoss.h"
#include "battle/campaign/ui/attack/UIAttackBossInfo.h"
#include "battle/campaign/ui/energy/CampaignResItem.h"
#include "battle/campaign/ui/energy/UICampaignBtnFightByEnergy.h"
#include "battle/campaign/ui/gather/UIDispatch.h"
#include "battle/campaign/ui/gather/UIGatherBattle.h"
#include "battle/campaign/ui/info/UICampaignMsgCom.h"
#include "battle/campaign/ui/info/UICampaignRankCom.h"
#include "battle/campaign/ui/info/UICampaignScoreCom.h"
#include "battle/campaign/ui/map/UICampaignMainBtn.h"
#include "battle/campaign/ui/map/UICampaignMap.h"
#include "battle/campaign/ui/map/UICampaignMapItem.h"
#include "battle/campaign/ui/map/UICampaignStageItem.h"
#include "battle/campaign/ui/plays/UICampaignFix.h"
#include "battle/campaign/ui/plays/UICampaignFixItem.h"
#include "battle/campaign/ui/screen/UICampaign.h"
#include "battle/campaign/ui/screen/UICampaignBotLeft.h"
#include "battle/campaign/ui/screen/UICampaignBotRight.h"
#include "battle/campaign/ui/screen/UICampaignMidRight.h"
#include "battle/campaign/ui/screen/UICampaignTop.h"
#include "battle/campaign/ui/screen/UICampaignTopLeft.h"
#include "battle/campaign/ui/screen/UICampaignTopRight.h"
#include "battle/campaign/ui/store/UIWarStore.h"
#include "battle/campaign/ui/store/UIWarStoreItem.h"
#include "battle/campaign/ui/transition/UIWarLoading.h"
#include "battle/campaign/ui/transition/UIWarVictoryOver.h"
#include "battle/session/BattleMgr.h"
#include "battle/ui/hud/UIBattleControl.h"
#include "battle/ui/results/UIBattleEndResult.h"
#include "engine/app/LocalSettings.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "hall/UIHallMain.h"
#include "HallRoad.h"
#include "net/records/BattleLogRecords.gen.h"
#include "net/records/CampaignRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "RecordingDialogs.h"
#include "RoadFrames.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/UIPopupDialog.h"

namespace wendle::app {
namespace {

using namespace road;

constexpr int32_t kCampaignFunc = 11001;  // campaign 7's entry among the campaign functions
constexpr const char* kStageData = "game.getCampaignStageData";
constexpr const char* kMuster = "game.musteredCampaignUnits";
constexpr const char* kEnter = "game.enterBattle";
constexpr const char* kLeave = "game.leaveBattle";
constexpr int32_t kBossPlay = 53;
constexpr int32_t kWarStorePlay = 5001;  // the war store's button among the plays

UICampaign* Screen() { return RoadSteps::Dialog<UICampaign>(); }

/// Prints the dialogs opened by name that `told` does not hold yet, each once: the screen opens its daily and
/// stage dialogs again on refreshes that come as the server's replies do.
void PrintOpened(const RoadSteps& steps, const RecordingDialogs& dialogs, std::vector<std::string>& told) {
    for (const std::string& name : dialogs.opened) {
        if (std::find(told.begin(), told.end(), name) == told.end()) {
            told.push_back(name);
            steps.Say("open " + name);
        }
    }
}

/// Waits until `command` has `count` replies, then prints its requests and replies from `from` on; false (after a
/// line) when they did not come.
bool Exchange(RoadSteps& steps, const std::string& command, size_t from, size_t count) {
    RoadFrames& frames = steps.frames;
    if (!steps.Wait([&] { return frames.requests[command].size() >= count && frames.replies[command].size() >= count; },
                    command + " reply")) {
        return false;
    }
    for (size_t i = from; i < count; ++i) {
        steps.Say("-> " + command + " " + frames.requests[command][i]);
        steps.Say("<- " + command + " " + frames.replies[command][i]);
    }
    return true;
}

/// `value` with two decimals.
std::string Fixed(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

/// What the text `name` of row `row` shows.
std::string RowText(UILink& row, const char* name) { return RoadSteps::TextOf(row.Get<eng::Text>(name)); }

/// The rows of `rows` that are shown.
template <class Row>
std::vector<Row*> ShownRows(const std::vector<Row*>& rows) {
    std::vector<Row*> shown;
    for (Row* row : rows) {
        if (Shown(row)) {
            shown.push_back(row);
        }
    }
    return shown;
}

/// What a resource cell of the top-right panel shows; "-" without the cell.
std::string CellText(const CampaignResItem* cell) { return cell ? RoadSteps::TextOf(cell->NumText()) : "-"; }

/// The ranking panel once its answer for the current stage has come: its rows and the player's own place.
UICampaignRankCom* Ranking(const UICampaign& screen) {
    const UICampaignMidRight* mid = screen.MidRight();
    UICampaignRankCom* rank = mid ? mid->RankPanel() : nullptr;
    return rank && rank->SelfRank() >= 0 && !ShownRows(rank->Rows()).empty() ? rank : nullptr;
}

/// The top panels' lines: the stage and its progress, the campaign's name and stage line, the energy and the
/// wallet.
void PrintTopPanels(const RoadSteps& steps, const UICampaign& screen) {
    if (const UICampaignTop* top = screen.Top()) {
        steps.Say("top: " + RoadSteps::TextOf(top->StageNameText()) + ", " +
                  RoadSteps::TextOf(top->StageProgressText()) + ", bar " +
                  (top->ProgressBar() ? Fixed(top->ProgressBar()->fillAmount()) : std::string("-")));
    }
    if (const UICampaignTopLeft* left = screen.TopLeft()) {
        steps.Say("title: " + RoadSteps::TextOf(left->TitleText()) + ", " + RoadSteps::TextOf(left->StageText()));
    }
    if (const UICampaignTopRight* right = screen.TopRight()) {
        steps.Say("energy " + CellText(right->EnergyCell()));
        steps.Say("wallet: credits " + CellText(right->CreditCell()) + ", tickets " + CellText(right->TicketCell()));
    }
}

/// The bottom panels' lines: the stage strip, the campaign messages, the score rewards and the plays.
void PrintBottomPanels(const RoadSteps& steps, const UICampaign& screen) {
    if (const UICampaignBotLeft* left = screen.BotLeft()) {
        std::string strip;
        for (const auto& made : left->Items()) {
            const UICampaignStageItem* item = made.get();
            if (!Shown(item)) {
                continue;
            }
            strip += strip.empty() ? " " : "; ";
            strip += RoadSteps::TextOf(item->NameText());
            strip += item->PointToggle() && item->PointToggle()->isOn() ? " reached" : " ahead";
            if (const eng::Image* bar = item->ProgressBar(); bar && Shown(bar->GameObject().parent())) {
                strip += ", bar " + Fixed(bar->fillAmount());
            }
        }
        steps.Say("stage strip:" + strip);
        std::string messages;
        if (const UICampaignMsgCom* box = left->MessagePanel()) {
            for (const eng::Text* row : ShownRows(box->Rows())) {
                messages += (messages.empty() ? " " : " | ") + RoadSteps::TextOf(row);
            }
        }
        steps.Say("messages:" + messages);
        std::string rewards;
        if (const UICampaignScoreCom* score = left->ScoreRewardPanel()) {
            for (UILink* row : ShownRows(score->Rows())) {
                rewards += (rewards.empty() ? " " : ", ") + RowText(*row, "txtScore");
            }
            rewards += score->ProgressBar() ? "; bar " + Fixed(score->ProgressBar()->fillAmount()) : std::string();
        }
        steps.Say("score rewards:" + rewards);
    }
    if (const UICampaignBotRight* right = screen.BotRight()) {
        std::string plays;
        for (size_t i = 0; i < right->ButtonCount(); ++i) {
            const auto* button = dynamic_cast<const UICampaignMainBtn*>(right->Button(i));
            if (button && Shown(button)) {
                plays += (plays.empty() ? " " : ", ") + RoadSteps::TextOf(button->NameText());
            }
        }
        steps.Say("plays:" + plays);
    }
}

/// Slides the ranking in by its button and prints its rows and the player's own place once its answer has come;
/// false (after a line) when the slide or the answer did not come.
bool ShowRanking(RoadSteps& steps) {
    if (!steps.Press("UICampaign/goMidRight/btnRank")) {
        return false;
    }
    const auto ranked = [&] {
        const UICampaign* screen = Screen();
        const UICampaignMidRight* mid = screen ? screen->MidRight() : nullptr;
        const auto& asked = steps.frames.requests["game.getRank"];
        return mid && mid->IsShow() && !mid->Sliding() && !asked.empty() &&
               steps.frames.replies["game.getRank"].size() >= asked.size() && Ranking(*screen);
    };
    if (!steps.Wait(ranked, "ranking")) {
        return false;
    }
    UICampaignRankCom* rank = Ranking(*Screen());
    const std::vector<UILink*> rows = ShownRows(rank->Rows());
    steps.Say("ranking: " + std::to_string(rows.size()) + " rows, " + RowText(*rows.front(), "txtRank") + " " +
              RowText(*rows.front(), "txtName") + " " + RowText(*rows.front(), "txtScore") + " to " +
              RowText(*rows.back(), "txtRank") + " " + RowText(*rows.back(), "txtName") + " " +
              RowText(*rows.back(), "txtScore") + "; mine " + RoadSteps::TextOf(rank->MineRankText()) + ", " +
              RoadSteps::TextOf(rank->MineScoreText()));
    return true;
}

/// The loading screen's fill as it steps, and the ends of the transition it announces.
class LoadingWatch : public CEventOwner {
public:
    LoadingWatch() {
        CEventManager::RegEventHandler<CEvent::TransitionEnd>(
            this, [this](const EventSender&, const CEvent::TransitionEnd&) { ++ends; });
    }
    ~LoadingWatch() { CEventManager::UnregEventHandler(this); }
    LoadingWatch(const LoadingWatch&) = delete;
    LoadingWatch& operator=(const LoadingWatch&) = delete;

    /// Notes the shown loading screen's fill when it differs from the last one noted.
    void Note() {
        const UIWarLoading* loading = RoadSteps::Dialog<UIWarLoading>();
        if (!loading) {
            return;
        }
        const float fill = loading->Fill();
        if (fills.empty() || fills.back() != fill) {
            fills.push_back(fill);
        }
    }
    /// "loading fill 0, 0.25, ..." of the fills noted since the last line, then forgets them.
    std::string FillLine() {
        std::string line = "loading fill";
        for (size_t i = 0; i < fills.size(); ++i) {
            char text[32];
            std::snprintf(text, sizeof text, "%s %g", i == 0 ? "" : ",", static_cast<double>(fills[i]));
            line += text;
        }
        fills.clear();
        return line;
    }

    std::vector<float> fills;
    int ends = 0;
};

/// The made map item whose first function is `func`, or null.
UICampaignMapItem* ItemOf(const UICampaignMap& map, int32_t func) {
    for (const auto& [key, made] : map.MapItems()) {
        auto* item = made ? made->GetComponent<UICampaignMapItem>() : nullptr;
        if (item && item->GetItemFuncID() == func) {
            return item;
        }
    }
    return nullptr;
}

/// "war store: 2 rows (the goods' ids), 120 credits' worth of item 18000, resets in 3d4h" as the store shows.
std::string WarStoreLine(const UIWarStore& store) {
    std::string rows;
    size_t count = 0;
    for (const auto& made : store._storeList) {
        const UIWarStoreItem* row = made.get();
        if (row && Shown(row) && row->Shop()) {
            rows += (count++ ? " " : "") + std::to_string(row->Shop()->id);
        }
    }
    return "war store: " + RoadSteps::TextOf(store._txtTitle.get()) + ", " + std::to_string(count) + " rows" +
           (rows.empty() ? "" : " " + rows) + ", owned " + RoadSteps::TextOf(store._txtNumber.get()) + ", resets in " +
           RoadSteps::TextOf(store._txtTimer.get());
}

/// "repairs: 2 missions 1 3" as the repair play lists its missions.
std::string RepairsLine(const UICampaignFix& fix) {
    std::string rows;
    size_t count = 0;
    for (const auto& made : fix.Rows()) {
        const UICampaignFixItem* row = made.get();
        if (row && Shown(row) && row->MissionCfg()) {
            rows += " " + std::to_string(row->MissionCfg()->id);
            ++count;
        }
    }
    return "repairs: " + std::to_string(count) + (count == 1 ? " mission" : " missions") + rows;
}

/// The war store from its play button beside the map and the repair play from the map's item of several plays,
/// whose button opens its first play; each printed and closed.
bool VisitStoreAndRepairs(RoadSteps& steps, UICampaignMap& map) {
    UICampaignMapItem* multi = ItemOf(map, UICampaignFix::kFixPlay);
    if (!multi || !multi->ItemButton()) {
        steps.Say("no repair item on the map");
        return false;
    }
    return steps.Go({
        Press("UICampaign/goBotRight/goFuncs/" + std::to_string(kWarStorePlay)),
        Opened("UIWarStore"),
        Line([] { return WarStoreLine(*RoadSteps::Dialog<UIWarStore>()); }),
        Press("UIWarStore/btnClose"),
        Wait([] { return RoadSteps::Dialog<UIWarStore>() == nullptr; }, "closed war store"),
        Press(multi->GameObject().name() + "/" + multi->ItemButton()->GameObject().name()),
        Opened("UICampaignFix"),
        Line([] { return RepairsLine(*RoadSteps::Dialog<UICampaignFix>()); }),
        Press("UICampaignFix/btnClose"),
        Wait([] { return RoadSteps::Dialog<UICampaignFix>() == nullptr; }, "closed repair play"),
    });
}

/// Follows the map's loading to its end, printing each item as it is made and the count reached, noting the
/// loading screen's fill on the way.
bool FollowMapLoading(RoadSteps& steps, UICampaignMap& map, LoadingWatch& loading) {
    size_t told = 0;
    const auto tell = [&] {
        loading.Note();
        for (; told < map.MapItems().size(); ++told) {
            steps.Say("map item " + map.MapItems()[told].first + " made");
        }
    };
    const bool loaded = steps.Wait(
        [&] {
            tell();
            return !map.Loading();
        },
        "map loading");
    tell();
    if (!loaded) {
        return false;
    }
    const int32_t stage = map.CampaignDataRef() ? map.CampaignDataRef()->CurStage() : 0;
    steps.Say("MapLoadedNum " + std::to_string(UICampaignMap::MapLoadedNum()) + "/" +
              std::to_string(map.StageItemCount(stage)));
    return true;
}

/// Waits for the loading screen to end the transition and close, then prints its fill steps and the end.
bool FollowLoadingEnd(RoadSteps& steps, LoadingWatch& loading, int ends) {
    if (!steps.Wait(
            [&] {
                loading.Note();
                return loading.ends >= ends && RoadSteps::Dialog<UIWarLoading>() == nullptr;
            },
            "end of the transition")) {
        return false;
    }
    steps.Say(loading.FillLine());
    steps.Say("TransitionEnd");
    return true;
}

/// The boss play from its map item, its fight, the battle left from its screen and won, and the result screen's
/// way home.
bool FightTheBoss(RoadSteps& steps, UICampaignMap& map, LoadingWatch& loading) {
    UICampaignMapItem* boss = ItemOf(map, kBossPlay);
    if (!boss || !boss->ItemButton()) {
        steps.Say("no boss item on the map");
        return false;
    }
    const auto panel = [] { return RoadSteps::Dialog<UIAttackBoss>()->BossPanel(); };
    const auto fight = [&] { return panel() ? panel()->FightButton() : nullptr; };
    // The hall's showing enters the campaign again at once: its loading screen is watched from here on.
    const auto inHall = [&] {
        loading.Note();
        const HallState* hall = HallState::Instance();
        return hall && hall->Active();
    };
    return steps.Go({
        Press(boss->GameObject().name() + "/" + boss->ItemButton()->GameObject().name()),
        Shown<UIAttackBoss>("boss play"),
        Check([&] { return fight() && fight()->DispatchButton(); }, "the boss play has no fight button"),
        Line([&] {
            return "shown UIAttackBoss: " + RoadSteps::TextOf(panel()->BossNameText()) + ", " +
                   RoadSteps::TextOf(panel()->AttackCountText());
        }),
        [&](RoadSteps& s) { return s.Press(fight()->DispatchButton()->GameObject().Path()); },
        Request(kEnter),
        Wait([] { return UIBattleControl::Instance() && UIBattleControl::Instance()->IsShow(); }, "battle screen"),
        Line(
            [] { return "battle: mode " + std::to_string(static_cast<int32_t>(BattleMgr::Instance()->BattleMode())); }),
        // Left from the battle's screen: the settlement comes as the server's push and opens the result screen.
        Press("UIBattleControl/btnkBtn"),
        Wait([&] { return steps.Sent(kLeave) > 0; }, "leave"),
        Say("leave sent"),  // its body carries the battle's input log, which differs from run to run
        Wait([] { return UIBattleEndResult::Instance() && UIBattleEndResult::Instance()->IsShow(); }, "result screen"),
        Line([] {
            const CJsonBattleResult* result = UIBattleEndResult::Instance()->Result().get();
            return "result: " +
                   std::string(result && SelfPlayerInfo::Instance()->IsSelfWithPlayerID(result->winner) ? "won"
                                                                                                        : "lost") +
                   ", stars " + (result ? std::to_string(result->star) : std::string("-"));
        }),
        Press("UIBattleEndResult/btnGoHome"),
        Wait(inHall, "hall"),
        Say("back in the hall"),
    });
}

/// Back in the hall after the won battle: the campaign opens again behind its loading screen, and the victory
/// screen says its sentence once the transition ends, then closes itself.
bool FollowVictory(RoadSteps& steps, LoadingWatch& loading) {
    const auto sentence = [] {
        const UIWarVictoryOver* victory = RoadSteps::Dialog<UIWarVictoryOver>();
        return RoadSteps::TextOf(victory ? victory->DescText() : nullptr, "");
    };
    return steps.Go({
        Wait(
            [&] {
                loading.Note();
                return RoadSteps::Dialog<UIWarVictoryOver>() != nullptr;
            },
            "victory screen"),
        Say("shown UIWarVictoryOver"),
        [&](RoadSteps& s) { return FollowLoadingEnd(s, loading, 2); },
        Wait([&] { return !sentence().empty(); }, "victory sentence"),
        Line([&] { return "victory: " + sentence(); }),
        Wait([] { return RoadSteps::Dialog<UIWarVictoryOver>() == nullptr; }, "closed victory screen"),
        Say("victory closed"),
    });
}

}  // namespace

int CampaignRoad::Run(eng::Engine& engine) {
    RoadSteps steps(engine, kStepSeconds, "campaign");
    const ScopedRecordingDialogs dialogs;
    std::vector<std::string> told;
    const RoadStep opened = [&](RoadSteps& s) {
        PrintOpened(s, *dialogs, told);
        return true;
    };
    LoadingWatch loading;
    UICampaignMap* map = nullptr;
    UICampaignMapItem* gather = nullptr;
    size_t asked = 0;
    // The stage push after the dispatch counts the donated units.
    const auto donated = [&] {
        const auto campaign = map->CampaignDataRef();
        const auto stage = campaign ? campaign->CurStageData() : nullptr;
        return stage ? stage->gatheringUnitNum : 0;
    };
    const auto dispatch = [] { return RoadSteps::Dialog<UIDispatch>(); };
    return steps.Run({
        Wait([] { return UIHallMain::Instance() && UIHallMain::Instance()->IsShow(); }, "hall screen"),
        // The day's opening text shows once a day on a device: the road forgets the day, so every run shows it.
        Do([] { eng::LocalSettings::Get().SetString("WarOpening", "0"); }),

        // The campaign's entry: the hall's campaign button, shown while the campaign is on.
        [](RoadSteps& s) { return HallRoad::PressFunction(s, kCampaignFunc); },
        Wait([] { return Screen() != nullptr; }, "campaign screen"),
        Line([] { return "shown UICampaign, campaign " + std::to_string(Screen()->CampaignID()); }),
        Check([&] { return (map = Screen()->MapContent()) != nullptr; }, "the campaign screen has no map"),
        [&](RoadSteps& s) { return FollowMapLoading(s, *map, loading) && FollowLoadingEnd(s, loading, 1); },
        opened,
        // The screen asks for the stage at once and then once a minute.
        [](RoadSteps& s) { return Exchange(s, kStageData, 0, 1); },
        // The panels around the map, refreshed by the stage's reply, and the ranking slid in by its button.
        Check([] { return Screen() != nullptr; }, "the campaign screen closed"),
        [](RoadSteps& s) {
            PrintTopPanels(s, *Screen());
            PrintBottomPanels(s, *Screen());
            return ShowRanking(s);
        },

        // The war store and the repair play, once the map stands at its focus; then the gathering play.
        Wait([&] { return !map->Focusing(); }, "map focus"),
        [&](RoadSteps& s) { return VisitStoreAndRepairs(s, *map); },
        Check(
            [&] {
                gather = ItemOf(*map, UIGatherBattle::kGatherPlay);
                return gather && gather->ItemButton();
            },
            "no gathering item on the map"),
        Do([&] { asked = steps.frames.requests[kStageData].size(); }),
        [&](RoadSteps& s) {
            return s.Press(gather->GameObject().name() + "/" + gather->ItemButton()->GameObject().name());
        },
        Shown<UIGatherBattle>("gathering play"),
        Say("shown UIGatherBattle"),
        opened,
        // The play asks for the stage again when it shows.
        [&](RoadSteps& s) { return Exchange(s, kStageData, asked, asked + 1); },

        // Every unit into the dispatch, sent on the confirmation.
        Press("UIGatherBattle/btnGather"),
        Shown<UIDispatch>("unit dispatch"),
        opened,
        Line([&] { return "hold rows " + std::to_string(dispatch()->HoldList().size()); }),
        Press("UIDispatch/btnOneSelect"),
        Line([&] {
            return "dispatch units " + std::to_string(dispatch()->CalculatePeopleCnt()) + ", contribution " +
                   std::to_string(dispatch()->CalculateContributionCredit());
        }),
        Press("UIDispatch/btnConfirm"),
        Wait([] { return UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow(); }, "dispatch confirmation"),
        Line([] { return "asked: " + RoadSteps::TextOf(UIPopupDialog::Instance()->txtDesc); }),
        Press("UIPopupDialog/btn0"),
        [](RoadSteps& s) { return Exchange(s, kMuster, 0, 1); },
        Wait([] { return RoadSteps::Dialog<UIDispatch>() == nullptr; }, "closed dispatch"),
        Say("dispatch closed"),
        Wait([&] { return donated() > 0; }, "stage push"),
        Line([&] { return "units donated to the gathering " + std::to_string(donated()); }),
        opened,

        // The boss play, from the map once the gathering play is closed.
        Press("UIGatherBattle/btnClose"),
        Wait([] { return RoadSteps::Dialog<UIGatherBattle>() == nullptr; }, "closed gathering play"),
        [&](RoadSteps& s) { return FightTheBoss(s, *map, loading) && FollowVictory(s, loading); },
        opened,
    });
}

}  // namespace wendle::app
