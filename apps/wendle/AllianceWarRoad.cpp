// The alliance-war road: the recommended order, the search, the row menu's alliance, the join button, the own
// alliance's figures, members, saved description and board, the war tab, the hub's panel and countdown at each
// stage the server pushes, the own row's application in the sign-up stage and the battle screen's map and one
// attack in the battle stage, pressed through the presser on real-time frames.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "alliance/AllianceMgr.h"
#include "alliance/AllianceWarMgr.h"
#include "alliance/ui/UIAlliance.h"
#include "alliance/ui/UIAllianceBaseInfo.h"
#include "alliance/ui/UIAllianceInfo.h"
#include "alliance/ui/UIAllianceListItem.h"
#include "alliance/ui/UIAllianceMemberItem.h"
#include "alliance/ui/UIAllianceMessage.h"
#include "alliance/ui/UIAllianceMessageItem.h"
#include "alliance/ui/UIAllianceSearch.h"
#include "alliance/ui/UIAllianceStart.h"
#include "alliance/ui/war/AllianceWarStageCom.h"
#include "alliance/ui/war/UIAllianceLayouItem.h"
#include "alliance/ui/war/UIAllianceLayouPlayerItem.h"
#include "alliance/ui/war/UIAllianceWar.h"
#include "alliance/ui/war/UIAllianceWarBattle.h"
#include "alliance/ui/war/UIAllianceWarBattleTip.h"
#include "alliance/ui/war/UIAllianceWarPlayerSelfCom.h"
#include "alliance/ui/war/UIAllianceWarStageInfoCom.h"
#include "alliance/ui/war/UIAllianceWarStagePrepareCom.h"
#include "AllianceEntry.h"
#include "battle/session/BattleMgr.h"
#include "battle/ui/hud/UIBattleControl.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "RoadEventCount.h"
#include "RoadFrames.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/localization/UILocalization.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::app {
namespace {

/// "id name Lv.n members" of each alliance of a list, in its order.
std::string Listed(const std::shared_ptr<std::vector<std::shared_ptr<CJsonUnionBase>>>& list) {
    std::string out;
    for (const auto& u : list ? *list : std::vector<std::shared_ptr<CJsonUnionBase>>{}) {
        if (!u) {
            continue;
        }
        out += (out.empty() ? "" : ", ") + std::to_string(u->id) + " " + u->name + " Lv." + std::to_string(u->lev) +
               " " + std::to_string(u->memNumber) + "/" + std::to_string(u->maxMemNumber);
    }
    return out;
}

/// Counts the war's stage events, so each push is printed once the hub took it.
using StageEvents = RoadEventCount<CEvent::AllianceWarStateChange>;

/// The hub's panel and its countdown: "stage 3 goMatch: Match - Ends in 2 days 3 hours".
std::string HubLine(UIAllianceWar& hub) {
    AllianceWarStageCom* panel = hub.CurShowCom();
    if (!panel) {
        return "no panel";
    }
    UILink* link = panel->GetComponent<UILink>();
    auto* header = link ? link->Get<UIAllianceWarStageInfoCom>("goStageInfo") : nullptr;
    return "stage " + std::to_string(static_cast<int>(hub.CurState())) + " " + panel->GameObject().name() + ": " +
           (header
                ? RoadSteps::TextOf(header->StageNameText(), "-") + " - " + RoadSteps::TextOf(header->TimeText(), "-")
                : std::string("no header"));
}

/// The war hub while it is shown.
UIAllianceWar* Hub() {
    return UIAllianceWar::Instance() && UIAllianceWar::Instance()->IsShow() ? UIAllianceWar::Instance() : nullptr;
}

/// Waits for the hub to show the panel of `stage` and prints it.
RoadStep AwaitStage(EAllianceWarState stage) {
    return [stage](RoadSteps& steps) {
        return steps.Go({
            road::Wait([stage] { return Hub() && Hub()->CurState() == stage && Hub()->CurShowCom(); },
                       "stage " + std::to_string(static_cast<int>(stage))),
            road::Line([] { return HubLine(*Hub()); }),
        });
    };
}

/// "own row: Tester Lv.7 Apply", the state as the own row's shown button group tells it.
std::string OwnRowLine(UIAllianceWarStagePrepareCom& panel) {
    UIAllianceWarPlayerSelfCom* self = panel.SelfCom();
    if (!self || !self->Member()) {
        return "own row: none";
    }
    const auto groupShown = [](const eng::Button* b) {
        const eng::SceneObject* group = b ? b->GameObject().parent() : nullptr;
        return group && group->ActiveSelf();
    };
    const std::string state = groupShown(self->JoinButton())    ? "Join"
                              : groupShown(self->ApplyButton()) ? "Apply"
                              : groupShown(self->NoneButton())  ? "None"
                                                                : "-";
    UILink* link = panel.GetComponent<UILink>();
    const auto line = [&](const char* name) {
        return RoadSteps::TextOf(link ? link->Get<eng::Text>(name) : nullptr, "-");
    };
    return "own row: " + self->Member()->Name() + " Lv." + std::to_string(self->Member()->Lv()) + " " + state + "; " +
           line("txtJoinTip") + "; " + line("txtLockTip");
}

/// The sign-up panel: the own row's None button applies, and the server's war record puts the row in Apply.
bool ApplyOnOwnRow(RoadSteps& steps) {
    using namespace road;
    const auto panel = [] {
        return Hub() ? dynamic_cast<UIAllianceWarStagePrepareCom*>(Hub()->CurShowCom()) : nullptr;
    };
    const auto applied = [] {
        const auto self = AllianceWarMgr::Instance()->GetSelfData();
        return self && self->JoinState() == EAllianceWarMemberState::Apply;
    };
    return steps.Go({
        Check([&] { return panel() != nullptr; }, "no sign-up panel"),
        Line([&] { return OwnRowLine(*panel()); }),
        Press("goPrepare/goPlayerSelf/goNone/btnNone"),
        Request("union.warReqJoin"),
        Wait(applied, "own application"),
        Check([&] { return panel() != nullptr; }, "no sign-up panel"),
        Line([&] { return OwnRowLine(*panel()); }),
    });
}

/// "row 1: 1-4 own 5001 10001 5002 5003 | rival 7001 7002 7003 7004", the fighters of a map row's two halves.
std::string MapRowLine(const UIAllianceLayouItem& row) {
    const auto side = [&row](bool isSelf) {
        std::string out;
        for (int32_t key = 1; key <= UIAllianceLayouItem::kPositions; ++key) {
            const UIAllianceLayouPlayerItem* p = row.Position(isSelf, key);
            const bool shown = p && p->GameObject().ActiveSelf() && p->MapData();
            out += " " + (shown ? std::to_string(p->MapData()->player_id) : std::string("-"));
        }
        return out;
    };
    const int32_t first = 1 + UIAllianceLayouItem::kPositions * row.Index();
    return "row " + std::to_string(row.Index() + 1) + ": " + std::to_string(first) + "-" +
           std::to_string(first + UIAllianceLayouItem::kPositions - 1) + " own" + side(true) + " | rival" + side(false);
}

/// The Battle panel's button opens the map: its rows, one line each; a tap on an engaged rival opens the attack tip,
/// whose attack enters the war battle, which is left before the fight; back in the hall the hub opens again.
bool AttackFromTheBattleScreen(RoadSteps& steps) {
    using namespace road;
    const std::string map = "union.warMap";
    const std::string enter = "game.enterBattle";
    RoadFrames& frames = steps.frames;
    const size_t maps = frames.Sent(map);
    const auto screen = [] { return RoadSteps::Dialog<UIAllianceWarBattle>(); };
    const auto answered = [&] {
        const auto it = frames.replies.find(map);
        return it != frames.replies.end() && it->second.size() > maps;
    };
    const auto tip = [] { return RoadSteps::Dialog<UIAllianceWarBattleTip>(); };
    std::vector<const UIAllianceLayouItem*> rows;
    UIAllianceLayouPlayerItem* rival = nullptr;
    return steps.Go({
        Press("goBattle/btnBattle"),
        Wait(
            [&] {
                return screen() && frames.Sent(map) > maps && answered() &&
                       AllianceWarMgr::Instance()->GetMapData(false) && !screen()->Rows().empty();
            },
            "battle screen map"),
        Lines([&](RoadSteps& s) {
            for (const auto& row : screen()->Rows()) {
                if (row && row->GameObject().ActiveSelf()) {
                    rows.push_back(row.get());
                }
            }
            const eng::SceneObject* max = screen()->LayoutMax();
            const eng::SceneObject* content = screen()->Content() ? &screen()->Content()->GameObject() : nullptr;
            const bool maxLast = max && content && content->ChildCount() > 0 &&
                                 content->GetChild(content->ChildCount() - 1) == max && max->ActiveSelf();
            s.Say("battle screen: " + std::to_string(rows.size()) + " rows" + (maxLast ? ", end element last" : ""));
            for (const UIAllianceLayouItem* row : rows) {
                s.Say(MapRowLine(*row));
            }
        }),
        // The first row's second rival, already engaged by the viewer: the tip offers the attack.
        Do([&] { rival = rows.empty() ? nullptr : rows.front()->Position(false, 2); }),
        Check([&] { return rival && rival->MapData(); }, "no rival to tap"),
        Press(
            [&]() -> const eng::SceneObject* {
                UILink* link = rival->GameObject().GetComponent<UILink>();
                return link ? link->Get("btnItem") : nullptr;
            },
            "rival"),
        Wait([&] { return tip() != nullptr; }, "attack tip"),
        Line([&] {
            UILink* link = tip()->GetComponent<UILink>();
            const auto text = [&](const char* name) {
                return RoadSteps::TextOf(link ? link->Get<eng::Text>(name) : nullptr, "-");
            };
            return "tip " + std::to_string(rival->MapData()->player_id) + ": " + text("txtTip1") + "; " +
                   text("txtTip2") + "; " + text("txtTip3");
        }),
        Press("UIAllianceWarBattleTip/btnOk"),
        Request(enter),
        Wait(
            [&] {
                const auto it = frames.replies.find(enter);
                return it != frames.replies.end() && !it->second.empty();
            },
            enter + " reply"),
        Line([&] {
            return "enterBattle " + std::to_string(static_cast<int32_t>(EBattleGroupType::BattleGVG)) + " code " +
                   RoadFrames::CodeOf(frames.replies[enter].front());
        }),
        // The battle the attack gives, left from its screen before the fight; the hall opens the hub again.
        // The battle starts once the server took its ready request: the leave button is pressed after that.
        Wait(
            [&] {
                return UIBattleControl::Instance() && UIBattleControl::Instance()->IsShow() &&
                       frames.Answered("game.ready");
            },
            "battle screen"),
        Line(
            [] { return "battle: mode " + std::to_string(static_cast<int32_t>(BattleMgr::Instance()->BattleMode())); }),
        Press("UIBattleControl/btnkBtn"),
        Wait([&] { return frames.Sent("game.leaveBattle") > 0; }, "leave"),
        // Left before the fight, the battle ends without a result screen: the game goes back to the hall by itself.
        Wait([] { return Hub() != nullptr; }, "war hub again"),
        Say("back in the hall, war hub open"),
    });
}

/// What the multi-purpose button reads.
std::string OtherButtonText(const UIAllianceBaseInfo& panel) {
    const UILocalization* label =
        panel.OtherButton() ? panel.OtherButton()->GameObject().GetComponentInChildren<UILocalization>(true) : nullptr;
    return RoadSteps::TextOf(label ? label->GameObject().GetComponent<eng::Text>() : nullptr, "-");
}

/// "description \"...\"", as the description field shows it.
std::string DescriptionLine(const UIAllianceBaseInfo& panel) {
    return "description " + (panel.DescInput() ? "\"" + panel.DescInput()->text() + "\"" : std::string("-"));
}

/// The figures of the base information: "info: Ab Wolves Lv.6 13/30 honor 5200, stock 9999 10K 2.5M, button Help".
std::string FiguresLine(const UIAllianceBaseInfo& panel) {
    return "info: " + RoadSteps::TextOf(panel.NameText(), "-") + " Lv." + RoadSteps::TextOf(panel.LevelText(), "-") +
           " " + RoadSteps::TextOf(panel.MemberNumText(), "-") + " honor " + RoadSteps::TextOf(panel.HonorText(), "-") +
           ", stock " + RoadSteps::TextOf(panel.ResCoinText(), "-") + " " + RoadSteps::TextOf(panel.ResOilText(), "-") +
           " " + RoadSteps::TextOf(panel.ResUraniumText(), "-") + ", button " + OtherButtonText(panel);
}

/// The row a list shows for entry `index` (from 0), or null while it is not among the shown rows.
template <class Row>
const Row* RowAt(const ScrollViewFiller& list, size_t index) {
    const auto at = static_cast<int64_t>(index) - list._startIdx();
    if (at < 0 || at >= static_cast<int64_t>(list.ActiveItems.size())) {
        return nullptr;
    }
    const ScrollFillView& view = list.ActiveItems[static_cast<size_t>(at)];
    const Row* row = view.As<Row>();
    return row && view.GameObject()->ActiveSelf() ? row : nullptr;
}

/// Prints the first `count` rows of `list`, each as `line` gives it once the list shows it: the player drags the list
/// up a row before each further one the viewport does not show yet. `what` names a row that did
/// not show.
template <class Row>
bool EachRow(RoadSteps& s, const ScrollViewFiller* list, size_t count,
             const std::function<std::string(size_t place, const Row&)>& line, const std::string& what) {
    if (!list || !list->ScrollView) {
        s.Say("no list of " + what + "s");
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        if (i > 0 && RowAt<Row>(*list, i) == nullptr &&
            !s.Drag(RoadSteps::PressPath(list->ScrollView->GameObject()), {0, list->CellSize + list->CellSpace})) {
            return false;
        }
        if (!s.Wait([&] { return RowAt<Row>(*list, i) != nullptr; }, what + " " + std::to_string(i + 1))) {
            return false;
        }
        s.Say(line(i + 1, *RowAt<Row>(*list, i)));
    }
    return true;
}

/// "member 1: Leader Lv.20, help 12/4, resources 120K/1500, contribution 125K, honor 98K".
std::string MemberLine(size_t place, const UIAllianceMemberItem& row) {
    return "member " + std::to_string(place) + ": " + RoadSteps::TextOf(row.NameText(), "-") + " Lv." +
           RoadSteps::TextOf(row.LevelText(), "-") + ", help " + RoadSteps::TextOf(row.HelpGiveText(), "-") + "/" +
           RoadSteps::TextOf(row.HelpGotText(), "-") + ", resources " + RoadSteps::TextOf(row.ResGiveText(), "-") +
           "/" + RoadSteps::TextOf(row.ResGotText(), "-") + ", contribution " +
           RoadSteps::TextOf(row.ContributeText(), "-") + ", honor " + RoadSteps::TextOf(row.HonorText(), "-");
}

/// "message 1: Leader (-) 1h0m: Sign up ...", the author, his alliance's name, the age and the text.
std::string MessageLine(size_t place, const UIAllianceMessageItem& row) {
    const std::string alliance = RoadSteps::TextOf(row.AllianceNameText(), "-");
    return "message " + std::to_string(place) + ": " + RoadSteps::TextOf(row.NameText(), "-") + " (" +
           (alliance.empty() ? std::string("-") : alliance) + ") " + RoadSteps::TextOf(row.MessageTimeText(), "-") +
           ": " + RoadSteps::TextOf(row.MessageText(), "-");
}

/// The own alliance's base information: its figures and first three members; then the edit mode, whose longer
/// description is saved with the save button, the reply and its tip, and the record fetched again with it.
bool InfoAndDescription(RoadSteps& steps, UIAllianceInfo& info) {
    using namespace road;
    auto* panel = TabPanel<UIAllianceBaseInfo>(&info, UIAllianceInfo::InfoTabType::Info);
    const std::string root = "goInfoPanel/UIAllianceBaseInfo/";
    const std::string change = "union.ChangeDesc";
    const std::string fetch = "union.GetUnionInfo";
    RoadFrames& frames = steps.frames;
    const std::string push = "ntf.unionDirty";
    size_t fetched = 0;
    size_t answered = 0;
    size_t pushed = 0;
    std::string saved;
    return steps.Go({
        Check([panel] { return panel && panel->DescInput(); }, "no base information"),
        Wait([panel] { return panel->MemberList() && RowAt<UIAllianceMemberItem>(*panel->MemberList(), 0); },
             "member rows"),
        Line([panel] { return FiguresLine(*panel); }),
        Line([panel] { return DescriptionLine(*panel); }),
        [panel](RoadSteps& s) {
            return EachRow<UIAllianceMemberItem>(s, panel->MemberList(), 3, MemberLine, "member row");
        },
        // Rank 4 edits: the multi-purpose button invites meanwhile; the text typed goes after the description shown.
        Press(root + "btnSetting"),
        Press(root + "inputDesc"),
        Line([panel] { return "editing: button " + OtherButtonText(*panel); }),
        Type(" War sign-ups on Fridays."),
        Do([&] {
            fetched = frames.Sent(fetch);
            answered = frames.replies[fetch].size();
            pushed = frames.replies[push].size();
        }),
        Press(root + "btnSave"),
        Request(change),
        Line([panel] {
            return std::string("after the save: ") + (panel->IsInEditor() ? "editing" : "not editing") + ", button " +
                   OtherButtonText(*panel) + ", " + DescriptionLine(*panel);
        }),
        Wait([&] { return !frames.replies[change].empty(); }, change + " reply"),
        Line([&] { return "<- " + change + " code " + RoadFrames::CodeOf(frames.replies[change].front()); }),
        Do([&] { saved = Localization::GetText("union_modify_success"); }),
        Wait([&] { return UIPopupTips::tips() == saved; }, "saved tip"),
        Line([] { return "tip: " + UIPopupTips::tips(); }),
        Wait(
            [&] {
                return frames.Sent(fetch) > fetched && frames.replies[fetch].size() > answered &&
                       !panel->DescInput()->text().empty();
            },
            "the alliance again"),
        // The server pushes the saved alliance a moment after its answer: the record fetched again is told once
        // that push is in, so the board's tab is pressed after it however late it came.
        Wait([&] { return frames.replies[push].size() > pushed; }, "alliance push after the save"),
        Line([&] { return "-> " + fetch + " " + frames.requests[fetch].back(); }),
        Line([panel] { return DescriptionLine(*panel); }),
    });
}

/// The message board tab: the board asked for and its messages, newest first.
bool Board(RoadSteps& steps, UIAllianceInfo& info) {
    using namespace road;
    const std::string board = "union.GetMessage";
    const std::string tab = TabPath(info, UIAllianceInfo::InfoTabType::Message);
    auto* panel = TabPanel<UIAllianceMessage>(&info, UIAllianceInfo::InfoTabType::Message);
    return steps.Go({
        Check([&] { return panel && !tab.empty(); }, "no message board"),
        Press(tab),
        Request(board),
        Wait([panel] { return !panel->MessageData().empty(); }, "the board"),
        Line([panel] { return "board: " + std::to_string(panel->MessageData().size()) + " messages"; }),
        [panel](RoadSteps& s) {
            return EachRow<UIAllianceMessageItem>(
                s, panel->MessageList(), std::min<size_t>(panel->MessageData().size(), 3), MessageLine, "message row");
        },
    });
}

}  // namespace

int AllianceWarRoad::Run(eng::Engine& engine) {
    using namespace road;
    RoadSteps steps(engine, kStepSeconds, "alliance-war");
    RoadFrames& frames = steps.frames;
    const auto dialog = [] {
        return UIAlliance::Instance() && UIAlliance::Instance()->IsShow() ? UIAlliance::Instance() : nullptr;
    };
    const auto start = [&] { return dialog()->StartPanel(); };
    const auto search = [&] { return start()->AllianceSearch(); };
    const auto info = [&]() -> UIAllianceInfo* { return dialog() ? dialog()->InfoPanel() : nullptr; };
    const auto recordOf = [&](int64_t id) {
        return info() && info()->Param() && info()->Param()->baseData && info()->Param()->baseData->union_id == id;
    };
    const auto base = [&] { return TabPanel<UIAllianceBaseInfo>(info(), UIAllianceInfo::InfoTabType::Info); };
    const std::string stats = "union.warCampaignStats";
    std::optional<StageEvents> stages;
    int endShown = 0;
    return steps.Run({
        Check([] { return CUIManager::Current() != nullptr; }, "no dialog manager"),
        // The player taps the radio tower on the base map and its alliance function: the start panel of a player
        // without an alliance.
        OpenAllianceDialog,
        Wait([&] { return dialog() && start() && start()->ShowAllianceList(); }, "recommended list"),
        Line([&] { return "recommended: " + Listed(start()->ShowAllianceList()); }),
        // The search tab, the text typed into its field, the search button.
        Press("goStartPanel/goTabs/Tab2"),
        Check([&] { return search() != nullptr; }, "no search page"),
        Press("goStartPanel/goSearch/_inputName"),
        Type("ab"),
        Press("goStartPanel/goSearch/_btnSearch"),
        Request("union.Search"),
        Wait([&] { return Listed(search()->ShownList()).find("901 ") == 0; }, "search result"),
        Line([&] { return "search: " + Listed(search()->ShownList()); }),
        // The first result row's button, by the row's place in the list.
        Press(
            [&]() -> const eng::SceneObject* {
                const ScrollViewFiller* list = search()->ResultList();
                const UIAllianceListItem* first =
                    list->ActiveItems.empty() ? nullptr : list->ActiveItems.front().As<UIAllianceListItem>();
                return first && first->btnClick ? &first->btnClick->GameObject() : nullptr;
            },
            "result row"),
        Press("goStartPanel/goSearch/goPopMenu/imgBg/btnUnion"),
        Request("union.GetUnionInfo"),
        Wait([&] { return recordOf(901); }, "alliance record"),
        Line([&] { return "901 tabs " + std::to_string(info()->CurShowTab().size()); }),
        // The base information's multi-purpose button joins: the alliance has room and no password. The request is
        // not printed, as it carries the (empty) password.
        Check([&] { return base() != nullptr; }, "no base information"),
        Line([&] { return "join button: " + OtherButtonText(*base()); }),
        Say("join 901"),
        Press("goInfoPanel/UIAllianceBaseInfo/btnOther"),
        Wait([&] { return steps.Sent("union.Join") > 0; }, "union.Join"),
        Wait([&] { return recordOf(901) && info()->IsMineAlliance() && info()->CurShowTab().size() == 5; },
             "own alliance"),
        Line([&] { return "own 901 tabs " + std::to_string(info()->CurShowTab().size()); }),
        [&](RoadSteps& s) { return InfoAndDescription(s, *info()); },
        [&](RoadSteps& s) { return Board(s, *info()); },
        // The war tab: the war runs, so the hub opens in the dialog's place.
        Do([&] { stages.emplace(); }),
        Press("goInfoPanel/goTabs/Tab3"),
        Wait([] { return Hub() && Hub()->CurShowCom(); }, "war hub"),
        Line([] { return std::string("alliance dialog ") + (UIAlliance::Instance() ? "open" : "closed"); }),
        Line([] { return HubLine(*Hub()); }),
        // The server's stage pushes: Prepare, where the own row applies; Match; Battle, where the battle screen
        // shows the map and one rival is attacked; End after the battle (with the statistics asked at each showing
        // of its panel), End again, ActivityEnd.
        AwaitStage(EAllianceWarState::Prepare),
        ApplyOnOwnRow,
        AwaitStage(EAllianceWarState::Match),
        AwaitStage(EAllianceWarState::Battle),
        AttackFromTheBattleScreen,
        AwaitStage(EAllianceWarState::End),
        Wait([&] { return frames.Sent(stats) >= 1; }, stats),
        PrintSent(stats),
        Do([&] { endShown = stages->count; }),
        Wait([&] { return stages->count > endShown && Hub() && Hub()->CurShowCom(); }, "second End push"),
        Line([] { return HubLine(*Hub()); }),
        Wait([&] { return frames.Sent(stats) >= 2; }, stats),
        PrintSent(stats),
        AwaitStage(EAllianceWarState::ActivityEnd),
        Request("union.warStats"),
        Say("done"),
    });
}

}  // namespace wendle::app
