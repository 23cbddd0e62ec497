// The march road: the map entered from the hall, a stranger's city tapped and its pop-up's attack button pressed
// (which opens the march set-up on that city), the nearest creep tapped and its pop-up's battle button pressed, the
// march set-up's first fill, the march button pressed, what goes to the server and comes back, the march followed in
// the queue panel out and home again, the war room's pages, and the battle's report read in the inbox.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "HallRoad.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgRsp.h"
#include "net/records/WorldMapRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "RoadFrames.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/shared/UICommonBaseCom.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/SlgEnemyInfoManager.h"
#include "worldmap/info/SlgPathInfoManager.h"
#include "worldmap/queues/MarchQueueMgr.h"
#include "worldmap/reports/SlgBattleLogData.h"
#include "worldmap/reports/SlgBattleLogMgr.h"
#include "worldmap/reports/SlgReportSections.h"
#include "worldmap/ui/hud/UISlgMain.h"
#include "worldmap/ui/march/MarchContext.h"
#include "worldmap/ui/march/UIGoOutSoldierList.h"
#include "worldmap/ui/march/UISlgGoOutModel.h"
#include "worldmap/ui/march/UISlgGoOutTo.h"
#include "worldmap/ui/reports/UISLGBattleLog.h"
#include "worldmap/ui/reports/UISLGBattleLogPanel.h"
#include "worldmap/ui/tiles/UISlgCity.h"
#include "worldmap/ui/tiles/UISlgCreep.h"
#include "worldmap/ui/warroom/UISlgQueue.h"
#include "worldmap/ui/warroom/UISlgQueueItem.h"
#include "worldmap/ui/warroom/UISlgWar.h"
#include "worldmap/ui/warroom/UISlgWinOrLose.h"
#include "worldmap/view/SlgCityController.h"
#include "worldmap/view/SlgCityVisualManager.h"
#include "worldmap/view/TileSelectionController.h"
#include "WorldMapEntry.h"

namespace wendle::app {
namespace {

std::string Cell(eng::Vector2Int c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }

UISlgGoOutTo* ShownDialog() { return RoadSteps::Dialog<UISlgGoOutTo>(); }

/// Counts the march answers the map announces.
class MarchEvents : public CEventOwner {
public:
    MarchEvents() {
        CEventManager::RegEventHandler<CEvent::SlgMarchSuccess>(
            this, [this](const EventSender&, const CEvent::SlgMarchSuccess&) { ++marched; });
    }
    ~MarchEvents() { CEventManager::UnregEventHandler(this); }
    MarchEvents(const MarchEvents&) = delete;
    MarchEvents& operator=(const MarchEvents&) = delete;
    int marched = 0;
};

/// The creep nearest the own city, or null.
std::shared_ptr<SlgEnemyInfo> NearestCreep() {
    const eng::Vector2Int home = SlgMapTileMgr::Instance()->GetMyPos();
    std::shared_ptr<SlgEnemyInfo> best;
    int64_t bestDistance = 0;
    for (const auto& [cell, creep] : SlgEnemyInfoManager::Instance()->EnemyDataDic()) {
        const int64_t dx = cell.x - home.x;
        const int64_t dy = cell.y - home.y;
        if (creep && creep->cJzoneUnitData && (!best || dx * dx + dy * dy < bestDistance)) {
            best = creep;
            bestDistance = dx * dx + dy * dy;
        }
    }
    return best;
}

/// The HUD's march queue panel, or null when the HUD has none.
UISlgQueue* QueuePanel() {
    UISlgMain* hud = UISlgMain::Instance();
    return hud ? dynamic_cast<UISlgQueue*>(hud->_marQueue) : nullptr;
}

/// The first shown cell of the queue holding a slot in use, or null.
const UISlgQueueItem* BusyCell(const UISlgQueue& queue) {
    for (const auto& item : queue.Items()) {
        if (item && item->GameObject().ActiveSelf() && item->ShowData() && item->ShowData()->IsUse()) {
            return item.get();
        }
    }
    return nullptr;
}

/// The queue's count line, and for a slot in use its cell's title and march time. The countdown's first second
/// depends on where in its second the client's clock stands, so the line gives the time the march takes and
/// whether the cell counts it down.
std::string QueueLine(const UISlgQueue& queue) {
    std::string line = "queue: " + RoadSteps::TextOf(queue.CountText());
    if (const UISlgQueueItem* cell = BusyCell(queue)) {
        line += " " + RoadSteps::TextOf(cell->TxtTitle()) + " for " + std::to_string(cell->ShowData()->AllTime()) +
                " s" + (cell->TimerRunning() ? ", counting down" : ", not counting");
    }
    return line;
}

/// The march line whose countdown the queue's busy cell runs, going home (`home`) or out; 0 when it shows none.
int64_t MarchShown(const UISlgQueue& queue, bool home) {
    const UISlgQueueItem* cell = BusyCell(queue);
    const std::shared_ptr<MarchQueueData>& slot = cell ? cell->ShowData() : nullptr;
    const bool shown =
        slot && slot->Type() == EMarchQueueType::MarchingLine && slot->IsReturn() == home && cell->TimerRunning();
    return shown ? slot->MarchingLineId() : 0;
}

/// What the battle mark over the map's march lines shows: "victory", "defeat", or "" while no mark shows.
std::string MarkShown() {
    const TileSelectionController* tiles = SlgMapTileMgr::Instance()->m_TileSelectionController();
    const eng::SceneObject* labels = tiles ? tiles->slgUI.get() : nullptr;
    for (size_t i = 0; labels && i < labels->ChildCount(); ++i) {
        const eng::SceneObject* label = labels->GetChild(i);
        const auto* mark = label && label->ActiveSelf() ? label->GetComponent<UISlgWinOrLose>() : nullptr;
        if (mark && mark->WinNode() && mark->WinNode()->ActiveSelf()) {
            return "victory";
        }
        if (mark && mark->LoseNode() && mark->LoseNode()->ActiveSelf()) {
            return "defeat";
        }
    }
    return "";
}

/// The section kinds of the report the inbox's panel shows, in screen order, by the class each kind maps to.
std::string SectionKinds(const UISLGBattleLogPanel& panel) {
    static const std::pair<EReportContentType, const char*> kNames[] = {
        {EReportContentType::Title, "Title"},
        {EReportContentType::Res, "Res"},
        {EReportContentType::PlunderRes, "PlunderRes"},
        {EReportContentType::Overview, "Overview"},
        {EReportContentType::Hero, "Hero"},
        {EReportContentType::Unit, "Unit"},
        {EReportContentType::Buff, "Buff"},
        {EReportContentType::Kill, "Kill"},
        {EReportContentType::Rewards, "Rewards"},
        {EReportContentType::EnemyOverview, "EnemyOverview"},
        {EReportContentType::EnemyBuff, "EnemyBuff"},
        {EReportContentType::EnemyHero, "EnemyHero"},
        {EReportContentType::EnemyUnit, "EnemyUnit"},
        {EReportContentType::ScoutRes, "ScoutRes"},
        {EReportContentType::Tip, "Tip"},
        {EReportContentType::ScoutTip, "ScoutTip"},
    };
    std::string kinds;
    for (const auto& com : panel.ListItem()) {
        std::string name = "?";
        for (const auto& [kind, type] : panel.ComItemClass()) {
            if (com && std::type_index(typeid(*com)) == type) {
                for (const auto& [k, n] : kNames) {
                    name = k == kind ? n : name;
                }
            }
        }
        kinds += (kinds.empty() ? "" : " ") + name;
    }
    return kinds;
}

/// The march followed in the queue panel: out, at its arrival the line home with the battle's mark over it, and home
/// again.
bool FollowMarch(RoadSteps& steps, const UISlgQueue& queue) {
    using namespace road;
    const auto line = [&queue] { return QueueLine(queue); };
    return steps.Go({
        Wait([&] { return MarchShown(queue, false) != 0; }, "march in the queue"),
        Line(line),
        Wait([&] { return MarchShown(queue, true) != 0; }, "march home in the queue"),
        Line(line),
        Wait([] { return !MarkShown().empty(); }, "battle mark"),
        Line([] { return "mark: " + MarkShown() + " over the march line"; }),
        Wait([&] { return !BusyCell(queue); }, "march home"),
        Line(line),
    });
}

/// The war room opened by the HUD's rally button: a player in an alliance sees its rally page and asks for the
/// rallies once (one without sees neither); the warning tab shows the hostile marches on their way, here none. Closed
/// again.
bool VisitWarRoom(RoadSteps& steps) {
    using namespace road;
    const auto shown = [](const eng::SceneObject* o) { return o && o->ActiveSelf(); };
    const auto war = [] { return RoadSteps::Dialog<UISlgWar>(); };
    const size_t rallies = steps.Sent("union.slgAssemble");
    return steps.Go({
        Press("btnSlgAssemble"),
        Shown<UISlgWar>("war room"),
        // The shown rally page asks as it opens, but the request is seen going out only a frame later on a busy
        // machine: wait for it before counting.
        Wait([&] { return !shown(war()->GoAssembleNode()) || steps.Sent("union.slgAssemble") > rallies; },
             "rally request"),
        Line([&] {
            return std::string("war room: rallies ") + (shown(war()->GoAssembleNode()) ? "shown" : "hidden") + ", " +
                   std::to_string(steps.Sent("union.slgAssemble") - rallies) + " asked";
        }),
        Press("UISlgWar/goTabs/Tab1"),
        Wait([&] { return war() && war()->CurShowIndex() == UISlgWar::kWarningTab && shown(war()->GoWarningNode()); },
             "warning page"),
        Line([&] {
            const eng::SceneObject* empty = war()->GoWarningNode()->FindChild("goEmpty");
            return std::string("war room: warnings ") + (shown(empty) ? "empty" : "listed");
        }),
        Press("UISlgWar/btnClose"),
        Wait([] { return RoadSteps::Dialog<UISlgWar>() == nullptr; }, "closed war room"),
    });
}

/// The report inbox opened by the map's report button: the listed count, and the shown report's id and sections.
bool ReadReports(RoadSteps& steps) {
    using namespace road;
    return steps.Go({
        [](RoadSteps& s) { return HallRoad::PressFunction(s, SlgBattleLogMgr::kReportFuncId); },
        Opened("UISLGBattleLog"),
        Wait(
            [] {
                const UISLGBattleLog* inbox = RoadSteps::Dialog<UISLGBattleLog>();
                const UISLGBattleLogPanel* panel = inbox ? inbox->Panel() : nullptr;
                return panel && panel->LogData() && panel->LogData()->LogDetail() && !panel->ListItem().empty();
            },
            "report inbox with a report"),
        Line([] {
            const UISLGBattleLog& inbox = *RoadSteps::Dialog<UISLGBattleLog>();
            const UISLGBattleLogPanel& panel = *inbox.Panel();
            return "report: " + std::to_string(inbox.AllLogData().size()) + " listed; id " +
                   std::to_string(panel.LogData()->UUID()) + ": " + SectionKinds(panel);
        }),
    });
}

/// The shown city of another player; null when none is shown.
SlgCityController* StrangersCity() {
    const int64_t me = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId();
    for (const auto& [cell, object] : SlgCityVisualManager::Instance()->CityInstances()) {
        auto* city = object ? object->GetComponent<SlgCityController>() : nullptr;
        if (city && city->Info().playerId != 0 && city->Info().playerId != me) {
            return city;
        }
    }
    return nullptr;
}

/// What the stranger's city pop-up offers: its cell, the relation and the buttons it shows.
std::string CityPopupLine() {
    const UISlgCity& popup = *RoadSteps::Dialog<UISlgCity>();
    static constexpr const char* kRelations[] = {"None", "Self", "Other", "Union"};
    std::string buttons;
    for (const char* name : {"btnDetective", "btnLoot", "btnSupport", "btnReinforcements", "btnInfo", "btnRecall",
                             "btnJiJie", "btnBuff"}) {
        const eng::SceneObject* b = popup.GameObject().FindChild(std::string("goMainNode/") + name);
        buttons += b && b->ActiveSelf() ? std::string(" ") + name : "";
    }
    const eng::Vector2Int cell = popup.Info().pos;
    return "city: (" + std::to_string(cell.x) + "," + std::to_string(cell.y) + ") relation " +
           kRelations[static_cast<size_t>(popup.Relation())] + " buttons" + buttons;
}

/// Taps a stranger's city, tells what its pop-up offers and the requests it sent, presses its attack button, tells
/// the march set-up it opens on that city and closes that set-up again.
bool TapStrangersCity(RoadSteps& steps) {
    using namespace road;
    RoadFrames& frames = steps.frames;
    size_t states = 0;
    return steps.Go({
        // The map has settled (its own start-up requests answered) before the player taps, so the requests told
        // below are the pop-up's.
        Wait([] { return StrangersCity() != nullptr && NetworkQuiet(); }, "stranger's city"),
        Do([&] { states = frames.Sent("game.slgState"); }),
        [](RoadSteps& s) {
            return s.TapCollider(StrangersCity()->GameObject(),
                                 "player " + std::to_string(StrangersCity()->Info().playerId) + "'s city");
        },
        Wait(
            [&] {
                return RoadSteps::Dialog<UISlgCity>() && frames.Sent("game.slgState") > states &&
                       frames.Sent("slg.getGarrisionData") > 0;
            },
            "city pop-up"),
        Line(CityPopupLine),
        Lines([&](RoadSteps& s) {
            for (size_t i = states; i < frames.requests["game.slgState"].size(); ++i) {
                s.Say("-> game.slgState " + frames.requests["game.slgState"][i]);
            }
        }),
        PrintSent("slg.getGarrisionData"),
        Press("UISlgCity/goMainNode/btnLoot"),
        Wait([] { return ShownDialog() != nullptr && RoadSteps::Dialog<UISlgCity>() == nullptr; },
             "march set-up on the city"),
        Line([] {
            const auto* request =
                std::any_cast<std::shared_ptr<SlgReqMarchData>>(&ShownDialog()->uicontext->customContex);
            return "march set-up on player " + std::to_string(request && *request ? (*request)->target_id : 0) +
                   ", kind " + std::to_string(request && *request ? (*request)->marchType : -1);
        }),
        Press("UISlgGoOutTo/btnClose"),
        Wait([] { return ShownDialog() == nullptr; }, "closed march set-up on the city"),
    });
}

/// The buttons the creep's pop-up offers.
std::string CreepPopupLine() {
    std::string offers;
    for (const char* name : {"btnDes", "btnInfo", "btnGO", "btnBattle", "btnJiJie", "btnBack"}) {
        const eng::SceneObject* b = eng::UiPresser::FindIn(RoadSteps::Dialog<UISlgCreep>()->GameObject(), name);
        offers += b ? std::string(" ") + name : "";
    }
    return "creep pop-up buttons" + offers;
}

/// The march set-up's first fill: its limit, chosen soldiers, power, load and time, its heroes and its soldiers.
void PrintSetUp(RoadSteps& s) {
    UISlgGoOutTo* dialog = ShownDialog();
    const UISlgGoOutModel* model = dialog->Model();
    const UIGoOutSoldierList* column = dialog->SoldierList();
    s.Say("limit " + std::to_string(model->GoOutNumberLimit()) + " chosen " + std::to_string(model->GoOutSoldierCnt()) +
          " power " + std::to_string(model->GoOutSolderFighting()) + " load " +
          std::to_string(model->GoOutSolderWeight()) + " time " +
          (column && column->TxtTimeCnt() ? column->TxtTimeCnt()->text() : std::string("<none>")));
    std::string heroes;
    for (const auto& [slot, id] : model->SelectHeroIds()) {
        heroes += (heroes.empty() ? "" : ", ") + std::to_string(slot) + ": " + std::to_string(id);
    }
    s.Say("heroes: " + (heroes.empty() ? std::string("none") : heroes));
    std::string kinds;
    for (const auto& soldier : model->SelectSoldier()) {
        kinds += (kinds.empty() ? "" : ", ") + std::to_string(soldier->type) + " x " + std::to_string(soldier->number);
    }
    s.Say("soldiers: " + kinds);
}

}  // namespace

int MarchRoad::Run(eng::Engine& engine) {
    using namespace road;
    RoadSteps steps(engine, kStepSeconds, "march");
    RoadFrames& frames = steps.frames;
    MarchEvents events;
    eng::Ref<UISlgQueue> panel;
    std::shared_ptr<SlgEnemyInfo> creep;
    const auto creepName = [&creep] { return "creep " + std::to_string(creep->cJzoneUnitData->uuid); };
    return steps.Run({
        [](RoadSteps& s) {
            return EnterWorldMap(
                s, [] { return NearestCreep() != nullptr; }, "map with a creep");
        },
        // The HUD's march queue, shown with the HUD.
        Wait([&panel] { return (panel = QueuePanel()) && Shown(panel.get()); }, "the HUD's march queue"),
        Line([&panel] { return QueueLine(*panel); }),
        TapStrangersCity,
        Do([&creep] { creep = NearestCreep(); }),
        Line([&] { return "the nearest " + creepName() + " at cell " + Cell(creep->Pos); }),

        // The creep's pop-up prepares the march and its battle button opens the set-up with it.
        [&](RoadSteps& s) {
            const eng::SceneObject* object = CreepObject(*creep);
            if (!object) {
                s.Say(creepName() + " is not shown on the map");
                return false;
            }
            return s.TapCollider(*object, creepName());
        },
        Shown<UISlgCreep>("creep pop-up"),
        Line(CreepPopupLine),
        Press("UISlgCreep/btnBattle"),
        Wait([] { return ShownDialog() && ShownDialog()->Model()->GoOutSoldierCnt() > 0; }, "filled march set-up"),
        Lines(PrintSetUp),

        Press("UISlgGoOutTo/goRight/_btnGoOut"),
        Say("march button pressed"),
        Request("game.slgMarch"),
        Wait([&] { return !frames.replies["game.slgMarch"].empty(); }, "march reply"),
        Line([&] { return "<- game.slgMarch " + frames.replies["game.slgMarch"].front(); }),
        Wait([&] { return events.marched > 0; }, "SlgMarchSuccess"),
        Say("event SlgMarchSuccess"),
        Line([] { return std::string("dialog ") + (ShownDialog() ? "still shown" : "closed"); }),
        Check([] { return ShownDialog() == nullptr; }, "the march set-up stayed open after the march"),
        Check([&panel] { return static_cast<bool>(panel); }, "the queue panel went"),
        [&panel](RoadSteps& s) { return FollowMarch(s, *panel); },
        VisitWarRoom,
        ReadReports,
    });
}

}  // namespace wendle::app
