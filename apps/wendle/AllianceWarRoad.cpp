// The alliance-war road: the recommended order, the search, the row menu's alliance, the join, the war tab and
// the hub's panel and countdown at each stage the server pushes, pressed through the presser on real-time frames.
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
#include "alliance/ui/war/UIAllianceWar.h"
#include "alliance/ui/war/UIAllianceWarStageInfoCom.h"
#include "engine/core/Engine.h"
#include "engine/core/PeerText.h"
#include "engine/scene/SceneObject.h"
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
    const auto hub = [] {
        return UIAllianceWar::Instance() && UIAllianceWar::Instance()->IsShow() ? UIAllianceWar::Instance() : nullptr;
    };
    if (!steps.Wait([&] { return hub() && hub()->CurShowCom(); }, "war hub")) {
        return 1;
    }
    Print(std::string("alliance dialog ") + (UIAlliance::Instance() ? "open" : "closed"));
    Print(HubLine(*hub()));
    // The server's stage pushes: Match, End, End again (with the statistics asked again), ActivityEnd.
    // Each showing of the End panel asks for the cycle's statistics.
    const std::string stats = "union.warCampaignStats";
    size_t endShows = 0;
    for (int pushed = 1; pushed <= 4; ++pushed) {
        if (!steps.Wait([&] { return stages.count >= pushed && hub(); }, "stage push " + std::to_string(pushed))) {
            return 1;
        }
        Print(HubLine(*hub()));
        if (hub()->CurState() == EAllianceWarState::End) {
            ++endShows;
            if (!steps.Wait([&] { return frames.Sent(stats) >= endShows; }, stats)) {
                return 1;
            }
            frames.PrintNewRequests(stats, Print);
        }
    }
    if (!steps.Request("union.warStats")) {
        return 1;
    }
    Print("done");
    return 0;
}

}  // namespace wendle::app
