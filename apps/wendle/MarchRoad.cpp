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
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "guide/FunctionMgr.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgRsp.h"
#include "net/records/WorldMapRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "RoadFrames.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/common/widgets/UILink.h"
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
#include "worldmap/view/SlgEnemyController.h"
#include "worldmap/view/SlgEnemyVisualManager.h"
#include "worldmap/view/TileSelectionController.h"
#include "WorldMapEntry.h"

namespace wendle::app {
namespace {

void Print(const std::string& line) { RoadSteps::PrintLine("march", line); }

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

/// The queue panel in a host node of the road's own beside the HUD, built from the panel's widgets: its two buttons,
/// count line, sliding content, list and cell template with its bar. Null (after a line) when it cannot be built.
UISlgQueue* ShowQueuePanel() {
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> widgets = eng::WidgetTable({"btnShow", "btnClose", "txtCount", "goContent", "goList"});
    eng::WidgetRow cell{"goQueueTemp", K::Registered, "UISlgQueueItem"};
    cell.inactive = true;
    cell.values = {{"_imgSlider", eng::LayoutValue::String("goQueueTemp/goBar/imgFill")}};
    widgets.push_back(std::move(cell));
    widgets.push_back({"goQueueTemp/goBar", K::Go, ""});
    widgets.push_back({"goQueueTemp/goBar/imgFill", K::Img, ""});
    std::vector<std::string> problems;
    eng::SceneObject* host =
        eng::LayoutBuilder::Build(eng::SynthesizeLayout("QueueHost", widgets, UILink::SynthesisOptions()),
                                  UISlgMain::Instance()->GameObject().parent(), &problems);
    auto* queue = host && problems.empty() ? host->AddComponent<UISlgQueue>() : nullptr;
    if (!queue) {
        Print("no queue panel: " + (problems.empty() ? std::string("no host") : problems.front()));
        return nullptr;
    }
    queue->Show();
    return queue;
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
        line += " " + RoadSteps::TextOf(cell->_txtTitle.get()) + " for " + std::to_string(cell->ShowData()->AllTime()) +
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
        if (mark && mark->_winNode && mark->_winNode->ActiveSelf()) {
            return "victory";
        }
        if (mark && mark->_loseNode && mark->_loseNode->ActiveSelf()) {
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
    if (!steps.Wait([&] { return MarchShown(queue, false) != 0; }, "march in the queue")) {
        return false;
    }
    Print(QueueLine(queue));
    if (!steps.Wait([&] { return MarchShown(queue, true) != 0; }, "march home in the queue")) {
        return false;
    }
    Print(QueueLine(queue));
    if (!steps.Wait([] { return !MarkShown().empty(); }, "battle mark")) {
        return false;
    }
    Print("mark: " + MarkShown() + " over the march line");
    if (!steps.Wait([&] { return !BusyCell(queue); }, "march home")) {
        return false;
    }
    Print(QueueLine(queue));
    return true;
}

/// The war room opened by the HUD's rally button: a player in an alliance sees its rally page and asks for the
/// rallies once (one without sees neither); the warning tab shows the hostile marches on their way, here none. Closed
/// again.
bool VisitWarRoom(RoadSteps& steps) {
    const auto shown = [](const eng::SceneObject* o) { return o && o->ActiveSelf(); };
    const size_t rallies = steps.Sent("union.slgAssemble");
    if (!steps.Press("btnSlgAssemble") ||
        !steps.Wait([] { return RoadSteps::Dialog<UISlgWar>() != nullptr; }, "war room")) {
        return false;
    }
    const UISlgWar& war = *RoadSteps::Dialog<UISlgWar>();
    // The shown rally page asks as it opens, but the request is seen going out only a frame later on a busy
    // machine: wait for it before counting.
    if (!steps.Wait([&] { return !shown(war._goAssembleNode.get()) || steps.Sent("union.slgAssemble") > rallies; },
                    "rally request")) {
        return false;
    }
    Print(std::string("war room: rallies ") + (shown(war._goAssembleNode.get()) ? "shown" : "hidden") + ", " +
          std::to_string(steps.Sent("union.slgAssemble") - rallies) + " asked");
    if (!steps.Press("UISlgWar/goTabs/Tab1") ||
        !steps.Wait([&] { return war.CurShowIndex() == UISlgWar::kWarningTab && shown(war._goWarningNode.get()); },
                    "warning page")) {
        return false;
    }
    const eng::SceneObject* empty = war._goWarningNode->FindChild("goEmpty");
    Print(std::string("war room: warnings ") + (shown(empty) ? "empty" : "listed"));
    return steps.Press("UISlgWar/btnClose") &&
           steps.Wait([] { return RoadSteps::Dialog<UISlgWar>() == nullptr; }, "closed war room");
}

/// The report inbox opened through its function's jump: the listed count, and the shown report's id and sections.
bool ReadReports(RoadSteps& steps) {
    FunctionMgr::Instance()->JumpFunc(SlgBattleLogMgr::kReportFuncId);
    if (!steps.Wait(
            [] {
                const UISLGBattleLog* inbox = RoadSteps::Dialog<UISLGBattleLog>();
                const UISLGBattleLogPanel* panel = inbox ? inbox->Panel() : nullptr;
                return panel && panel->LogData() && panel->LogData()->LogDetail() && !panel->ListItem().empty();
            },
            "report inbox with a report")) {
        return false;
    }
    const UISLGBattleLog& inbox = *RoadSteps::Dialog<UISLGBattleLog>();
    const UISLGBattleLogPanel& panel = *inbox.Panel();
    Print("report: " + std::to_string(inbox.AllLogData().size()) + " listed; id " +
          std::to_string(panel.LogData()->UUID()) + ": " + SectionKinds(panel));
    return true;
}

/// The object that shows `creep` on the map, or null.
const eng::SceneObject* CreepObject(const SlgEnemyInfo& creep) {
    for (const auto& [cell, object] : SlgEnemyVisualManager::Instance()->ResourceInstances()) {
        const auto* shown = object ? object->GetComponent<SlgEnemyController>() : nullptr;
        if (shown && shown->_info.get() == &creep) {
            return object.get();
        }
    }
    return nullptr;
}

/// The shown city of another player; null when none is shown.
SlgCityController* StrangersCity() {
    const int64_t me = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId();
    for (const auto& [cell, object] : SlgCityVisualManager::Instance()->CityInstances()) {
        auto* city = object ? object->GetComponent<SlgCityController>() : nullptr;
        if (city && city->_info.playerId != 0 && city->_info.playerId != me) {
            return city;
        }
    }
    return nullptr;
}

/// Taps a stranger's city, tells what its pop-up offers and the requests it sent, presses its attack button, tells
/// the march set-up it opens on that city and closes that set-up again.
bool TapStrangersCity(RoadSteps& steps) {
    if (!steps.Wait([] { return StrangersCity() != nullptr; }, "stranger's city")) {
        return false;
    }
    RoadFrames& frames = steps.frames;
    const size_t states = frames.Sent("game.slgState");
    if (!steps.TapCollider(StrangersCity()->GameObject(),
                           "player " + std::to_string(StrangersCity()->_info.playerId) + "'s city")) {
        return false;
    }
    if (!steps.Wait(
            [&] {
                return RoadSteps::Dialog<UISlgCity>() && frames.Sent("game.slgState") > states &&
                       frames.Sent("slg.getGarrisionData") > 0;
            },
            "city pop-up")) {
        return false;
    }
    const UISlgCity& popup = *RoadSteps::Dialog<UISlgCity>();
    static constexpr const char* kRelations[] = {"None", "Self", "Other", "Union"};
    std::string buttons;
    for (const char* name : {"btnDetective", "btnLoot", "btnSupport", "btnReinforcements", "btnInfo", "btnRecall",
                             "btnJiJie", "btnBuff"}) {
        const eng::SceneObject* b = popup.GameObject().FindChild(std::string("goMainNode/") + name);
        buttons += b && b->ActiveSelf() ? std::string(" ") + name : "";
    }
    const eng::Vector2Int cell = popup.Info().pos;
    Print("city: (" + std::to_string(cell.x) + "," + std::to_string(cell.y) + ") relation " +
          kRelations[static_cast<size_t>(popup.Relation())] + " buttons" + buttons);
    for (size_t i = states; i < frames.requests["game.slgState"].size(); ++i) {
        Print("-> game.slgState " + frames.requests["game.slgState"][i]);
    }
    steps.PrintSent("slg.getGarrisionData");
    if (!steps.Press("UISlgCity/goMainNode/btnLoot") ||
        !steps.Wait([] { return ShownDialog() != nullptr && RoadSteps::Dialog<UISlgCity>() == nullptr; },
                    "march set-up on the city")) {
        return false;
    }
    const auto* request = std::any_cast<std::shared_ptr<SlgReqMarchData>>(&ShownDialog()->uicontext->customContex);
    Print("march set-up on player " + std::to_string(request && *request ? (*request)->target_id : 0) + ", kind " +
          std::to_string(request && *request ? (*request)->marchType : -1));
    return steps.Press("UISlgGoOutTo/btnClose") &&
           steps.Wait([] { return ShownDialog() == nullptr; }, "closed march set-up on the city");
}

}  // namespace

int MarchRoad::Run(eng::Engine& engine) {
    RoadSteps steps(engine, kStepSeconds, Print);
    MarchEvents events;
    if (!EnterWorldMap([&steps](const auto& stop, const auto& what) { return steps.Wait(stop, what); },
                       [] { return NearestCreep() != nullptr; }, "map with a creep")) {
        return 1;
    }
    UISlgQueue* queue = ShowQueuePanel();
    if (!queue) {
        return 1;
    }
    const eng::Ref<UISlgQueue> panel(queue);
    Print(QueueLine(*queue));
    if (!TapStrangersCity(steps)) {
        return 1;
    }
    const std::shared_ptr<SlgEnemyInfo> creep = NearestCreep();
    const ZoneUnitData& unit = *creep->cJzoneUnitData;
    Print("the nearest creep " + std::to_string(unit.uuid) + " at cell " + Cell(creep->Pos));

    // The creep's pop-up prepares the march and its battle button opens the set-up with it.
    const eng::SceneObject* object = CreepObject(*creep);
    if (!object || !steps.TapCollider(*object, "creep " + std::to_string(unit.uuid)) ||
        !steps.Wait([] { return RoadSteps::Dialog<UISlgCreep>() != nullptr; }, "creep pop-up")) {
        if (!object) {
            Print("creep " + std::to_string(unit.uuid) + " is not shown on the map");
        }
        return 1;
    }
    std::string offers;
    for (const char* name : {"btnDes", "btnInfo", "btnGO", "btnBattle", "btnJiJie", "btnBack"}) {
        const eng::SceneObject* b = eng::UiPresser::FindIn(RoadSteps::Dialog<UISlgCreep>()->GameObject(), name);
        offers += b ? std::string(" ") + name : "";
    }
    Print("creep pop-up buttons" + offers);
    if (!steps.Press("UISlgCreep/btnBattle")) {
        return 1;
    }
    if (!steps.Wait([] { return ShownDialog() && ShownDialog()->Model()->GoOutSoldierCnt() > 0; },
                    "filled march set-up")) {
        return 1;
    }
    UISlgGoOutTo* dialog = ShownDialog();
    const UISlgGoOutModel* model = dialog->Model();
    const UIGoOutSoldierList* column = dialog->SoldierList();
    Print("limit " + std::to_string(model->GoOutNumberLimit()) + " chosen " + std::to_string(model->GoOutSoldierCnt()) +
          " power " + std::to_string(model->GoOutSolderFighting()) + " load " +
          std::to_string(model->GoOutSolderWeight()) + " time " +
          (column && column->_txtTimeCnt ? column->_txtTimeCnt->text() : std::string("<none>")));
    std::string heroes;
    for (const auto& [slot, id] : model->SelectHeroIds()) {
        heroes += (heroes.empty() ? "" : ", ") + std::to_string(slot) + ": " + std::to_string(id);
    }
    Print("heroes: " + (heroes.empty() ? std::string("none") : heroes));
    std::string kinds;
    for (const auto& s : model->SelectSoldier()) {
        kinds += (kinds.empty() ? "" : ", ") + std::to_string(s->type) + " x " + std::to_string(s->number);
    }
    Print("soldiers: " + kinds);

    if (!steps.Press("UISlgGoOutTo/goRight/_btnGoOut")) {
        return 1;
    }
    Print("march button pressed");
    RoadFrames& frames = steps.frames;
    if (!AwaitRequest(engine, frames, "game.slgMarch", kStepSeconds, Print) ||
        !steps.Wait([&] { return !frames.replies["game.slgMarch"].empty(); }, "march reply")) {
        return 1;
    }
    Print("<- game.slgMarch " + frames.replies["game.slgMarch"].front());
    if (!steps.Wait([&] { return events.marched > 0; }, "SlgMarchSuccess")) {
        return 1;
    }
    Print("event SlgMarchSuccess");
    Print(std::string("dialog ") + (ShownDialog() ? "still shown" : "closed"));
    if (ShownDialog() || !panel) {
        return 1;
    }
    if (!FollowMarch(steps, *panel) || !VisitWarRoom(steps)) {
        return 1;
    }
    return ReadReports(steps) ? 0 : 1;
}

}  // namespace wendle::app
