// The alliance-war road: the recommended order, the search, the row menu's alliance, the join, the war tab, the
// hub's panel and countdown at each stage the server pushes, the own row's application in the sign-up stage and the
// battle screen's map and one attack in the battle stage, pressed through the presser on real-time frames.
#include "AllianceWarRoad.h"

#include <memory>
#include <string>
#include <vector>

#include "alliance/AllianceMgr.h"
#include "alliance/AllianceWarMgr.h"
#include "alliance/ui/UIAlliance.h"
#include "alliance/ui/UIAllianceInfo.h"
#include "alliance/ui/UIAllianceListItem.h"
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
#include "battle/session/BattleMgr.h"
#include "battle/ui/hud/UIBattleControl.h"
#include "engine/core/Engine.h"
#include "engine/core/PeerText.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "RoadEventCount.h"
#include "RoadFrames.h"
#include "RoadSteps.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"

namespace wendle::app {
namespace {

void Print(const std::string& line) { RoadSteps::PrintLine("alliance-war", line); }

/// "id name Lv.n members" of each alliance of a list, in its order.
std::string Listed(const std::shared_ptr<std::vector<std::shared_ptr<CJsonUnionBase>>>& list) {
    std::string out;
    for (const auto& u : list ? *list : std::vector<std::shared_ptr<CJsonUnionBase>>{}) {
        if (!u) {
            continue;
        }
        out += (out.empty() ? "" : ", ") + std::to_string(u->id) + " " + eng::PeerText(u->name) + " Lv." +
               std::to_string(u->lev) + " " + std::to_string(u->memNumber) + "/" + std::to_string(u->maxMemNumber);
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
    const auto text = [](const eng::Ref<eng::Text>& t) { return RoadSteps::TextOf(t.get(), "-"); };
    return "stage " + std::to_string(static_cast<int>(hub.CurState())) + " " + panel->GameObject().name() + ": " +
           (header ? text(header->_txtStageName) + " - " + text(header->_txtTime) : std::string("no header"));
}

/// The war hub while it is shown.
UIAllianceWar* Hub() {
    return UIAllianceWar::Instance() && UIAllianceWar::Instance()->IsShow() ? UIAllianceWar::Instance() : nullptr;
}

/// Waits for the hub to show the panel of `stage` and prints it.
bool AwaitStage(RoadSteps& steps, EAllianceWarState stage) {
    const auto shown = [stage] { return Hub() && Hub()->CurState() == stage && Hub()->CurShowCom(); };
    if (!steps.Wait(shown, "stage " + std::to_string(static_cast<int>(stage)))) {
        return false;
    }
    Print(HubLine(*Hub()));
    return true;
}

/// "own row: Tester Lv.7 Apply", the state as the own row's shown button group tells it.
std::string OwnRowLine(UIAllianceWarStagePrepareCom& panel) {
    UIAllianceWarPlayerSelfCom* self = panel.SelfCom();
    if (!self || !self->Member()) {
        return "own row: none";
    }
    const auto groupShown = [](const eng::Ref<eng::Button>& b) {
        const eng::SceneObject* group = b ? b->GameObject().parent() : nullptr;
        return group && group->ActiveSelf();
    };
    const std::string state = groupShown(self->_btnJoin)    ? "Join"
                              : groupShown(self->_btnApply) ? "Apply"
                              : groupShown(self->_btnNone)  ? "None"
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
    auto* panel = dynamic_cast<UIAllianceWarStagePrepareCom*>(Hub()->CurShowCom());
    if (!panel) {
        Print("no sign-up panel");
        return false;
    }
    Print(OwnRowLine(*panel));
    if (!steps.Press("goPrepare/goPlayerSelf/goNone/btnNone") || !steps.Request("union.warReqJoin")) {
        return false;
    }
    const auto applied = [] {
        const auto self = AllianceWarMgr::Instance()->GetSelfData();
        return self && self->JoinState() == EAllianceWarMemberState::Apply;
    };
    if (!steps.Wait(applied, "own application")) {
        return false;
    }
    panel = Hub() ? dynamic_cast<UIAllianceWarStagePrepareCom*>(Hub()->CurShowCom()) : nullptr;
    if (!panel) {
        Print("no sign-up panel");
        return false;
    }
    Print(OwnRowLine(*panel));
    return true;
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
    const std::string map = "union.warMap";
    const size_t maps = steps.Sent(map);
    if (!steps.Press("goBattle/btnBattle")) {
        return false;
    }
    const auto screen = [] { return RoadSteps::Dialog<UIAllianceWarBattle>(); };
    const auto answered = [&] {
        const auto it = steps.frames.replies.find(map);
        return it != steps.frames.replies.end() && it->second.size() > maps;
    };
    const auto drawn = [&] {
        return screen() && steps.Sent(map) > maps && answered() && AllianceWarMgr::Instance()->GetMapData(false) &&
               !screen()->Rows().empty();
    };
    if (!steps.Wait(drawn, "battle screen map")) {
        return false;
    }
    std::vector<const UIAllianceLayouItem*> rows;
    for (const auto& row : screen()->Rows()) {
        if (row && row->GameObject().ActiveSelf()) {
            rows.push_back(row.get());
        }
    }
    const eng::SceneObject* max = screen()->LayoutMax();
    const eng::SceneObject* content = screen()->Content() ? &screen()->Content()->GameObject() : nullptr;
    const bool maxLast = max && content && content->ChildCount() > 0 &&
                         content->GetChild(content->ChildCount() - 1) == max && max->ActiveSelf();
    Print("battle screen: " + std::to_string(rows.size()) + " rows" + (maxLast ? ", end element last" : ""));
    for (const UIAllianceLayouItem* row : rows) {
        Print(MapRowLine(*row));
    }

    // The first row's second rival, already engaged by the viewer: the tip offers the attack.
    UIAllianceLayouPlayerItem* rival = rows.empty() ? nullptr : rows.front()->Position(false, 2);
    if (!rival || !rival->MapData()) {
        Print("no rival to tap");
        return false;
    }
    // The map's positions are copies without a path of their own: the rival is tapped as his button's click taps it.
    rival->OnClickItem();
    const auto tip = [] { return RoadSteps::Dialog<UIAllianceWarBattleTip>(); };
    if (!steps.Wait([&] { return tip() != nullptr; }, "attack tip")) {
        return false;
    }
    UILink* link = tip()->GetComponent<UILink>();
    const auto text = [&](const char* name) {
        return RoadSteps::TextOf(link ? link->Get<eng::Text>(name) : nullptr, "-");
    };
    Print("tip " + std::to_string(rival->MapData()->player_id) + ": " + text("txtTip1") + "; " + text("txtTip2") +
          "; " + text("txtTip3"));
    const std::string enter = "game.enterBattle";
    if (!steps.Press("UIAllianceWarBattleTip/btnOk") || !steps.Request(enter)) {
        return false;
    }
    const auto entered = [&] {
        const auto it = steps.frames.replies.find(enter);
        return it != steps.frames.replies.end() && !it->second.empty();
    };
    if (!steps.Wait(entered, enter + " reply")) {
        return false;
    }
    Print("enterBattle " + std::to_string(static_cast<int32_t>(EBattleGroupType::BattleGVG)) + " code " +
          RoadFrames::CodeOf(steps.frames.replies[enter].front()));

    // The battle the attack gives, left from its screen before the fight; the hall opens the hub again.
    if (!steps.Wait([] { return UIBattleControl::Instance() && UIBattleControl::Instance()->IsShow(); },
                    "battle screen")) {
        return false;
    }
    Print("battle: mode " + std::to_string(static_cast<int32_t>(BattleMgr::Instance()->BattleMode())));
    if (!steps.Press("UIBattleControl/btnkBtn") ||
        !steps.Wait([&] { return steps.Sent("game.leaveBattle") > 0; }, "leave")) {
        return false;
    }
    if (!steps.Wait([] { return BattleMgr::Instance()->CurrentPhase() == BattlePhase::Over; }, "end of the battle")) {
        return false;
    }
    BattleMgr::Instance()->ExitBattle();
    if (!steps.Wait([] { return Hub() != nullptr; }, "war hub again")) {
        return false;
    }
    Print("back in the hall, war hub open");
    return true;
}

}  // namespace

int AllianceWarRoad::Run(eng::Engine& engine) {
    CUIManager* ui = CUIManager::Current();
    if (!ui) {
        Print("no dialog manager");
        return 1;
    }
    RoadSteps steps(engine, kStepSeconds, Print);
    RoadFrames& frames = steps.frames;
    const auto dialog = [] {
        return UIAlliance::Instance() && UIAlliance::Instance()->IsShow() ? UIAlliance::Instance() : nullptr;
    };

    // The hall's alliance button opens the dialog by name, with no context: the start panel of a player without one.
    ui->OpenUI("UIAlliance", nullptr, true);
    if (!steps.Wait([&] { return dialog() && dialog()->StartPanel() && dialog()->StartPanel()->ShowAllianceList(); },
                    "recommended list")) {
        return 1;
    }
    UIAllianceStart& start = *dialog()->StartPanel();
    Print("recommended: " + Listed(start.ShowAllianceList()));

    // The search tab, the text typed into its field, the search button.
    if (!steps.Press("goStartPanel/goTabs/Tab2")) {
        return 1;
    }
    UIAllianceSearch* search = start._allianceSearch.get();
    if (!search || !steps.Press("goStartPanel/goSearch/_inputName")) {
        return 1;
    }
    steps.Type("ab");
    if (!steps.Press("goStartPanel/goSearch/_btnSearch") || !steps.Request("union.Search")) {
        return 1;
    }
    if (!steps.Wait([&] { return Listed(search->ShownList()).find("901 ") == 0; }, "search result")) {
        return 1;
    }
    Print("search: " + Listed(search->ShownList()));

    // The result rows are copies without a path of their own: the first is tapped as its button's click taps it.
    UIAllianceListItem* first = search->_objRecommend->ActiveItems.empty()
                                    ? nullptr
                                    : search->_objRecommend->ActiveItems.front().As<UIAllianceListItem>();
    if (!first) {
        Print("no result row");
        return 1;
    }
    first->OnClick();
    if (!steps.Press("goStartPanel/goSearch/goPopMenu/imgBg/btnUnion") || !steps.Request("union.GetUnionInfo")) {
        return 1;
    }
    const auto info = [&]() -> UIAllianceInfo* { return dialog() ? dialog()->InfoPanel() : nullptr; };
    const auto recordOf = [&](int64_t id) {
        return info() && info()->Param() && info()->Param()->baseData && info()->Param()->baseData->union_id == id;
    };
    if (!steps.Wait([&] { return recordOf(901); }, "alliance record")) {
        return 1;
    }
    Print("901 tabs " + std::to_string(info()->CurShowTab().size()));

    // The join goes as the base information panel's join button sends it (an alliance without a password).
    Print("join 901");
    AllianceMgr::Instance()->ReqJoin("", 901, "Ab Wolves");
    if (!steps.Wait([&] { return recordOf(901) && info()->IsMineAlliance() && info()->CurShowTab().size() == 5; },
                    "own alliance")) {
        return 1;
    }
    Print("own 901 tabs " + std::to_string(info()->CurShowTab().size()));

    // The war tab: the war runs, so the hub opens in the dialog's place.
    StageEvents stages;
    if (!steps.Press("goInfoPanel/goTabs/Tab3")) {
        return 1;
    }
    if (!steps.Wait([&] { return Hub() && Hub()->CurShowCom(); }, "war hub")) {
        return 1;
    }
    Print(std::string("alliance dialog ") + (UIAlliance::Instance() ? "open" : "closed"));
    Print(HubLine(*Hub()));
    // The server's stage pushes: Prepare, where the own row applies; Match; Battle, where the battle screen shows
    // the map and one rival is attacked; End after the battle (with the statistics asked at each showing of its
    // panel), End again, ActivityEnd.
    if (!AwaitStage(steps, EAllianceWarState::Prepare) || !ApplyOnOwnRow(steps)) {
        return 1;
    }
    if (!AwaitStage(steps, EAllianceWarState::Match) || !AwaitStage(steps, EAllianceWarState::Battle) ||
        !AttackFromTheBattleScreen(steps)) {
        return 1;
    }
    const std::string stats = "union.warCampaignStats";
    if (!AwaitStage(steps, EAllianceWarState::End) || !steps.Wait([&] { return frames.Sent(stats) >= 1; }, stats)) {
        return 1;
    }
    frames.PrintNewRequests(stats, Print);
    const int endShown = stages.count;
    if (!steps.Wait([&] { return stages.count > endShown && Hub() && Hub()->CurShowCom(); }, "second End push")) {
        return 1;
    }
    Print(HubLine(*Hub()));
    if (!steps.Wait([&] { return frames.Sent(stats) >= 2; }, stats)) {
        return 1;
    }
    frames.PrintNewRequests(stats, Print);
    if (!AwaitStage(steps, EAllianceWarState::ActivityEnd)) {
        return 1;
    }
    if (!steps.Request("union.warStats")) {
        return 1;
    }
    Print("done");
    return 0;
}

}  // namespace wendle::app
